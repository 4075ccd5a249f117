#pragma once

namespace brimvale {
class Font;
class PlainText;
class Text;
struct TextMaterial;
} // namespace brimvale

/// Gives a text the current language's font. Without a FontChangeManager, the text stays as it is.
namespace brimvale::FontChangeManagerExtention {

/// Switches the font, and the material with it; gives the font now in use.
const Font* GetLocalizeFont(Text& text);
const Font* GetLocalizeFont(PlainText& text);

void UpdateForLocalize(Text& text);
void UpdateForLocalize(PlainText& text);

/// The material of the text's style for the current language, or its own if it belongs to no set.
const TextMaterial* ChangeFontMaterial(const Text& text);

} // namespace brimvale::FontChangeManagerExtention
