#pragma once

#include "gameplay/effects/EffectBase.h"

namespace brimvale {

/// An effect that ends by itself. Activating it while it runs restarts its time and applies it once more, on
/// top of what is there.
class TimedEffect : public EffectBase {
public:
    /// Seconds of the stage clock that the latest activation has run, and is to run.
    float ProgressTime() const { return _progressTime; }
    float Duration() const { return _duration; }

    void UpdateEffect(float delta) final;

protected:
    void Begin(float duration);
    void LogBeginning() const;
    void LogEnding() const;

private:
    float _progressTime = 0;
    float _duration = 0;
};

} // namespace brimvale
