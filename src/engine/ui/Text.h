#pragma once

#include "engine/ui/TextGraphic.h"

namespace brimvale {

/// Text with `<color=#RRGGBB>` and `<b>` markup.
class Text : public Copyable<Text, TextGraphic> {
private:
    std::vector<StyledCharacter> Parse() const override { return ParseRichText(text); }
};

} // namespace brimvale
