/*
 * Sorts the canvases for display and draws the graphics of each visible object, using the
 * placement, opacity and clip that ForEachVisible supplies.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Visible.h"

namespace brimvale {

std::vector<Canvas*> Canvas::BottomToTop() {
    std::vector<Canvas*> canvases = AllEnabled();
    // A stable sort keeps canvases of equal order in their roster order.
    std::ranges::stable_sort(canvases, {}, &Canvas::_sortOrder);
    return canvases;
}

void DrawCanvases(DrawList& list) {
    ForEachVisible([&](const Visible& visible) {
        // A clip equal to the whole screen cuts nothing off, so it is neither tested nor pushed.
        const bool masked = visible.clip != Rect{Vec2(0), Screen::Size()};
        if (visible.opacity <= 0 || (masked && visible.ShownRect().IsEmpty())) return;

        if (masked) list.PushClip(visible.clip);
        for (const auto& component : visible.object.Components()) {
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
                graphic->Draw(list, visible.placement, visible.opacity);
            }
        }
        if (masked) list.PopClip();
    });
}

} // namespace brimvale
