#include "online/publisher/VLUtil.h"

#include <bit>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/system/Device.h"
#include "online/publisher/WireText.h"

namespace brimvale {
namespace {

/// Copying and writing JSON recurse, so an answer must not choose the depth of the stack.
constexpr int kDeepestNesting = 64;

bool RequireShallow(int depth, VLUtil::Json::parse_event_t, VLUtil::Json&) {
    if (depth > kDeepestNesting) throw std::runtime_error("nested too deeply");
    return true;
}

} // namespace

VLUtil& VLUtil::instance() {
    static VLUtil util;
    return util;
}

std::optional<std::string> VLUtil::jsonStrToJsonObj(const Json& objJson) const {
    try {
        return objJson.is_null() ? "" : objJson.dump();
    } catch (const Json::exception& failure) {
        Log::Info("jsonStrToJsonObj json writer fail : {}", failure.what());
        return std::nullopt;
    }
}

VLUtil::Json VLUtil::ParseObject(std::string_view text) {
    Json value = Json::parse(text, RequireShallow, /*allow_exceptions=*/false);
    // Only the stream reader ignores what follows the first value; it also says what is wrong with a bad one.
    if (value.is_discarded()) std::istringstream(std::string(text)) >> value;
    if (!value.is_object()) throw std::runtime_error("not an object");
    return value;
}

void VLUtil::LogParseFailure(const std::exception& failure) {
    Log::Info("jsonToDataStr json parser fail : {}", failure.what());
}

std::string VLUtil::TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string VLUtil::getDeviceUniqueId() const {
    return Device::Id();
}

std::uint32_t VLUtil::getHash(std::string_view org) const {
    std::uint32_t hash = 0;
    std::uint32_t multiplier = 0xEDB88320;
    for (const char16_t unit : ToUtf16(org)) {
        multiplier = std::rotl(multiplier, 1);
        hash = hash * multiplier + unit;
    }
    return hash;
}

} // namespace brimvale
