/*
 * Turns the camera's pitch into the axes that map the world to the screen: at 0 degrees it looks
 * along +z with +y up, at 90 straight down with +z up.
 */
#include "engine/graphics/Camera.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"

namespace brimvale {

WorldView Camera::View() const {
    const float sine = std::sin(Radians(pitch));
    const float cosine = std::cos(Radians(pitch));
    return {.focus = Object().Position(),
            .up = {0, cosine, sine},
            .forward = {0, -sine, cosine},
            .screenCenter = Screen::Size() * 0.5f,
            .pixelsPerUnit = Screen::Scale() * Screen::kDesignSize.x / viewWidth};
}

} // namespace brimvale
