#pragma once

#include <vector>

namespace moraine {

// A hero's equipment. The save has a key for it, which is always null.
struct CharacterInventory {
    enum class ItemType { Weapon = 1, Chest, Helmet, Accessory };
    enum class ItemQuality { Common = 1, Uncommon, Rare, Epic, Legendary };

    struct Item {
        ItemType Type = ItemType::Weapon;
        ItemQuality Quality = ItemQuality::Common;
    };

    std::vector<Item> Items;
};

}  // namespace moraine
