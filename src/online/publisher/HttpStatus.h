#pragma once

#include <optional>
#include <string_view>

namespace brimvale {

inline constexpr int kHttpOk = 200;

/// The standard name of a status, such as "Not Found".
std::optional<std::string_view> HttpStatusName(int status);

} // namespace brimvale
