#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brimvale::Utf8Codec {

/// The text, with the replacement character for each sequence that is not UTF-8.
std::string Decode(std::string_view bytes);

std::size_t CountUtf16Units(std::string_view text);

} // namespace brimvale::Utf8Codec
