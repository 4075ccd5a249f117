/*
 * Checks an encrypted envelope format both ways: reference envelopes must be reproduced and opened
 * exactly, and malformed ones refused for the right reason. An envelope is Base64 over the cipher,
 * a 32-byte IV and a 32-byte HMAC-SHA256 tag that covers the cipher alone. The helpers build or
 * damage envelopes byte by byte, so that each bad case reaches the check it is meant for.
 */
#include <gmock/gmock.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "online/publisher/VLCrypt.h"
#include "online/publisher/WireText.h"
#include "support/basic/Folders.h"
#include "support/basic/LogCapture.h"

namespace brimvale::test {
namespace {

constexpr std::string_view kKey = "test-key1";

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

/// An envelope with a true tag around any cipher at all.
std::string Tagged(const std::string& cipher) {
    // The HMAC key is the SHA-256 of kKey, not its raw characters. With any other key the envelope
    // would already fail at its tag and never reach the block check.
    unsigned char key[32], tag[32];
    SHA256(reinterpret_cast<const unsigned char*>(kKey.data()), kKey.size(), key);
    HMAC(EVP_sha256(), key, 32, reinterpret_cast<const unsigned char*>(cipher.data()), cipher.size(), tag,
         nullptr);
    return ToBase64(cipher + std::string(32, 'v') + std::string(tag, tag + 32));
}

std::string WithByteFlipped(const std::string& envelope, std::size_t at) {
    std::string bytes = FromBase64(envelope).value();
    bytes.at(at) ^= 1;
    return ToBase64(bytes);
}

TEST(Envelope, MatchesTheReferenceEnvelopesBothWays) {
    const auto references = nlohmann::json::parse(ReadFile(Fixture("envelopes.json")));
    ASSERT_FALSE(references.empty());
    for (const auto& reference : references) {
        const std::string key = reference["key"], text = reference["text"], envelope = reference["envelope"];
        SCOPED_TRACE(text);
        EXPECT_EQ(VLCrypt::EncryptWithIV(text, key, FromHex(reference["ivHex"])), envelope);
        EXPECT_EQ(ToUtf16(text).size(), reference["utf16Length"].get<std::size_t>());

        // Opening does not strip the zeros that fill the last block, so the expected text is
        // padded to the cipher's length.
        std::string padded = text;
        padded.resize(FromHex(reference["cipherHex"]).size(), '\0');
        EXPECT_EQ(VLCrypt::AESDecrypt256(envelope, key, 32), padded);
        EXPECT_EQ(VLCrypt::AESDecrypt256(envelope + "\r\n", key, 32), padded);
    }
}

TEST(Envelope, EveryMessageGetsAFreshIv) {
    EXPECT_NE(VLCrypt::AESEncrypt256("{}", kKey, 32), VLCrypt::AESEncrypt256("{}", kKey, 32));
}

TEST(Envelope, RejectsWhatIsMalformedOrTampered) {
    const std::string good = VLCrypt::AESEncrypt256("{}", kKey, 32);
    // The good envelope is 32 + 32 + 32 = 96 bytes, so byte 0 lies in the cipher and byte 95 ends
    // the tag. 63 bytes are one short of an IV and a tag, and 48 cipher bytes are one and a half
    // blocks of 32.
    const std::pair<std::string, std::string> cases[] = {
        {"<html>no</html>!", "not Base64"},
        {good.substr(1), "not Base64"},
        {"AA==" + good, "not Base64"},
        {"", "too short"},
        {ToBase64(std::string(63, 'x')), "too short"},
        {WithByteFlipped(good, 0), "tag"},
        {WithByteFlipped(good, 95), "tag"},
        {VLCrypt::AESEncrypt256("{}", "other-key", 32), "tag"},
        {Tagged(std::string(48, 'c')), "whole blocks"},
    };
    LogCapture log;
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { VLCrypt::AESDecrypt256(bad.first, kKey, 32); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(bad.second)))
            << bad.first;
    }
    // One line for each of the three cases that fail on the tag.
    EXPECT_EQ(log.Count("hmac error - indata : "), 3);
}

TEST(Envelope, BytesThatAreNoTextAreReplaced) {
    const std::string opened =
        VLCrypt::AESDecrypt256(VLCrypt::AESEncrypt256("a\xff한\xed", kKey, 32), kKey, 32);
    // The comparison stops at the first zero, so the padding does not matter here.
    EXPECT_STREQ(opened.c_str(), "a\ufffd한\ufffd");
}

} // namespace
} // namespace brimvale::test
