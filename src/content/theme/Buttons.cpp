/*
 * Builds the theme's buttons out of child objects. PushButton sets a raised face over a lip, and
 * the text and icon variants put their contents on that face, sized from its height. PictureButton
 * skips the lip and face, while a tab holds two complete looks under one Button, and showing the
 * right one is left to whoever holds the returned Tab. RedDot adds a looping marker.
 */
#include "content/theme/Buttons.h"

#include <algorithm>

#include "engine/graphics/Animation.h"

namespace brimvale::theme {
namespace {

constexpr float kLip = 6;

std::string SpriteOf(Tone tone) {
    // The order has to match Tone, whose value is the index: Tone::Mint is 2 and gives
    // "button_mint". Each name also needs a sprite ending in "_lip".
    constexpr std::array kSprites{"button_violet", "button_amber", "button_mint", "button_red",
                                  "button_grey"};
    return kSprites.at(static_cast<std::size_t>(tone));
}

/// Returns the face.
SceneObject& AddLipAndFace(SceneObject& object, Tone tone) {
    // The lip is added first so that the face covers it except for the lowest 6 units.
    Plate(object, "Lip", SpriteOf(tone) + "_lip", Fill(0, 0, 0, kLip));
    return Plate(object, "Face", SpriteOf(tone), Fill(0, kLip, 0, 0));
}

// A stretching box holds a size of zero or less, so any height under 48 counts as 48. A box 56
// high gives 50, a stretched one 42.
float FaceHeight(const Box& box) {
    return std::max(box.size.y, 48.0f) - kLip;
}

TextStyle StyleFor(const Box& box) {
    return Loud(std::min(FaceHeight(box) * 0.44f, 34.0f));
}

} // namespace

Button& PushButton(SceneObject& parent, std::string name, Tone tone, const Box& box) {
    SceneObject& object = Group(parent, std::move(name), box);
    auto& button = object.Add<Button>();
    button.face = AddLipAndFace(object, tone);
    return button;
}

Button& TextButton(SceneObject& parent, std::string name, TextKey key, Tone tone, const Box& box) {
    Button& button = PushButton(parent, std::move(name), tone, box);
    Caption(*button.face, "Caption", std::move(key), StyleFor(box), Fill(12, 4, 12, 4));
    return button;
}

Button& IconButton(SceneObject& parent, std::string name, std::string_view sprite, Tone tone,
                   const Box& box) {
    Button& button = PushButton(parent, std::move(name), tone, box);
    Picture(*button.face, "Icon", sprite, Fill(FaceHeight(box) * 0.16f));
    return button;
}

Button& IconTextButton(SceneObject& parent, std::string name, std::string_view sprite, TextKey key, Tone tone,
                       const Box& box) {
    constexpr float kMargin = 12;
    // In a box 56 high the icon is 35 wide and spans 12 to 47, so the caption starts at 51.
    const float icon = FaceHeight(box) * 0.7f;
    Button& button = PushButton(parent, std::move(name), tone, box);
    Picture(*button.face, "Icon", sprite, Left(kMargin + icon / 2, 0, icon, icon));
    Caption(*button.face, "Caption", std::move(key), StyleFor(box),
            Fill(kMargin + icon + 4, 4, kMargin + 4, 4));
    return button;
}

Button& PictureButton(SceneObject& parent, std::string name, std::string_view sprite, Vec2 pictureSize,
                      const Box& box) {
    SceneObject& object = Group(parent, std::move(name), box);
    Picture(object, "Icon", sprite, Sized(pictureSize.x, pictureSize.y));
    return object.Add<Button>();
}

Tab MakeTab(SceneObject& parent, std::string name, TextKey key, const Box& box) {
    const Box captionBox = Fill(12, 4, 12, 4);
    SceneObject& object = Group(parent, std::move(name), box);
    SceneObject& flat = Plate(object, "Flat", "rounded", Fill(3, 3, 3, 3), Color::Hex(0x2b2160));
    // The key is copied here because the second caption below still needs it and moves it.
    Caption(flat, "Caption", key, Soft(StyleFor(box).size, Color::Hex(0xb5a6f0)), captionBox);

    SceneObject& chosen = Group(object, "Chosen");
    Caption(AddLipAndFace(chosen, Tone::Mint), "Caption", std::move(key), StyleFor(box), captionBox);
    return {object.Add<Button>(), chosen};
}

SceneObject& RedDot(SceneObject& parent, std::string name) {
    SceneObject& dot = Picture(parent, std::move(name), "red_dot", TopRight(6, 6, 22, 22)).Object();
    // The first and last keys are equal, so the loop restarts without a jump.
    dot.Add<Animation>(TimeBase::Real).Scale(dot, {{0, 1}, {0.45f, 1.2f}, {0.9f, 1}}).Looping();
    return dot;
}

} // namespace brimvale::theme
