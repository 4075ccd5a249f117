#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Numbers.h"
#include "engine/scene/World.h"
#include "gameplay/effects/EffecManager.h"
#include "gameplay/run/CurrentMode.h"
#include "gameplay/run/MainController.h"
#include "gameplay/run/StageController.h"
#include "gameplay/spawning/DropItem.h"
#include "gameplay/units/Player.h"
#include "gameplay/units/UnitManager.h"
#include "progression/items/ItemManager.h"
#include "support/basic/OwnProcess.h"
#include "support/game/TestGame.h"
#include "tables/Tables.h"

// One run as a player plays it, with the finger on the screen: from the lobby's start button through
// steering, running out of breath, pickups and death to the payout, which a restarted game still has.
namespace brimvale::test {
namespace {

// Where the finger goes down to steer: open ground, clear of every control.
constexpr Vec2 kAnchor{300, 700};
constexpr float kDrag = 100; // pixels, beyond the stick's reach

Player& ThePlayer() {
    return *dynamic_cast<Player*>(UnitManager::FirstOf(ETeam::First));
}

std::int64_t Held(TestGame& game, std::string_view item) {
    return game->ItemManager().GetItem(item)->Value();
}

/// The finger's place for steering along a direction on the ground; screen y grows downward here.
Vec2 Toward(Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return kAnchor + Vec2(unit.x, -unit.z) * kDrag;
}

/// The nearest item pickup that starts a timed effect, if one lies on the field.
DropItem* NearestTimedItem() {
    DropItem* nearest = nullptr;
    float best = INFINITY;
    const Vec3 player = ThePlayer().Object().Position();
    const auto walk = [&](auto& self, const SceneObject& object) -> void {
        if (auto* pickup = object.Get<DropItem>()) {
            const bool timed = pickup->key != "gold" && pickup->key != "gem" && pickup->key != "bomb";
            const float distance = glm::distance(pickup->Object().Position(), player);
            if (timed && distance < best) {
                best = distance;
                nearest = pickup;
            }
        }
        for (const auto& child : object.Children()) self(self, *child);
    };
    for (const auto& object : World::Current().Objects()) walk(walk, *object);
    return nearest;
}

/// Each gold pickup logs its amount and where it lay, as "gold:5, (x, y, z)"; the score's line has no place.
int GoldPickups(const std::string& log) {
    int count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find("gold:");
        count += at != std::string::npos && line.find(", (", at) != std::string::npos;
    }
    return count;
}

/// A shield charge for every tap, through the effect buttons that the development setting shows.
void Shield(TestGame& game, int taps) {
    for (int i = 0; i < taps; ++i) game.Tap("OnClickShield");
}

TEST(RunPlaythrough, SteersTiresPicksUpDiesAndIsPaid) {
    TempFolder folder;
    const auto data = folder / "data";
    const auto expectedFile = folder / "expected.txt";

    InOwnProcess([&] {
        TestGame game({.dataDir = data, .settings = R"({"showEffectButtons": true})"});
        const std::int64_t goldBefore = Held(game, "gold");
        const std::int64_t gemBefore = Held(game, "gem");

        game.Play("tap btnStart\nuntil btnPause\nwait 2.1");
        MainController& run = game->MainController();
        ASSERT_TRUE(run.IsEnableController());
        Player& player = ThePlayer();
        Shield(game, 4);

        // Round and round until out of breath.
        game.Press(kAnchor);
        for (int turn = 0; player.State() != EUnitState::ControllPause && turn < 60; ++turn) {
            const float angle = static_cast<float>(turn) * kPi / 4;
            game.Move(Toward({std::cos(angle), 0, std::sin(angle)}));
            game.Wait(0.25);
        }
        ASSERT_EQ(player.State(), EUnitState::ControllPause);
        // The shield runs out about now, and a frozen player is an easy mark; then the finger goes back.
        Shield(game, 2);
        game.Press(kAnchor);

        // Frozen, whatever the finger does, while the stamina fills up again.
        const Vec3 frozenAt = player.Object().Position();
        const float breath = player.Stamina();
        game.Move(Toward({-1, 0, 0}));
        game.Wait(0.5);
        EXPECT_EQ(player.Object().Position(), frozenAt);
        EXPECT_GT(player.Stamina(), breath);
        EXPECT_TRUE(game.RunUntil([&] { return player.State() == EUnitState::Idle; }, 5));
        // Filled in whole frames, so it may end a little over the top.
        EXPECT_GE(player.Stamina(), player.Stat().ValueOf(EStat::Stamina));
        game.Move(Toward({0, 0, -1}));
        game.Wait(0.3);
        EXPECT_LT(player.Object().Position().z, frozenAt.z - 1);
        game.Release();

        // After an item, until one is caught.
        std::string caught;
        for (int chase = 0; caught.empty() && chase < 40; ++chase) {
            Shield(game, 2);
            game.Press(kAnchor);
            for (int step = 0; step < 30; ++step) {
                Ref<DropItem> item = NearestTimedItem();
                if (!item) {
                    game.Wait(0.1);
                    continue;
                }
                const std::string key = item->key;
                game.Move(Toward(item->Object().Position() - player.Object().Position()));
                game.Wait(0.1);
                const auto& row = *Tables::IngameItem().Get(key);
                if (!item && game->EffectManager().Find(row.Effect)->IsActive()) {
                    caught = key;
                    break;
                }
            }
            game.Release();
        }
        ASSERT_FALSE(caught.empty()) << "no item was caught";

        // Shielded until the mission time has passed, and then left to the enemies.
        while (game->MainController().IsEnableController() &&
               World::Current().FindFirst<StageController>()->StageStartTime() <
                   CurrentMode().MissionTime + 1) {
            Shield(game, 2);
            game.Wait(2);
        }
        game.Until("uiResult");
        ASSERT_EQ(player.State(), EUnitState::Dead);

        // What the run must pay: every gold pickup is worth the mode's amount, multiplied by its grade once
        // the mission time is reached, and the gems as picked up.
        const int goldPickups = GoldPickups(game.LogText());
        ASSERT_GT(goldPickups, 0);
        EXPECT_FLOAT_EQ(run.Score(), static_cast<float>(goldPickups * CurrentMode().GoldAmount));
        ASSERT_GE(run.PlayerTime(), CurrentMode().MissionTime);
        const std::int64_t gold = RoundHalfToEven(CurrentMode().ProductRate * run.Score());
        const std::int64_t gems = RoundHalfToEven(run.SubScore());
        game.Expect(std::to_string(gold) + "G");

        game.Play("tap OnClickFinished\nuntil btnStart");
        EXPECT_EQ(Held(game, "gold"), goldBefore + gold);
        EXPECT_EQ(Held(game, "gem"), gemBefore + gems);
        std::ofstream(expectedFile) << goldBefore + gold << ' ' << gemBefore + gems;
    });

    std::int64_t gold = -1, gems = -1;
    ASSERT_TRUE(std::ifstream(expectedFile) >> gold >> gems);

    InOwnProcess([&] {
        TestGame game({.dataDir = data});
        EXPECT_EQ(Held(game, "gold"), gold);
        EXPECT_EQ(Held(game, "gem"), gems);
    });
}

} // namespace
} // namespace brimvale::test
