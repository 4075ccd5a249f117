#pragma once

#include <array>
#include <string>

#include "content/theme/Shapes.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeText.h"

namespace brimvale::theme {

/// One material for each font, in the order of the font list.
using MaterialSet = std::array<TextMaterial, 2>;
const MaterialSet& OutlineMaterials();

/// How a text looks; it reads as a chain: `Soft(18).Left().Wrapped()`.
struct TextStyle {
    float size;
    Color color;
    bool outlined = false;
    bool wrap = false;
    Align align = Align::Center;

    constexpr TextStyle Left() const { return {size, color, outlined, wrap, Align::Left}; }
    constexpr TextStyle Right() const { return {size, color, outlined, wrap, Align::Right}; }
    constexpr TextStyle Wrapped() const { return {size, color, outlined, true, align}; }
};

/// Outlined in ink: titles, buttons and numbers.
constexpr TextStyle Loud(float size, Color color = kWhite) {
    return {size, color, true};
}

/// On violet or a dark plate.
constexpr TextStyle Soft(float size, Color color = kLilac) {
    return {size, color};
}

/// On a cream card.
constexpr TextStyle Inked(float size) {
    return {size, kInk};
}

/// A key of the text table, as a member or as a string. The default leaves it for code to set.
struct TextKey {
    TextKey(ETextKey member = ETextKey::None) : member(member) {}
    TextKey(const char* name) : name(name) {}

    ETextKey member = ETextKey::None;
    std::string name;
};

/// A text that code fills in, always in the font of the current language.
Text& Label(SceneObject& parent, std::string name, TextStyle style, const Box& box, std::string text = "");

/// A text from the text table, which follows the language.
LocalizeText& Caption(SceneObject& parent, std::string name, TextKey key, TextStyle style, const Box& box);

} // namespace brimvale::theme
