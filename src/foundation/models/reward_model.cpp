/*
 * Reads rewards from JSON, writes them back, and applies them to the player's data. The list
 * reader relies on the single-reward reader to choose a class by "Type", and `RewardModel` then
 * applies the resulting objects through their common interface.
 */
#include "foundation/models/reward_model.hpp"

#include "engine/core/log.hpp"
#include "engine/data/binding.hpp"
#include "foundation/user/user_data.hpp"

namespace moraine {

// Not in an unnamed namespace, where the list's reader would not find it.
static void ReadJson(const engine::Json& json, std::shared_ptr<IReward>& reward,
                     engine::JsonContext& context) {
    // A type other than gold or inventory leaves `reward` as the caller passed it.
    auto type = RewardType::none;
    engine::ReadKind(json, "Type", type, context);
    if (type == RewardType::gold) {
        int value = 0;
        engine::ReadMember(json, "Value", value, context);
        reward = std::make_shared<GoldReward>(value);
    } else if (type == RewardType::inventory) {
        std::shared_ptr<IInventoryItem> item;
        engine::ReadMember(json, "Item", item, context);
        // An item of unknown type has been read as null, and a reward around it would be empty, so
        // the reward becomes null too.
        reward = item ? std::make_shared<InventoryReward>(item) : nullptr;
    }
}

void ReadJson(const engine::Json& json, Rewards& rewards, engine::JsonContext& context) {
    engine::ReadPolymorphicList(json, rewards, context);
}

// Writes more than is read back: the reader takes just "Value" for gold and just "Item" for an
// inventory reward.
engine::Json ToJson(const std::shared_ptr<IReward>& reward) {
    engine::Json json;
    json.Set("Type", engine::ToJson(reward->Type()));
    json.Set("Value", reward->Value());
    json.Set("IsView", reward->IsView());
    json.Set("Rarity", engine::ToJson(reward->Rarity()));
    if (const auto* inventory = dynamic_cast<const InventoryReward*>(reward.get())) {
        json.Set("Item", ToJson(inventory->Item));
    }
    return json;
}

void GoldReward::Apply(IUserData& user, RewardSource source) const {
    user.UserCurrencyData.Add(CurrencyData(_value), source);
}

void RewardModel::Apply(IUserData& user, RewardSource source) const {
    for (const auto& reward : rewards) {
        // Each reward has a guard of its own, so a failure in one does not undo those already
        // applied.
        engine::Guarded([&] { reward->Apply(user, source); });
    }
}

const IReward* RewardModel::GetRewardByType(RewardType rewardType) const {
    // The search calls `Type` through each pointer, so the list must hold no null entries.
    const auto found = std::ranges::find(rewards, rewardType, &IReward::Type);
    // The result is still owned by `rewards`, so it must not outlive its entry there.
    return found == rewards.end() ? nullptr : found->get();
}

}  // namespace moraine
