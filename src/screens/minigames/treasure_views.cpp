/*
 * Shows covered chests and the panels that count what they held. A tap on an enabled, unopened
 * chest uncovers it and raises OnClick; the listener passes the find on to the panel of that size,
 * which lights one lamp and raises OnComplete with the last one. Chests and lamps work alike: Init
 * chooses the picture, but it stays hidden until hidePanel is switched off.
 */
#include "screens/minigames/treasure_views.hpp"

#include "engine/animation/tween.hpp"
#include "engine/scene/register.hpp"

namespace moraine {
namespace {

constexpr float OpenPunch = 0.15f;
constexpr float OpenPunchTime = 0.3f;

}  // namespace

ENGINE_REGISTER(TreasureSlotView, hidePanel, _largeView, _mediumView, _smallView);
ENGINE_REGISTER(TreasureRewardIcon, _smallView, _mediumView, _largeView, hidePanel);
ENGINE_REGISTER(TreasureRewardPanelView, rewardIcons, _smallCaption, _mediumCaption, _largeCaption);

void ShowOfSize(TreasureRewardType rewardType, engine::Node& small, engine::Node& medium,
                engine::Node& large) {
    small.SetActive(rewardType == TreasureRewardType::Small);
    medium.SetActive(rewardType == TreasureRewardType::Normal);
    large.SetActive(rewardType == TreasureRewardType::Large);
}

void TreasureSlotView::OnCreate() {
    hidePanel->SetActive(true);
}

void TreasureSlotView::Init(TreasureRewardType rewardType) {
    _rewardType = rewardType;
    ShowOfSize(rewardType, *_smallView, *_mediumView, *_largeView);
    // A chest starts disabled, so taps are ignored until Init has given it a size.
    _isEnabled = true;
}

void TreasureSlotView::OnPointerClick(const engine::PointerEventData&) {
    if (_isOpened || !_isEnabled) {
        return;
    }
    hidePanel->SetActive(false);
    engine::tween::PunchScale(GetNode(), engine::Vec2(OpenPunch), OpenPunchTime, 6);
    // Listeners run before _isOpened is set, so IsOpened() is still false for them.
    OnClick.Raise(*this);
    _isOpened = true;
}

void TreasureRewardIcon::OnCreate() {
    hidePanel->SetActive(true);
}

void TreasureRewardIcon::Init(TreasureRewardType rewardType) {
    ShowOfSize(rewardType, *_smallView, *_mediumView, *_largeView);
}

void TreasureRewardIcon::SetActive(bool value) {
    // hidePanel lies over the picture, hence the inversion: true lights the lamp by removing the
    // cover.
    hidePanel->SetActive(!value);
}

void TreasureRewardPanelView::Init(TreasureRewardType rewardType) {
    _rewardType = rewardType;
    ShowOfSize(rewardType, *_smallCaption, *_mediumCaption, *_largeCaption);
    for (const auto& icon : rewardIcons) {
        icon->Init(rewardType);
    }
}

void TreasureRewardPanelView::SetNextRewardIconActive() {
    // iconIndex is both the number of lit lamps and the index of the next one. With three icons
    // the third call lights index 2, reaches 3 and raises OnComplete; later calls return here, so
    // it is raised once. A panel without icons does not complete.
    if (iconIndex >= static_cast<int>(rewardIcons.size())) {
        return;
    }
    TreasureRewardIcon& icon = *rewardIcons[iconIndex++];
    icon.SetActive(true);
    engine::tween::PunchScale(icon.GetNode(), engine::Vec2(0.3f), OpenPunchTime, 6);
    if (iconIndex == static_cast<int>(rewardIcons.size())) {
        OnComplete.Raise(_rewardType);
    }
}

}  // namespace moraine
