#pragma once

#include "gameplay/effects/EffectInterfaces.h"

namespace brimvale {

/// Root of every effect. One object for each kind lives as long as the game, through any number of runs, so
/// it knows units only by Ref.
class EffectBase : public Tracked, public IEffectBase {
public:
    EffectBase() = default;
    EffectBase(const EffectBase&) = delete;
    EffectBase& operator=(const EffectBase&) = delete;
    ~EffectBase() override = default;

    bool IsActive() const final { return _isActive; }
    Kind EEffectFunction() const final { return _kind; }

    void Initialize(Kind eEffectFunction) override { _kind = eEffectFunction; }
    void Dispose() override {}
    void UpdateEffect(float) override {}

    /// Both announce the effect with OnUpdateEffect.
    void Active() override { SetActive(true); }
    void Disable() override { SetActive(false); }

private:
    void SetActive(bool active);

    Kind _kind{};
    bool _isActive = false;
};

} // namespace brimvale
