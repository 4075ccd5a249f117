#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brimvale {

/// Rijndael with a 256-bit key and a 256-bit block, in CBC mode. AES fixes the block at 128 bits, so OpenSSL
/// has no such cipher. A key, IV or message of the wrong length throws std::invalid_argument.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;

    /// Four rows by eight columns, stored column by column.
    using Block = std::array<std::uint8_t, kBlockSize>;

    explicit Rijndael256(std::string_view key);

    /// Both take whole blocks: padding is the caller's business.
    std::string EncryptCbc(std::string_view plain, std::string_view iv) const;
    std::string DecryptCbc(std::string_view cipher, std::string_view iv) const;

private:
    static constexpr int kRounds = 14;

    Block Encrypt(Block state) const;
    Block Decrypt(Block state) const;

    std::array<Block, kRounds + 1> _roundKeys;
};

} // namespace brimvale
