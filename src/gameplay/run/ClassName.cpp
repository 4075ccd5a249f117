/*
 * Cuts a full type name after its last colon: brimvale::Player gives Player, and a name without a
 * colon comes back whole.
 */
#include "gameplay/run/ClassName.h"

#include "serialization/TypeHelper.h"

namespace brimvale {

std::string ClassName(const std::type_info& type) {
    const std::string name = TypeHelper::FullName(type);
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace brimvale
