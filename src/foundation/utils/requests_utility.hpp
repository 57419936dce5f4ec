#pragma once

#include <string>

#include "engine/data/json.hpp"
#include "engine/data/ordered_map.hpp"

namespace moraine {

namespace RequestsUtility {

// "key1=value1&key2=value2". Nothing is escaped: this is the form that the server expects.
std::string BeautifyDictionary(const engine::OrderedMap<std::string, std::string>& postParams);
// Null is written as nothing, and booleans as "True" and "False".
std::string BeautifyDictionary(const engine::OrderedMap<std::string, engine::Json>& postParams);

}  // namespace RequestsUtility

}  // namespace moraine
