/*
 * Computes where interface objects lie on the screen by walking from an object up to the root and
 * applying PlaceWithin on the way back down. Each placement carries its axes in pixels per local
 * unit, so scale and rotation accumulate through the parents. Nothing is cached: each query climbs
 * the tree again.
 */
#include "engine/ui/Placement.h"

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"
#include "engine/ui/RectTransform.h"

namespace brimvale {
namespace {

Placement PlacementOfParent(const SceneObject& object) {
    return object.Parent() ? PlacementOf(*object.Parent()) : ScreenPlacement();
}

} // namespace

Vec2 Placement::ToLocal(Vec2 screen) const {
    // Solves p = x * xAxis + y * yAxis. A zero determinant means the axes have collapsed and there
    // is no answer.
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return Vec2(0);
    const Vec2 p = screen - origin;
    return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / determinant;
}

Rect Placement::ScreenRect() const {
    const Vec2 center = ToScreen(rect.Center());
    const Vec2 half = (glm::abs(xAxis * rect.Size().x) + glm::abs(yAxis * rect.Size().y)) * 0.5f;
    return {center - half, center + half};
}

Placement PlaceWithin(const SceneObject& object, const Placement& parent) {
    Vec2 size = parent.rect.Size();
    Vec2 pivot(0.5f);
    Vec2 at = parent.rect.Center();
    if (const auto* own = object.Get<RectTransform>()) {
        // Size is added to the span between the anchors. In a parent 400 wide, anchors 0 and 1
        // with a size of -20 give a width of 380.
        const Vec2 span = size * (own->anchorMax - own->anchorMin);
        pivot = own->pivot;
        at = parent.rect.min + size * own->anchorMin + span * pivot + own->position;
        size = glm::max(span + own->size, Vec2(0));
    }

    // Scales, then rotates, then expresses the result in the parent's axes; depth is dropped.
    const auto axis = [&](Vec3 unit) {
        const Vec3 turned = object.LocalRotation() * (unit * object.LocalScale());
        return parent.xAxis * turned.x + parent.yAxis * turned.y;
    };
    return {.rect = {-size * pivot, size * (1.0f - pivot)},
            .origin = parent.ToScreen(at + Vec2(object.LocalPosition())),
            .xAxis = axis({1, 0, 0}),
            .yAxis = axis({0, 1, 0})};
}

Placement PlacementOf(const SceneObject& object) {
    return PlaceWithin(object, PlacementOfParent(object));
}

Placement ScreenPlacement() {
    // A 1080 x 2400 screen has a scale of 2, so the rectangle is 540 x 1200 units.
    const float scale = Screen::Scale();
    const Vec2 center = Screen::Size() * 0.5f;
    return {.rect = {-center / scale, center / scale},
            .origin = center,
            .xAxis = {scale, 0},
            .yAxis = {0, scale}};
}

Vec2 ScreenPositionOf(const SceneObject& object) {
    return PlacementOf(object).origin;
}

void SetScreenPosition(SceneObject& object, Vec2 pixels) {
    const Placement parent = PlacementOfParent(object);
    // Both points are taken into the parent's space, because positions are stored in its units.
    // Adding the difference keeps anchors and pivot as they are.
    const Vec2 shift = parent.ToLocal(pixels) - parent.ToLocal(PlaceWithin(object, parent).origin);
    if (auto* own = object.Get<RectTransform>()) {
        own->position += shift;
    } else {
        object.SetLocalPosition(object.LocalPosition() + Vec3(shift, 0));
    }
}

} // namespace brimvale
