#pragma once

#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "foundation/models/stat_name.hpp"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace moraine {

class AnimatedClickButton;

// One stat's card in the upgrades window: its counter, what the next purchase adds, and the price or the
// maximum.
class UpgradeCard : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Init(StatName statName, float price, const std::string& level, bool isMax, bool enoughMoney);
    // Empty hides it.
    void ShowNext(const std::string& gain);
    void SetInteractable(bool value);
    StatName Stat() const { return _statName; }

    engine::Event<StatName> Clicked;

protected:
    void OnCreate() override;

private:
    void OnButtonClick() { Clicked.Raise(_statName); }

    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Text> _next;
    engine::Ref<engine::Text> _price;
    engine::Ref<AnimatedClickButton> _button;
    engine::Ref<engine::Node> _priceObject;
    engine::Ref<engine::Node> _maxObject;
    StatName _statName = StatName::Damage;
};

}  // namespace moraine
