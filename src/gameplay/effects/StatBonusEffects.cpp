/*
 * Lends the artifact's value to a player stat from Active to Disable, and leaves the stats alone
 * when no player has that stat.
 */
#include "gameplay/effects/StatBonusEffects.h"

#include "gameplay/stats/StatusSystem.h"

namespace brimvale {

void StatBonusEffect::Active() {
    // Made anew for each activation, so it carries the value of that moment.
    _effectStatus = std::make_shared<Status>(_stat, _operation, Value());
    if (StatOperator* stat = PlayerStat()) stat->AddStatus(_effectStatus);
}

void StatBonusEffect::Disable() {
    if (StatOperator* stat = PlayerStat(); stat && _effectStatus) stat->RemoveStatus(*_effectStatus);
}

StatOperator* StatBonusEffect::PlayerStat() const {
    return Player() ? Player()->Stat().Item(_stat) : nullptr;
}

} // namespace brimvale
