#pragma once

#include "gameplay/effects/ArtifactBase.h"

namespace brimvale {

/// Adds gold to the run at every ten seconds of play.
class GoldRegenEffect final : public ArtifactBase {
public:
    bool IsActivate() const { return IsActive(); }

    void Active() override;
    void UpdateEffect(float delta) override;

private:
    static constexpr float _intervalTime = 10;

    float _progressTime = 0;
    float _nextTime = 0;
    float _count = 0; // gold paid in this run
};

/// Adds gold to the run after each death.
class FinishBonusEffect final : public ArtifactBase {
public:
    void Active() override;
    void Disable() override;

private:
    void OnGamePlayFinished();
};

/// Adds one gold to the run after each death. No kind of effect stands for it.
class GoldBonusEffect final : public EffectBase {
public:
    void Active() override;
    void Disable() override;

private:
    void OnGamePlayFinished();
};

} // namespace brimvale
