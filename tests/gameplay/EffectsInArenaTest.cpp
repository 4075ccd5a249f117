/*
 * Turns a list of named checks into one parameterised test and gives each check a RunningArena of
 * its own, so that no effect meets the traces of another. Four helpers build the checks that share
 * a pattern: a lasting bonus, a timed buff, a longer item and an extra pickup. The others are
 * written out in Cases. A typical check reads a value, starts the effect through ActivateItem or
 * ActivateArtifact, lets game time pass and compares.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RunningArena.h"
#include "core/events/ObjectiveEvent.h"
#include "engine/scene/Template.h"
#include "gameplay/effects/TimedEffect.h"
#include "gameplay/run/CurrentMode.h"

// Every item and artifact effect, started in a running arena the way the game starts it, and seen to change
// what it should.
namespace brimvale::test {
namespace {

using Kind = EEffectFunction;

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The check runs after the list is built and has to own or outlive whatever it uses.
struct EffectCase {
    std::string name;
    std::function<void(RunningArena&)> check;
};

// A failed ASSERT leaves only this helper; the check that called it goes on.
void ActivateItem(RunningArena& arena, Kind kind) {
    ASSERT_NE(arena.Effects().ActivateItem(kind, arena.Player()), nullptr);
}

void ActivateArtifact(RunningArena& arena, Kind kind, float value) {
    ASSERT_NE(arena.Effects().ActivateArtifact(kind, arena.Player(), ArtifactLevel(value)), nullptr);
}

/// A stat of the player grows as the artifact says, from the moment it starts.
EffectCase StatBonus(std::string name, Kind kind, EStat stat, float value,
                     std::function<float(float)> grown) {
    // Captured by copy, since the helper's parameters are gone when the check runs. The stat is
    // read before the start, so the test needs no fixed number for the player's own value.
    return {std::move(name), [=](RunningArena& arena) {
                const float before = arena.PlayerStat(stat);
                ActivateArtifact(arena, kind, value);
                EXPECT_FLOAT_EQ(arena.PlayerStat(stat), grown(before));
            }};
}

/// A timed item buff on one of the player's stats, gone again once its time is over.
EffectCase StatBuff(std::string name, Kind kind, EStat stat, EConfig duration,
                    std::function<float(float)> buffed) {
    return {std::move(name), [=](RunningArena& arena) {
                const float before = arena.PlayerStat(stat);
                ActivateItem(arena, kind);
                EXPECT_FLOAT_EQ(arena.PlayerStat(stat), buffed(before));
                // Looks 0.2 seconds before the end and then 0.2 after it, which catches a buff
                // that ends early as well as one that stays.
                arena.game.Wait(TableConfig::GetFloat(duration) - 0.2);
                EXPECT_FLOAT_EQ(arena.PlayerStat(stat), buffed(before));
                arena.game.Wait(0.4);
                // Back to the value from before, so nothing of the buff may remain in the stat.
                // The effect itself can still be found, only inactive.
                EXPECT_FLOAT_EQ(arena.PlayerStat(stat), before);
                EXPECT_FALSE(arena.Effects().Find(kind)->IsActive());
            }};
}

/// An enhancer of value 2 makes the item effect that starts after it last two seconds longer.
EffectCase Enhancer(std::string name, Kind enhancer, Kind item, EConfig duration) {
    return {std::move(name), [=](RunningArena& arena) {
                arena.SwitchOffMagnet();
                ActivateArtifact(arena, enhancer, 2);
                ActivateItem(arena, item);
                const IEffectBase& effect = *arena.Effects().Find(item);
                // For a duration of 5 the lengthened end is at 7. This looks at 6.5, when an item
                // without the enhancer would be long over, and the next wait at 7.2.
                arena.game.Wait(TableConfig::GetFloat(duration) + 1.5);
                EXPECT_TRUE(effect.IsActive());
                arena.game.Wait(0.7);
                EXPECT_FALSE(effect.IsActive());
            }};
}

/// With a value of 100, every drop of the kind brings one more pickup of it.
EffectCase SpawnBonus(std::string name, Kind kind, std::string_view event, bool gold) {
    // The event is kept as a view, so the text behind it must outlive the list of cases, as the
    // string literals in Cases do.
    return {std::move(name), [=](RunningArena& arena) {
                const auto count = [gold] {
                    return gold ? RunningArena::CountPickups("gold") : RunningArena::CountItemPickups();
                };
                const auto drop = [&] {
                    const int before = count();
                    ObjectiveEvent<Spawner>::OnEvent(event, {&arena.Spawner()});
                    return count() - before;
                };
                EXPECT_EQ(drop(), 0);
                ActivateArtifact(arena, kind, 100);
                EXPECT_EQ(drop(), 1);
                // Once more, to show that the first drop does not use the bonus up.
                EXPECT_EQ(drop(), 1);
            }};
}

float Power(EConfig key) {
    return TableConfig::GetFloat(key);
}

// The list is built when the tests are registered, before a check has its arena. Table values are
// therefore read inside the lambdas, and the helpers take an EConfig key instead of its value.
std::vector<EffectCase> Cases() {
    return {
        {"Clock",
         [](RunningArena& arena) {
             Ref<Enemy> early = arena.SpawnEnemy("drop", {30, 0, 0});
             const float normal = early->Stat().ValueOf(EStat::Speed);
             ActivateItem(arena, Kind::Clock);
             // The power is a share added to 1, so slowing takes a negative one: -0.4 would leave
             // 60 percent of the speed.
             const float slowed = normal * (1 + Power(EConfig::ClockItemEffectPower));
             EXPECT_FLOAT_EQ(early->Stat().ValueOf(EStat::Speed), slowed);

             // Enemies that come while it runs are slowed as well.
             Ref<Enemy> late = arena.SpawnEnemy("drop", {-30, 0, 0});
             // Its speed was never measured without the clock, so the percentage on the stat is
             // compared instead.
             EXPECT_FLOAT_EQ(late->Stat().Item(EStat::Speed)->PercentageValue(),
                             Power(EConfig::ClockItemEffectPower));

             arena.game.Wait(Power(EConfig::ClockItemDuration) + 0.2);
             EXPECT_FLOAT_EQ(early->Stat().ValueOf(EStat::Speed), normal);
             EXPECT_FLOAT_EQ(late->Stat().Item(EStat::Speed)->PercentageValue(), 0);
         }},
        StatBuff("Thunder", Kind::Thunder, EStat::Speed, EConfig::ThunderDuration,
                 [](float speed) { return speed * (1 + Power(EConfig::ThunderPower)); }),
        StatBuff("Magnetic", Kind::Magnetic, EStat::MagneticRange, EConfig::MagnaticDuration,
                 [](float range) { return range * (1 + Power(EConfig::MagnaticPower)); }),
        {"MagneticPullsFromFurther",
         [](RunningArena& arena) {
             const float range = arena.PlayerStat(EStat::MagneticRange);
             const float wide = range * (1 + Power(EConfig::MagnaticPower));
             SceneObject& gold = Instantiate(*arena.Spawner().goGold);
             // Halfway between the two ranges: with 4 and 6 it would lie at 5, out of reach at
             // first and within it once the item works.
             const Vec3 place = arena.Player().Object().Position() + Vec3((range + wide) / 2, 0, 0);
             gold.SetPosition(place);
             Ref<DropItem> pickup = gold.Require<DropItem>();
             arena.game.Wait(1);
             ASSERT_TRUE(pickup);
             EXPECT_EQ(pickup->Object().Position(), place);

             ActivateItem(arena, Kind::Magnetic);
             arena.game.Wait(1);
             // The Ref turns false once its object is gone, which here means that the pickup was
             // taken.
             EXPECT_FALSE(pickup);
         }},
        {"Heart",
         [](RunningArena& arena) {
             const float full = arena.PlayerStat(EStat::Stamina);
             ASSERT_FLOAT_EQ(arena.Player().Stamina(), full);
             ActivateItem(arena, Kind::Heart);
             EXPECT_TRUE(arena.Player().IsUnLimitedStamina());

             const Vec3 start = arena.Player().Object().Position();
             // Two seconds of running must cost no stamina. The distance is checked too, because a
             // player standing still would also keep it full.
             arena.game.Play("press 270 300\nmove 420 300\nwait 2");
             EXPECT_GT(arena.Player().Object().Position().x, start.x + 10);
             EXPECT_GE(arena.Player().Stamina(), full);
             arena.game.Play("release");

             arena.game.Wait(Power(EConfig::HeartStaminaDuration));
             EXPECT_FALSE(arena.Player().IsUnLimitedStamina());
             // The same run the other way, now that the effect is over, to show that running does
             // cost stamina.
             arena.game.Play("press 270 300\nmove 120 300\nwait 2\nrelease");
             EXPECT_LT(arena.Player().Stamina(), full - 1.5f);
         }},
        {"Shield",
         [](RunningArena& arena) {
             ActivateItem(arena, Kind::Shield);
             EXPECT_EQ(arena.Player().ShieldValue(), 1);
             arena.SpawnEnemy("drop", {3, 0, 0}); // it chases the player for a second
             arena.game.Wait(1);
             EXPECT_EQ(arena.Player().State(), EUnitState::Idle);
             EXPECT_EQ(arena.Player().ShieldValue(), 0);
             // The hit used up the only charge, and the effect has to end with it.
             EXPECT_FALSE(arena.Effects().Find(Kind::Shield)->IsActive());
         }},
        {"ShieldStacksAndEndsWithItsLastCharge",
         [](RunningArena& arena) {
             ActivateItem(arena, Kind::Shield);
             arena.game.Wait(1);
             ActivateItem(arena, Kind::Shield);
             EXPECT_EQ(arena.Player().ShieldValue(), 2);
             EXPECT_NE(arena.game.Find("Shield/goActive"), nullptr);

             // OnDead acts as the hit: while a charge is left it costs that charge, and the player
             // lives.
             arena.Player().OnDead("a first hit");
             EXPECT_EQ(arena.Player().ShieldValue(), 1);
             EXPECT_TRUE(arena.Effects().Find(Kind::Shield)->IsActive());
             arena.Player().OnDead("a second hit");
             EXPECT_EQ(arena.Player().State(), EUnitState::Idle);
             EXPECT_EQ(arena.Player().ShieldValue(), 0);
             EXPECT_FALSE(arena.Effects().Find(Kind::Shield)->IsActive());
             // The effect is already inactive, but its object gets one frame to disappear before
             // it is looked for.
             arena.game.Frame();
             EXPECT_EQ(arena.game.Find("Shield/goActive"), nullptr);
         }},
        {"ShieldTakesEveryChargeWhenItsTimeIsUp",
         [](RunningArena& arena) {
             for (int i = 0; i < 3; ++i) ActivateItem(arena, Kind::Shield);
             EXPECT_EQ(arena.Player().ShieldValue(), 3);
             arena.game.Wait(Power(EConfig::SheldDuration) + 0.1);
             EXPECT_EQ(arena.Player().ShieldValue(), 0);
             // A count of 0 alone would not prove that the protection is gone, so one more hit has
             // to kill.
             arena.Player().OnDead("a hit");
             EXPECT_EQ(arena.Player().State(), EUnitState::Dead);
         }},
        {"Bomb",
         [](RunningArena& arena) {
             const float range = Power(EConfig::BoomRange);
             // The margins of 2 and 3 keep both enemies clear of the edge, so the result does not
             // hang on exact distances.
             Ref<Enemy> near = arena.SpawnEnemy("drop", {range - 2, 0, 0});
             Ref<Enemy> far = arena.SpawnEnemy("drop", {0, 0, range + 3});
             ActivateItem(arena, Kind::Bomb);
             arena.game.Frame();
             EXPECT_FALSE(near);
             EXPECT_TRUE(far);
         }},
        {"ArtifactGoldRegenEffect",
         [](RunningArena& arena) {
             // The score must change through the effect alone, and gold drawn in during the waits
             // would add to it.
             arena.SwitchOffMagnet();
             const float before = arena.Run().Score();
             ActivateArtifact(arena, Kind::ArtifactGoldRegenEffect, 2);
             // The gold comes every 10 seconds and not at the start: nothing at 9.9, 2 at 10.1 and
             // 4 at 20.1.
             arena.game.Wait(9.9);
             EXPECT_FLOAT_EQ(arena.Run().Score(), before);
             arena.game.Wait(0.2);
             EXPECT_FLOAT_EQ(arena.Run().Score(), before + 2);
             arena.game.Wait(10);
             EXPECT_FLOAT_EQ(arena.Run().Score(), before + 4);
         }},
        StatBonus("ArtifactMagneticRageUp", Kind::ArtifactMagneticRageUp, EStat::MagneticRange, 3,
                  [](float range) { return range + 3; }),
        {"ArtifactFinishBonus",
         [](RunningArena& arena) {
             arena.SwitchOffMagnet();
             const float before = arena.Run().Score();
             ActivateArtifact(arena, Kind::ArtifactFinishBonus, 5);
             arena.Player().OnDead("a test");
             // The bonus belongs to the end of the run, so the score is read once the result
             // screen is up and not right after the death.
             arena.game.Play("until uiResult");
             EXPECT_FLOAT_EQ(arena.Run().Score(), before + 5);
         }},
        StatBonus("ArtifactStaminaMaxUp", Kind::ArtifactStaminaMaxUp, EStat::Stamina, 0.5f,
                  [](float stamina) { return stamina * 1.5f; }),
        SpawnBonus("ArtifactGoldSpawnUp", Kind::ArtifactGoldSpawnUp, "OnGoldSpawn", true),
        SpawnBonus("ArtifactItemSpawnUp", Kind::ArtifactItemSpawnUp, "OnItemSpawn", false),
        StatBonus("ArtifactSpeedUp", Kind::ArtifactSpeedUp, EStat::Speed, 0.2f,
                  [](float speed) { return speed * 1.2f; }),
        StatBonus("ArtifactStaminaRegenUp", Kind::ArtifactStaminaRegenUp, EStat::StaminaRegen, 1,
                  [](float regen) { return regen + 1; }),
        Enhancer("ArtiShieldEnhancer", Kind::ArtiShieldEnhancer, Kind::Shield, EConfig::SheldDuration),
        Enhancer("ArtiHeartEnhancer", Kind::ArtiHeartEnhancer, Kind::Heart, EConfig::HeartStaminaDuration),
        Enhancer("ArtiMagneticEnhancer", Kind::ArtiMagneticEnhancer, Kind::Magnetic,
                 EConfig::MagnaticDuration),
        Enhancer("ArtiSpeedItemEnhancer", Kind::ArtiSpeedItemEnhancer, Kind::Thunder,
                 EConfig::ThunderDuration),
    };
}

class EffectInArena : public testing::TestWithParam<EffectCase> {};

TEST_P(EffectInArena, Acts) {
    RunningArena arena;
    GetParam().check(arena);
}

INSTANTIATE_TEST_SUITE_P(Each, EffectInArena, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace brimvale::test
