#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ISystemComponent.h"
#include "engine/scene/Task.h"
#include "saves/SaveSlot.h"

namespace brimvale::UserData {

/// The save coordinator: it decides where, when and in which order the managers' records are stored.
/// Nothing is saved at exit.
class UserDataManager final : public ISystemComponent {
public:
    /// Loads the save files, if there are any.
    void Initialize() override;
    void Dispose() override {}
    void OnDestroy() {}

    /// The folder of the save files.
    static std::filesystem::path localSavePath();

    /// Writes the files of the persistent managers in the list, then pushes them to the cloud.
    void RequestLocalSave(const std::vector<ISystemComponent*>& systemComponents);

    /// Write every manager's file, or one's, and push nothing.
    void RequestLocalSave();
    void RequestLocalSave(const ISystemComponent& saveAbleCompoent);

    /// Push the listed managers' records to the cloud, or everyone's, or one's: key by key, without waiting.
    /// Nothing is sent until the player is signed in and has chosen between device and cloud.
    void RequestSave(const std::vector<ISystemComponent*>& systemComponents);
    void RequestSave();
    void RequestSave(const ISystemComponent& saveAbleCompoent);

    /// Takes the cloud copy behind a loading overlay and marks the account as synchronized. If any of it
    /// cannot be read, nothing changes, the player is told, and the callback is not called.
    void LoadCloudData(std::function<void()> callback);

    /// Deletes all of the player's cloud keys; every failure passes to whoever awaits.
    Task<> ClearAllSaveDataAsync();

    /// Backup to, and restore from, the publisher service. The callback comes however the request ends.
    void SaveToServerData(bool loading, std::function<void()> callback);
    void LoadFromServerData(std::function<void()> callback);

    /// Replaces every save file by a new player's, and quits.
    void ClientReset();

private:
    void LoadClientData();
    static bool LocalDataExist();

    /// A file that cannot be read or parsed is logged and set aside, and gives no record.
    static PendingLoad LocalDataLoad(const SaveSlot& slot);

    /// A failure is logged, and the file keeps what it held.
    void LocalSave(std::string_view key, std::string_view value) const;
    void LocalSave(const std::vector<ISystemComponent*>& systemComponents) const;
    /// Once the files of a save are in place, so that a power cut cannot take their new names back.
    void SyncSaves() const;

    bool MayPush() const;
    Routine Push(std::vector<const SaveSlot*> slots);
    Routine Pull(std::function<void()> callback);
    Task<> TakeCloudRecords();
    void Restore(const std::string& backup);

    /// The frame of a reset runs to its end, and a save within it would bring the old progress back.
    bool _isReset = false;
};

} // namespace brimvale::UserData
