#include "Shots.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "core/utility/SpriteControl.h"
#include "engine/base/Files.h"
#include "engine/scene/World.h"
#include "gameplay/effects/EffecManager.h"
#include "gameplay/patterns/BulletLineAttack.h"
#include "gameplay/run/MainController.h"
#include "gameplay/spawning/SpawnManager.h"
#include "gameplay/spawning/Wave.h"
#include "gameplay/stats/Status.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/UnitManager.h"
#include "popups/UiDepthManager.h"
#include "popups/UiLoading.h"
#include "popups/UiLobbySelect.h"
#include "popups/UiSystemTextPopup.h"
#include "support/basic/Folders.h"
#include "support/game/SaveFiles.h"
#include "support/game/TestGame.h"
#include "tables/Tables.h"
#include "tables/rows/RunRows.h"

namespace brimvale::pictures {
namespace {

using test::GameSetup;
using test::TempFolder;
using test::TestGame;
using test::WriteLastResets;
using test::WriteSave;

constexpr std::string_view kDate = "2030-01-15T12:00:00Z";

/// Who the pictures show.
enum class Player {
    Fresh,     // a first start: nothing stored, so the save choice and the tutorials come
    Seasoned,  // a while into the game: rewards to claim, every mode open, the gift ready
    Impatient, // the same, a minute into the play-time gift
    Learner,   // seasoned, but the artifact tutorial is still to come
    Offline,   // seasoned, but the online services cannot be reached
    Idle,      // seasoned, with no daily quest left today
};

/// A player who has played for a while, with something to show on every panel.
void PrepareSeasoned(const std::filesystem::path& dataDir, Player player) {
    using namespace std::chrono;
    WriteLastResets(dataDir, sys_days(year(2030) / 1 / 15) + hours(12));
    WriteSave(dataDir, "ItemManager",
              R"({"list":[{"k":"gold","v":12480,"m":0},{"k":"gem","v":360,"m":0},)"
              R"({"k":"dailyGemTicket","v":1,"m":1},{"k":"dailyArtifactAds","v":3,"m":3},)"
              R"({"k":"dailyArtifactGold","v":5,"m":5},{"k":"artifactKey","v":3,"m":0}]})");
    WriteSave(dataDir, "MissionManager",
              player == Player::Idle
                  ? R"({"list":[]})"
                  : R"({"list":[{"k":"play_3","p":3,"ir":false},{"k":"survive_45","p":20,"ir":false},)"
                    R"({"k":"fall_5","p":5,"ir":true}]})");
    WriteSave(dataDir, "AchieveManager",
              R"({"list":[{"k":"play","p":9,"rc":1},{"k":"survive","p":47,"rc":0},{"k":"fall","p":8,"rc":0},)"
              R"({"k":"spend_gold","p":600,"rc":0},{"k":"spend_gems","p":0,"rc":0}]})");
    WriteSave(dataDir, "PassManager",
              R"({"list":[{"k":"normal_1","inr":true,"ipr":false,"ic":true,"pg":1.0},)"
              R"({"k":"normal_2","inr":false,"ipr":false,"ic":true,"pg":1.0},)"
              R"({"k":"normal_3","inr":false,"ipr":false,"ic":false,"pg":0.4},)"
              R"({"k":"hard_1","inr":false,"ipr":false,"ic":true,"pg":1.0}],)"
              R"("category":[{"k":"normal","ip":false},{"k":"hard","ip":false}]})");
    WriteSave(
        dataDir, "AvatarManager",
        R"({"ci":0,"list":[{"k":"face_1","io":true},{"k":"face_2","io":true},{"k":"face_5","io":true}]})");
    WriteSave(dataDir, "GameDifficultModeManager",
              R"({"dictionary":{"easy":{"ms":47},"normal":{"ms":31},"very_hard":{"ms":12},"gem":{"ms":0}}})");
    WriteSave(
        dataDir, "ArtifactManager",
        R"({"list":[{"k":"gold_regen","io":true,"lv":2,"exp":1},{"k":"shield","io":true,"lv":0,"exp":0},)"
        R"({"k":"speed","io":true,"lv":1,"exp":0}]})");
    const int playTime = player == Player::Impatient ? 60 : 300;
    if (player == Player::Learner) WriteSave(dataDir, "TutorialManager", R"({"data":[{"k":"st"}]})");
    WriteSave(dataDir, "UserProfileInfoManager",
              fmt::format(R"({{"PlayTimeRewardData":{{"pt":{},"c":0}},"GameProgressData":{{"c":[)"
                          R"({{"k":"User_Hard_Open","ic":true}},{{"k":"User_Very_Hard_Open","ic":true}},)"
                          R"({{"k":"User_Gem_Open","ic":true}}]}},"ia":false,"iq":false}})",
                          playTime));
}

/// A game in the picture's language on the chosen player, ready in the lobby unless it is a first start.
class Session {
public:
    Session(const Setting& setting, Player player, bool waitUntilReady = true) : _setting(setting) {
        GameSetup setup;
        setup.dataDir = _folder / "data";
        setup.date = kDate;
        setup.size = setting.size;
        setup.waitUntilReady = waitUntilReady;
        setup.returningPlayer = player != Player::Fresh && player != Player::Learner;
        if (player == Player::Offline) {
            // A folder where the accounts' file should be, which no store can open.
            setup.settings = nlohmann::json{{"accountStore", _folder.Path().string()}}.dump();
        }
        std::filesystem::create_directories(setup.dataDir);
        if (player != Player::Fresh) PrepareSeasoned(setup.dataDir, player);
        // A player who is not new chose between device and cloud before.
        ReplaceFile(setup.dataDir / "preferences.json",
                    fmt::format(R"({{"lang":"{}"{}}})", setting.language,
                                player == Player::Fresh ? "" : R"(,"syn":1)"));
        _game.emplace(setup);
    }

    TestGame& Game() { return *_game; }
    Vec2 Size() const { return _setting.size; }
    void Play(std::string_view steps) { _game->Play(steps); }

    /// Lets popups finish easing in, then takes the picture, with the texts it shows beside it.
    void Take(double settle = 0.6) {
        _game->Wait(settle);
        _game->Shot(_setting.png);
        ReplaceFile(std::filesystem::path(_setting.png).replace_extension(".txt"), _game->Tree());
    }

private:
    Setting _setting;
    TempFolder _folder;
    std::optional<TestGame> _game;
};

/// A picture of the lobby after these steps.
Shot Lobby(std::string_view name, std::string steps, Player player = Player::Seasoned, double settle = 0.6) {
    return {name, [steps = std::move(steps), player, settle](const Setting& setting) {
                Session session(setting, player);
                session.Play("wait 1\n" + steps);
                session.Take(settle);
            }};
}

/// A message that shows for a moment, caught as it has just eased in.
Shot Message(std::string_view name, std::string steps, Player player = Player::Seasoned) {
    return Lobby(name, std::move(steps), player, 0.7);
}

/// A picture taken while the finger rests on that button, to show it sunk onto its lip.
Shot Pressed(std::string_view name, std::string button) {
    return {
        name, [button = std::move(button)](const Setting& setting) {
            Session session(setting, Player::Seasoned);
            const std::string tree = session.Game().Play("wait 1\ntree");
            const std::size_t line = tree.find(button + " [");
            float x = 0, y = 0, width = 0, height = 0;
            if (line == std::string::npos || std::sscanf(tree.c_str() + line + button.size(),
                                                         " [%f,%f %fx%f]", &x, &y, &width, &height) != 4) {
                throw StepFailure(button + " is not shown");
            }
            session.Play(fmt::format("press {} {}\nwait 0.2", x + width / 2, y + height / 2));
            session.Take(0);
        }};
}

brimvale::Player& ThePlayer() {
    return *dynamic_cast<brimvale::Player*>(UnitManager::FirstOf(ETeam::First));
}

/// An enemy of the current mode's first wave of that pattern, placed relative to the player.
void Spawn(TestGame& game, std::string_view pattern, Vec3 offset) {
    for (const Wave& wave : game->SpawnManager().List()) {
        if (wave.Row().MonsterType != pattern) continue;
        wave.SpawnOnetime(ThePlayer().Object().Position() + offset);
        return;
    }
}

/// Warning markers of the current mode, where its waves that warn would put them near the player.
void Warn(TestGame& game) {
    for (const Wave& wave : game->SpawnManager().List()) {
        const std::string& where = wave.Row().SpawnType;
        if (!wave.Row().IsShowWarning || (where != "near" && where != "verynear" && where != "player"))
            continue;
        wave.SpawnDelayOnetime();
        wave.SpawnDelayOnetime();
        return;
    }
}

/// Taps that choose a mode in the lobby's selector, which starts on easy.
std::string ChooseMode(int position) {
    std::string steps;
    for (int i = 0; i < position; ++i) steps += "tap btnNext\nwait 0.3\n";
    return steps;
}

/// Runs the game for that long with the player kept from falling.
void Survive(Session& session, double seconds) {
    for (double left = seconds; left > 0; left -= 0.5) {
        ThePlayer().SetShield(1000);
        session.Game().Wait(std::min(left, 0.5));
    }
}

/// A run on that mode, some seconds in: the waves come as they do in play, to a player who cannot fall, and
/// one enemy of every pattern is set around the player, two lines among them, one already armed.
void PlayArena(Session& session, int mode, double seconds) {
    TestGame& game = session.Game();
    session.Play(ChooseMode(mode) + "tap btnStart\nuntil btnPause\nwait 0.5\npress 270 480\nmove 330 430");
    Survive(session, seconds / 2);
    session.Play("move 230 520");
    Survive(session, seconds / 2);
    session.Play("release");
    // From here the player collects nothing, so that no bomb clears the enemies about to be set out.
    ThePlayer().Stat().AddStatus(
        std::make_shared<Status>(EStat::MagneticRange, EStatOperatorType::Percentage, -1));
    Spawn(game, "line", {-9, 0, 6});
    Survive(session, BulletLineAttack::AttackDelay + 0.3);
    game->EffectManager().ActivateItem(EEffectFunction::Shield, ThePlayer());
    Spawn(game, "line", {7, 0, -9});
    Spawn(game, "straight", {-7, 0, -4});
    Spawn(game, "irregular", {6, 0, 5});
    Spawn(game, "drop", {-3, 0, -8});
    Spawn(game, "pulseChase", {9, 0, -2});
    Warn(game);
    // A finger on the screen, so that the stick shows as in play.
    const Vec2 size = session.Size();
    session.Play(
        fmt::format("press {} {}\nmove {} {}", size.x * 0.5f, size.y * 0.8f, size.x * 0.53f, size.y * 0.79f));
    Survive(session, 0.3);
}

Shot Arena(std::string_view name, int mode) {
    return {name, [mode](const Setting& setting) {
                Session session(setting, Player::Seasoned);
                PlayArena(session, mode, 8);
                session.Take(0);
            }};
}

/// The result after a fall; a won run has outlasted its mission time first.
Shot Result(std::string_view name, bool won) {
    return {name, [won](const Setting& setting) {
                Session session(setting, Player::Seasoned);
                PlayArena(session, 0, won ? 29 : 4);
                ThePlayer().SetShield(0);
                ThePlayer().OnDead("the picture");
                session.Play("until uiResult\nwait 1.5");
                session.Take();
            }};
}

const std::vector<Shot> kShots = {
    Lobby("data-choice", "wait 1", Player::Fresh),
    Lobby("tutorial-welcome", "tap btnClient\nwait 1.5", Player::Fresh),
    Lobby("tutorial-levels", "tap btnClient\nwait 1.5\ntap btnCover\nwait 1", Player::Fresh),
    Lobby("tutorial-controls", "tap btnClient\nwait 1.5\ntap btnCover\nwait 1\ntap btnCover\nwait 1",
          Player::Fresh),
    Lobby("tutorial-start",
          "tap btnClient\nwait 1.5\ntap btnCover\nwait 1\ntap btnCover\nwait 1\ntap btnCover\nwait 1",
          Player::Fresh),
    Lobby("tutorial-artifact-intro", "tap btnArtifact\nwait 1.5", Player::Learner),
    Lobby("tutorial-artifact-cell", "tap btnArtifact\nwait 1.5\ntap btnCover\nwait 1", Player::Learner),
    Lobby("lobby", ""),
    Lobby("lobby-normal", ChooseMode(1)),
    Lobby("lobby-very-hard", ChooseMode(2)),
    Lobby("lobby-gem", ChooseMode(3)),
    Pressed("start-pressed", "btnStart"),
    Lobby("quests", "tap btnQuests"),
    Lobby("quests-empty", "tap btnQuests", Player::Idle),
    Message("toast", "tap btnQuests\nwait 1\ntap Quest1/btnReward"),
    Lobby("achievements", "tap btnQuests\nwait 1\ntap btnAchieve"),
    Lobby("pass", "tap btnPass"),
    Lobby("pass-hard", "tap btnPass\nwait 1\ntap btnHard"),
    Lobby("skins", "tap btnSkin"),
    Lobby("skin-chosen", "tap btnSkin\nwait 1\ntap face_3"),
    Lobby("shop", "tap btnShop"),
    {"shop-further",
     [](const Setting& setting) {
         Session session(setting, Player::Seasoned);
         const auto at = [&](float x, float y) {
             return fmt::format("{} {}", x * setting.size.x, y * setting.size.y);
         };
         session.Play(fmt::format("wait 1\ntap btnShop\nwait 1\npress {}\nmove {}\nmove {}\nmove {}\nrelease",
                                  at(0.5f, 0.73f), at(0.5f, 0.52f), at(0.5f, 0.31f), at(0.5f, 0.1f)));
         session.Take();
     }},
    Message("reward-toast", "tap btnShop\nwait 1\ntap gold_large/btnPurchase"),
    Lobby("artifacts", "tap btnArtifact"),
    Lobby("draw-result", "tap btnArtifact\nwait 1\ntap btnKey\nuntil PopupGacha"),
    Lobby("level-up", "tap btnArtifact\nwait 1\ntap gold_regen"),
    Lobby("ad-card", "tap btnArtifact\nwait 1\ntap btnAds\nuntil btnClose"),
    Lobby("play-time-gift", "tap btnShow"),
    // The gift's button takes no press until the gift is due, so this notice is raised as its press would.
    {"play-time-notice",
     [](const Setting& setting) {
         Session session(setting, Player::Impatient);
         session.Play("wait 1");
         UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kNotice, ETextKey::Daily_PlayTime_Faile);
         session.Take(0.4);
     }},
    Lobby("settings", "tap btnSetting"),
    Lobby("language", "tap btnSetting\nwait 1\ntap btnLanguage"),
    // The settings' reset button, the one way to this popup, is hidden in this build.
    {"confirmation",
     [](const Setting& setting) {
         Session session(setting, Player::Seasoned);
         session.Play("wait 1\ntap btnSetting\nwait 1");
         UiDepthManager::ShowPopup<UiLobbySelect>("LobbyPopupCommon").SetCallback(ETextKey::RollbackDesc, [] {
         });
         session.Take();
     }},
    Message("copied-notice", "tap btnSetting\nwait 1\ntap btnCopyUid"),
    Lobby("leaderboard", "tap btnShowLeaderboard\nwait 1"),
    Lobby("leaderboard-offline", "tap btnShowLeaderboard\nwait 1", Player::Offline),
    {"loading",
     [](const Setting& setting) {
         Session session(setting, Player::Seasoned);
         session.Play("wait 1");
         UiLoading::ShowUiLoading();
         session.Take();
     }},
    Arena("arena-easy", 0),
    Arena("arena-normal", 1),
    Arena("arena-very-hard", 2),
    Arena("arena-gem", 3),
    {"pause",
     [](const Setting& setting) {
         Session session(setting, Player::Seasoned);
         PlayArena(session, 0, 4);
         session.Play("tap btnPause");
         session.Take();
     }},
    // What picking up an item says, as the item raises it.
    {"pickup-notice",
     [](const Setting& setting) {
         Session session(setting, Player::Seasoned);
         PlayArena(session, 0, 3);
         const RowIngameItem& item = *Tables::IngameItem().begin();
         UiSystemTextPopup::ShowPopup(UiSystemTextPopup::kPickup, item.Desc,
                                      SpriteControl::GetSprite(item.Path));
         session.Take(0.4);
     }},
    Result("result-lost", false),
    Result("result-won", true),
};

} // namespace

const std::vector<Shot>& AllShots() {
    return kShots;
}

} // namespace brimvale::pictures
