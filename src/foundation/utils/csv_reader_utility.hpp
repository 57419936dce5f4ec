#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/csv.hpp"

namespace moraine {

// Turns the text of a CSV table into records. Every member needs a column of exactly its name; errors are
// engine::DataError and name the file, the row, the column and the value.
namespace CsvReaderUtility {

// The cell of the given row under the column of that name.
const std::string& CellOf(const std::vector<engine::CsvRow>& rows, std::size_t row, std::string_view column,
                          const engine::JsonContext& context);
// The data rows without their blank cells.
std::vector<engine::CsvRow> ReadNonBlankCells(std::string_view file);

template <engine::Record T>
T ReadRow(const std::vector<engine::CsvRow>& rows, std::size_t row, std::string_view fileName) {
    T record{};
    engine::JsonContext context(fmt::format("{}, row {}", fileName, row + 1));
    const auto readCell = [&](std::string_view column, auto& member) {
        const engine::JsonContext::Step step(context, column);
        ReadJson(engine::Json(CellOf(rows, row, column, context)), member, context);
    };
    [&]<template <class...> class List, class... D>(List<D...>) {
        (readCell(D::name, record.*D::pointer), ...);
    }(boost::describe::describe_members<T, boost::describe::mod_public>{});
    return record;
}

template <engine::Record T>
std::vector<T> ReadFileToList(std::string_view file, std::string_view fileName = "table") {
    const std::vector<engine::CsvRow> rows = engine::ParseCsv(file, fileName);
    if (rows.empty()) {
        throw engine::DataError(fmt::format("{}: the header is missing", fileName));
    }
    std::vector<T> records;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        records.push_back(ReadRow<T>(rows, row, fileName));
    }
    return records;
}

// Only the first data row.
template <engine::Record T>
T ReadFile(std::string_view file, std::string_view fileName = "table") {
    return ReadRow<T>(engine::ParseCsv(file, fileName), 1, fileName);
}

// In both dictionary forms a repeated key is an error.
template <class TKey, engine::Record TValue, class KeySelector>
engine::OrderedMap<TKey, TValue> ReadFileToDictionary(std::string_view file, KeySelector keySelector) {
    engine::OrderedMap<TKey, TValue> records;
    for (const TValue& record : ReadFileToList<TValue>(file)) {
        records.Add(keySelector(record), record);
    }
    return records;
}

template <class TKey, class TValue, class KeySelector, class ValueSelector>
engine::OrderedMap<TKey, TValue> ReadStringToDictionary(std::string_view fileContent, KeySelector keySelector,
                                                        ValueSelector valueSelector) {
    engine::OrderedMap<TKey, TValue> values;
    for (const engine::CsvRow& row : ReadNonBlankCells(fileContent)) {
        values.Add(keySelector(row), valueSelector(row));
    }
    return values;
}

}  // namespace CsvReaderUtility

}  // namespace moraine
