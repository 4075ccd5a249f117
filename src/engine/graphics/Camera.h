#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Rostered.h"

namespace brimvale {

/// How a camera maps the world to the screen at one moment.
struct WorldView {
    /// The point that shows at the screen's centre.
    Vec3 focus{0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec2 screenCenter{0};
    float pixelsPerUnit = 1;

    Vec2 ToScreen(Vec3 point) const { return screenCenter + Project(point - focus); }

    /// The pixels that a step in the world covers.
    Vec2 Project(Vec3 step) const { return Vec2(step.x, glm::dot(step, up)) * pixelsPerUnit; }

    /// Greater is farther away.
    float Depth(Vec3 point) const { return glm::dot(point - focus, forward); }
};

/// An orthographic camera that looks along +z and down at its object's position. The ground is the xz plane.
class Camera : public Copyable<Camera, Rostered<Camera>> {
public:
    /// Degrees below the horizon.
    float pitch = 45;
    /// World units across the design width.
    float viewWidth = 10;
    Color background = Color::Hex(0x000000);

    /// The one enabled last, or null.
    static Camera* Main() { return AllEnabled().empty() ? nullptr : AllEnabled().back(); }

    WorldView View() const;
    Vec2 WorldToScreen(Vec3 point) const { return View().ToScreen(point); }
};

} // namespace brimvale
