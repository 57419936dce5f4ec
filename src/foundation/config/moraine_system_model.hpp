/*
 * Gathers the game's tables into one object on top of the shared configuration root.
 * `MoraineConfigsController` creates it, then fills its members one by one from JSON and CSV
 * files.
 */
#pragma once

#include "foundation/config/abilities_model.hpp"
#include "foundation/config/cards_model.hpp"
#include "foundation/config/core_model.hpp"
#include "foundation/config/core_progression_model.hpp"
#include "foundation/config/meta_tabs_config.hpp"
#include "foundation/config/mini_game_configs.hpp"
#include "foundation/config/system_model.hpp"
#include "foundation/config/upgrades_model.hpp"

namespace moraine {

// The configuration root with the game's own tables.
struct MoraineSystemModel : SystemModel {
    moraine::CoreModel CoreModel;
    moraine::CardsModel CardsModel;
    // Loaded before `CoreModel`, whose rules are judged against these abilities, although it is
    // declared after it.
    moraine::AbilitiesModel AbilitiesModel;
    moraine::MetaTabsConfig MetaTabsConfig;
    moraine::WheelOfFortuneConfig WheelOfFortuneConfig;
    moraine::LuckTreasureConfig LuckTreasureConfig;
    moraine::LuckyMerchantConfig LuckyMerchantConfig;
    moraine::LudwigTreasureConfig LudwigTreasureConfig;

    // From CSV tables.
    moraine::UpgradesModel UpgradesModel;
    moraine::CoreProgressionModel CoreProgressionModel;
};
// The two CSV models are left out of this list: `LoadTable` fills their rows directly, so they are
// not described as members of the JSON root.
BOOST_DESCRIBE_STRUCT(MoraineSystemModel, (SystemModel),
                      (CoreModel, CardsModel, AbilitiesModel, MetaTabsConfig, WheelOfFortuneConfig,
                       LuckTreasureConfig, LuckyMerchantConfig, LudwigTreasureConfig))

}  // namespace moraine
