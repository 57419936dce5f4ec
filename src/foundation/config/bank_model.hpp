/*
 * Holds the shop's tables: loot boxes, items sold for hard currency and goods sold for money.
 * `BankModel` gathers them as they are read from JSON through the described members, and finds
 * goods by either of their two ids.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/models/reward_model.hpp"

namespace moraine {

// Lets code ask for a price without knowing what kind of thing is sold.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;
    virtual int GetPrice() const = 0;
};

// Something that the shop sells for hard currency.
struct BankItemModel : IPurchasable {
    int GetPrice() const override { return Price; }

    std::string NameKey;
    InventoryItems Items;
    int Price = 0;
    int MaxLots = 0;  // copies in one assortment
};
// The base is left out of the list, since `IPurchasable` has no data to read.
BOOST_DESCRIBE_STRUCT(BankItemModel, (), (NameKey, Items, Price, MaxLots))

// Something that a store sells for money.
struct BankGoods {
    // A `Price` of 0, which is also the default, marks goods that cannot be bought now.
    bool IsAvailable() const { return Price != 0; }

    std::string Id;
    std::string PackId;
    // The type is qualified because the member takes the same name, which would otherwise change
    // its meaning inside the class.
    moraine::RewardModel RewardModel;
    double Price = 0;
    std::string Currency;
    int StatisticPrice = 0;
    std::string Receipt;
    bool BestPrice = false;
    bool PlayerChoice = false;
    std::string SpriteName;
    std::string Title;
    int ColorCode = 0;
};
BOOST_DESCRIBE_STRUCT(BankGoods, (),
                      (Id, PackId, RewardModel, Price, Currency, StatisticPrice, Receipt, BestPrice,
                       PlayerChoice, SpriteName, Title, ColorCode))

struct LootBoxModel {
    int Id = 0;
    std::string NameKey;
    std::string DescriptionKey;
    // Empty for a box that has no key item.
    std::optional<moraine::KeyItem> KeyItem;
    moraine::Rarity Rarity{};
    engine::OrderedMap<moraine::Rarity, float> RarityDropRate;
    engine::OrderedMap<moraine::Rarity, int> RarityGuaranteedDrop;
};
BOOST_DESCRIBE_STRUCT(LootBoxModel, (),
                      (Id, NameKey, DescriptionKey, KeyItem, Rarity, RarityDropRate, RarityGuaranteedDrop))

struct BankModel {
    // The first match, or null.
    const BankGoods* GetGoodsById(std::string_view id) const;
    const BankGoods* GetGoodsByPackId(std::string_view id) const;

    std::vector<LootBoxModel> LootBoxes;
    std::vector<BankItemModel> Items;
    std::vector<BankItemModel> FirstItems;  // the first shop day's assortment
    std::vector<BankGoods> Goods;
};
BOOST_DESCRIBE_STRUCT(BankModel, (), (LootBoxes, Items, FirstItems, Goods))

}  // namespace moraine
