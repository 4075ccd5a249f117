/*
 * Picks a text's font and material for the current language from the active FontChangeManager.
 * Rich and plain text have separate index rules because their font arrays are laid out
 * differently; the material sets follow the rich text order.
 */
#include "localization/FontChangeManagerExtention.h"

#include <algorithm>

#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "localization/FontChangeManager.h"
#include "localization/LocalizeManager.h"

namespace brimvale::FontChangeManagerExtention {
namespace {

std::size_t RichFontIndex() {
    return LocalizeManager::Country() == Country::Jp ? 1 : 0;
}

std::size_t PlainFontIndex() {
    return LocalizeManager::Country() == Country::Zh ? 2 : 0;
}

bool Holds(const TmpFontMaterials& set, const TextMaterial* material) {
    return material && std::ranges::any_of(set.materials, [&](const TextMaterial* member) {
               // Compared by name, so another material object of the same name still counts as a
               // member of the set.
               return member && member->name == material->name;
           });
}

} // namespace

const Font* GetLocalizeFont(Text& text) {
    const FontChangeManager* fonts = FontChangeManager::Instance();
    const std::size_t index = RichFontIndex();
    // A text that already has the right font also keeps its material.
    if (!fonts || text.font == fonts->localizeFonts[index]) return text.font;

    // Kept from before the loop, so that each set is matched against the original material and not
    // against one that an earlier set has just assigned.
    const TextMaterial* previous = text.material;
    text.font = fonts->localizeFonts[index];
    for (const TmpFontMaterials& set : fonts->materials) {
        if (Holds(set, previous)) text.material = set.materials[index];
    }
    return text.font;
}

const Font* GetLocalizeFont(PlainText& text) {
    if (const FontChangeManager* fonts = FontChangeManager::Instance()) {
        text.font = fonts->localizeNormalFonts[PlainFontIndex()];
    }
    return text.font;
}

void UpdateForLocalize(Text& text) {
    GetLocalizeFont(text);
}

void UpdateForLocalize(PlainText& text) {
    GetLocalizeFont(text);
}

const TextMaterial* ChangeFontMaterial(const Text& text) {
    if (const FontChangeManager* fonts = FontChangeManager::Instance()) {
        for (const TmpFontMaterials& set : fonts->materials) {
            if (Holds(set, text.material)) return set.materials[RichFontIndex()];
        }
    }
    return text.material;
}

} // namespace brimvale::FontChangeManagerExtention
