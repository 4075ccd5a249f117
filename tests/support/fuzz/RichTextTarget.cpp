#include <algorithm>

#include "engine/graphics/RichText.h"
#include "support/fuzz/FuzzTargets.h"

namespace brimvale::test {

// Any text whatever, as a translation or a player's name may bring it.
void FeedRichText(std::string_view bytes) {
    const auto styled = ParseRichText(bytes);
    const auto plain = ParsePlainText(bytes);
    Require(plain.size() <= bytes.size(), "no byte makes more than one character");

    // Stripping the tags can join the halves of a broken character, so this holds for whole UTF-8 only.
    const bool whole = std::none_of(plain.begin(), plain.end(),
                                    [](const StyledCharacter& c) { return c.character == U'\uFFFD'; });
    if (!whole) return;
    const auto stripped = ParsePlainText(StripMarkup(bytes));
    Require(std::equal(styled.begin(), styled.end(), stripped.begin(), stripped.end(),
                       [](const StyledCharacter& a, const StyledCharacter& b) {
                           return a.character == b.character;
                       }),
            "the stripped text has the characters that are drawn");
}

} // namespace brimvale::test
