/*
 * Creates the theme's text objects. Both kinds start in StyledText, which adds a Text to a new
 * child and copies the style onto it. A label then gets its string and a component that reapplies
 * the font on a language event, while a caption passes its key to LocalizeText.
 */
#include "content/theme/Labels.h"

#include "core/events/ObjectiveEvent.h"
#include "localization/FontChangeManagerExtention.h"

namespace brimvale::theme {
namespace {

/// Chinese and Japanese draw the same characters differently, so every text needs its language's font.
class LanguageFont : public Component {
    // The event covers later changes of language; Started covers the one already in use.
    void Created() override {
        ObjectiveEvent<Country>::AddEvent(EObjectEvent::OnChangeCountryLanguage,
                                          Bind<&LanguageFont::Apply>(*this));
    }
    void Started() override { Apply(); }
    void Apply() { FontChangeManagerExtention::UpdateForLocalize(Object().Require<Text>()); }
};

Text& StyledText(SceneObject& parent, std::string name, TextStyle style, const Box& box) {
    auto& text = Group(parent, std::move(name), box).Add<Text>();
    text.size = style.size;
    text.color = style.color;
    text.material = style.outlined ? &OutlineMaterials().front() : nullptr;
    text.wrap = style.wrap;
    text.align = style.align;
    return text;
}

} // namespace

const MaterialSet& OutlineMaterials() {
    constexpr float kWidth = 0.125f;
    // Outlined texts keep a pointer into this set, so it must be static to outlive the call.
    static const MaterialSet materials{{{"Main Outline", kInk, kWidth}, {"Japanese Outline", kInk, kWidth}}};
    return materials;
}

Text& Label(SceneObject& parent, std::string name, TextStyle style, const Box& box, std::string text) {
    Text& label = StyledText(parent, std::move(name), style, box);
    label.text = std::move(text);
    label.Object().Add<LanguageFont>();
    return label;
}

LocalizeText& Caption(SceneObject& parent, std::string name, TextKey key, TextStyle style, const Box& box) {
    auto& caption = StyledText(parent, std::move(name), style, box).Object().Add<LocalizeText>();
    // A TextKey built from a string leaves the member at None, and one built from a member leaves
    // the name empty.
    caption.textKey = key.member;
    caption.key = std::move(key.name);
    return caption;
}

} // namespace brimvale::theme
