/*
 * Draws a BulletLineAttack flat on the ground, as dashes before it is armed and as a beam
 * afterwards. Draw looks the attack up through the owning Character each time and takes place,
 * length and timing from it, so it keeps no state between frames.
 */
#include "content/arena/LineLook.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Sprite.h"
#include "gameplay/patterns/BulletLineAttack.h"
#include "gameplay/units/Character.h"

namespace brimvale::arena {

void LineLook::Draw(DrawList& list, const WorldView& view, float opacity) const {
    const auto* owner = Object().GetInParents<Character>();
    const auto* attack = owner ? owner->FindFunction<BulletLineAttack>() : nullptr;
    if (!attack) return;

    const Vec3 along = Normalized(attack->FinishedVector());
    const Surface ground{view.ToScreen(owner->Transform().Position()), view.Project(along),
                         view.Project({-along.z, 0, along.x})};
    // The band runs through the owner to both sides: a finished vector of length 10 covers -10 to
    // 10.
    const auto band = [reach = glm::length(attack->FinishedVector())](float width) {
        return Rect{{-reach, -width / 2}, {reach, width / 2}};
    };

    const float armedFor = attack->ProgressTime() - BulletLineAttack::AttackDelay;
    if (attack->IsArmed()) {
        // The beam's solid core is a third of its picture, and as wide as what kills.
        const float flash = 1 + 1.2f * std::exp(-armedFor * 12) + 0.06f * std::sin(armedFor * 40);
        // Six times PointRange makes the core two PointRange wide, one to each side of the line.
        // The flash starts at 2.2 times that and settles to within 0.06 of it.
        _beam->Draw(list, ground, band(6 * BulletLineAttack::PointRange * flash), kWhite.Faded(opacity));
        return;
    }

    constexpr float kDashLength = 2.2f;
    constexpr float kAlarmSeconds = 1;
    // Before arming, armedFor is negative; in its last second the sine flips the look nearly five
    // times a second.
    const bool alarmed = armedFor > -kAlarmSeconds && std::sin(armedFor * 30) > 0;
    const float appeared = std::min(attack->ProgressTime() * 4, 1.0f);
    _dash->DrawTiled(list, ground, band(alarmed ? 0.8f : 0.55f), kDashLength, attack->ProgressTime() * 2,
                     (alarmed ? theme::kDanger : kWhite).Faded(opacity * appeared));
}

} // namespace brimvale::arena
