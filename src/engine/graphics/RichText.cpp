/*
 * Reads text from the front of a view that shrinks as pieces are taken. ParseRichText tries a tag
 * at each position and otherwise decodes one character in the style of the open tags; StripMarkup
 * shares the tag reader but copies bytes undecoded. A failed tag leaves the view as it was, so its
 * characters are read as text.
 */
#include "engine/graphics/RichText.h"

#include <charconv>
#include <cstdint>

namespace brimvale {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    // A char may be signed, which would upset the comparisons below.
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

    const std::size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Just the lead byte is gone at this point. Failures leave it at that, so reading resumes at
    // the very next byte.
    if (text.size() < following) return kReplacement;
    // Keeps the 5, 4 or 3 payload bits of the lead. For E2 82 AC that is 2, which grows to 0x82
    // and then to 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char next : text.substr(0, following)) {
        if ((next & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (next & 0x3F);
    }

    // Indexed by the number of following bytes, this refuses characters written longer than
    // needed, such as C0 80 for zero.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kLeast[following] || character > 0x10FFFF || isSurrogate) return kReplacement;
    text.remove_prefix(following);
    return character;
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    std::string_view rest = text;
    if (!Take(rest, "<color=#")) return std::nullopt;

    // Nine characters hold eight digits and the bracket. If none is found, the result is neither 6
    // nor 8.
    const std::size_t digits = rest.substr(0, 9).find('>');
    if (digits != 6 && digits != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* const end = rest.data() + digits;
    if (std::from_chars(rest.data(), end, value, 16).ptr != end) return std::nullopt;

    text = rest.substr(digits + 1);
    return digits == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

/// The tags that are open at one point of a text.
class Markup {
public:
    /// False, with the text untouched, if it does not begin with a known tag.
    bool TakeTag(std::string_view& text) {
        if (const auto color = TakeColorTag(text)) {
            _colors.push_back(*color);
        } else if (Take(text, "</color>")) {
            // A closing tag with nothing open is still taken, and so does not show.
            if (!_colors.empty()) _colors.pop_back();
        } else if (Take(text, "<b>")) {
            ++_boldDepth;
        } else if (Take(text, "</b>")) {
            if (_boldDepth > 0) --_boldDepth;
        } else {
            return false;
        }
        return true;
    }

    StyledCharacter Style(char32_t character) const {
        return {character, _boldDepth > 0, _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

private:
    // The innermost colour is last; closing it brings back the one around it.
    std::vector<Color> _colors;
    std::size_t _boldDepth = 0;
};

} // namespace

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    while (!text.empty()) characters.push_back({TakeCharacter(text)});
    return characters;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (Markup markup; !text.empty();) {
        if (!markup.TakeTag(text)) characters.push_back(markup.Style(TakeCharacter(text)));
    }
    return characters;
}

std::string StripMarkup(std::string_view text) {
    std::string visible;
    for (Markup markup; !text.empty();) {
        if (markup.TakeTag(text)) continue;
        // In UTF-8 no byte of a longer character equals `<`, so going byte by byte cannot find a
        // tag inside one.
        visible += text.front();
        text.remove_prefix(1);
    }
    return visible;
}

} // namespace brimvale
