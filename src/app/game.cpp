#include "app/game.hpp"

#include "app/composition.hpp"
#include "engine/data/binding.hpp"
#include "engine/data/file.hpp"
#include "foundation/settings.hpp"

namespace moraine {

namespace {

void ReadOver(Settings& settings, const std::filesystem::path& file) {
    const std::string name = file.string();
    engine::JsonContext context(name);
    ReadJson(engine::Json::Parse(engine::ReadFile(file), name), settings, context);
}

Settings ReadSettings(const GameOptions& options) {
    Settings settings;
    ReadOver(settings, options.ContentFolder / "settings.json");
    if (!options.SettingsFile.empty()) {
        ReadOver(settings, options.SettingsFile);
    }
    settings.LogEnabled = settings.LogEnabled || options.ForceLog;
    return settings;
}

}  // namespace

Game::Game(const GameOptions& options) : Application(options) {
    engine::Container& services = Services();
    services.BindValue(ReadSettings(options));
    InstallGame(services);
    if (options.Rebind) {
        options.Rebind(services);
    }
    services.Start();
}

}  // namespace moraine
