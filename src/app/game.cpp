#include "app/game.hpp"

#include "app/composition.hpp"
#include "engine/assets/content_file.hpp"
#include "engine/data/binding.hpp"
#include "engine/data/file.hpp"
#include "engine/platform/data_folder.hpp"
#include "foundation/settings.hpp"
#include "foundation/utils/game_failure.hpp"

namespace moraine {

namespace {

void ReadOver(Settings& settings, const std::filesystem::path& file, const std::string& text) {
    const std::string name = file.string();
    engine::JsonContext context(name);
    ReadJson(engine::Json::Parse(text, name), settings, context);
}

Settings ReadSettings(const GameOptions& options) {
    Settings settings;
    const std::filesystem::path shipped = options.ContentFolder / "settings.json";
    ReadOver(settings, shipped, engine::ReadContentFile(shipped));
    if (!options.SettingsFile.empty()) {
        ReadOver(settings, options.SettingsFile, engine::ReadFile(options.SettingsFile));
    }
    settings.LogEnabled = settings.LogEnabled || options.ForceLog;
    return settings;
}

}  // namespace

// Whatever keeps the game from being made ends it as a failed start-up step does, with the same message.
Game::Game(const GameOptions& options) try : Application(options) {
    engine::Container& services = Services();
    // Before all else, since any service may read the game's files as it is made.
    services.Bind<GameFailure>();
    GameFailure& failure = services.Get<GameFailure>();
    try {
        services.BindValue(ReadSettings(options));
        InstallGame(services);
        if (options.Rebind) {
            options.Rebind(services);
        }
        services.Start();
    } catch (const std::exception& error) {
        failure.End(error);
        throw failure.First();
    }
} catch (const GameFailure::Stopped&) {
    throw;
} catch (const engine::DataFolderInUse&) {
    throw;
} catch (const std::exception& error) {
    throw GameFailure::AtStart(error);
}

}  // namespace moraine
