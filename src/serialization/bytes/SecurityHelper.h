#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// Scrambles bytes in place; doing it twice restores them. It deters casual editing and keeps no secret.
namespace brimvale::SecurityHelper {

/// False for an empty key, which leaves the data alone.
bool Encrypt(std::span<char> data, std::string_view key);
bool Decrypt(std::span<char> data, std::string_view key);

bool Encrypt(std::span<char> data, std::int32_t key);
bool Decrypt(std::span<char> data, std::int32_t key);

} // namespace brimvale::SecurityHelper
