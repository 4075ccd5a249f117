#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text encodings that the publisher service speaks. Bytes travel in strings.
namespace brimvale {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);

/// White space is skipped; empty for anything else that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Reads bytes as UTF-8: each one that belongs to no character becomes U+FFFD.
std::string ToValidUtf8(std::string_view bytes);

/// The service counts and hashes text in these units.
std::u16string ToUtf16(std::string_view utf8);

} // namespace brimvale
