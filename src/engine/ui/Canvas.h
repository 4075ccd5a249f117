#pragma once

#include <vector>

#include "engine/scene/Rostered.h"

namespace brimvale {

class DrawList;

/// The root of a tree of interface objects, drawn over the world. It covers the screen and is at least
/// 540 x 960 units large. Later children lie over earlier ones.
class Canvas : public Rostered<Canvas> {
public:
    explicit Canvas(int sortOrder = 0) : _sortOrder(sortOrder) {}

    /// The enabled canvases, by sort order and then by age.
    static std::vector<Canvas*> BottomToTop();

private:
    int _sortOrder;
};

void DrawCanvases(DrawList& list);

} // namespace brimvale
