#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace moraine {

// A form in the making. Values go out as they are, except for what could forge or garble a field.
class PostBody {
public:
    using Filter = std::string (*)(std::string value);

    // The filter sees each text before it is escaped.
    explicit PostBody(Filter filter = nullptr);

    void Add(std::string_view name, const std::string& value);
    void Add(std::string_view name, int value) { Add(name, std::int64_t{value}); }
    void Add(std::string_view name, std::int64_t value);
    void Add(std::string_view name, float value);

    std::string Text() && { return std::move(_text); }

private:
    void AddPair(std::string_view name, std::string_view value);

    Filter _filter;
    std::string _text;
};

}  // namespace moraine
