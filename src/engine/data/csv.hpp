#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/binding.hpp"

namespace engine {

using CsvRow = std::vector<std::string>;

// Every row, the header included. Blank lines and a byte order mark are skipped, and unquoted cells are
// trimmed. Throws DataError for bad quoting.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view fileName = {}, char delimiter = ',');

// One object of texts for each row under the header, keyed by the header's names, without empty cells.
std::vector<Json> ParseCsvObjects(std::string_view text, std::string_view fileName = {},
                                  char delimiter = ',');

// One record for each row under the header. Errors name the file, the row, the column and the value.
template <class T>
std::vector<T> ReadCsv(std::string_view text, std::string_view fileName = {}, char delimiter = ',') {
    std::vector<T> records;
    for (const Json& row : ParseCsvObjects(text, fileName, delimiter)) {
        records.push_back(FromJson<T>(row, fmt::format("{}, row {}", fileName, records.size() + 2)));
    }
    return records;
}

}  // namespace engine
