#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "core/ISystemComponent.h"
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

private:
    void LoadClientData();
    static bool LocalDataExist();

    /// A file that cannot be read or parsed is logged and set aside, and gives no record.
    static PendingLoad LocalDataLoad(const SaveSlot& slot);

    /// A failure is logged, and the file keeps what it held.
    static void LocalSave(std::string_view key, std::string_view value);
    static void LocalSave(const std::vector<ISystemComponent*>& systemComponents);
};

} // namespace brimvale::UserData
