#pragma once

#include "gameplay/patterns/BulletCharacter.h"

namespace brimvale {

/// Aims once, near the target, and never turns. Its TargetPosition is the direction of travel.
class BulletStraight final : public ContactBullet {
public:
    using ContactBullet::SetTarget;
    void SetTarget(Vec3 position) override;
    void UpdateBullet() override { Advance(TargetPosition()); }
};

} // namespace brimvale
