#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace brimvale {

class Font;
struct TextMaterial;

/// One style's material for each of the localized fonts, in their order.
struct TmpFontMaterials {
    std::array<const TextMaterial*, 2> materials{};
};

/// Holds the fonts that texts switch between. Each scene places one, and the first live one serves.
class FontChangeManager : public Component {
public:
    /// For rich text: Korean, English and Chinese, then Japanese.
    std::array<const Font*, 2> localizeFonts{};
    std::vector<TmpFontMaterials> materials;

    /// For plain text: the last is Chinese, the first every other language.
    std::array<const Font*, 3> localizeNormalFonts{};

    /// Null between scenes.
    static const FontChangeManager* Instance() { return _instance.Get(); }

    /// Ahead of the game manager, whose loading overlay already shows text.
    int ExecutionOrder() const override { return -200; }

private:
    void Created() override;

    inline static Ref<FontChangeManager> _instance;
};

} // namespace brimvale
