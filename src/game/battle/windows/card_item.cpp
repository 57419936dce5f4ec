/*
 * Fills one card slot from a card model and turns taps into a single event. Construct must come
 * before Init, which needs the locale controller and the resource manager. Both buttons end in
 * BuyClick, which only raises OnClick; the subscriber decides on the purchase and then calls
 * SetBought.
 */
#include "game/battle/windows/card_item.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

ENGINE_REGISTER(CardItem, _cardBackgrounds, _cardGlows, _buyButton, _cardButton, _text, _icon, _background,
                _glow, _stars);

void CardItem::Construct(LocaleController& localeController, IResourceManager& resourceManager) {
    _localeController = &localeController;
    _resourceManager = &resourceManager;
}

void CardItem::OnCreate() {
    _buyButton->OnClick.Subscribe(*this, &CardItem::BuyClick);
    _cardButton->OnClick.Subscribe(*this, &CardItem::BuyClick);
}

void CardItem::Init(const moraine::CardModel& card) {
    _cardModel = card;
    _background->Sprite = _cardBackgrounds[card.Rarity];
    ShowGlow(card.Rarity);
    for (const auto& star : _stars) {
        star->GetNode().SetActive(false);
    }
    _text->Value = _localeController->GetTranslation(card.DescriptionLocale);
    ShowIcon(card.IconKey);
}

// Only rarities above Uncommon glow. The other branch sets the colour again, so that the zero
// colour of an earlier Common card does not linger on a reused slot.
void CardItem::ShowGlow(CardRarity rarity) {
    if (rarity == CardRarity::Common || rarity == CardRarity::Uncommon) {
        _glow->Color = {0, 0, 0, 0};
    } else {
        _glow->Sprite = _cardGlows[rarity];
        _glow->Color = {};
    }
}

void CardItem::ShowIcon(const std::string& key) {
    try {
        // A null sprite is handled like an exception: neither touches the icon.
        if (auto sprite = _resourceManager->GetSpriteByNameInAtlas(key, ResourceGroup::core_icons)) {
            _icon->Sprite = std::move(sprite);
        }
    } catch (const std::exception&) {
        // The template's icon stays.
    }
}

// Closes both ways to BuyClick, the card by disabling it and the buy button by hiding it.
void CardItem::SetBought() {
    _cardButton->Interactable = false;
    _buyButton->GetNode().SetActive(false);
    _bought = true;
}

}  // namespace moraine
