#include <gtest/gtest.h>

#include "EmptyArena.h"
#include "Witness.h"
#include "engine/scene/Template.h"
#include "gameplay/spawning/TimedActionObject.h"

// The balance runs count deaths by enemies that appeared on top of the player unannounced; the count is only
// as good as the witness that tells those enemies from the announced ones.
namespace brimvale::test {
namespace {

TEST(Witness, TellsAnEnemyThatAppearsUnannouncedFromOneAfterAMarker) {
    TestGame game;
    StartEmptyRun(game);
    Witness witness;
    const auto play = [&](double seconds) {
        for (double played = 0; played < seconds; played += 1.0 / Driver::kFramesPerSecond) {
            witness.Watch();
            game.Frame();
        }
        witness.Watch();
    };

    // As a warned wave does it: a marker, and a second later the enemy where it stood.
    const Vec3 self = ThePlayer().Object().Position();
    SceneObject& marker = Instantiate("Prefab/Object/SpawnWarning");
    marker.SetPosition(self + Vec3(1, 0, 0));
    marker.Require<TimedActionObject>().StartTimer(
        [&game, at = marker.Position()] { Spawn(game, "drop", at); }, 1);
    play(1.1);
    ASSERT_EQ(std::ranges::count(UnitManager::UnitList(), ETeam::Second, &Unit::Team), 1);
    EXPECT_FALSE(witness.Ambushed());

    // The same enemy with no marker before it, nearer still.
    Enemy& announced = *dynamic_cast<Enemy*>(UnitManager::FirstOf(ETeam::Second));
    announced.OnDead({});
    play(0.1);
    Spawn(game, "drop", ThePlayer().Object().Position() + Vec3(0.5f, 0, 0));
    play(0.1);
    EXPECT_TRUE(witness.Ambushed());
}

} // namespace
} // namespace brimvale::test
