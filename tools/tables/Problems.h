#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace brimvale::packer {

/// Everything that is wrong with the sources, one line each, so that one run reports it all.
class Problems {
public:
    void Add(std::string_view table, std::string_view what) {
        _lines.push_back(fmt::format("{}.csv: {}", table, what));
    }

    /// Rows are numbered as in a spreadsheet: the header is row 1, so the row at index 0 is row 2.
    void Add(std::string_view table, int index, std::string_view column, std::string_view what) {
        _lines.push_back(fmt::format("{}.csv, row {}, column {}: {}", table, index + 2, column, what));
    }

    bool IsEmpty() const { return _lines.empty(); }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

} // namespace brimvale::packer
