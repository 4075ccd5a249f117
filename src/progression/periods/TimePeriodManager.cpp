/*
 * Keeps one clock for each period type and a catalogue of clocks under their own names. Loading
 * hands each saved entry to its clock, which announces its own expiry; with no saved typed clocks,
 * all of those are expired instead.
 */
#include "progression/periods/TimePeriodManager.h"

#include "progression/Loading.h"

namespace brimvale {

void TimePeriodManager::Initialize() {
    _isInitialized = true;
    // The clocks are added in enum order because loading uses the enum value as the index.
    for (const ETimePeriod type : kEnumMembers<ETimePeriod>)
        _timePeriodDictionary.emplace_back(EnumName(type), type);
}

void TimePeriodManager::AddPeriodInfo(const std::string& key, ETimePeriod type) {
    if (_dictionary.Find(key)) return Log::Error("해당키 이미 존재함");
    _dictionary.Add(key, key, type);
}

void TimePeriodManager::ExpireAll() {
    // Named clocks are left out, so a missing record does not expire them.
    for (TimePeriod& period : _timePeriodDictionary) period.Expire();
}

void TimePeriodManager::LoadUserData(const TimePeriodBundleData* record) {
    if (!record) {
        Log::Warning("데이터 비어있음");
        return ExpireAll();
    }

    if (HasRows(record->tpDic)) {
        for (const auto& [type, data] : *record->tpDic) {
            _timePeriodDictionary.at(static_cast<std::size_t>(type)).LoadData(data);
        }
    } else {
        ExpireAll();
    }
    // A named clock has to be added before this point to receive its saved time.
    if (record->list) _dictionary.Load(*record->list, LogUnknownKey("period"));
}

TimePeriodBundleData TimePeriodManager::SaveUserData() const {
    EnumEntries<ETimePeriod, TimePeriodData> typed;
    for (const TimePeriod& period : _timePeriodDictionary)
        typed.emplace_back(period.Type(), period.GetSaveData());
    return {{}, std::move(typed), _dictionary.Save()};
}

} // namespace brimvale
