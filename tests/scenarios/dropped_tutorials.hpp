#pragma once

#include <filesystem>
#include <string>

#include "app/game.hpp"
#include "engine/assets/catalogue.hpp"
#include "engine/data/file.hpp"
#include "engine/data/json.hpp"
#include "foundation/utils/version_origin.hpp"
#include "tests/support/temporary_folder.hpp"

namespace moraine {

// Runs `read` in a game of its own, for what only a running game knows: the version, the built content.
template <class Read>
auto AskAGame(Read read) {
    const test::TemporaryFolder scratch;
    GameOptions options;
    options.DataFolder = scratch.Path();
    const Game game(options);
    return read();
}

// A file installed as a soft update of the data folder.
inline void DropInUpdate(const std::filesystem::path& dataFolder, const std::string& file,
                         const std::string& table) {
    const int version = AskAGame([] { return VersionOrigin::GetIntAppVersion(); });
    const std::filesystem::path folder = dataFolder / "files" / "updates" / std::to_string(version);
    std::filesystem::create_directories(folder);
    engine::WriteFileAtomically(folder / file, table);
}

inline void DropInTutorials(const std::filesystem::path& dataFolder, const std::string& table) {
    DropInUpdate(dataFolder, "tutorials.json", table);
}

// The shipped table with a delay before the first step of one tutorial.
inline std::string ShippedTutorialsWithDelay(const std::string& id, float seconds) {
    engine::Json table = engine::Json::Parse(
        AskAGame([] { return engine::Require<engine::TextAsset>("tutorials")->Text; }), "tutorials");
    for (engine::Json& tutorial : table.Find("Tutorials")->Items()) {
        if (tutorial.At("id").AsString() == id) {
            tutorial.Find("steps")->Items().front().Set("stepDelay", seconds);
        }
    }
    return table.Dump();
}

}  // namespace moraine
