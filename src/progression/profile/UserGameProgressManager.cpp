/*
 * Holds the conditions that unlock difficulties and answers whether a given one is met. Initialize
 * creates them from the table and starts each one watching; they then complete by themselves or
 * from the saved record. Lookups by callers go through GetCondition, which logs an unknown key,
 * while loading uses the silent Find and gives its own warning.
 */
#include "progression/profile/UserGameProgressManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "progression/difficulty/DifficultInfo.h"
#include "progression/profile/UserItemProgress.h"
#include "tables/Tables.h"

namespace brimvale {

void UserGameProgressManager::Initialize() {
    for (const RowProgressStage& row : Tables::ProgressStage()) {
        const auto unlocks = [&](EDifficulty mode) { return UnlockConditionOf(mode) == row.Key; };
        // A row that no difficulty names as its unlock condition gets no object, so asking for its
        // key counts as unknown.
        if (std::ranges::none_of(kEnumMembers<EDifficulty>, unlocks)) continue;
        _conditions.emplace_back(std::make_unique<UserItemProgress>(row))->Initialize();
    }
    _isInitialized = true;
}

void UserGameProgressManager::Dispose() {
    // A condition that has been met has already disposed of itself, so Dispose must bear being
    // called again.
    for (const auto& condition : _conditions) condition->Dispose();
}

ProgressCondition* UserGameProgressManager::Find(std::string_view key) const {
    for (const auto& condition : _conditions) {
        if (condition->Row().Key == key) return condition.get();
    }
    return nullptr;
}

ProgressCondition* UserGameProgressManager::GetCondition(std::string_view key) const {
    ProgressCondition* condition = Find(key);
    if (!condition) Log::Error("해당 키 등록되어있지 않음 : {}", key);
    return condition;
}

bool UserGameProgressManager::IsComplete(std::string_view key) const {
    const ProgressCondition* condition = GetCondition(key);
    return condition && condition->IsComplete();
}

void UserGameProgressManager::LoadData(const UserGameProgressData& data) {
    if (!data.c) return;
    for (const ProgressConditionData& entry : *data.c) {
        // A saved key may belong to a row that no longer unlocks anything; it is skipped, and the
        // remaining entries still load.
        if (ProgressCondition* condition = Find(entry.k)) {
            condition->LoadData(entry);
        } else {
            Log::Warning("해당 컨디션 키 현재 사용하지 않음");
        }
    }
}

UserGameProgressData UserGameProgressManager::GetSaveData() const {
    std::vector<ProgressConditionData> met;
    for (const auto& condition : _conditions) {
        // Unmet conditions are left out, so on loading they keep the state that Initialize gave
        // them.
        if (condition->IsComplete()) met.push_back(condition->GetSaveData());
    }
    return {{}, std::move(met)};
}

} // namespace brimvale
