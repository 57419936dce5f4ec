/*
 * Plays the reveal of a mini-game's prize and dresses the card cells. Both ShowPopup forms go
 * through Show, which builds one timed sequence: the backdrop at 0 s, the header at 0.3, the prize
 * at 0.9 and the button at 1.2. Which prize comes in depends on which of _popup and _goldPopup is
 * set.
 */
#include "screens/minigames/win_card_popup.hpp"

#include <string>

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"
#include "presentation/rewards/reward_reveal.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "screens/hud/cards/card_view.hpp"

namespace moraine {
namespace {

constexpr float BackAlpha = 0.73f;
constexpr float HeaderDelay = 0.3f;
constexpr float PrizeDelay = 0.9f;
// Once the prize has been drawn, so that it is seen before it is taken.
constexpr float ButtonDelay = PrizeDelay + PopTime;

// Shrinks the node at once and not at its time, so that it stays unseen until its turn.
void PopInAt(const engine::Sequence& sequence, float time, engine::Node& node) {
    node.Scale = engine::Vec2(0);
    sequence.Insert(time, PopIn(node));
}

}  // namespace

// Only grows the node, so the caller must set its scale to 0 first.
engine::Tween PopIn(engine::Node& node) {
    return engine::tween::Scale(node, 1, PopTime).SetEase(engine::Ease::OutCirc);
}

ENGINE_REGISTER(WinCardPopup, _popupBack, _popupHeader, _popup, _getButton, _goldText, _goldPopup);
ENGINE_REGISTER(WheelCellView, _commonPic, _legendaryPic, _epicPic, _deathPic, _icon);

void WinCardPopup::Show() {
    GetNode().SetActive(true);
    // Stops a reveal still running from an earlier call, which would otherwise drive the same
    // nodes as the new one.
    _reveal.Kill();
    _reveal = engine::Sequence(*this);
    _popupBack->Color.A = 0;
    _reveal.Insert(0, engine::tween::Fade(*_popupBack, BackAlpha, PopTime));
    PopInAt(_reveal, HeaderDelay, *_popupHeader);
    if (_popup) {
        PopInAt(_reveal, PrizeDelay, _popup->GetNode());
        AnswerFrom(_reveal, ButtonDelay, _popup->GetNode().RequireComponent<engine::CanvasGroup>());
    }
    if (_goldPopup) {
        PopInAt(_reveal, PrizeDelay, *_goldPopup);
    }
    PopInAt(_reveal, ButtonDelay, _getButton->GetNode());
    AnswerFrom(_reveal, ButtonDelay, _getButton->GetNode().RequireComponent<engine::CanvasGroup>());
    _soundManager->Play(AudioClipType::win);
}

void WinCardPopup::ShowPopup(int goldAmount) {
    _goldText->Value = "+" + std::to_string(goldAmount);
    Show();
}

// Needs the card form, in which _popup is set.
void WinCardPopup::ShowPopup(const CardModel& cardModel, CardClick onCardClick) {
    Show();
    _popup->ShowCard(cardModel, std::move(onCardClick), CardViewType::Give);
}

void WinCardPopup::HidePopup() {
    GetNode().SetActive(false);
}

void WheelCellView::InitCell(CardRarity rarity, engine::AssetPtr<engine::Sprite> icon) {
    // Read before the move below, which gives the icon away.
    const bool empty = !icon;
    // A cell may be filled again, so the picture of the last filling is cleared first.
    for (const auto& picture : {_commonPic, _epicPic, _legendaryPic, _deathPic}) {
        if (picture) {
            picture->SetActive(false);
        }
    }
    _icon->Sprite = std::move(icon);
    _icon->GetNode().SetActive(!empty);
    if (empty) {
        _commonPic->SetActive(true);
        if (_deathPic) {
            _deathPic->SetActive(true);
        }
        return;
    }
    switch (rarity) {
        case CardRarity::Common:
            return _commonPic->SetActive(true);
        case CardRarity::Epic:
            return _epicPic->SetActive(true);
        case CardRarity::Legendary:
            return _legendaryPic->SetActive(true);
        // Another rarity shows its icon with none of the four pictures.
        default:
            return;
    }
}

}  // namespace moraine
