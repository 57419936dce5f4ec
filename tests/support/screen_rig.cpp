/*
 * Boots the game's services on a recording platform and lets tests drive and inspect its screens.
 * The constructor builds the game with replaced bindings, then `Prepare` loads languages,
 * resources, configurations and the user's state, since the bound starter does nothing.
 * Asynchronous work goes through `Await`, which runs frames until the task ends. Tests then look
 * nodes up by path, tap them and have `Review` list the texts that do not fit, while errors logged
 * after the start gather in `Errors`.
 */
#include "tests/support/screen_rig.hpp"

#include <cstdlib>

#include "analytics/i_statistic_controller.hpp"
#include "app/controllers_initializer.hpp"
#include "app/game_starter.hpp"
#include "engine/assets/catalogue.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "online/expansions/i_expansion_controller.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/resources/font_db.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine::test {

namespace {

constexpr int LongestWaitInFrames = 600;

class IdleStarter : public IGameStarter {
public:
    void Start() override {}
};

// Searches depth first, a child before its own children, and gives null when nothing matches. Each
// part of the path may lie at any depth below the one before: "PauseButton/Button" also finds a
// Button inside a SafeArea inside PauseButton. When a child matches the first part but not the
// rest, the search goes on below it with the whole path.
engine::Node* FindBelow(const engine::Node& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : parent.Children()) {
        engine::Node* found = nullptr;
        if (child->Name == path.substr(0, slash)) {
            found = slash == path.npos ? child.get() : FindBelow(*child, path.substr(slash + 1));
        }
        if (found || (found = FindBelow(*child, path))) {
            return found;
        }
    }
    return nullptr;
}

engine::Task<> Prepare(engine::Container& services) {
    using enum ResourceGroup;
    auto& locale = services.Get<LocaleController>();
    auto& resources = services.Get<IResourceManager>();
    auto& configsController = services.Get<IConfigsController>();

    locale.LoadDefaultLanguage();
    co_await locale.LoadLanguages();
    co_await resources.Initialize();
    co_await services.Get<IExpansionController>().Initialize();
    const IResourceManager::Groups groups{
        core, configs, fonts, gui, vfx, core_icons, locations_images, locations_backgrounds};
    co_await resources.LoadGroups(groups, ResourceSource::Constant, "", true).LoadingTask();
    // Takes the fonts group that the load above has just brought in, so it has to stay after that
    // wait.
    FontDB::Init(*resources.GetResourceGroup(fonts));

    configsController.Initialize();
    services.Get<IUserController>().LoadState();
    configsController.LoadConfigs();
    services.Get<IStatisticController>().Init();
    co_await locale.SetStartCurrentLanguage();
    services.Get<ControllersInitializer>().Initialize();
}

}  // namespace

ScreenRig::ScreenRig(const ScreenRigOptions& options)
    : _options(options),
      _errorHook([this](const engine::LogLine& line) {
          // The error statistics repeat every error line.
          if (line.Level >= engine::LogLevel::Error &&
              line.Text.find("Capture error!") == std::string::npos) {
              Errors.push_back(line.Text);
          }
      }),
      Game(MakeGameOptions()) {
    Await(Prepare(Game.Services()));
    // Error lines logged while preparing are forgotten, so a test sees only its own; an exception
    // from `Prepare` still leaves the constructor through `Await`.
    Errors.clear();
    engine::Runtime::Current().OnUnobservedError.Subscribe(
        _scope, [this](const std::exception_ptr& error) { Errors.push_back(engine::ErrorText(error)); });
}

GameOptions ScreenRig::MakeGameOptions() {
    Platform.Language = _options.Language;
    GameOptions options;
    options.Size = _options.Size;
    options.DataFolder = Platform.DataPath();
    options.Seed = 1;
    options.Rebind = [this](engine::Container& services) {
        services.BindInstance(Platform).As<engine::Platform>();
        services.BindInstance(Platform.Prefs());
        services.BindValue(_options.Settings);
        services.Bind<IdleStarter>().As<IGameStarter>();
        // Runs after the rig's own bindings, so a test can replace any of them.
        if (_options.Rebind) {
            _options.Rebind(services);
        }
    };
    return options;
}

std::vector<ScreenRigOptions> ScreenRig::EveryLook() {
    std::vector<ScreenRigOptions> looks;
    for (const char* language : {"English", "Japanese"}) {
        // With the width of 540 these give the shapes 20:9 and 16:9, so there are four looks in
        // all.
        for (const int height : {1200, 960}) {
            looks.push_back({.Size = {540, height}, .Language = language});
        }
    }
    return looks;
}

void ScreenRig::Load(const std::vector<ResourceGroup>& groups) {
    Await(Get<IResourceManager>().LoadGroups(groups, ResourceSource::Constant, "", true).LoadingTask());
}

engine::Prefab ScreenRig::Template(const std::string& name) const {
    return engine::Prefab(engine::Require<engine::TemplateAsset>(name));
}

void ScreenRig::Await(const engine::Task<>& task) {
    // A finished task runs no frames, and one that ends on exactly the 600th still passes, because
    // `IsDone` is asked before the limit. `Result` then rethrows what the task threw.
    for (int frame = 0; !task.IsDone(); ++frame) {
        if (frame == LongestWaitInFrames) {
            throw std::runtime_error("The task did not end");
        }
        Frames();
    }
    task.Result();
}

engine::Node* ScreenRig::TryFind(std::string_view path) {
    return FindBelow(Game.GetWorld().Root(), path);
}

engine::Node& ScreenRig::Find(std::string_view path) {
    engine::Node* node = TryFind(path);
    if (!node) {
        throw std::runtime_error(fmt::format("No node {}", path));
    }
    return *node;
}

std::string ScreenRig::TextOf(std::string_view path) {
    return Find(path).RequireComponent<engine::Text>().Value;
}

void ScreenRig::Tap(std::string_view path) {
    // The driver gets only a point in the window, the centre of the node's bounds as the main
    // camera shows it now.
    Driver.Tap(engine::Camera::Main().WorldToWindow() * Find(path).WorldBounds().Centre());
}

std::vector<std::string> ScreenRig::Review(const std::string& name) {
    const std::string look = fmt::format("{}_{}_{}", name, _options.Language, _options.Size.y);
    if (const char* folder = std::getenv("MORAINE_SHOTS")) {
        std::filesystem::create_directories(folder);
        Driver.Shot(std::filesystem::path(folder) / (look + ".png"));
    }
    // The far edges get one unit of slack: a window of 540x1200 is checked as 541x1201, so a text
    // that ends exactly on the edge counts as inside.
    const engine::Rect window{{0, 0}, engine::Vec2(_options.Size) + 1.0f};
    std::vector<std::string> faults;
    for (const SeenText& text : Driver.Texts()) {
        if (!text.Fits || !window.Contains(text.Bounds.Min) || !window.Contains(text.Bounds.Max())) {
            faults.push_back(fmt::format("{}: {} \"{}\" {}", look, text.Path, text.Text,
                                         text.Fits ? "leaves the screen" : "does not fit"));
        }
    }
    return faults;
}

}  // namespace moraine::test
