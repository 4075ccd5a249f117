/*
 * Moves object properties along keyed tracks and runs timed actions on the same clock. Tick
 * advances the elapsed time, Apply writes the tracks' values for that time, and RaiseDueEvents
 * then runs the actions that have come due. An action may stop or restart the animation, so Tick
 * goes on to the ending or the next round only if none did.
 */
#include "engine/graphics/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/CopyMap.h"

namespace brimvale {
namespace {

using Property = Animation::Property;

// Needs at least one key, in order of time; outside the keys the nearest one's value holds. As
// next is strictly later than the time and last is not, the divisor is above zero even when two
// keys share a time. With keys at 0 and 2, time 0.5 gives progress 0.25, which the later key's
// ease then bends.
float ValueAt(const Animation::Keys& keys, float seconds) {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Animation::Key::seconds);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Animation::Key& last = *std::prev(next);
    const float progress = (seconds - last.seconds) / (next->seconds - last.seconds);
    return std::lerp(last.value, next->value, Eased(next->ease, progress));
}

void Set(SceneObject& object, Property property, float value) {
    const Vec3 position = object.LocalPosition();
    const Vec3 scale = object.LocalScale();
    switch (property) {
        case Property::X: return object.SetLocalPosition({value, position.y, position.z});
        case Property::Y: return object.SetLocalPosition({position.x, value, position.z});
        case Property::Z: return object.SetLocalPosition({position.x, position.y, value});
        case Property::Scale: return object.SetLocalScale(Vec3(value));
        case Property::ScaleX: return object.SetLocalScale({value, scale.y, scale.z});
        case Property::ScaleY: return object.SetLocalScale({scale.x, value, scale.z});
        case Property::Rotation: return object.SetLocalRotation(FromEuler({0, 0, value}));
        case Property::Opacity: return object.SetOpacity(value);
    }
}

} // namespace

Animation& Animation::Animate(SceneObject& target, Property property, Keys keys) {
    // ValueAt and the back() below need at least one key.
    if (keys.empty()) return *this;
    _duration = std::max(_duration, keys.back().seconds);
    _tracks.push_back({target, property, std::move(keys)});
    // On a live object it began to play before it had this track.
    if (_playing) Apply();
    return *this;
}

Animation& Animation::At(float seconds, std::function<void()> action) {
    _duration = std::max(_duration, seconds);
    // Keeps the events sorted, with those of equal time in the order they were added.
    _events.insert(std::ranges::upper_bound(_events, seconds, {}, &Event::seconds),
                   {seconds, std::move(action)});
    return *this;
}

Animation& Animation::Looping() {
    loop = true;
    return *this;
}

Animation& Animation::OnDemand() {
    playOnCreate = false;
    Stop();
    return *this;
}

void Animation::Play() {
    _playing = true;
    _elapsed = 0;
    _nextEvent = 0;
    // Lets RaiseDueEvents notice a restart from within an action, when _playing is true again.
    ++_plays;
    Apply();
}

void Animation::Relink(const CopyMap& copies) {
    for (Track& track : _tracks) copies.Relink(track.target);
    // The duration stays, so a copy whose length came from an event does not become shorter.
    _events.clear();
}

void Animation::Enabled() {
    if (playOnCreate) Play();
}

void Animation::Tick() {
    if (!_playing) return;
    _elapsed += timeBase == TimeBase::Game ? Time::Delta() : Time::RealDelta();
    Apply();
    if (!RaiseDueEvents() || _elapsed < _duration) return;

    if (loop && _duration > 0) {
        // Carries the surplus over: a loop of 2 seconds that reaches 2.1 goes on at 0.1.
        _elapsed = std::fmod(_elapsed, _duration);
        _nextEvent = 0;
        Apply();
    } else {
        _playing = false;
    }
}

void Animation::Apply() const {
    for (const Track& track : _tracks) {
        if (track.target)
            Set(*track.target, track.property, ValueAt(track.keys, static_cast<float>(_elapsed)));
    }
}

bool Animation::RaiseDueEvents() {
    const unsigned play = _plays;
    while (_nextEvent < _events.size() && _events[_nextEvent].seconds <= _elapsed) {
        // A copy, since the action may add events.
        const std::function<void()> action = _events[_nextEvent++].action;
        action();
        if (!_playing || _plays != play) return false;
    }
    return true;
}

} // namespace brimvale
