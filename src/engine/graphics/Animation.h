#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/Ease.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace brimvale {

/// Stored movement of some objects, with events along the way. It lasts until its last key or event, and
/// stands still while its object is inactive.
///
///     panel.Add<Animation>(TimeBase::Real)
///         .Scale(panel, {{0, 0.7f}, {0.25f, 1, Ease::Overshoot}})
///         .Opacity(panel, {{0, 0}, {0.1f, 1}});
class Animation : public Copyable<Animation> {
public:
    enum class Property { X, Y, Z, Scale, ScaleX, ScaleY, Rotation, Opacity };

    struct Key {
        float seconds;
        float value;
        /// How the value gets here from the key before.
        Ease ease = Ease::InOut;
    };
    /// In order of time.
    using Keys = std::vector<Key>;

    explicit Animation(TimeBase clock = TimeBase::Game) : timeBase(clock) {}

    TimeBase timeBase;
    bool loop = false;
    /// Plays when its object first becomes active, and anew each time it is shown again.
    bool playOnCreate = true;

    Animation& Animate(SceneObject& target, Property property, Keys keys);
    Animation& X(SceneObject& target, Keys keys) { return Animate(target, Property::X, std::move(keys)); }
    Animation& Y(SceneObject& target, Keys keys) { return Animate(target, Property::Y, std::move(keys)); }
    Animation& Z(SceneObject& target, Keys keys) { return Animate(target, Property::Z, std::move(keys)); }
    Animation& Scale(SceneObject& target, Keys keys) {
        return Animate(target, Property::Scale, std::move(keys));
    }
    /// Degrees about z, anticlockwise.
    Animation& Rotation(SceneObject& target, Keys keys) {
        return Animate(target, Property::Rotation, std::move(keys));
    }
    Animation& Opacity(SceneObject& target, Keys keys) {
        return Animate(target, Property::Opacity, std::move(keys));
    }

    /// The action may outlive what it acts on: capture a Ref, or pass a `Delegate<>`. Copies leave events
    /// out.
    Animation& At(float seconds, std::function<void()> action);

    Animation& Looping();
    /// Waits for Play instead of playing on creation.
    Animation& OnDemand();

    /// Begins anew, applying the first keys at once.
    void Play();
    /// Leaves the objects as they are.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    float Duration() const { return _duration; }

    void Relink(const CopyMap& copies) override;

private:
    struct Track {
        Ref<SceneObject> target;
        Property property;
        Keys keys;
    };

    struct Event {
        float seconds;
        std::function<void()> action;
    };

    void Enabled() override;
    void Tick() override;
    void Apply() const;
    /// False if one of them stopped or restarted the animation.
    bool RaiseDueEvents();

    std::vector<Track> _tracks;
    std::vector<Event> _events;
    float _duration = 0;
    double _elapsed = 0;
    std::size_t _nextEvent = 0;
    unsigned _plays = 0;
    bool _playing = false;
};

} // namespace brimvale
