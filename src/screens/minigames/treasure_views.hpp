#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"
#include "engine/scene/component.hpp"

namespace moraine {

namespace Treasure {
enum class TreasureRewardType { Small, Normal, Large };
BOOST_DESCRIBE_ENUM(TreasureRewardType, Small, Normal, Large)
}  // namespace Treasure

using Treasure::TreasureRewardType;

// A covered chest of the treasure grid. A tap uncovers what it holds.
class TreasureSlotView : public engine::Component, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(engine::Component);

public:
    void Init(TreasureRewardType rewardType);
    void Enable(bool value) { _isEnabled = value; }
    void OnPointerClick(const engine::PointerEventData& pointer) override;

    TreasureRewardType RewardType() const { return _rewardType; }
    bool IsOpened() const { return _isOpened; }

    engine::Event<TreasureSlotView&> OnClick;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Node> hidePanel;
    engine::Ref<engine::Node> _largeView, _mediumView, _smallView;

    TreasureRewardType _rewardType = TreasureRewardType::Small;
    bool _isOpened = false;
    bool _isEnabled = false;
};

// One lamp of a reward panel: the size's picture, dark until a find lights it.
class TreasureRewardIcon : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Init(TreasureRewardType rewardType);
    // False covers the picture again.
    void SetActive(bool value);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Node> _smallView, _mediumView, _largeView;
    engine::Ref<engine::Node> hidePanel;
};

// The finds of one size. It is complete when every lamp is lit.
class TreasureRewardPanelView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Init(TreasureRewardType rewardType);
    void SetNextRewardIconActive();

    TreasureRewardType RewardType() const { return _rewardType; }

    engine::Event<TreasureRewardType> OnComplete;

private:
    std::vector<engine::Ref<TreasureRewardIcon>> rewardIcons;
    engine::Ref<engine::Node> _smallCaption, _mediumCaption, _largeCaption;

    int iconIndex = 0;
    TreasureRewardType _rewardType = TreasureRewardType::Small;
};

// Shows the one of three nodes that belongs to a size.
void ShowOfSize(TreasureRewardType rewardType, engine::Node& small, engine::Node& medium,
                engine::Node& large);

}  // namespace moraine
