#include "tests/content/shipped_content.hpp"

#include "engine/assets/catalogue.hpp"
#include "engine/data/binding.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/board/level/level_rules.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "tests/support/level_rig.hpp"

namespace moraine::test {

namespace {

// The rules of one field file, as the level reads it.
template <class Root>
void Judge(LevelRig& rig, const LevelConfig& config, const std::string& fileName, ContentProblems& problems) {
    const Root file = engine::ParseJson<Root>(rig.ReadFile(fileName).Dump(), fileName);
    for (const std::string& problem : ProblemsOfAny(file, config)) {
        problems.push_back(fileName + ": " + problem);
    }
}

ContentProblems ProblemsOfLevel(LevelRig& rig, const LevelConfig& config) {
    ContentProblems problems = ProblemsOf(config);
    Judge<FieldModel>(rig, config, config.FieldConfig, problems);
    Judge<RoundRewardModels>(rig, config, config.RoundRewardsConfig, problems);
    Judge<StartRewardModels>(rig, config, config.StartRewardsConfig, problems);
    Judge<BattleBossModels>(rig, config, config.BossesConfig, problems);
    Judge<ChangeStatsModels>(rig, config, config.ChangeStatsConfig, problems);
    Judge<BattleEnemyModels>(rig, config, config.BattlesConfig, problems);
    Judge<BattleMiniBossModels>(rig, config, config.MiniBossesBattleConfig, problems);
    Judge<EventModels>(rig, config, config.EventsConfig, problems);
    Judge<HealEventModels>(rig, config, config.HealEventsConfig, problems);
    Judge<MiniGameModels>(rig, config, config.MiniGamesConfig, problems);
    return problems;
}

ShippedLocation LoadLocation(LevelRig& rig, int index) {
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
    for (int lap = 1; lap <= location.Config.Rounds; ++lap) {
        location.RoundRewards.push_back(models.GetRoundReward(lap));
    }
    location.Boss = std::dynamic_pointer_cast<const BattleEnemyModel>(models.GetBattleBoss(0));
    location.Problems = ProblemsOfLevel(rig, location.Config);
    rig.Leave();
    return location;
}

ShippedContent Load() {
    ShippedContent content;
    LevelRig rig;
    const auto& configs = static_cast<const MoraineConfigsController&>(rig.Get<IConfigsController>());
    content.Model = std::make_shared<const MoraineSystemModel>(*configs.GetModel());
    for (int index = 0; index < std::ssize(rig.User().GameData.LocationsData); ++index) {
        content.Locations.push_back(LoadLocation(rig, index));
    }
    for (const LanguageData& language :
         ReadLanguageList(engine::Require<engine::TextAsset>("languages")->Text)) {
        content.Languages.emplace_back(
            language.Code, ReadLanguageFile(engine::Require<engine::TextAsset>(language.Code)->Text));
    }
    content.Errors = rig.Errors;
    return content;
}

}  // namespace

const ShippedContent& ShippedContent::Get() {
    static const ShippedContent content = Load();
    return content;
}

}  // namespace moraine::test
