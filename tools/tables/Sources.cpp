/*
 * Reads one CSV file per table, turns its cells into typed rows and hands them to Tables. A bad
 * cell or key is noted and reading goes on, while a wrong header or row length throws and ends
 * that table only.
 */
#include "Sources.h"

#include <fmt/format.h>

#include <set>

#include "Cells.h"
#include "Csv.h"
#include "engine/base/Files.h"
#include "tables/Tables.h"

namespace brimvale::packer {
namespace {

template <class Row>
CsvRow ColumnNames() {
    return std::apply([](auto... field) { return CsvRow{std::string(field.name)...}; }, Row::Fields());
}

/// The rows below the header, each with as many cells as there are columns.
std::vector<CsvRow> ReadBody(const std::filesystem::path& file, const CsvRow& columns) {
    std::vector<CsvRow> rows = ParseCsv(ReadFile(file));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    // Names and order must both match, because cells are later assigned to fields by position.
    if (rows.empty() || rows.front() != columns) {
        throw std::runtime_error(fmt::format("row 1 must be {}", fmt::join(columns, ",")));
    }
    // LoadSource steps through the cells without a bounds check, so each row must have its full
    // length here.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].size() != columns.size()) {
            throw std::runtime_error(
                fmt::format("row {} has {} cells instead of {}", i + 1, rows[i].size(), columns.size()));
        }
    }
    rows.erase(rows.begin());
    return rows;
}

template <class Row>
void LoadSource(const std::filesystem::path& folder, Table<Row>& table, Problems& problems) {
    // The problems are shared by all tables, so only growth from this count tells whether this one
    // failed.
    const std::size_t problemsBefore = problems.Lines().size();
    std::vector<Row> rows;
    std::set<std::string> keys;
    for (const CsvRow& cells : ReadBody(folder / fmt::format("{}.csv", table.kName), ColumnNames<Row>())) {
        const int index = static_cast<int>(rows.size());
        Row& row = rows.emplace_back();
        auto cell = cells.begin();
        ForEachField(row, [&](std::string_view column, auto& value) {
            try {
                // The iterator moves on before ReadCell runs, so after a bad cell the next column
                // still gets its own cell.
                ReadCell(*cell++, value);
            } catch (const std::invalid_argument& failure) {
                problems.Add(table.kName, index, column, failure.what());
            }
        });

        if (row.Key.empty()) {
            problems.Add(table.kName, index, "Key", "the key is missing");
        } else if (!keys.insert(row.Key).second) {
            // The first row with a key is accepted, and each later one is reported.
            problems.Add(table.kName, index, "Key", fmt::format("duplicate key '{}'", row.Key));
        }
    }
    if (problems.Lines().size() == problemsBefore) table.Load(std::move(rows));
}

} // namespace

void LoadSources(const std::filesystem::path& folder, Problems& problems) {
    Tables::ForEach([&](auto& table) {
        try {
            LoadSource(folder, table, problems);
        } catch (const std::runtime_error& failure) {
            // Caught inside the loop, so the remaining tables are still read.
            problems.Add(table.kName, failure.what());
        }
    });
}

} // namespace brimvale::packer
