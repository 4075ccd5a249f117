#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "core/GameManager.h"
#include "engine/base/Files.h"
#include "online/LogInManager.h"
#include "popups/UiDepthManager.h"
#include "popups/UiLoading.h"
#include "saves/UserDataManager.h"
#include "services/local/Database.h"

namespace brimvale::test {

/// Settings that make a game one of the player's devices, on an account file that outlives it.
inline std::string AccountSettings(const std::filesystem::path& file, const std::string& player = "ann") {
    return fmt::format(R"({{"accountStore": "{}", "playerId": "{}"}})", file.string(), player);
}

/// What the account file keeps for the player under one key: its value and its write lock.
struct CloudRow {
    std::string value;
    std::int64_t lock = 0;
};

/// Read straight from the file, as another device would find it.
inline std::map<std::string, CloudRow> CloudRows(const std::filesystem::path& file,
                                                 const std::string& player = "ann") {
    std::map<std::string, CloudRow> rows;
    if (!std::filesystem::exists(file)) return rows;
    Database database(file);
    for (const auto& row :
         database.Run("SELECT key, value, lock FROM items WHERE area = ?", {"player/" + player})) {
        rows[row.Get<std::string>(0)] = {row.Get<std::string>(1), row.Get<std::int64_t>(2)};
    }
    return rows;
}

/// A save file of the game, as it stands.
inline std::string SavedText(const std::string& key) {
    return ReadFile(UserData::UserDataManager::localSavePath() / (key + ".json"));
}

inline bool IsSignedIn() {
    const LogInManager* logIn = LogInManager::Instance();
    return logIn && logIn->IsLogin();
}

inline bool LoadingShown() {
    for (const Ref<SceneObject>& popup : UiDepthManager::PopupList()) {
        if (popup && popup->Get<UiLoading>()) return true;
    }
    return false;
}

/// Every save with a push, as the autosave makes it.
inline void SaveAndPush() {
    GameManager& game = GameManager::Instance();
    game.UserDataManager().RequestLocalSave(game.SystemComponents());
}

} // namespace brimvale::test
