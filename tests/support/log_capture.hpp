#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/log.hpp"

namespace moraine {

namespace test {

// Keeps every log line written, on any thread, while it lives.
class LogCapture {
public:
    std::vector<engine::LogLine> Lines() const {
        const std::scoped_lock lock(_mutex);
        return _lines;
    }

    // How many lines contain the text.
    int Count(std::string_view text) const {
        const auto contains = [text](const engine::LogLine& line) {
            return line.Text.find(text) != std::string::npos;
        };
        return static_cast<int>(std::ranges::count_if(Lines(), contains));
    }

private:
    mutable std::mutex _mutex;
    std::vector<engine::LogLine> _lines;
    engine::LogHook _hook{[this](const engine::LogLine& line) {
        const std::scoped_lock lock(_mutex);
        _lines.push_back(line);
    }};
};

}  // namespace test

}  // namespace moraine
