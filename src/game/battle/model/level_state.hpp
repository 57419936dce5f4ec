#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Node;
}  // namespace engine

namespace moraine {

class BaseCharacter;
class CoreCharacter;
struct IInventoryItem;

// How the level stands: its outcome, the hero, whose turn it is and what has been earned.
class LevelState {
public:
    // The gold of this level.
    int EarnMetaValue() const { return _earnMetaValue; }
    void SetEarnMetaValue(int value) { MetaValueChanged.Raise(std::exchange(_earnMetaValue, value), value); }

    std::int64_t EarnEXPValue() const { return ExpValue; }
    void SetEarnEXPValue(std::int64_t value) { ExpValueChanged.Raise(std::exchange(ExpValue, value), value); }
    void SetExpOnStart(std::int64_t exp) { ExpValue = exp; }

    // Distances in the battle are multiplied by this.
    float SceneScale() const;

    bool Lose = false;
    bool Win = false;
    bool GameStart = true;
    engine::Event<std::int64_t, std::int64_t> MetaValueChanged;  // old, new
    engine::Event<std::int64_t, std::int64_t> ExpValueChanged;
    engine::Ref<CoreCharacter> Character;
    engine::Ref<BaseCharacter> TurnCharacter;
    engine::Ref<engine::Node> SceneTransform;
    int CurrentLevel = 1;  // the hero's
    int RewardAmount = 0;  // what the kill of the current fight pays
    int ExpAmount = 0;
    std::vector<std::shared_ptr<IInventoryItem>> EarnedInventoryItems;
    std::int64_t ExpValue = 0;  // towards the next level

private:
    int _earnMetaValue = 0;
};

}  // namespace moraine
