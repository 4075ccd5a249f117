#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brimvale::packer {

using CsvRow = std::vector<std::string>;

/// Splits CSV text into rows of cells; a blank line is a row without cells. Throws for misplaced quotes.
std::vector<CsvRow> ParseCsv(std::string_view text);

} // namespace brimvale::packer
