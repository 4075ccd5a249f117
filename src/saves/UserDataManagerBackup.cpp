// The coordinator's operations on the whole saved state: backup, restore and reset.

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Log.h"
#include "engine/system/Device.h"
#include "online/publisher/DataRequest.h"
#include "popups/UiLoading.h"
#include "saves/UserDataManager.h"

namespace brimvale::UserData {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any record. Writing a value out again recurses, so the service's answer must not choose the
/// depth.
constexpr int kDeepestBackup = 64;

std::vector<const SaveSlot*> AllSlotsInSaveOrder() {
    return SaveSlotsOf(GameManager::Instance().SystemComponents());
}

/// Gives what ends the wait: it closes the overlay, unless something else has, and then calls back.
std::function<void()> BeginWait(bool withOverlay, std::function<void()> callback) {
    const Ref<UiLoading> overlay = withOverlay ? &UiLoading::ShowUiLoading() : nullptr;
    return [overlay, callback = std::move(callback)] {
        if (overlay) overlay->Close();
        if (callback) callback();
    };
}

/// In load order. A record may be nested in the backup, or quoted as a text.
std::vector<PendingLoad> ParseBackup(const std::string& text) {
    const Json backup = Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kDeepestBackup) throw std::runtime_error("the backup is nested too deeply");
        return true;
    });
    if (!backup.is_object()) throw std::runtime_error("the backup is not an object");

    std::vector<PendingLoad> records;
    for (const SaveSlot& slot : SaveSlots()) {
        const Json record = backup.value(std::string(slot.key), Json());
        if (record.is_null()) {
            records.push_back(slot.Parse(std::nullopt));
        } else {
            records.push_back(slot.Parse(record.is_string() ? record.get<std::string>() : record.dump()));
        }
    }
    return records;
}

} // namespace

void UserDataManager::SaveToServerData(bool loading, std::function<void()> callback) {
    Json backup = Json::object();
    for (const SaveSlot* slot : AllSlotsInSaveOrder())
        backup[std::string(slot->key)] = Json::parse(slot->SaveText());
    yeft::DataRequest::SendRequestSave(std::move(backup), BeginWait(loading, std::move(callback)));
}

void UserDataManager::LoadFromServerData(std::function<void()> callback) {
    const auto apply = [self = Ref(*this), endWait = BeginWait(true, std::move(callback))](
                           const std::optional<std::string>& text) {
        if (self && text) self->Restore(*text);
        endWait();
    };
    yeft::DataRequest::SendRequestLoad(apply, nullptr);
}

void UserDataManager::Restore(const std::string& backup) {
    try {
        for (const PendingLoad& apply : ParseBackup(backup)) apply();
        ObjectiveEvent<UserDataManager>::OnEvent(EObjectEvent::OnFinishedLoadLocalData, {this});
    } catch (const std::exception& failure) {
        Log::Error("Restore failed: {}", failure.what());
    }
}

void UserDataManager::ClientReset() {
    Log::Info("clientReset");
    for (const SaveSlot* slot : AllSlotsInSaveOrder()) LocalSave(slot->key, slot->ResetText());
    SyncSaves();
    _isReset = true;
    Device::Quit();
}

} // namespace brimvale::UserData
