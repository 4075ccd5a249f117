/*
 * Walks the object tree for drawables that may reach the screen, sorts them and lets them draw
 * into the list. Collect multiplies opacity and scale down from parent to child, and an inactive
 * or fully transparent object cuts off its whole subtree.
 */
#include "engine/graphics/DrawWorld.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <tuple>

#include "engine/graphics/WorldDrawable.h"
#include "engine/scene/World.h"

namespace brimvale {
namespace {

// Sorts by order, then normal before additive, then far before near. The sequence settles ties,
// because the sort is not stable and equal sightings could otherwise change places between frames.
struct Sighting {
    /// Keeping what is additive apart stops a crowd from splitting into ever more batches.
    auto Rank() const { return std::tuple(order, additive, -depth, sequence); }

    int order;
    bool additive;
    float depth;
    std::size_t sequence;
    const WorldDrawable* drawable;
    float opacity;
};

/// The scale is an upper bound of what the parents apply.
void Collect(const SceneObject& object, const WorldView& view, float opacity, float scale,
             std::vector<Sighting>& sightings) {
    opacity *= object.Opacity();
    if (!object.IsActiveSelf() || opacity <= 0) return;
    const Vec3 ownScale = glm::abs(object.LocalScale());
    // The largest axis counts for both directions, since a rotation may turn it either way.
    scale *= std::max({ownScale.x, ownScale.y, ownScale.z});

    for (const auto& component : object.Components()) {
        const auto* drawable = dynamic_cast<const WorldDrawable*>(component.get());
        if (!drawable) continue;

        const Vec3 position = object.Position();
        const float depth = view.Depth(position);
        // How far the position lies past the screen's edge: 1000 pixels from the centre of a
        // screen 1920 wide is 40 beyond, so a reach of 40 still keeps it.
        const Vec2 beyondScreen = glm::abs(view.Project(position - view.focus)) - view.screenCenter;
        const float reach = drawable->Reach() * scale * view.pixelsPerUnit;
        // A NaN depth would break the ordering that the sort relies on.
        if (beyondScreen.x <= reach && beyondScreen.y <= reach && std::isfinite(depth)) {
            sightings.push_back(
                {drawable->order, drawable->IsAdditive(), depth, sightings.size(), drawable, opacity});
        }
    }
    for (const auto& child : object.Children()) Collect(*child, view, opacity, scale, sightings);
}

} // namespace

void DrawWorld(DrawList& list) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    list.background = camera->background;
    const WorldView view = camera->View();

    // Kept from frame to frame for its memory.
    static std::vector<Sighting> sightings;
    sightings.clear();
    for (const auto& object : World::Current().Objects()) Collect(*object, view, 1, 1, sightings);

    std::ranges::sort(sightings, {}, &Sighting::Rank);
    for (const Sighting& sighting : sightings) sighting.drawable->Draw(list, view, sighting.opacity);
}

} // namespace brimvale
