/*
 * Declares a card slot that shows a card and reports taps on it, but does not itself take the card
 * from the dealer. It keeps its own copy of the model and a bought flag, which its owner reads
 * back to learn what was tapped and whether the slot is done.
 */
#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "foundation/utils/serializable_dictionary.hpp"
#include "game/board/cards/card_model.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace moraine {

class IResourceManager;
class LocaleController;

using CardRaritySpriteDictionary = SerializableDictionary<CardRarity, engine::AssetPtr<engine::Sprite>>;

// One card of the in-battle offer.
class CardItem : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(LocaleController& localeController, IResourceManager& resourceManager);

    void Init(const moraine::CardModel& card);
    void SetBought();
    // Passes the item itself, so one handler can serve several slots. It does not look at the
    // bought flag.
    void BuyClick() { OnClick.Raise(*this); }

    // The method has the same name as the type, which is why the class writes the type as
    // moraine::CardModel.
    const moraine::CardModel& CardModel() const { return _cardModel; }
    bool Bought() const { return _bought; }

    engine::Event<CardItem&> OnClick;

protected:
    void OnCreate() override;

private:
    void ShowGlow(CardRarity rarity);
    void ShowIcon(const std::string& key);

    CardRaritySpriteDictionary _cardBackgrounds;
    CardRaritySpriteDictionary _cardGlows;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Button> _cardButton;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _glow;
    std::vector<engine::Ref<engine::Image>> _stars;

    moraine::CardModel _cardModel;
    bool _bought = false;
    // Not owned, and null until Construct has run.
    IResourceManager* _resourceManager = nullptr;
    LocaleController* _localeController = nullptr;
};

}  // namespace moraine
