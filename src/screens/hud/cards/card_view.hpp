#pragma once

#include <functional>
#include <optional>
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

class IResourceManager;
class LocaleController;

// Which of a view's three frames shows a rarity. Throws for an unknown one, naming `parameter`.
engine::Node& FrameOfRarity(CardRarity rarity, engine::Node& common, engine::Node& epic,
                            engine::Node& legendary, const std::string& parameter);

// A card in the frame of its rarity. Enabling it clears the frame, so activate it before filling it.
class CardView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    using ClickAction = std::function<void(CardView&)>;

    void Construct(IResourceManager& resourceManager, LocaleController& localeController);

    void Initialize(int id, engine::AssetPtr<engine::Sprite> icon, CardRarity cardRarity, std::string title,
                    std::string description, ClickAction onClick, std::optional<moraine::CardModel> cardModel,
                    CardViewType cardViewType);
    // The same with the card's own icon and texts.
    void ShowCard(const moraine::CardModel& card, ClickAction onClick = {},
                  CardViewType cardViewType = CardViewType::Give);
    void ClickHandler();

    const std::optional<moraine::CardModel>& CardModel() const { return _cardModel; }

    std::string Id;

protected:
    void OnCreate() override;
    void OnEnable() override { HideFrames(); }

private:
    void HideFrames();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText, descriptionText;
    engine::Ref<engine::Node> commonView, epicView, legendaryView;
    engine::Ref<engine::Node> commonViewBackground, epicViewBackground, legendaryViewBackground;
    engine::Ref<engine::Node> takeViewBackground;

    IResourceManager* _resourceManager = nullptr;
    LocaleController* _localeController = nullptr;
    ClickAction _onClick;
    std::optional<moraine::CardModel> _cardModel;
};

}  // namespace moraine
