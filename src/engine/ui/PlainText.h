#pragma once

#include "engine/ui/TextGraphic.h"

namespace brimvale {

/// Text that is shown exactly as it is written.
class PlainText : public Copyable<PlainText, TextGraphic> {
private:
    std::vector<StyledCharacter> Parse() const override { return ParsePlainText(text); }
};

} // namespace brimvale
