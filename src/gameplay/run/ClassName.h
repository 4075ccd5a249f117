#pragma once

#include <string>
#include <typeinfo>

namespace brimvale {

/// A class's name without its namespace, for the log.
std::string ClassName(const std::type_info& type);

} // namespace brimvale
