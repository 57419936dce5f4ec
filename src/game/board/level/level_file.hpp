#pragma once

#include <functional>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/task.hpp"
#include "foundation/config/content_rules.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

// Reads a level or field file with `parse`; nothing when there is no such file. A soft update's copy that
// does not parse or breaks a rule of the game (`rules`, level_rules.hpp) gives way to the shipped file, with
// an error line that names it; a shipped file is only parsed, and its failure is the caller's.
template <class T>
engine::Task<std::optional<T>> ReadSoundLevelFile(IResourceManager& resources, std::string fileName,
                                                  std::function<T(const std::string& text)> parse,
                                                  std::function<ContentProblems(const T& file)> rules) {
    std::optional<std::string> text = co_await resources.GetLevelDataAsync(fileName);
    if (text && resources.HasSoftUpdateFile(fileName)) {
        try {
            T file = parse(*text);
            RequireSound(rules(file), fileName);
            co_return file;
        } catch (const std::exception& error) {
            engine::Log::Error(fmt::format("The soft update's {} is ignored: {}", fileName, error.what()));
        }
        text = co_await resources.GetBuiltInLevelDataAsync(fileName);
    }
    if (!text) {
        co_return std::nullopt;
    }
    co_return parse(*text);
}

}  // namespace moraine
