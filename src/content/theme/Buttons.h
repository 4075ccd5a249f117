#pragma once

#include "content/theme/Labels.h"
#include "engine/ui/Button.h"

namespace brimvale::theme {

/// A button with a lip and an empty face; put its contents on `*button.face`, so that they sink with it.
Button& PushButton(SceneObject& parent, std::string name, Tone tone, const Box& box);

Button& TextButton(SceneObject& parent, std::string name, TextKey key, Tone tone, const Box& box);
Button& IconButton(SceneObject& parent, std::string name, std::string_view sprite, Tone tone, const Box& box);

/// An icon with a text to its right.
Button& IconTextButton(SceneObject& parent, std::string name, std::string_view sprite, TextKey key, Tone tone,
                       const Box& box);

/// A bare picture that shrinks under the finger; the box is the area that takes the press.
Button& PictureButton(SceneObject& parent, std::string name, std::string_view sprite, Vec2 pictureSize,
                      const Box& box);

struct Tab {
    Button& button;
    /// Raised and mint while chosen; it lies over the flat look.
    SceneObject& chosen;
};

Tab MakeTab(SceneObject& parent, std::string name, TextKey key, const Box& box);

/// A pulsing red dot on the parent's top right corner.
SceneObject& RedDot(SceneObject& parent, std::string name);

} // namespace brimvale::theme
