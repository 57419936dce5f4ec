#pragma once

#include "engine/data/binding.hpp"
#include "foundation/config/config_source.hpp"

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

}  // namespace moraine
