/*
 * Walks the tree of each canvas depth first, a parent before its children, so that what is visited
 * later lies on top. Placement, clip, opacity and depth pass down from parent to child.
 */
#include "engine/ui/Visible.h"

#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"

namespace brimvale {
namespace {

void VisitTree(const Visible& parent, const std::function<void(const Visible&)>& visit) {
    visit(parent);
    // A mask narrows the clip for its children but not for itself, as it was visited with the clip
    // it inherited.
    const Rect clip = parent.object.Get<Mask>() ? parent.ShownRect() : parent.clip;
    for (const auto& child : parent.object.Children()) {
        // A canvas within a canvas takes its own turn.
        if (!child->IsActiveSelf() || child->Get<Canvas>()) continue;
        // Opacities multiply on the way down: 0.5 inside 0.5 gives 0.25.
        VisitTree({*child, PlaceWithin(*child, parent.placement), clip, parent.opacity * child->Opacity(),
                   parent.depth + 1},
                  visit);
    }
}

} // namespace

void ForEachVisible(const std::function<void(const Visible&)>& visit) {
    for (const Canvas* canvas : Canvas::BottomToTop()) {
        SceneObject& root = canvas->Object();
        VisitTree({root, PlacementOf(root), {Vec2(0), Screen::Size()}, root.Opacity(), 0}, visit);
    }
}

} // namespace brimvale
