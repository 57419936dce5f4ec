// A JSON table of the configuration, as a soft update may replace it, read and judged by the rules of the
// game. The first byte picks the table.
#include <exception>
#include <functional>
#include <vector>

#include "foundation/config/json_reader.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "tools/fuzz/fuzz_input.hpp"

// Reads the input into one of 13 tables and then runs that table's rules on the same text. The
// first byte, modulo the number of readers, is the index into both lists: 18 gives 5, the core
// table. The models are made anew for each input, so nothing carries over between runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to pick by, and size - 1 would wrap around.
    if (size == 0) {
        return 0;
    }
    moraine::MoraineSystemModel model;
    moraine::ABTestModel abTest;
    // Must keep the order of the readers below, since one index serves both lists.
    const std::vector<moraine::ConfigSource::Check> checks{
        moraine::JsonRulesOf(model),
        moraine::JsonRulesOf(abTest),
        moraine::JsonRulesOf(model.ExpansionsModel),
        moraine::JsonRulesOf(model.LocationsModel),
        moraine::JsonRulesOf(model.BankModel),
        moraine::JsonRulesOf(model.CoreModel, model.AbilitiesModel),
        moraine::JsonRulesOf(model.CardsModel),
        moraine::JsonRulesOf(model.AbilitiesModel),
        moraine::JsonRulesOf(model.MetaTabsConfig),
        moraine::JsonRulesOf(model.WheelOfFortuneConfig),
        moraine::JsonRulesOf(model.LuckTreasureConfig),
        moraine::JsonRulesOf(model.LuckyMerchantConfig),
        moraine::JsonRulesOf(model.LudwigTreasureConfig),
    };
    const std::vector<moraine::ConfigSource::Reader> readers{
        moraine::JsonReaderInto(model),
        moraine::JsonReaderInto(abTest),
        moraine::JsonReaderInto(model.ExpansionsModel),
        moraine::JsonReaderInto(model.LocationsModel),
        moraine::JsonReaderInto(model.BankModel),
        moraine::JsonReaderInto(model.CoreModel),
        moraine::JsonReaderInto(model.CardsModel),
        moraine::JsonReaderInto(model.AbilitiesModel),
        moraine::JsonReaderInto(model.MetaTabsConfig),
        moraine::JsonReaderInto(model.WheelOfFortuneConfig),
        moraine::JsonReaderInto(model.LuckTreasureConfig),
        moraine::JsonReaderInto(model.LuckyMerchantConfig),
        moraine::JsonReaderInto(model.LudwigTreasureConfig),
    };
    const std::size_t table = data[0] % readers.size();
    try {
        readers[table](FuzzText(data + 1, size - 1), "table.json");
    } catch (const std::exception&) {
    }
    // A try block of its own, so the rules also run on text that the reader refused.
    try {
        if (checks[table]) {
            checks[table](FuzzText(data + 1, size - 1), "table.json");
        }
    } catch (const std::exception&) {
    }
    return 0;
}
