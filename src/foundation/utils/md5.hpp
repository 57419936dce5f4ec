#pragma once

#include <string>
#include <string_view>

namespace moraine {

namespace MD5 {

// 32 upper-case digits. Every character outside ASCII counts as "?".
std::string CreateMD5(std::string_view input);

}  // namespace MD5

}  // namespace moraine
