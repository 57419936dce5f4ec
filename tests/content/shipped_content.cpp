/*
 * Reads the shipped content by running the game's own loaders in a `LevelRig`, and copies the
 * results into records that outlive the rig. `Load()` starts each location in turn through
 * `LoadLocation()`, which ends by having `JudgeLevel()` and `Judge()` collect broken rules as
 * text. Nothing is asserted here: the tests decide what to make of the problems.
 */
#include "tests/content/shipped_content.hpp"

#include "engine/assets/catalogue.hpp"
#include "engine/data/binding.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/board/level/level_rules.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "tests/content/balance_rules.hpp"
#include "tests/support/level_rig.hpp"

namespace moraine::test {

namespace {

// The rules and the balance of one field file, as the level reads it.
template <class Root>
void Judge(LevelRig& rig, ShippedLocation& location, const std::string& fileName) {
    // Parsed anew from the rig's JSON, so the file passes through the binding of `Root`. The file
    // name goes along for the messages.
    const Root file = engine::ParseJson<Root>(rig.ReadFile(fileName).Dump(), fileName);
    for (const std::string& problem :
         FieldFileProblemsOf(file, location.Config, engine::Catalogue::Current())) {
        location.Problems.push_back(fileName + ": " + problem);
    }
    ContentProblems balance;
    // The field's balance depends on the number of cells, so `location.Cells` has to be set
    // before. A type without a balance overload compiles to no check and leaves the list empty.
    if constexpr (std::is_same_v<Root, FieldModel>) {
        balance = BalanceProblemsOf(file, location.Config, location.Cells);
    } else if constexpr (requires { BalanceProblemsOf(file); }) {
        balance = BalanceProblemsOf(file);
    }
    for (const std::string& problem : balance) {
        location.BalanceProblems.push_back(fileName + ": " + problem);
    }
}

void JudgeLevel(LevelRig& rig, ShippedLocation& location) {
    const LevelConfig& config = location.Config;
    // Assigned, not appended, so this must come before `Judge` adds the problems of the field
    // files.
    location.Problems = ProblemsOf(config);
    std::ranges::move(MissingTemplatesOf(config, engine::Catalogue::Current()),
                      std::back_inserter(location.Problems));
    location.BalanceProblems = BalanceProblemsOf(config);
    // The empty `type_identity` argument carries the file's model type, from which the lambda
    // picks the right `Judge`.
    ForEachFieldFile(config, [&]<class Root>(std::type_identity<Root>, const char*, const std::string& name) {
        Judge<Root>(rig, location, name);
    });
}

ShippedLocation LoadLocation(LevelRig& rig, int index) {
    // The level, the board and the models read below are those of the location started here.
    // `Leave()` closes it once all is copied.
    rig.Start(index);
    ShippedLocation location;
    location.Index = index;
    location.Config = rig.Level().LevelConfig;
    location.Field = engine::ParseJson<FieldModel>(rig.ReadFile(location.Config.FieldConfig).Dump(),
                                                   location.Config.FieldConfig);
    location.Cells = static_cast<int>(rig.Board().Cells().size());

    const ModelsController& models = rig.Get<ModelsController>();
    location.StartRewards = models.StartRewardModels;
    location.ChangeStats = models.ChangeStatsModels;
    location.Battles = models.BattleEnemyModels;
    location.MiniBosses = models.BattleMiniBossModels;
    location.Events = models.EventModels;
    location.HealEvents = models.HealEventModels;
    location.MiniGames = models.MiniGameModels;
    // Laps count from 1: with three rounds the rewards of laps 1, 2 and 3 land at indexes 0, 1 and
    // 2.
    for (int lap = 1; lap <= location.Config.Rounds; ++lap) {
        location.RoundRewards.push_back(models.GetRoundReward(lap));
    }
    location.Boss = std::dynamic_pointer_cast<const BattleEnemyModel>(models.GetBattleBoss(0));
    JudgeLevel(rig, location);
    rig.Leave();
    return location;
}

ShippedContent Load() {
    ShippedContent content;
    LevelRig rig;
    const auto& configs = static_cast<const MoraineConfigsController&>(rig.Get<IConfigsController>());
    // A copy, since the rig and its configuration are gone when this function returns.
    content.Model = std::make_shared<const MoraineSystemModel>(*configs.GetModel());
    {
        const std::string text = rig.Get<IResourceManager>().GetDataFile("state.json").value();
        engine::JsonContext context("state.json");
        auto user = std::make_shared<MoraineUserData>();
        user->Read(engine::Json::Parse(text, "state.json"), context);
        content.NewUser = std::move(user);
    }
    for (int index = 0; index < std::ssize(rig.User().GameData.LocationsData); ++index) {
        content.Locations.push_back(LoadLocation(rig, index));
    }
    for (const LanguageData& language :
         ReadLanguageList(engine::Require<engine::TextAsset>("languages")->Text)) {
        content.Languages.emplace_back(
            language.Code, ReadLanguageFile(engine::Require<engine::TextAsset>(language.Code)->Text));
    }
    // Taken last, so that errors from the language files are included.
    content.Errors = rig.Errors;
    return content;
}

}  // namespace

const ShippedContent& ShippedContent::Get() {
    // The first call does the whole load and later calls return the same object. If the load
    // throws, the next call tries again.
    static const ShippedContent content = Load();
    return content;
}

}  // namespace moraine::test
