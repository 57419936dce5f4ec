#include "tests/support/level_rig.hpp"

#include "analytics/i_statistic_controller.hpp"
#include "engine/platform/preferences.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/board/dice_controller.hpp"
#include "game/board/level/start_level_controller.hpp"
#include "presentation/resources/resource_manager.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine::test {

namespace {

constexpr double LongestWaitInSeconds = 120;

class EditableLevels : public ResourceManager {
public:
    using ResourceManager::ResourceManager;

    // They stand in for the shipped files, under any that a soft update holds.
    engine::Task<std::optional<std::string>> GetBuiltInLevelDataAsync(std::string fileName) override {
        // An entry without a text still counts as found and gives nullopt, which hides the shipped
        // file; only a name without an entry reaches the base class.
        if (const auto file = Files.find(fileName); file != Files.end()) {
            co_return file->second;
        }
        co_return co_await ResourceManager::GetBuiltInLevelDataAsync(fileName);
    }
    bool HasLevelData(const std::string& fileName) const override {
        const auto file = Files.find(fileName);
        // A soft update's file wins even over an entry that marks the name as missing.
        return HasSoftUpdateFile(fileName) ||
               (file != Files.end() ? file->second.has_value() : ResourceManager::HasLevelData(fileName));
    }

    std::map<std::string, std::optional<std::string>> Files;
};

class RecordedActions : public IStatisticController {
public:
    void ApplicationStart(bool) override {}
    bool IsInstall() const override { return false; }
    void Init() override {}
    void SendEvent(std::unique_ptr<BaseStatisticEvent> event) override {
        // The event is destroyed on return, so a copy is kept; other kinds of event are dropped.
        if (const auto* actions = dynamic_cast<const StatisticEventActions*>(event.get())) {
            Events.push_back(*actions);
        }
    }

    std::vector<StatisticEventActions> Events;
};

ScreenRigOptions ForLevel(ScreenRigOptions options) {
    // The capture copies the caller's `Rebind` before the assignment replaces it. That copy runs
    // last, so it can undo the defaults: a caller that sets TutorialEnabled to 1 plays with the
    // tutorial.
    options.Rebind = [rebind = options.Rebind](engine::Container& services) {
        services.Get<engine::Preferences>().SetInt("TutorialEnabled", 0);
        services.Bind<EditableLevels>().As<IResourceManager>();
        services.Bind<RecordedActions>().As<IStatisticController>();
        if (rebind) {
            rebind(services);
        }
    };
    return options;
}

}  // namespace

LevelRig::LevelRig(ScreenRigOptions options) : ScreenRig(ForLevel(std::move(options))) {}

void LevelRig::SetFile(const std::string& name, std::optional<std::string> text) {
    Get<EditableLevels>().Files.insert_or_assign(name, std::move(text));
}

engine::Json LevelRig::ReadFile(const std::string& name) {
    const auto reading = Get<IResourceManager>().GetLevelDataAsync(name);
    Await(engine::WhenAll(reading));
    return engine::Json::Parse(reading.Result().value(), name);
}

void LevelRig::Start(int location) {
    User().GameData.CurrentLocationIndex = User().GameData.MaxLocationIndex = location;
    Await(engine::WhenAll(Get<StartLevelController>().LoadNextLevel()));
    Await(Get<ISceneManager>().SwitchSceneAsync(Scene::Core));
}

void LevelRig::Leave() {
    Await(Get<ISceneManager>().Show(Scene::NONE));
}

MoraineCoreSceneController& LevelRig::Core() {
    return *engine::Ref(Get<ISceneManager>().GetSceneController<MoraineCoreSceneController>());
}

MoraineUserData& LevelRig::User() {
    return *Get<MoraineUserController>().GetState();
}

CharacterData& LevelRig::Hero() {
    return Level().LevelState.Character->CharacterData();
}

std::vector<StatisticEventActions> LevelRig::Statistics(std::string_view action) {
    std::vector<StatisticEventActions> events = Get<RecordedActions>().Events;
    std::erase_if(events,
                  [action](const auto& event) { return event.name1 != "board" || event.action != action; });
    return events;
}

void LevelRig::Roll(int steps) {
    Get<DiceController>().RollNext(steps);
}

void LevelRig::Until(const std::function<bool()>& condition) {
    // The condition is tested before the clock, so one that already holds runs no frames, and one
    // that comes true on the last frame still passes.
    for (const double limit = Driver.Time() + LongestWaitInSeconds; !condition(); Frames()) {
        if (Driver.Time() > limit) {
            throw std::runtime_error(
                fmt::format("Waited in vain; the first window is {}", Views().GetCurrentWindow()));
        }
    }
}

void LevelRig::UntilOpen(Window window) {
    Until([&] { return Views().IsShowing(window); });
}

void LevelRig::FinishMove() {
    Until([this] { return !Board().IsMoving(); });
}

}  // namespace moraine::test
