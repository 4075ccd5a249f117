/*
 * Packs text into a Base64 envelope and opens it again. The envelope holds the cipher, then the
 * IV, then an HMAC-SHA256 tag computed over the cipher. Both directions hash the caller's key with
 * SHA-256 and use the result for cipher and tag alike. The two sides must agree on key, IV size
 * and order of the parts, since the envelope records none of them. Failures are thrown, so a
 * caller has to expect exceptions.
 */
#include "online/publisher/VLCrypt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "online/publisher/Rijndael256.h"
#include "online/publisher/WireText.h"

namespace brimvale {
namespace {

constexpr std::size_t kBlockSize = Rijndael256::kBlockSize;

unsigned char* BufferOf(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

} // namespace

std::string VLCrypt::AESEncrypt256(std::string_view Input, std::string_view key, std::size_t ivSize) {
    // The size must be 32: Rijndael256 refuses an IV that is not one whole block.
    std::string iv(ivSize, '\0');
    setRandIV(iv);
    return EncryptWithIV(Input, key, iv);
}

std::string VLCrypt::EncryptWithIV(std::string_view Input, std::string_view key, std::string_view iv) {
    std::string padded(Input);
    // Fills up with NULs to whole blocks: 33 bytes become 64, while 32 stay 32 and empty input
    // stays empty. The length is not recorded, so decrypting returns the padding too.
    padded.resize((Input.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');

    // The hash turns a key of whatever length into the 32 bytes that the cipher demands.
    const std::string keyBytes = getSha256Hash(key);
    const std::string cipher = Rijndael256(keyBytes).EncryptCbc(padded, iv);
    return ToBase64(cipher + std::string(iv) + GenerateNewHMAC(keyBytes, cipher));
}

std::string VLCrypt::AESDecrypt256(std::string_view Input, std::string_view key, std::size_t ivSize) {
    const std::optional<std::string> decoded = FromBase64(Input);
    Require(decoded.has_value(), "the envelope is not Base64");
    const std::string_view bytes = *decoded;
    // Must precede the cut below, whose unsigned subtraction would wrap round for a short
    // envelope. With an IV and a tag of 32 bytes each, 96 bytes leave 32 of cipher.
    Require(bytes.size() >= ivSize + HMAC_SIZE, "the envelope is too short");

    const std::string_view cipher = bytes.substr(0, bytes.size() - ivSize - HMAC_SIZE);
    // The three parts are views into decoded, which must outlive them.
    const std::string_view iv = bytes.substr(cipher.size(), ivSize);
    const std::string_view tag = bytes.substr(cipher.size() + ivSize);

    const std::string keyBytes = getSha256Hash(key);
    // The tag is compared before anything is decrypted, so a wrong key or an altered cipher ends
    // here.
    if (!checkHmac(tag, GenerateNewHMAC(keyBytes, cipher))) {
        Log::Info("hmac error - indata : {}", ToValidUtf8(bytes));
        throw std::runtime_error("the envelope's tag does not match");
    }
    // DecryptCbc would refuse this too, but with std::invalid_argument instead of a runtime error.
    Require(cipher.size() % kBlockSize == 0, "the envelope's cipher is not whole blocks");
    return ToValidUtf8(Rijndael256(keyBytes).DecryptCbc(cipher, iv));
}

std::string VLCrypt::getSha256Hash(std::string_view pw) {
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    Require(EVP_Digest(pw.data(), pw.size(), BufferOf(hash), nullptr, EVP_sha256(), nullptr) == 1,
            "SHA-256 is not available");
    return hash;
}

void VLCrypt::setRandIV(std::string& arrIV) {
    // Fills the string at its present length, so the caller decides the IV's size beforehand.
    Require(RAND_bytes(BufferOf(arrIV), static_cast<int>(arrIV.size())) == 1, "no secure random source");
}

std::string VLCrypt::GenerateNewHMAC(std::string_view pw, std::string_view challenge) {
    std::string tag(HMAC_SIZE, '\0');
    const auto* message = reinterpret_cast<const unsigned char*>(challenge.data());
    // HMAC writes the full 32 bytes without being told how much room there is, so HMAC_SIZE must
    // not be smaller.
    Require(HMAC(EVP_sha256(), pw.data(), static_cast<int>(pw.size()), message, challenge.size(),
                 BufferOf(tag), nullptr),
            "HMAC-SHA256 is not available");
    return tag;
}

bool VLCrypt::checkHmac(std::string_view hmac, std::string_view checkHmac) {
    // In constant time, so that a forger learns nothing from how soon a tag is refused.
    return hmac.size() == checkHmac.size() && CRYPTO_memcmp(hmac.data(), checkHmac.data(), hmac.size()) == 0;
}

} // namespace brimvale
