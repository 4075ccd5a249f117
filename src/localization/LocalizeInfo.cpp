/*
 * Picks a row's text for a language and fills in its numbered placeholders.
 */
#include "localization/LocalizeInfo.h"

#include <fmt/core.h>

#include "tables/rows/TextRows.h"

namespace brimvale {
namespace {

const std::string& ColumnOf(const RowLocalize& row, Country country) {
    switch (country) {
        case Country::En: return row.En;
        case Country::Zh: return row.Zh;
        case Country::Jp: return row.Jp;
        default: return row.Korean;
    }
}

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains its own placeholder
    // cannot loop forever.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

} // namespace

std::string LocalizeInfo::GetLocalize(Country country, const TextParameters& parameters) const {
    std::string text = ColumnOf(*_row, country);
    // The doubled braces are literal, so index 0 looks for "{0}". Later passes also see inserted
    // values: with parameters "{1}" and "x", the text "{0}" ends as "x".
    for (std::size_t i = 0; i < parameters.size(); ++i)
        ReplaceAll(text, fmt::format("{{{}}}", i), parameters[i]);
    return text;
}

} // namespace brimvale
