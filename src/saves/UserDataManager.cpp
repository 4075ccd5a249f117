/*
 * Reads and writes the local save files, one JSON file for each slot. At start all files are
 * parsed before the first record is applied, and an event then announces the loaded data. Saving
 * runs the other way: a slot's text replaces its file, and the folder is synced afterwards. A file
 * that cannot be parsed or applied is moved aside, so that the other managers still load. Once
 * _isReset is set, local writes and syncs do nothing.
 */
#include "saves/UserDataManager.h"

#include <system_error>

#include "core/GameManager.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/base/Failure.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/system/Device.h"
#include "popups/UiLoading.h"

namespace brimvale::UserData {
namespace {

namespace fs = std::filesystem;

fs::path FileOf(std::string_view key) {
    return UserDataManager::localSavePath() / fmt::format("{}.json", key);
}

/// Moves a file out of the way of the next save, beside any that went before it.
void SetAside(std::string_view key) {
    const fs::path folder = UserDataManager::localSavePath() / "Damaged";
    try {
        fs::create_directories(folder);
        fs::path kept = folder / FileOf(key).filename();
        // The first damaged file keeps its name, as in ItemManager.json; the next ones become
        // ItemManager.2.json, ItemManager.3.json and so on.
        for (int copy = 2; fs::exists(kept); ++copy) kept = folder / fmt::format("{}.{}.json", key, copy);
        fs::rename(FileOf(key), kept);
        Log::Warning("Kept the damaged save of {} at {}", key, kept.string());
    } catch (const fs::filesystem_error& failure) {
        // A failed move does not stop the start, but the file then stays where the next save
        // replaces it.
        Log::Error("Cannot set the damaged save of {} aside: {}", key, failure.what());
    }
}

} // namespace

fs::path UserDataManager::localSavePath() {
    return Device::DataFolder() / "SaveData";
}

void UserDataManager::Initialize() {
    try {
        LoadClientData();
    } catch (const std::exception& failure) {
        Log::Error("UserDataManager Initialize failed: {}", failure.what());
        throw;
    }
    Log::Info("UserDataManager Initialized successfully.");
    _isInitialized = true;
}

void UserDataManager::LoadClientData() {
    const ScopedLoading overlay;
    // Without a single save file no manager is called and no event is sent. With at least one, a
    // manager whose own file is absent is still called, with null.
    if (!LocalDataExist()) return;

    std::vector<PendingLoad> loads;
    // Adds one entry for each slot, so loads[i] belongs to SaveSlots()[i]; the handler below
    // relies on that to find the key.
    for (const SaveSlot& slot : SaveSlots()) loads.push_back(LocalDataLoad(slot));
    for (std::size_t i = 0; i < loads.size(); ++i) {
        // A record that its manager cannot take would otherwise stop every start from now on. It may have
        // been taken in part, so the file is kept for recovery before the next save replaces it.
        try {
            loads[i]();
        } catch (const FatalError&) {
            // Stands before the general handler, so that a FatalError ends the start instead of
            // passing for one bad record.
            throw;
        } catch (const std::exception& failure) {
            Log::Error("UserDataManager Initialize failed: {}", failure.what());
            SetAside(SaveSlots()[i].key);
        }
    }
    ObjectiveEvent<UserDataManager>::OnEvent(EObjectEvent::OnFinishedLoadLocalData, {this});
}

bool UserDataManager::LocalDataExist() {
    std::error_code ignored;
    // With the error code, a missing folder gives an empty range instead of an exception, and so
    // counts as no data.
    for (const fs::directory_entry& entry : fs::directory_iterator(localSavePath(), ignored)) {
        // The Damaged folder is no regular file, so a player with nothing but damaged saves also
        // counts as having none.
        if (entry.is_regular_file(ignored) && entry.path().extension() != kUnfinishedFileSuffix) return true;
    }
    return false;
}

PendingLoad UserDataManager::LocalDataLoad(const SaveSlot& slot) {
    const fs::path file = FileOf(slot.key);
    try {
        // The text is a temporary that ends with this statement; the returned load holds its own
        // record.
        if (fs::exists(file)) return slot.Parse(ReadFile(file));
    } catch (const std::exception& failure) {
        Log::Error("Cannot load {}: {}", file.string(), failure.what());
        SetAside(slot.key);
    }
    return slot.Parse(std::nullopt);
}

void UserDataManager::RequestLocalSave(const std::vector<ISystemComponent*>& systemComponents) {
    Log::Info("RequestSave");
    LocalSave(systemComponents);
    RequestSave(systemComponents);
}

void UserDataManager::RequestLocalSave() {
    Log::Info("RequestLocalSave");
    LocalSave(GameManager::Instance().SystemComponents());
}

void UserDataManager::RequestLocalSave(const ISystemComponent& saveAbleCompoent) {
    const SaveSlot* slot = SaveSlotOf(saveAbleCompoent);
    if (!slot) return;
    Log::Info("RequestSave {}", slot->key);
    LocalSave(slot->key, slot->SaveText());
    SyncSaves();
}

void UserDataManager::LocalSave(const std::vector<ISystemComponent*>& systemComponents) const {
    // The folder is synced once, after the last file, not once for each.
    for (const SaveSlot* slot : SaveSlotsOf(systemComponents)) LocalSave(slot->key, slot->SaveText());
    SyncSaves();
}

void UserDataManager::SyncSaves() const {
    if (_isReset) return;
    try {
        SyncFolder(localSavePath());
    } catch (const std::system_error& failure) {
        Log::Error("Local save failed: {}", failure.what());
    }
}

void UserDataManager::LocalSave(std::string_view key, std::string_view value) const {
    // ClientReset writes a new player's files through this method and sets the flag only
    // afterwards, as this check would otherwise drop those writes too.
    if (_isReset) return;
    const fs::path file = FileOf(key);
    try {
        // Needed for the first save, when the folder does not exist yet. Its filesystem_error is a
        // system_error, so the handler below covers it.
        fs::create_directories(file.parent_path());
        ReplaceFile(file, value);
        Log::Info("Successfully saved {} locally at {}", key, file.string());
    } catch (const std::system_error& failure) {
        // The failure ends with this file, so a save of several managers goes on to the next.
        Log::Error("Local save failed: {}", failure.what());
    }
}

} // namespace brimvale::UserData
