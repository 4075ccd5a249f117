#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace brimvale {

struct StyledCharacter {
    char32_t character = 0;
    bool bold = false;
    /// Empty outside any colour tag.
    std::optional<Color> color;
};

/// Reads UTF-8 without markup. Each invalid byte becomes U+FFFD.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

/// Reads UTF-8 with `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<b>` and their closing tags, which nest. Any
/// other tag stays as text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

/// What a reader sees of a rich text.
std::string StripMarkup(std::string_view text);

} // namespace brimvale
