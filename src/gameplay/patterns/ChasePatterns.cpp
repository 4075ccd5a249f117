/*
 * Moves owners after their target, each pattern differing in when it takes a new offset and when
 * it moves. Every pattern adds up its own life time and compares it with the moments at which
 * something is due.
 */
#include "gameplay/patterns/ChasePatterns.h"

#include "engine/scene/Time.h"
#include "engine/system/Random.h"

namespace brimvale {

namespace {

constexpr float kPulseSeconds = 0.5f;

float RandomPause() {
    return Random::Range(1.0f, 4.0f);
}

void Redraw(Status& speed) {
    speed.SetValue(Random::Range(0.0f, 1.0f));
}

} // namespace

void BulletTrakingStraight::UpdateBullet() {
    _lifeTime += Time::Delta();
    // Both due times start at 0, so the first frame with time on the clock draws a speed and takes
    // an aim.
    if (_randomSpeedInterval < _lifeTime) {
        Redraw(_speed);
        _randomSpeedInterval = _lifeTime + RandomPause();
    }
    if (_randomRetargetInterval < _lifeTime) {
        _targetVec = OffsetToTarget();
        _randomRetargetInterval = _lifeTime + RandomPause();
    }
    Chase(_targetVec);
}

void BulletPulseChasePattern::UpdateBullet() {
    _lifeTime += Time::Delta();
    if (_randomSpeedInterval < _lifeTime) {
        Redraw(_speed);
        // Taken once for each pulse, so a dash does not bend after a moving target.
        _targetVec = OffsetToTarget();
        // Pulse 1 stands and pulse 2 dashes, so the first dash comes about half a second in.
        ++_togglePulse;
        _randomSpeedInterval = _lifeTime + kPulseSeconds;
    }
    if (IsDashing()) Chase(_targetVec);
}

void BulletFallingTracer::UpdateBullet() {
    _lifeTime += Time::Delta();
    // The offset is taken afresh in each frame, so this chase does bend.
    if (_lifeTime <= TrackingTime) Chase(OffsetToTarget());
}

} // namespace brimvale
