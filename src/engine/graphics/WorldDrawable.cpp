/*
 * Works out the screen axes on which something flat is drawn, from the rotations and scales of its
 * object and all parents.
 */
#include "engine/graphics/WorldDrawable.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"

namespace brimvale {
namespace {

/// An axis that points straight along z must not flicker between left and right by rounding.
constexpr float kSideways = 1e-4f;

Vec3 WorldAxis(const SceneObject& object, Vec3 axis) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        // Scale goes before rotation at each level, from the object outward, so the result's
        // length carries the combined scale.
        axis = each->LocalRotation() * (axis * each->LocalScale());
    }
    return axis;
}

} // namespace

Surface WorldDrawable::SurfaceFor(Facing facing, const WorldView& view) const {
    const Vec2 origin = view.ToScreen(Object().Position());
    const Vec3 x = WorldAxis(Object(), {1, 0, 0});

    if (facing == Facing::Ground) {
        Vec3 along = Normalized({x.x, 0, x.z});
        // An x axis that points straight up or down has no direction on the ground, so the world's
        // x stands in.
        if (along == Vec3(0)) along = {1, 0, 0};
        const Vec3 across(-along.z, 0, along.x);
        const float depth = glm::length(WorldAxis(Object(), {0, 0, 1}));
        return {origin, view.Project(along * glm::length(x)), view.Project(across * depth)};
    }

    const Vec3 y = WorldAxis(Object(), {0, 1, 0});
    if (facing == Facing::Own) return {origin, view.Project(x), view.Project(y)};

    // Uses the whole length, so a sprite does not narrow as its object turns.
    const float width = x.x < -kSideways ? -glm::length(x) : glm::length(x);
    return {origin, Vec2(width, 0) * view.pixelsPerUnit, Vec2(0, glm::length(y)) * view.pixelsPerUnit};
}

} // namespace brimvale
