/*
 * Ties an artifact to an item effect: Active puts the enhancer on that effect's list, and Disable
 * takes it off again. The subclasses differ just in the kind that they pass to the constructor.
 */
#pragma once

#include "gameplay/effects/ArtifactBase.h"

namespace brimvale {

/// Lengthens every activation of one item effect by the artifact's value, in seconds.
class EffectEnhancerBase : public ArtifactBase, public IEffectEnhancer {
public:
    void Initialize(Kind kind) final;
    // The base method is not called, so IsActive stays false for an enhancer even while it is in
    // force. Initialize must have found the effect by now.
    void Active() final { _effect->ApplyEnhancement(*this); }
    void Disable() final { _effect->DisposeEnhancement(*this); }

    EStatOperatorType eStatOperator() const override { return EStatOperatorType::Additive; }
    // PlayerBuffBase asks for this at each activation, so a buff that is already running keeps its
    // duration.
    float EnhancedValue() const final { return Value(); }

protected:
    explicit EffectEnhancerBase(Kind enhanced) : _enhanced(enhanced) {}

private:
    Kind _enhanced;
    Ref<IEffectEnhancedEnable> _effect;
};

class ShieldEnhancerEffect final : public EffectEnhancerBase {
public:
    ShieldEnhancerEffect() : EffectEnhancerBase(Kind::Shield) {}
};

class HeartEnhancerEffect final : public EffectEnhancerBase {
public:
    HeartEnhancerEffect() : EffectEnhancerBase(Kind::Heart) {}
};

class MagneticEnhancerEffect final : public EffectEnhancerBase {
public:
    MagneticEnhancerEffect() : EffectEnhancerBase(Kind::Magnetic) {}
};

class SpeedItemEnhancerEffect final : public EffectEnhancerBase {
public:
    // The kind behind the speed item is called Thunder.
    SpeedItemEnhancerEffect() : EffectEnhancerBase(Kind::Thunder) {}
};

} // namespace brimvale
