// The coordinator's cloud copy. Its routines run on the routine host, so a scene change interrupts neither.

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "core/utility/ExCoroutine.h"
#include "engine/base/Log.h"
#include "online/LogInManager.h"
#include "popups/UiLoading.h"
#include "popups/UiSystemTextPopup.h"
#include "progression/profile/UserProfileInfoManager.h"
#include "saves/CloudOperations.h"
#include "saves/UserDataManager.h"
#include "services/Services.h"

namespace brimvale::UserData {
namespace {

/// Pushed like the others but never pulled: which tutorials were seen stays with the device.
constexpr std::string_view kTutorialKey = "TutorialManager";

// Only whether the key list is empty counts here; no stored value is loaded. An exception from the
// listing passes through to the awaiting Pull, so it is never mistaken for an empty account.
Task<bool> DataExist() {
    auto listing = Services::Cloud().ListKeys({});
    const std::vector<std::string> keys = co_await std::move(listing);
    if (keys.empty()) {
        Log::Info("No data found.");
    } else {
        Log::Info("Data exists! Keys count: {0}", keys.size());
    }
    co_return !keys.empty();
}

// Loads one key and hands its text to the slot's parser. A missing key is not an error: the slot
// parses nullopt and still returns a PendingLoad. Nothing is applied yet; the caller runs the
// result later.
Task<PendingLoad> RetrieveSpecificData(const SaveSlot& slot) {
    const std::string key(slot.key);
    auto loading = Services::Cloud().Load({}, std::set<std::string>{key});
    const CloudItems items = co_await std::move(loading);
    if (const auto found = items.find(key); found != items.end())
        co_return slot.Parse(AsText(found->second.value));
    Log::Info("There is no such key as {}!", key);
    co_return slot.Parse(std::nullopt);
}

} // namespace

void UserDataManager::RequestSave(const std::vector<ISystemComponent*>& systemComponents) {
    Log::Info("RequestSave");
    ExCoroutine::ExStartCoroutine(Push(SaveSlotsOf(systemComponents)));
}

void UserDataManager::RequestSave() {
    RequestSave(GameManager::Instance().SystemComponents());
}

// A component without a save slot is passed over silently.
void UserDataManager::RequestSave(const ISystemComponent& saveAbleCompoent) {
    const SaveSlot* slot = SaveSlotOf(saveAbleCompoent);
    if (!slot) return;
    Log::Info("RequestSave {}", slot->key);
    ExCoroutine::ExStartCoroutine(Push({slot}));
}

bool UserDataManager::MayPush() const {
    // Before the player has chosen, a new device's empty progress would replace the copy they came for.
    if (_isReset || !GameManager::Instance().UserProfileInfoManager().IsAccountSynchronization())
        return false;
    const LogInManager* logIn = LogInManager::Instance();
    return logIn && logIn->IsLogin();
}

// Sends the slots one after another. The vector is taken by value so that the suspended routine
// keeps its own list, but the slots it points to must outlive the routine. An exception ends the
// whole run and is only logged; records already sent stay sent.
Routine UserDataManager::Push(std::vector<const SaveSlot*> slots) {
    try {
        for (const SaveSlot* slot : slots) {
            // Asked again for every slot, because a reset or a logout can happen while the
            // previous save is awaited. The remaining slots are then dropped.
            if (!MayPush()) break;
            // The text is produced at this slot's turn, so it holds the state of that moment, not
            // of the request.
            auto saving = CloudOperations::ForceSaveObjectData(std::string(slot->key), slot->SaveText());
            co_await std::move(saving);
        }
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

void UserDataManager::LoadCloudData(std::function<void()> callback) {
    ExCoroutine::ExStartCoroutine(Pull(std::move(callback)));
}

Routine UserDataManager::Pull(std::function<void()> callback) {
    try {
        {
            // The inner block ends the overlay's life before the callback runs; on an exception,
            // unwinding ends it before the popup is shown.
            const ScopedLoading overlay;
            const bool exists = co_await DataExist();
            if (exists) co_await TakeCloudRecords();
            // Reached for an empty account too, which lets a new player's progress be pushed. It
            // must come after the records are applied, since it opens the gate in MayPush.
            GameManager::Instance().UserProfileInfoManager().SetSynchronization(true);
        }
        if (callback) callback();
        RequestLocalSave();
        Log::Info("UserDataManager Initialized successfully.");
    } catch (const std::exception& failure) {
        // A failure must not pass for an empty account, or the next push would replace the cloud copy.
        Log::Error("UserDataManager Initialize failed: {}", failure.what());
        UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, "Notice_CloudFetchFailed");
    }
}

// Works in two passes, so that a load failing at the third slot leaves the first two unapplied as
// well. The event goes out once every record has been applied.
Task<> UserDataManager::TakeCloudRecords() {
    std::vector<PendingLoad> records;
    for (const SaveSlot& slot : SaveSlots()) {
        if (slot.key == kTutorialKey) continue;
        PendingLoad record = co_await RetrieveSpecificData(slot);
        records.push_back(std::move(record));
    }
    for (const PendingLoad& apply : records) apply();
    ObjectiveEvent<UserDataManager>::OnEvent(EObjectEvent::OnFinishedLoadCloudData, {this});
}

Task<> UserDataManager::ClearAllSaveDataAsync() {
    co_await Services::Cloud().DeleteAll();
    Log::Info("All cloud save data has been cleared.");
}

} // namespace brimvale::UserData
