#include <exception>

#include "online/publisher/VLCrypt.h"
#include "online/publisher/VLUtil.h"
#include "online/publisher/WireText.h"
#include "support/fuzz/FuzzTargets.h"

namespace brimvale::test {
namespace {

constexpr std::string_view kKey = "test-key1";
constexpr std::size_t kIvSize = 32;

void ReadAnswer(std::string_view opened) {
    // As a request handle reads an answer: its text up to the padding, as JSON.
    (void)VLUtil::instance().jsonObjToJsonStr(opened);
}

} // namespace

// An even first byte: the rest is an answer as it comes off the wire. An odd one: the rest is the text of an
// answer, sealed here, which must open to itself, as UTF-8.
void FeedEnvelope(std::string_view bytes) {
    if (bytes.empty()) return;
    const std::string_view rest = bytes.substr(1);
    if (bytes[0] % 2 == 0) {
        try {
            ReadAnswer(VLCrypt::AESDecrypt256(rest, kKey, kIvSize));
        } catch (const std::exception&) {
            // A malformed or tampered envelope is refused.
        }
        return;
    }
    const std::string iv(kIvSize, '\x5a');
    const std::string opened = VLCrypt::AESDecrypt256(VLCrypt::EncryptWithIV(rest, kKey, iv), kKey, kIvSize);
    const std::string text = ToValidUtf8(rest);
    Require(opened.substr(0, text.size()) == text, "a sealed text opens to itself");
    Require(opened.size() - text.size() < kIvSize &&
                opened.find_first_not_of('\0', text.size()) == std::string::npos,
            "only NUL padding follows the text");
    ReadAnswer(opened);
}

} // namespace brimvale::test
