/*
 * Converts inventory items to and from JSON, with a "Type" entry that tells the classes apart.
 * Reading picks the class from that entry before it reads the members, and writing puts the entry
 * back.
 */
#include "foundation/models/inventory_item.hpp"

#include "engine/data/binding.hpp"

namespace moraine {
namespace {

template <class Item>
std::shared_ptr<IInventoryItem> ReadItem(const engine::Json& json, engine::JsonContext& context) {
    auto item = std::make_shared<Item>();
    engine::ReadMembers(json, *item, context);
    return item;
}

}  // namespace

void ReadJson(const engine::Json& json, std::shared_ptr<IInventoryItem>& item, engine::JsonContext& context) {
    auto type = InventoryItemType::None;
    engine::ReadKind(json, "Type", type, context);
    // `None` and `XpStone` have no case of their own, so they end up as null through the default.
    switch (type) {
        case InventoryItemType::Recipes:
            item = ReadItem<RecipeItem>(json, context);
            break;
        case InventoryItemType::Keys:
            item = ReadItem<KeyItem>(json, context);
            break;
        default:
            item = nullptr;
    }
}

void ReadJson(const engine::Json& json, InventoryItems& items, engine::JsonContext& context) {
    engine::ReadPolymorphicList(json, items, context);
}

engine::Json ToJson(const std::shared_ptr<IInventoryItem>& item) {
    if (!item) {
        throw engine::DataError("Expected IInventoryItem object value");
    }
    // Anything but a key is treated as a recipe; an item whose class does not match makes the
    // reference cast throw `std::bad_cast`.
    engine::Json json = item->Type() == InventoryItemType::Keys
                            ? engine::WriteMembers(dynamic_cast<const KeyItem&>(*item))
                            : engine::WriteMembers(dynamic_cast<const RecipeItem&>(*item));
    // `Type` is a method and not a described member, so it is added by hand, ahead of the others.
    json.Members().emplace(json.Members().begin(), "Type", engine::EnumName(item->Type()));
    return json;
}

}  // namespace moraine
