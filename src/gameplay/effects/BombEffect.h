#pragma once

#include "gameplay/effects/EffectBase.h"
#include "gameplay/units/UnitInterfaces.h"

namespace brimvale {

/// Kills every enemy near its user, at once. It is never active.
class BombEffect final : public EffectBase, public ITargetTracer {
public:
    void SetTarget(ITargetAble& user) override { _user = user; }
    void Active() override;

private:
    Ref<ITargetAble> _user;
};

} // namespace brimvale
