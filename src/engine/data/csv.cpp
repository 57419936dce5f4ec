/*
 * Turns CSV text into rows of cells with libcsv, and rows into JSON objects for the record reader.
 * The parser reports each cell to `AddCell` and each row's end to `EndRow`, which fill one
 * `Table`. `ParseCsvObjects` then takes the first row as the keys for the others.
 */
#include "engine/data/csv.hpp"

#include <utility>

#include <csv.h>

namespace engine {
namespace {

struct Table {
    std::vector<CsvRow> Rows;
    CsvRow Current;
};

void AddCell(void* text, std::size_t size, void* table) {
    static_cast<Table*>(table)->Current.push_back(text ? std::string(static_cast<char*>(text), size) : "");
}

void EndRow(int, void* state) {
    Table& table = *static_cast<Table*>(state);
    table.Rows.push_back(std::exchange(table.Current, {}));
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view fileName, char delimiter) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }

    csv_parser parser{};
    // Strict mode makes misplaced quotes an error, and the second flag does the same for a quote
    // still open at the end.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    // Frees the parser's buffer even when an error is thrown; `csv_free` leaves the struct itself
    // alone.
    const std::unique_ptr<csv_parser, decltype(&csv_free)> release(&parser, csv_free);
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));

    Table table;
    // `csv_fini` delivers a last row that has no line break. With two rows done and one cell read,
    // an error names row 3, column 2.
    if (csv_parse(&parser, text.data(), text.size(), AddCell, EndRow, &table) != text.size() ||
        csv_fini(&parser, AddCell, EndRow, &table) != 0) {
        throw DataError(fmt::format("{}, row {}, column {}: {}", fileName, table.Rows.size() + 1,
                                    table.Current.size() + 1, csv_strerror(csv_error(&parser))));
    }
    return std::move(table.Rows);
}

std::vector<Json> ParseCsvObjects(std::string_view text, std::string_view fileName, char delimiter) {
    const std::vector<CsvRow> rows = ParseCsv(text, fileName, delimiter);
    std::vector<Json> objects;
    // Without rows the loop never runs, so `front` is not called on an empty list.
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const CsvRow& header = rows.front();
        const CsvRow& row = rows[index];
        // A shorter row is an error that names the first column it lacks; cells beyond the header
        // are ignored.
        if (row.size() < header.size()) {
            throw DataError(fmt::format("{}, row {}: the column \"{}\" is missing", fileName, index + 1,
                                        header[row.size()]));
        }
        Json& object = objects.emplace_back(Json::MakeObject());
        for (std::size_t column = 0; column < header.size(); ++column) {
            // An empty cell becomes a missing key, so the record's member keeps its default.
            if (!row[column].empty()) {
                object.Set(header[column], row[column]);
            }
        }
    }
    return objects;
}

}  // namespace engine
