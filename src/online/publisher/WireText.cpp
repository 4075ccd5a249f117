/*
 * Converts between raw bytes, Base64, UTF-8 and UTF-16 for the service's requests and answers.
 * OpenSSL does the decoding, and the code around it settles buffer sizes, padding and malformed
 * input. ToValidUtf8 and ToUtf16 share one walk over the characters, so both put U+FFFD in the
 * same places. Bad Base64 gives nothing, whereas bad UTF-8 is replaced and the text goes on.
 */
#include "online/publisher/WireText.h"

#include <openssl/asn1.h>
#include <openssl/evp.h>

#include <algorithm>

namespace brimvale {
namespace {

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Calls visit(code point, its UTF-8 bytes) for each character.
template <class Visitor>
void ForEachCharacter(std::string_view text, Visitor visit) {
    while (!text.empty()) {
        unsigned long code = 0;
        const int size =
            UTF8_getc(BytesOf(text), static_cast<int>(std::min<std::size_t>(text.size(), 4)), &code);
        // Four bytes can encode values beyond U+10FFFF, the end of Unicode, so the range needs its
        // own test.
        if (size > 0 && code <= 0x10ffff) {
            visit(static_cast<char32_t>(code), text.substr(0, size));
            text.remove_prefix(size);
        } else {
            visit(U'\ufffd', "\ufffd");
            // Skipping a single byte keeps the good text that follows: "a", the byte FF and "b"
            // give "a", U+FFFD and "b".
            text.remove_prefix(1);
        }
    }
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    // Four digits for each started group of three bytes, plus the NUL that EVP_EncodeBlock writes:
    // 32 bytes need 45, and the resize leaves 44.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), BytesOf(bytes),
                                static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads "=" as a zero digit wherever it stands, and counts it in the result.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // Allows "=" only as the last one or two digits: "AB=C" counts as a padding of 2 but does not
    // end in "==", so it is refused.
    if (digits.size() % 4 != 0 || padding > 2 || (padding == 2 && !digits.ends_with("==")))
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), BytesOf(digits),
                                     static_cast<int>(digits.size()));
    if (size != std::ssize(bytes)) return std::nullopt;
    // Cuts the zero bytes that the padding decoded to: "QUI=" gives three bytes, of which "AB"
    // remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToValidUtf8(std::string_view bytes) {
    std::string text;
    ForEachCharacter(bytes, [&](char32_t, std::string_view encoded) { text += encoded; });
    return text;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    ForEachCharacter(utf8, [&](char32_t code, std::string_view) {
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // Characters above U+FFFF become a surrogate pair: U+1F600 less 0x10000 is 0xF600,
            // whose upper bits give D83D and whose low ten bits give DE00. The subtraction leaves
            // those low bits unchanged, so the second unit uses the code directly.
            units += static_cast<char16_t>(0xd800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xdc00 + (code & 0x3ff));
        }
    });
    return units;
}

} // namespace brimvale
