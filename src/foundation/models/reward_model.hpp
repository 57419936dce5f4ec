#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/models/inventory_item.hpp"
#include "foundation/models/reward_types.hpp"
#include "foundation/user/user_data_fwd.hpp"

namespace moraine {

// Something that the player gets.
class IReward {
public:
    virtual ~IReward() = default;

    virtual RewardType Type() const = 0;
    virtual int Value() const = 0;
    // Whether the reward window shows it.
    virtual bool IsView() const = 0;
    virtual void Apply(IUserData& user, RewardSource source) const = 0;
    // The term of its description.
    virtual std::string GetVisualNameKey() const = 0;
    virtual moraine::Rarity Rarity() const = 0;
    // The name of its icon.
    virtual std::string GetViewKey() const = 0;
};

// An amount of the hard currency.
class GoldReward final : public IReward {
public:
    explicit GoldReward(int count = 0) : _value(count) {}

    RewardType Type() const override { return RewardType::gold; }
    int Value() const override { return _value; }
    void SetValue(int value) { _value = value; }
    bool IsView() const override { return true; }
    void Apply(IUserData& user, RewardSource source) const override;
    std::string GetVisualNameKey() const override { return "Gold_text"; }
    moraine::Rarity Rarity() const override { return {}; }
    std::string GetViewKey() const override { return "Gold"; }

private:
    int _value;
};

// An inventory item. The player has no inventory, so applying it changes nothing.
class InventoryReward final : public IReward {
public:
    explicit InventoryReward(std::shared_ptr<IInventoryItem> item = {}) : Item(std::move(item)) {}

    RewardType Type() const override { return RewardType::inventory; }
    int Value() const override { return Item ? Item->Value : 0; }
    bool IsView() const override { return true; }
    void Apply(IUserData&, RewardSource) const override {}
    std::string GetVisualNameKey() const override { return {}; }
    moraine::Rarity Rarity() const override { return Item ? Item->Rarity : moraine::Rarity{}; }
    std::string GetViewKey() const override { return {}; }

    std::shared_ptr<IInventoryItem> Item;
};

using Rewards = std::vector<std::shared_ptr<IReward>>;

// A reward's "Type" picks its class; one of no known type, or without its item, is skipped.
void ReadJson(const engine::Json& json, Rewards& rewards, engine::JsonContext& context);
engine::Json ToJson(const std::shared_ptr<IReward>& reward);

// A named set of rewards.
struct RewardModel {
    RewardModel() = default;
    explicit RewardModel(std::shared_ptr<IReward> reward) : rewards{std::move(reward)} {}

    // A reward that fails is logged, and the next one is applied.
    void Apply(IUserData& user, RewardSource source) const;

    // These give the first match, or null.
    const IReward* GetRewardByType(RewardType rewardType) const;
    template <class T>
    const T* GetRewardByType(RewardType rewardType) const {
        const IReward* reward = GetRewardByType(rewardType);
        return reward ? &dynamic_cast<const T&>(*reward) : nullptr;
    }
    template <class T>
    const T* GetReward() const {
        for (const auto& reward : rewards) {
            if (const auto* match = dynamic_cast<const T*>(reward.get())) {
                return match;
            }
        }
        return nullptr;
    }

    std::string id;
    Rewards rewards;
};
BOOST_DESCRIBE_STRUCT(RewardModel, (), (id, rewards))

}  // namespace moraine
