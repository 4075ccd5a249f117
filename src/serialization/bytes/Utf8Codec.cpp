#include "serialization/bytes/Utf8Codec.h"

namespace brimvale::Utf8Codec {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Sequence {
    std::size_t size;
    bool valid;
};

/// The first character, or the longest start of one.
Sequence FirstSequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return {1, true};
    if (lead < 0xC2 || lead > 0xF4) return {1, false};

    // The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
    int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const std::size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    for (std::size_t i = 1; i < size; ++i) {
        if (i == bytes.size()) return {i, false};
        const auto next = static_cast<unsigned char>(bytes[i]);
        if (next < lowest || next > highest) return {i, false};
        lowest = 0x80;
        highest = 0xBF;
    }
    return {size, true};
}

} // namespace

std::string Decode(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t checked = 0;
    while (checked < bytes.size()) {
        const Sequence sequence = FirstSequence(bytes.substr(checked));
        if (sequence.valid) {
            checked += sequence.size;
            continue;
        }
        text.append(bytes.substr(0, checked)).append(kReplacement);
        bytes.remove_prefix(checked + sequence.size);
        checked = 0;
    }
    text.append(bytes);
    return text;
}

std::size_t CountUtf16Units(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) {
        const Sequence sequence = FirstSequence(text);
        units += sequence.size == 4 ? 2 : 1;
        text.remove_prefix(sequence.size);
    }
    return units;
}

} // namespace brimvale::Utf8Codec
