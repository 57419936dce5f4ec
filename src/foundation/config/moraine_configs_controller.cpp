#include "foundation/config/moraine_configs_controller.hpp"

#include <stdexcept>

#include "foundation/config/content_rules.hpp"
#include "foundation/config/json_reader.hpp"
#include "foundation/utils/csv_reader_utility.hpp"

namespace moraine {

void MoraineConfigsController::LoadConfigs() {
    ConfigsController::LoadConfigs();

    auto& model = static_cast<MoraineSystemModel&>(*_systemModel);
    LoadMember("CoreModel", "core_model", JsonReaderInto(model.CoreModel), JsonRulesOf(model.CoreModel));
    LoadMember("CardsModel", "cards", JsonReaderInto(model.CardsModel), JsonRulesOf(model.CardsModel));
    LoadMember("AbilitiesModel", "abilities", JsonReaderInto(model.AbilitiesModel),
               JsonRulesOf(model.AbilitiesModel));
    LoadMember("MetaTabsConfig", "meta_tabs", JsonReaderInto(model.MetaTabsConfig),
               JsonRulesOf(model.MetaTabsConfig));
    LoadMember("WheelOfFortuneConfig", "wheel_of_fortune", JsonReaderInto(model.WheelOfFortuneConfig),
               JsonRulesOf(model.WheelOfFortuneConfig));
    LoadMember("LuckTreasureConfig", "luck_treasure", JsonReaderInto(model.LuckTreasureConfig),
               JsonRulesOf(model.LuckTreasureConfig));
    LoadMember("LuckyMerchantConfig", "lucky_merchant", JsonReaderInto(model.LuckyMerchantConfig),
               JsonRulesOf(model.LuckyMerchantConfig));
    LoadMember("LudwigTreasureConfig", "ludwig_treasure", JsonReaderInto(model.LudwigTreasureConfig),
               JsonRulesOf(model.LudwigTreasureConfig));

    LoadTable("upgrades", model.UpgradesModel.Upgrades);
    LoadTable("rank_ups", model.UpgradesModel.Ranks);
    LoadTable("core_progression", model.CoreProgressionModel.Levels);
}

ConfigSource::Reader MoraineConfigsController::RootReader() {
    const auto model = std::make_shared<MoraineSystemModel>();
    _systemModel = model;
    return JsonReaderInto(*model);
}

// Unlike the JSON files, a table never falls back to its name without the postfix.
template <class Row>
void MoraineConfigsController::LoadTable(const std::string& name, std::vector<Row>& rows) const {
    const auto read = [&rows](std::string_view text, const std::string& fileName) {
        rows = CsvReaderUtility::ReadFileToList<Row>(text, fileName);
    };
    const auto check = [](std::string_view text, const std::string& fileName) {
        RequireSound(ProblemsOf(CsvReaderUtility::ReadFileToList<Row>(text, fileName)), fileName);
    };
    const std::string fileName = WithPostfix(name);
    if (!_source.ReadDataFile(fileName, read, check)) {
        throw std::runtime_error(fmt::format("The table \"{}\" is missing", fileName));
    }
}

}  // namespace moraine
