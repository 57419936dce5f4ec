/*
 * Changes the bank and expansion records of the save and reads the expansions back. Both adding
 * and reading keep a group from appearing twice in the expansion list.
 */
#include "foundation/user/user_records.hpp"

#include <set>

#include "engine/data/binding.hpp"
#include "foundation/utils/list_extensions.hpp"

namespace moraine {

void BankData::Reset(std::int64_t serverTime) {
    LastUpdateTime = serverTime;
    Items.clear();
    ItemsIndexesBought.clear();
}

void ExpansionsData::AddedExpansion(ResourceGroup expansion) {
    ListExtensions::AddIfNotContains(Exp, expansion);
}

void ExpansionsData::AddedExpansion(const std::vector<ResourceGroup>& expansions) {
    for (const ResourceGroup expansion : expansions) {
        AddedExpansion(expansion);
    }
}

bool ExpansionsData::LoadedCheck(ResourceGroup expansion) const {
    return std::ranges::count(Exp, expansion) > 0;
}

void ReadJson(const engine::Json& json, ExpansionsData& data, engine::JsonContext& context) {
    engine::detail::ReadObject(json, context);
    // Numbers, since a group that this version does not know is dropped rather than refused.
    std::set<std::int64_t> stored;
    engine::ReadMember(json, "Exp", stored, context);
    // Starting from all known groups and removing those not stored gives the list in the order of
    // EnumValues, whatever order or repeats the save had.
    data.Exp = engine::EnumValues<ResourceGroup>();
    std::erase_if(data.Exp, [&stored](ResourceGroup group) {
        return !stored.contains(static_cast<std::int64_t>(group));
    });
}

}  // namespace moraine
