/*
 * Holds the scene references of a stat-change card together with the id and click action that
 * Initialize gives it.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "game/board/events/choice_variant.hpp"

namespace engine {
class Button;
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace moraine {

// A change of stats that an event offers, as a card.
class CardStatsView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    using ClickAction = std::function<void(CardStatsView&)>;

    // The strings, icon and action are taken by value and moved into the card, so a caller can
    // pass temporaries.
    void Initialize(std::string id, engine::AssetPtr<engine::Sprite> icon, CardViewType cardViewType,
                    std::string title, std::string description, ClickAction onClick);
    void ClickHandler();

    // Lets a click action tell which card was pressed, since the action receives the card itself.
    std::string Id;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText, descriptionText;
    engine::Ref<engine::Node> giveView, takeView;

    // May be empty; ClickHandler then does nothing.
    ClickAction _onClick;
};

}  // namespace moraine
