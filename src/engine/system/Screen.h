#pragma once

#include "engine/base/Math.h"

namespace brimvale {

/// The surface that the game is drawn on. Screen positions are pixels from its bottom left corner.
class Screen {
public:
    /// What the interface and the camera are designed for; other sizes show at least this much.
    static constexpr Vec2 kDesignSize{540, 960};

    static Vec2 Size() { return _size; }
    static void SetSize(Vec2 pixels) { _size = pixels; }

    /// Pixels per design unit.
    static float Scale() {
        const Vec2 fit = _size / kDesignSize;
        return fit.x < fit.y ? fit.x : fit.y;
    }

private:
    inline static Vec2 _size = kDesignSize;
};

} // namespace brimvale
