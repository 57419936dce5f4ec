#pragma once

#include <functional>

#include "engine/animation/tween.hpp"
#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "game/board/cards/card_model.hpp"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace moraine {

class CardView;
class SoundManager;

// Every part of a mini-game's window comes in the same way: it grows from nothing to its size.
constexpr float PopTime = 0.3f;
engine::Tween PopIn(engine::Node& node);

// The prize of a mini-game: gold on a panel, or a card to take. Its backdrop keeps taps from the game behind,
// and the card and the button answer once the prize has come in.
class WinCardPopup : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    using CardClick = std::function<void(CardView&)>;

    void Construct(SoundManager& soundManager) { _soundManager = &soundManager; }

    void Show();
    void ShowPopup(int goldAmount);
    void ShowPopup(const CardModel& cardModel, CardClick onCardClick);
    void HidePopup();

    engine::Button& GetButton() const { return *_getButton; }

private:
    engine::Ref<engine::Image> _popupBack;
    engine::Ref<engine::Node> _popupHeader;
    engine::Ref<CardView> _popup;  // in the card form only
    engine::Ref<engine::Button> _getButton;
    engine::Ref<engine::Text> _goldText;
    engine::Ref<engine::Node> _goldPopup;  // in the gold form only

    SoundManager* _soundManager = nullptr;
    engine::Sequence _reveal;
};

// One card seat of the wheel or of the merchant's reels; without an icon it is an empty seat.
class WheelCellView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void InitCell(CardRarity rarity, engine::AssetPtr<engine::Sprite> icon);

private:
    engine::Ref<engine::Node> _commonPic, _legendaryPic, _epicPic;
    engine::Ref<engine::Node> _deathPic;  // may be absent
    engine::Ref<engine::Image> _icon;
};

}  // namespace moraine
