#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brimvale {

/// The envelope that the publisher service reads and writes: Base64 of the cipher, the IV and an HMAC-SHA256
/// tag. The layout is the service's, which is why the tag leaves the IV out and one key serves both ends.
/// Usable from any thread.
class VLCrypt {
public:
    static constexpr std::size_t HMAC_SIZE = 32;

    /// Seals the text under a fresh random IV.
    static std::string AESEncrypt256(std::string_view Input, std::string_view key, std::size_t ivSize);

    /// The same under a given IV, which must never serve twice.
    static std::string EncryptWithIV(std::string_view Input, std::string_view key, std::string_view iv);

    /// The text with its padding of up to 31 NULs left on. Throws for a malformed or tampered envelope.
    static std::string AESDecrypt256(std::string_view Input, std::string_view key, std::size_t ivSize);

private:
    static std::string getSha256Hash(std::string_view pw);
    static void setRandIV(std::string& arrIV);
    static std::string GenerateNewHMAC(std::string_view pw, std::string_view challenge);
    static bool checkHmac(std::string_view hmac, std::string_view checkHmac);
};

} // namespace brimvale
