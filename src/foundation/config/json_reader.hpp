#pragma once

#include "engine/data/binding.hpp"
#include "foundation/config/config_source.hpp"
#include "foundation/config/content_rules.hpp"

namespace moraine {

// A reader that replaces `target` with the file's JSON object.
template <class T>
ConfigSource::Reader JsonReaderInto(T& target) {
    return [&target](std::string_view text, const std::string& fileName) {
        const engine::Json json = engine::Json::Parse(text, fileName);
        if (!json.IsObject()) {
            engine::JsonContext(fileName).FailExpected("an object", json);
        }
        target = engine::FromJson<T>(json, fileName);
    };
}

// The check of a soft update's copy of a table like `table`, judged with the tables `given` that it is
// played with (content_rules.hpp): none for a table without rules.
template <class T, class... Given>
ConfigSource::Check JsonRulesOf(const T& /*table*/, const Given&... given) {
    if constexpr (HasRules<T, Given...>) {
        return [&given...](std::string_view text, const std::string& fileName) {
            T read{};
            JsonReaderInto(read)(text, fileName);
            RequireSound(ProblemsOf(read, given...), fileName);
        };
    } else {
        return {};
    }
}

}  // namespace moraine
