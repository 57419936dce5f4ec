#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale.
namespace engine {

// At most seven significant digits and no trailing zeros: "12", "12.5".
std::string FloatText(float value);

// The whole text must be the number; blanks around it and a leading plus are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Infinities and NaN are refused.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
