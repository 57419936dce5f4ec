#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/data/ordered_map.hpp"
#include "foundation/models/reward_types.hpp"

namespace engine {
class Json;
class JsonContext;
}  // namespace engine

namespace moraine {

enum class InventoryItemType { None, Recipes, Keys, XpStone };
BOOST_DESCRIBE_ENUM(InventoryItemType, None, Recipes, Keys, XpStone)

enum class KeysType { Silver = 1, Gold };
BOOST_DESCRIBE_ENUM(KeysType, Silver, Gold)

enum class ReceiptType { Weapon = 1, Helmet, Armor, Ring, Gloves, Boots };
BOOST_DESCRIBE_ENUM(ReceiptType, Weapon, Helmet, Armor, Ring, Gloves, Boots)

// Something that a reward or a bank item can contain.
struct IInventoryItem {
    virtual ~IInventoryItem() = default;
    virtual InventoryItemType Type() const = 0;

    int Value = 0;
    moraine::Rarity Rarity{};
};
BOOST_DESCRIBE_STRUCT(IInventoryItem, (), (Value, Rarity))

struct KeyItem : IInventoryItem {
    InventoryItemType Type() const override { return InventoryItemType::Keys; }

    KeysType KeyType{};
};
BOOST_DESCRIBE_STRUCT(KeyItem, (IInventoryItem), (KeyType))

struct RecipeItem : IInventoryItem {
    InventoryItemType Type() const override { return InventoryItemType::Recipes; }

    moraine::ReceiptType ReceiptType{};
};
BOOST_DESCRIBE_STRUCT(RecipeItem, (IInventoryItem), (ReceiptType))

using InventoryItems = std::vector<std::shared_ptr<IInventoryItem>>;

// An item's "Type" picks its class. One of no known type reads as null, and is dropped from a list.
void ReadJson(const engine::Json& json, std::shared_ptr<IInventoryItem>& item, engine::JsonContext& context);
void ReadJson(const engine::Json& json, InventoryItems& items, engine::JsonContext& context);
engine::Json ToJson(const std::shared_ptr<IInventoryItem>& item);

// How a kind of item is shown.
struct InventoryItemModel {
    std::string NameKey;
    std::string DescKey;
    std::string ViewKey;
};
BOOST_DESCRIBE_STRUCT(InventoryItemModel, (), (NameKey, DescKey, ViewKey))

struct InventoryModel {
    engine::OrderedMap<ReceiptType, InventoryItemModel> Receipts;
    engine::OrderedMap<KeysType, InventoryItemModel> Keys;
    InventoryItemModel StoneModel;
};
BOOST_DESCRIBE_STRUCT(InventoryModel, (), (Receipts, Keys, StoneModel))

}  // namespace moraine
