/*
 * Runs an effect's clock: Begin zeroes it and activates the effect, then UpdateEffect adds time
 * until the duration is passed and disables it.
 */
#include "gameplay/effects/TimedEffect.h"

#include "engine/base/Log.h"
#include "gameplay/run/ClassName.h"

namespace brimvale {

void TimedEffect::Begin(float duration) {
    _progressTime = 0;
    _duration = duration;
    EffectBase::Active();
}

void TimedEffect::UpdateEffect(float delta) {
    if (!IsActive()) return;
    _progressTime += delta;
    // Strictly past the end: a 5 second effect still runs at exactly 5.
    if (_duration < _progressTime) Disable();
}

void TimedEffect::LogBeginning() const {
    Log::Info("지속시간 effect : {}, {}", ClassName(typeid(*this)), _duration);
}

void TimedEffect::LogEnding() const {
    Log::Info("종료시간 effect : {}, {}", ClassName(typeid(*this)), _progressTime);
}

} // namespace brimvale
