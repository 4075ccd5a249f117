#pragma once

#include "gameplay/patterns/BulletCharacter.h"
#include "gameplay/stats/Status.h"

// The patterns that keep after their target. Times are seconds since the pattern began. A pattern's own
// `_speed` never joins its owner's stats, so it does not change how fast the owner moves.
namespace brimvale {

/// Flies straight, and aims anew every one to four seconds.
class BulletTrakingStraight final : public ContactBullet {
public:
    void UpdateBullet() override;

private:
    Vec3 _targetVec{0};
    Status _speed{EStat::Speed, EStatOperatorType::Additive, 0};
    float _randomSpeedInterval = 0;
    float _randomRetargetInterval = 0;
    float _lifeTime = 0;
};

/// Stands and dashes by turns, half a second each.
class BulletPulseChasePattern final : public ContactBullet {
public:
    void UpdateBullet() override;

    bool IsDashing() const { return _togglePulse > 0 && _togglePulse % 2 == 0; }

private:
    Vec3 _targetVec{0};
    Status _speed{EStat::Speed, EStatOperatorType::Additive, 0};
    float _randomSpeedInterval = 0; // when the next pulse begins
    float _lifeTime = 0;
    int _togglePulse = 0;
};

/// Follows the target for a second, then stays where it is.
class BulletFallingTracer final : public ContactBullet {
public:
    static constexpr float TrackingTime = 1;

    void UpdateBullet() override;

private:
    float _lifeTime = 0;
};

} // namespace brimvale
