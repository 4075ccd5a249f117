/*
 * Builds the visual effects of a run and registers them under the names they are loaded by.
 * Shockwave and Spray each describe one emitter, and Burst puts a set of them on an object as a
 * single ParticleEffect. The shield is a sprite with an Animation instead, and the death effect
 * combines both kinds.
 */
#include "content/arena/WorldParts.h"
#include "content/theme/Shapes.h"
#include "engine/base/Signal.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/system/Resources.h"
#include "gameplay/effects/EffectAnimationObject.h"
#include "gameplay/spawning/TimedActionObject.h"
#include "tables/TableConfig.h"

namespace brimvale::arena {
namespace {

using namespace theme;

void Burst(SceneObject& object, std::vector<Emitter> emitters) {
    auto& effect = object.Add<ParticleEffect>();
    effect.order = kEffects;
    effect.emitters = std::move(emitters);
}

/// A ring that runs out along the ground.
Emitter Shockwave(float radius, float seconds, Color color) {
    // The ring starts at size 1, so an end scale of twice the radius makes the radius its final
    // reach: for 5 it grows from 1 to 10 across.
    return {.sprite = SpriteNamed("fx_ring"),
            .lifetime = seconds,
            .size = 1,
            .endScale = 2 * radius,
            .color = color,
            .onGround = true};
}

/// Pieces that fly outward, slow down and shrink.
Emitter Spray(std::string_view sprite, int count, float speed, float size, Color color) {
    // Speed and size are upper bounds, with the lower ones derived from them. The stars of
    // BuildItemGet, given 24 and 1.4, fly at 9.6 to 24 and measure 0.84 to 1.4, then shrink to 0.3
    // of that.
    return {.sprite = SpriteNamed(sprite),
            .count = count,
            .lifetime = {0.4f, 0.8f},
            .speed = {speed * 0.4f, speed},
            .drag = 4,
            .size = {size * 0.6f, size},
            .endScale = 0.3f,
            .color = color,
            .spin = 240};
}

void BuildItemGet(SceneObject& root) {
    Burst(root, {Shockwave(5, 0.35f, kGold), Spray("fx_star", 12, 24, 1.4f, kGold)});
}

void BuildEnemyGone(SceneObject& root) {
    Burst(root, {Spray("fx_puff", 5, 7, 1.6f, kLilac.Faded(0.7f))});
}

void BuildBigBoom(SceneObject& root) {
    // Everything that shows the blast's reach scales with the configured range. For a range of 10,
    // the flash grows from 10 to 26 and the rings to 20 across, while the puffs start at 12 to 30.
    const float range = TableConfig::GetFloat(EConfig::BoomRange);
    const Emitter flash{.sprite = SpriteNamed("fx_glow"),
                        .lifetime = 0.4f,
                        .size = range,
                        .endScale = 2.6f,
                        .color = kCream,
                        .fadeOut = 1,
                        .onGround = true};
    // The two rings have the same reach but different lifetimes, so the amber one trails behind
    // the cream one.
    Burst(root, {flash, Shockwave(range, 0.35f, kCream), Shockwave(range, 0.55f, kAmber),
                 Spray("fx_puff", 22, 3 * range, 4.5f, kAmber.Faded(0.8f)),
                 Spray("fx_star", 26, 4 * range, 1.8f, kGold)});
}

void BuildShield(SceneObject& root) {
    SpriteRenderer& bubble = Show(root, "shield_bubble", 5.9f, kEffects);
    bubble.offset.y = 0.3f;
    bubble.motion = {.rate = 1.5f, .pulse = 0.03f};
    // The bubble pops up from a fifth of its size in a quarter of a second, passing full size
    // briefly before it settles. Unlike BuildDeath, nothing here destroys the object afterwards.
    root.Add<Animation>().Scale(root, {{0, 0.2f}, {0.25f, 1, Ease::Overshoot}});
}

void BuildDeath(SceneObject& root) {
    root.Add<TimedActionObject>();
    Burst(root, {Shockwave(7, 0.4f, kDanger), Spray("fx_puff", 12, 14, 2.4f, kCream),
                 Spray("fx_shard", 16, 34, 1.2f, kAmber)});

    // The ghost is a child, so that its rise and fade leave the burst on the root where it is.
    SceneObject& ghost = root.AddChild("Ghost");
    Show(ghost, "fx_ghost", 4, kEffects).motion = {.rate = 2, .squash = 0.06f};
    // The root is destroyed at one second, just as the ghost has faded out, and the ghost goes
    // with it. The burst's longest lifetime is 0.8 seconds, so a longer one would need a later end
    // here.
    root.Add<Animation>()
        .Y(ghost, {{0, 0}, {1, 9, Ease::Out}})
        .Opacity(ghost, {{0, 0}, {0.15f, 1}, {0.7f, 1}, {1, 0}})
        .At(1, Delegate<>(Bind<&SceneObject::Destroy>(root)));
}

} // namespace

void RegisterEffects() {
    Resources::Register("Prefab/Object/Function/EffectAnimationObject",
                        [](SceneObject& root) { root.Add<EffectAnimationObject>(); });
    Resources::Register("Prefab/Fx/F_ItemGet", BuildItemGet);
    Resources::Register("Prefab/Fx/F_EnemyGone", BuildEnemyGone);
    Resources::Register("Prefab/Fx/F_BigBoom", BuildBigBoom);
    Resources::Register("Prefab/Fx/F_Shield", BuildShield);
    Resources::Register("Prefab/Fx/F_ImDead", BuildDeath);
}

} // namespace brimvale::arena
