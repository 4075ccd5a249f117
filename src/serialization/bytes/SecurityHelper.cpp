#include "serialization/bytes/SecurityHelper.h"

#include <array>

namespace brimvale::SecurityHelper {
namespace {

void Scramble(std::span<char> data, std::array<char, 4> key) {
    // Touches at most a thousand bytes, however long the data.
    std::size_t step = 1;
    while (data.size() / step >= 1000) step *= 10;
    for (std::size_t visit = 0; visit * step < data.size(); ++visit)
        data[visit * step] = static_cast<char>(data[visit * step] ^ key[visit % 4]);
}

} // namespace

bool Encrypt(std::span<char> data, std::string_view key) {
    if (key.empty()) return false;
    const std::size_t gap = (key.size() - 1) / 4;
    Scramble(data, {key[gap], key[2 * gap], key[3 * gap], key[4 * gap]});
    return true;
}

bool Decrypt(std::span<char> data, std::string_view key) {
    return Encrypt(data, key);
}

bool Encrypt(std::span<char> data, std::int32_t key) {
    const auto byte = [key](int index) { return static_cast<char>(key >> 8 * index); };
    Scramble(data, {byte(0), byte(1), byte(2), byte(3)});
    return true;
}

bool Decrypt(std::span<char> data, std::int32_t key) {
    return Encrypt(data, key);
}

} // namespace brimvale::SecurityHelper
