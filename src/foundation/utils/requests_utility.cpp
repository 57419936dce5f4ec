/*
 * Joins key-value pairs into one request text, in the order of the map; JSON values are first
 * turned into plain text so that both overloads share one format.
 */
#include "foundation/utils/requests_utility.hpp"

namespace moraine {
namespace {

std::string TextOf(const engine::Json& value) {
    if (value.IsNull()) {
        return "";
    }
    if (value.IsBool()) {
        return value.AsBool() ? "True" : "False";
    }
    // Strings go in without JSON quotes; numbers, arrays and objects go in as their JSON text.
    return value.IsString() ? value.AsString() : value.Dump();
}

}  // namespace

std::string RequestsUtility::BeautifyDictionary(
    const engine::OrderedMap<std::string, std::string>& postParams) {
    std::string body;
    for (const auto& [key, value] : postParams) {
        // Each pair adds at least "=", so the body is empty only before the first.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", key, value);
    }
    return body;
}

std::string RequestsUtility::BeautifyDictionary(
    const engine::OrderedMap<std::string, engine::Json>& postParams) {
    engine::OrderedMap<std::string, std::string> texts;
    for (const auto& [key, value] : postParams) {
        texts.Set(key, TextOf(value));
    }
    return BeautifyDictionary(texts);
}

}  // namespace moraine
