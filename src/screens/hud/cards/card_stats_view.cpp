/*
 * Fills a card with texts, an icon and a give or take mark, and passes button clicks to the action
 * it was given. OnCreate hides both marks, so it has to run before Initialize switches one on.
 */
#include "screens/hud/cards/card_stats_view.hpp"

#include <stdexcept>

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace moraine {

ENGINE_REGISTER(CardStatsView, button, iconImage, titleText, descriptionText, giveView, takeView);

void CardStatsView::OnCreate() {
    giveView->SetActive(false);
    takeView->SetActive(false);
    button->OnClick.Subscribe(*this, &CardStatsView::ClickHandler);
}

void CardStatsView::Initialize(std::string id, engine::AssetPtr<engine::Sprite> icon,
                               CardViewType cardViewType, std::string title, std::string description,
                               ClickAction onClick) {
    Id = std::move(id);
    iconImage->Sprite = std::move(icon);
    _onClick = std::move(onClick);
    titleText->Value = std::move(title);
    descriptionText->Value = std::move(description);
    // Another type throws before a mark is shown, though the id, icon, texts and action are
    // already replaced by then.
    if (cardViewType != CardViewType::Give && cardViewType != CardViewType::Take) {
        throw std::out_of_range("cardViewType");
    }
    (cardViewType == CardViewType::Take ? takeView : giveView)->SetActive(true);
}

void CardStatsView::ClickHandler() {
    // Calling an empty std::function throws, so a card without an action ignores clicks.
    if (_onClick) {
        _onClick(*this);
    }
}

}  // namespace moraine
