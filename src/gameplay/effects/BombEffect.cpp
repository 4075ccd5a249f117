/*
 * Shows a blast where the user stands and kills the units outside the first team that are closer
 * than BoomRange. SetTarget must come before Active, which otherwise logs an error and stops.
 */
#include "gameplay/effects/BombEffect.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "gameplay/effects/EffectAnimationObject.h"
#include "gameplay/units/Unit.h"
#include "gameplay/units/UnitManager.h"
#include "tables/TableConfig.h"

namespace brimvale {

void BombEffect::Active() {
    if (!_user) {
        Log::Error("사용자가 unit이 아님");
        return;
    }
    EffectAnimationObject::ShowAt("F_BigBoom", _user->Transform());
    SoundManager::ActiveSound("SKILL_FIREWALL");

    const Vec3 centre = _user->Transform().Position();
    const float range = TableConfig::GetFloat(EConfig::BoomRange);
    // The victims are gathered before the first one dies, so no OnDead runs while the unit list is
    // being walked.
    std::vector<Unit*> victims;
    for (Unit* unit : UnitManager::UnitList()) {
        if (unit->Team() != ETeam::First && glm::distance(unit->Object().Position(), centre) < range) {
            victims.push_back(unit);
        }
    }
    for (Unit* victim : victims) victim->OnDead("BombEffect");
}

} // namespace brimvale
