#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "core/extensions/StringExtensions.h"
#include "core/extensions/TimeExtensions.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"

namespace brimvale::Tulmin::Extensions {

// These five throw std::invalid_argument for malformed text.
int ToInt(std::string_view text);
std::int64_t ToLong(std::string_view text);
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);

/// Reads "[-]days" or "[-][days.]hours:minutes[:seconds[.fraction]]".
TimeSpan ToTimeSpan(std::string_view text);

/// Reads an English weekday name. Anything else is logged, and gives Monday.
std::chrono::weekday ToDayOfWeek(std::string_view text);

/// The sum, held within the type's range. Reaching past the largest value logs a warning.
int AbsoluteToOverflow(int value, int b);
std::int64_t AbsoluteToOverflow(std::int64_t value, std::int64_t b);

/// The member of that name, or else the first; a text that is not blank is then logged.
template <NamedEnum E>
E ToEnum(std::string_view text) {
    if (const auto member = ParseEnum<E>(text)) return *member;
    if (!IsNullOrWhiteSpace(text)) Log::Error("Enum:{} 파싱 실패: {}", kEnumTypeName<E>, text);
    return E{};
}

} // namespace brimvale::Tulmin::Extensions
