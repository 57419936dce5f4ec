#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace moraine {

// One symbol of the gold slot: small, medium or big gold.
class LuckRewardView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // 1, 2 or 3; any other number shows nothing.
    void InitView(int number);
    int Number() const { return _number; }

private:
    engine::Ref<engine::Node> _small, _medium, _hard;
    int _number = 0;
};

// One reel of the gold slot. Its strip is built to stop on the symbol it was given.
class LuckSlotView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    struct ListEntry {
        engine::Ref<LuckRewardView> View;
        int Id = 0;
    };

    // The longer the delay, the more symbols go by before the reel stops.
    void InitView(int resultNumber, float delay, engine::PrefabOf<LuckRewardView> rewardView);
    void SpawnVariants(int resultNumber, int numOfCells);
    void Roll();

    const std::vector<ListEntry>& Entries() const { return _entries; }

    engine::Event<int> RollEnd;  // the result symbol, once the reel stands

private:
    float _spacingY = 250;
    engine::Ref<engine::Node> _parent;  // the strip that moves

    std::vector<ListEntry> _entries;
    int _numOfCells = 0;
    int _reward = 0;
    engine::PrefabOf<LuckRewardView> _rewardObj;
};

}  // namespace moraine
