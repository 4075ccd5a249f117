#pragma once

#include "online/publisher/VlHttpsObject.h"

namespace brimvale {

/// Brings about what would otherwise take two thousand million requests.
struct VlHttpsObjectProbe {
    static void SetLastId(std::int32_t id) { VlHttpsObject::Instance()._requestId = id; }
};

} // namespace brimvale
