#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/config/bank_model.hpp"
#include "presentation/resources/resource_group.hpp"

namespace moraine {

struct UserLanguagesData {
    int LocaleVersion = 0;
    std::vector<std::string> Languages;  // the codes of the downloaded ones
    std::int64_t LastUpdate = 0;
};
BOOST_DESCRIBE_STRUCT(UserLanguagesData, (), (LocaleVersion, Languages, LastUpdate))

// A time zone and the server time at which it was seen, both in milliseconds.
struct UserTimeZoneCheck {
    std::int64_t TimeZone = 0;
    std::int64_t TimeCheckMark = 0;
};
BOOST_DESCRIBE_STRUCT(UserTimeZoneCheck, (), (TimeZone, TimeCheckMark))

// The current shop day.
struct BankData {
    void Reset(std::int64_t serverTime);

    std::int64_t LastUpdateTime = 0;
    std::vector<BankItemModel> Items;
    std::vector<int> ItemsIndexesBought;
};
BOOST_DESCRIBE_STRUCT(BankData, (), (LastUpdateTime, Items, ItemsIndexesBought))

// The content packs that are on the device.
struct ExpansionsData {
    void AddedExpansion(ResourceGroup expansion);
    void AddedExpansion(const std::vector<ResourceGroup>& expansions);
    bool LoadedCheck(ResourceGroup expansion) const;

    std::vector<ResourceGroup> Exp;
};
BOOST_DESCRIBE_STRUCT(ExpansionsData, (), (Exp))

// Keeps the known groups only, once each, in ascending order.
void ReadJson(const engine::Json& json, ExpansionsData& data, engine::JsonContext& context);

}  // namespace moraine
