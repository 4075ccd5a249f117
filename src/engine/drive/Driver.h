#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace brimvale {

class Engine;
class SceneObject;

class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the game without a display, on a virtual clock, through the same input as a player. A step that
/// cannot be done throws StepFailure. Positions here are pixels from the top left, as in its pictures.
class Driver {
public:
    static constexpr int kFramesPerSecond = 120;
    static constexpr double kLongestWait = 600;

    /// Runs the first frame.
    explicit Driver(Engine& engine);

    /// Does nothing once the game has quit.
    void Frame();
    void Wait(double seconds);

    /// Like Wait, but no faster than the real clock: for answers from the network.
    void Sleep(double seconds);

    /// Runs until the condition holds; false if it has not within the time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = kLongestWait);
    void Until(std::string_view name);

    /// Presses and releases on the topmost visible object of that name, or "Ancestor/name".
    void Tap(std::string_view name);
    void Tap(const SceneObject& object);

    // Each of these takes one frame.
    void Press(Vec2 at);
    void Move(Vec2 to);
    void Release();
    void Back();

    /// The topmost visible object of that name, or null.
    SceneObject* Find(std::string_view name) const;
    bool Shows(std::string_view text) const;
    void Expect(std::string_view text) const;

    /// The visible objects, one a line, with their rectangles and texts.
    std::string Tree() const;
    void Shot(const std::filesystem::path& png) const;

private:
    Engine& _engine;
    Vec2 _pointer{0};
};

} // namespace brimvale
