#include "foundation/config/moraine_configs_controller.hpp"

#include <stdexcept>

#include "foundation/config/content_rules.hpp"
#include "foundation/config/json_reader.hpp"
#include "foundation/utils/csv_reader_utility.hpp"

namespace moraine {

void MoraineConfigsController::LoadConfigs() {
    ConfigsController::LoadConfigs();

    auto& model = static_cast<MoraineSystemModel&>(*_systemModel);
    const auto load = [this](const char* member, const char* file, auto& config, const auto&... given) {
        LoadMember(member, file, JsonReaderInto(config), JsonRulesOf(config, given...));
    };
    // The speeds are judged with the casts that they will be played with. An update's casts taken with its
    // own speeds may end with the shipped ones, when the update's core table gives way or it has none: should
    // the two break the rule together, the casts are read again, judged with the speeds, and give way too.
    load("AbilitiesModel", "abilities", model.AbilitiesModel);
    load("CoreModel", "core_model", model.CoreModel, model.AbilitiesModel);
    if (!ProblemsOf(model.CoreModel, model.AbilitiesModel).empty()) {
        load("AbilitiesModel", "abilities", model.AbilitiesModel, model.CoreModel);
    }
    load("CardsModel", "cards", model.CardsModel);
    load("MetaTabsConfig", "meta_tabs", model.MetaTabsConfig);
    load("WheelOfFortuneConfig", "wheel_of_fortune", model.WheelOfFortuneConfig);
    load("LuckTreasureConfig", "luck_treasure", model.LuckTreasureConfig);
    load("LuckyMerchantConfig", "lucky_merchant", model.LuckyMerchantConfig);
    load("LudwigTreasureConfig", "ludwig_treasure", model.LudwigTreasureConfig);

    LoadTable("upgrades", model.UpgradesModel.Upgrades);
    LoadTable("rank_ups", model.UpgradesModel.Ranks);
    LoadTable("core_progression", model.CoreProgressionModel.Levels);
}

ConfigSource::Reader MoraineConfigsController::RootReader() {
    const auto model = std::make_shared<MoraineSystemModel>();
    _systemModel = model;
    return JsonReaderInto(*model);
}

// Unlike the JSON files, a table never falls back to its name without the postfix. A CSV table holds only
// balance, which a soft update may retune as it likes: it has no rules, and a copy that parses is played.
template <class Row>
void MoraineConfigsController::LoadTable(const std::string& name, std::vector<Row>& rows) const {
    static_assert(!HasRules<std::vector<Row>>,
                  "A CSV table with rules needs its soft update's copy judged before it is read");
    const auto read = [&rows](std::string_view text, const std::string& fileName) {
        rows = CsvReaderUtility::ReadFileToList<Row>(text, fileName);
    };
    const std::string fileName = WithPostfix(name);
    if (!_source.ReadDataFile(fileName, read)) {
        throw std::runtime_error(fmt::format("The table \"{}\" is missing", fileName));
    }
}

}  // namespace moraine
