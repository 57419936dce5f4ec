// A CSV table of the configuration, as a soft update may replace it, read as the game reads it; CSV tables
// hold only balance, and have no rules. The first byte picks the table.
#include <exception>

#include "foundation/config/core_progression_model.hpp"
#include "foundation/config/upgrades_model.hpp"
#include "foundation/utils/csv_reader_utility.hpp"
#include "tools/fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text = FuzzText(data + 1, size - 1);
    try {
        switch (data[0] % 3) {
            case 0:
                moraine::CsvReaderUtility::ReadFileToList<moraine::UpgradeModel>(text, "upgrades");
                break;
            case 1:
                moraine::CsvReaderUtility::ReadFileToList<moraine::UpgradeRankModel>(text, "rank_ups");
                break;
            default: {
                moraine::CoreProgressionModel progression;
                progression.Levels =
                    moraine::CsvReaderUtility::ReadFileToList<moraine::CoreProgressionLevelModel>(text);
                progression.GetLevelProgression(1);
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
