/*
 * Splits CSV text with libcsv, which calls OnCell for a finished cell and OnRowEnd for a finished
 * row. Both work on one Sheet: cells gather in `current` until the row's end moves them to `rows`.
 */
#include "Csv.h"

#include <csv.h>
#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace brimvale::packer {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Sheet {
    std::vector<CsvRow> rows;
    CsvRow current;
    bool afterCarriageReturn = false;
};

void OnCell(void* text, std::size_t size, void* sheet) {
    static_cast<Sheet*>(sheet)->current.emplace_back(static_cast<const char*>(text), size);
}

void OnRowEnd(int terminator, void* context) {
    Sheet& sheet = *static_cast<Sheet*>(context);
    // CR LF arrives as two row ends, and the second is dropped. LF LF still gives a blank row.
    const bool completesCrLf = sheet.afterCarriageReturn && terminator == CSV_LF && sheet.current.empty();
    sheet.afterCarriageReturn = terminator == CSV_CR;
    if (!completesCrLf) sheet.rows.push_back(std::exchange(sheet.current, {}));
}

} // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    Sheet sheet;
    csv_parser parser;
    // The strict flags reject stray quotes and one left open at the end; CSV_REPALL_NL reports
    // blank lines too.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    const bool isWhole =
        csv_parse(&parser, text.data(), text.size(), OnCell, OnRowEnd, &sheet) == text.size() &&
        csv_fini(&parser, OnCell, OnRowEnd, &sheet) == 0;
    csv_free(&parser);
    if (!isWhole) {
        throw std::runtime_error(fmt::format("misplaced quote in row {}, column {}", sheet.rows.size() + 1,
                                             sheet.current.size() + 1));
    }
    return std::move(sheet.rows);
}

} // namespace brimvale::packer
