/*
 * Looks up table cells by column name, and reduces a table to its filled cells. The lookup needs
 * the header as row 0, whereas the reduced form drops it.
 */
#include "foundation/utils/csv_reader_utility.hpp"

#include <algorithm>

#include "foundation/utils/string_extensions.hpp"

namespace moraine {

const std::string& CsvReaderUtility::CellOf(const std::vector<engine::CsvRow>& rows, std::size_t row,
                                            std::string_view column, const engine::JsonContext& context) {
    if (row >= rows.size()) {
        context.Fail("the row is missing");
    }
    const engine::CsvRow& header = rows.front();
    const auto position = static_cast<std::size_t>(std::ranges::find(header, column) - header.begin());
    // An unknown name gives the header's size, and a short row may end before the column; the
    // smaller size catches both. With 4 headers and 2 cells, position 2 fails.
    if (position >= std::min(header.size(), rows[row].size())) {
        context.Fail("the column is missing");
    }
    return rows[row][position];
}

std::vector<engine::CsvRow> CsvReaderUtility::ReadNonBlankCells(std::string_view file) {
    std::vector<engine::CsvRow> rows = engine::ParseCsv(file);
    if (!rows.empty()) {
        rows.erase(rows.begin());
    }
    for (engine::CsvRow& row : rows) {
        // Later cells move left, so positions no longer match the header.
        std::erase_if(row, StringExtensions::IsNullOrWhitespace);
    }
    std::erase(rows, engine::CsvRow());
    return rows;
}

}  // namespace moraine
