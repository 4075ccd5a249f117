/*
 * Places children line by line downwards from zero, then lifts them all by half the total height
 * so that the block is centred on the object's middle.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <span>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace brimvale {

void LayoutGroup::ArrangeAll() {
    // Newest first: a group inside another is enabled after it, and must have its height first.
    const auto& groups = AllEnabled();
    std::for_each(groups.rbegin(), groups.rend(), [](const LayoutGroup* group) { group->Arrange(); });
}

void LayoutGroup::Arrange() const {
    std::vector<RectTransform*> items;
    for (const auto& child : Object().Children()) {
        if (!child->IsActiveSelf() || child->IsBeingDestroyed()) continue;
        if (auto* item = child->Get<RectTransform>()) items.push_back(item);
    }

    float height = padding;
    float lineWidth = 0;
    for (std::span rest(items); !rest.empty();) {
        const auto line = rest.first(std::min<std::size_t>(std::max(perLine, 1), rest.size()));
        // A short line counts as the last of several only if others came before it. It then keeps
        // the previous lineWidth and so starts at the same left edge; a lone short line is
        // centred.
        const bool isShortLast = line.size() < items.size() && std::ssize(line) < perLine;
        rest = rest.subspan(line.size());

        // Starting one spacing below zero cancels the gap added before the first item.
        Vec2 extent(-spacing.x, 0);
        for (const RectTransform* item : line) {
            extent = {extent.x + spacing.x + item->size.x, std::max(extent.y, item->size.y)};
        }
        if (!isShortLast) lineWidth = extent.x;

        float left = -lineWidth / 2;
        for (RectTransform* item : line) {
            // Centres the item within its line's height.
            const Vec2 bottomLeft(left, -height - (extent.y + item->size.y) / 2);
            item->position = bottomLeft + item->size * item->pivot;
            left += item->size.x + spacing.x;
        }
        height += extent.y + (rest.empty() ? 0 : spacing.y);
    }
    height += padding;

    for (RectTransform* item : items) {
        item->anchorMin = item->anchorMax = Vec2(0.5f);
        // Two items 40 high, with spacing 10 and padding 5, have bottoms at -45 and -95 and a
        // total of 100. Lifting by 50 puts them at 5 and -45.
        item->position.y += height / 2;
    }
    if (fitHeight) Object().Require<RectTransform>().size.y = height;
}

} // namespace brimvale
