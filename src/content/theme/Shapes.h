#pragma once

#include <string>
#include <string_view>

#include "content/theme/Box.h"
#include "content/theme/Palette.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

// Each helper of the theme adds one named child to the parent and returns what a builder most often wires up.
namespace brimvale::theme {

/// A missing sprite is a failure, so that a misspelt name cannot go unseen.
const Sprite* SpriteNamed(std::string_view name);

/// Gives an existing object, such as a template's root, its rectangle.
SceneObject& Place(SceneObject& object, const Box& box);

/// A rectangle with no look of its own.
SceneObject& Group(SceneObject& parent, std::string name, const Box& box = Fill());

/// The root of a screen: a canvas, with the object that takes the pointer as its child "goEventSystemObj".
SceneObject& ScreenCanvas(SceneObject& parent, std::string name);

/// A sprite in its own proportions. An empty sprite name leaves the picture for code to set.
Image& Picture(SceneObject& parent, std::string name, std::string_view sprite, const Box& box,
               Color color = kWhite);

/// A stretched sprite to put other things on: "panel", "card", "slot", or the tintable "rounded" and "pill".
SceneObject& Plate(SceneObject& parent, std::string name, std::string_view sprite, const Box& box,
                   Color color = kWhite);

Slider& Bar(SceneObject& parent, std::string name, Color color, const Box& box);

// These arrange their children, which need only be Sized.
SceneObject& Row(SceneObject& parent, std::string name, const Box& box, float spacing);
SceneObject& Column(SceneObject& parent, std::string name, const Box& box, float spacing);

/// A clipped list that scrolls, with a thumb while there is more to see. Returns its content, which has the
/// name.
SceneObject& List(SceneObject& parent, std::string name, const Box& box, float spacing, int perLine = 1);

} // namespace brimvale::theme
