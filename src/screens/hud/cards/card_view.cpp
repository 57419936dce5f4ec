/*
 * Shows one card: its icon and texts, the frame for its rarity, and a background that tells a
 * gained card from a lost one. ShowCard looks up the sprite and translations and passes them to
 * Initialize, which does the filling; ShowCard therefore needs Construct to have run, while
 * Initialize uses only what it is given. Clicks reach the stored action through ClickHandler.
 */
#include "screens/hud/cards/card_view.hpp"

#include <stdexcept>

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

ENGINE_REGISTER(CardView, button, iconImage, titleText, descriptionText, commonView, epicView, legendaryView,
                commonViewBackground, epicViewBackground, legendaryViewBackground, takeViewBackground);

engine::Node& FrameOfRarity(CardRarity rarity, engine::Node& common, engine::Node& epic,
                            engine::Node& legendary, const std::string& parameter) {
    switch (rarity) {
        case CardRarity::Common:
            return common;
        // Three rarities share the epic frame, so Uncommon and Rare cards look the same as Epic
        // ones here.
        case CardRarity::Uncommon:
        case CardRarity::Rare:
        case CardRarity::Epic:
            return epic;
        case CardRarity::Legendary:
            return legendary;
    }
    // Reached only by a value outside the cases above, such as a bad number cast to the enum.
    throw std::out_of_range(parameter + ": Unknown card rarity");
}

void CardView::Construct(IResourceManager& resourceManager, LocaleController& localeController) {
    _resourceManager = &resourceManager;
    _localeController = &localeController;
}

void CardView::OnCreate() {
    HideFrames();
    button->OnClick.Subscribe(*this, &CardView::ClickHandler);
}

void CardView::Initialize(int id, engine::AssetPtr<engine::Sprite> icon, CardRarity cardRarity,
                          std::string title, std::string description, ClickAction onClick,
                          std::optional<moraine::CardModel> cardModel, CardViewType cardViewType) {
    Id = std::to_string(id);
    iconImage->Sprite = std::move(icon);
    _onClick = std::move(onClick);
    titleText->Value = std::move(title);
    descriptionText->Value = std::move(description);
    _cardModel = std::move(cardModel);

    // A view can be filled again with another rarity, and the earlier frame would otherwise stay
    // visible beside the new one. If FrameOfRarity throws, no frame is left showing.
    HideFrames();
    FrameOfRarity(cardRarity, *commonView, *epicView, *legendaryView, "cardRarity").SetActive(true);
    const bool isLost = cardViewType == CardViewType::Take;
    // The take background replaces the three rarity backgrounds. Those three are switched
    // together, because each shows only while the frame around it is active too.
    takeViewBackground->SetActive(isLost);
    for (const auto& background : {commonViewBackground, epicViewBackground, legendaryViewBackground}) {
        background->SetActive(!isLost);
    }
}

void CardView::ShowCard(const moraine::CardModel& card, ClickAction onClick, CardViewType cardViewType) {
    // The card is copied into the optional argument before Initialize starts, so the view keeps
    // its own model and doesn't depend on the caller's card afterwards.
    Initialize(card.Id, _resourceManager->GetSpriteByName(card.IconKey, ResourceGroup::core_icons),
               card.Rarity, _localeController->GetTranslation(card.NameLocale),
               _localeController->GetTranslation(card.DescriptionLocale), std::move(onClick), card,
               cardViewType);
}

void CardView::ClickHandler() {
    // A copy, since the action may fill this view anew.
    if (const ClickAction onClick = _onClick) {
        onClick(*this);
    }
}

void CardView::HideFrames() {
    for (const auto& frame : {commonView, epicView, legendaryView}) {
        frame->SetActive(false);
    }
}

}  // namespace moraine
