/*
 * Draws a three-digit result when the window opens and gives one digit to each reel, so the spin
 * plays out a result that is already fixed. The roll button starts the reels together; each one
 * that stops reports its symbol to OnRollEnd, which adds that symbol's gold to a running total and
 * lets the text count up to it. The last reel triples the total if a triple was drawn, and opens
 * the popup. The gold reaches the level data in OnGetClick. Construct has to run before Show,
 * which reads the config controller.
 */
#include "screens/minigames/luck_treasure.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/cells/cell_property_processor_utils.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "screens/minigames/win_card_popup.hpp"

namespace moraine {
namespace {

constexpr float ReelsAt = 0.7f;
constexpr float FirstReelDelay = 2;
constexpr float ReelDelayStep = 3;
constexpr float GoldPerSecond = 200;
constexpr int Triple = 3;
constexpr float BadgeStartScale = 1.5f;
constexpr float BadgeTime = 0.5f;

}  // namespace

ENGINE_REGISTER(LuckTreasure, _rewardObj, _textGL, _textGold, _header, _desc, _slotsParent, _getPopupParent,
                _slotViews, _get, _getSecond, _roll, _x3Pic);

void LuckTreasure::Construct(MoraineConfigsController& configsController, IViewManager& viewManager,
                             MoraineUserController& userController, LocaleController& localeController,
                             SoundManager& soundManager) {
    _configsController = &configsController;
    _viewManager = &viewManager;
    _userController = &userController;
    _localeController = &localeController;
    _soundManager = &soundManager;
}

engine::Task<> LuckTreasure::Show() {
    const LuckTreasureConfig& config = _configsController->GetModel()->LuckTreasureConfig;
    // The kind of result is drawn first and the combination second, evenly within its list, so
    // X3Probability alone sets how often a triple comes up. With 0.25, each of the three triples
    // has one chance in twelve.
    _needX3 = engine::Random::Shared().Value() < config.X3Probability;
    const std::vector<int>& combos = _needX3 ? _x3Combo : _regularCombo;
    _combination = combos.at(engine::Random::Shared().Below(static_cast<int>(combos.size())));
    engine::Log::Info("combo: " + std::to_string(_combination));

    const std::string digits = std::to_string(_combination);
    // Each digit is one reel's symbol: 113 gives symbols 1, 1 and 3 with delays of 2, 5 and 8. The
    // loop ends at whichever is shorter, the reels or the digits.
    for (std::size_t i = 0; i < _slotViews.size() && i < digits.size(); ++i) {
        _slotViews[i]->InitView(digits[i] - '0', FirstReelDelay + ReelDelayStep * static_cast<float>(i),
                                _rewardObj);
    }
    _roll->OnClick.Subscribe(*this, &LuckTreasure::OnRollClick);
    _get->OnClick.Subscribe(*this, &LuckTreasure::OnGetClick);
    _getSecond->OnClick.Subscribe(*this, &LuckTreasure::OnGetClick);
    // Set to zero before the base class shows the window, so that the nodes MakeShowAnimation pops
    // in are not seen at full size beforehand.
    _desc->Scale = _header->Scale = _slotsParent->Scale = engine::Vec2(0);
    co_await BaseUIController::Show();
}

void LuckTreasure::MakeShowAnimation(engine::Sequence sequence) {
    sequence.Insert(0, PopIn(*_header)).Insert(0, PopIn(*_desc)).Insert(ReelsAt, PopIn(*_slotsParent));
    BaseUIControllerOf::MakeShowAnimation(sequence);
}

void LuckTreasure::OnRollClick() {
    // Interactable also records that the roll has been made: it is cleared below and nothing in
    // this class sets it again, so the reels are subscribed and started once.
    if (!_roll->Interactable) {
        return;
    }
    _textGL->GetNode().SetActive(false);
    _textGold->GetNode().SetActive(true);
    WriteGold(0);
    _roll->Interactable = false;
    for (const auto& slot : _slotViews) {
        // Subscribed before Roll, so that the end of a reel cannot be missed.
        slot->RollEnd.Subscribe(*this, &LuckTreasure::OnRollEnd);
        slot->Roll();
    }
}

void LuckTreasure::OnRollEnd(int symbol) {
    ++_slotsCount;
    const LuckTreasureConfig& config = _configsController->GetModel()->LuckTreasureConfig;
    const float gold = Argument.BaseFieldGold;
    // Each reel's gold is truncated on its own before it is added: with 15 gold and a SmallAmount
    // of 0.5 a reel adds 7, so three of them add 21 and not 22. An unknown symbol adds nothing,
    // but its reel still counts as stopped.
    switch (symbol) {
        case 1:
            _targetRewardAmount =
                Checked::Add(_targetRewardAmount, Checked::Truncate(gold * config.SmallAmount));
            break;
        case 2:
            _targetRewardAmount =
                Checked::Add(_targetRewardAmount, Checked::Truncate(gold * config.MediumAmount));
            break;
        case 3:
            _targetRewardAmount =
                Checked::Add(_targetRewardAmount, Checked::Truncate(gold * config.BigAmount));
            break;
        default:
            break;
    }
    // The old count has to stop before a new one starts, or both would write _tempRewardAmount and
    // the text. _tempRewardAmount keeps the value reached so far, and the new count goes on from
    // there.
    _rewardTween.Kill();
    _soundManager->Play(AudioClipType::impact);

    const bool isLast = _slotsCount == static_cast<int>(_slotViews.size());
    // The tripling waits until the last reel's gold is in, so that it covers the whole sum: 7 + 7
    // + 7 becomes 63. It relies on the flag drawn in Show; the symbols are not compared.
    if (isLast && _needX3) {
        _targetRewardAmount = Checked::Multiply(_targetRewardAmount, Triple);
        _x3Pic->GetNode().Scale = engine::Vec2(BadgeStartScale);
        _x3Pic->GetNode().SetActive(true);
        engine::tween::Scale(_x3Pic->GetNode(), 1, BadgeTime).SetEase(engine::Ease::OutCirc);
    }
    // The count runs at a fixed speed, so its length follows from what is left: from 60 shown to a
    // target of 260 takes one second.
    const float seconds =
        static_cast<float>(Checked::Subtract(_targetRewardAmount, _tempRewardAmount)) / GoldPerSecond;
    _rewardTween =
        engine::tween::Value(*this, static_cast<float>(_tempRewardAmount),
                             static_cast<float>(_targetRewardAmount), seconds, [this](float value) {
                                 _tempRewardAmount = Checked::Truncate(value);
                                 WriteGold(_tempRewardAmount);
                             });
    if (isLast) {
        // The popup gets the target and not the shown amount, because the count towards it has
        // only just started.
        _getPopupParent->ShowPopup(_targetRewardAmount);
    }
}

void LuckTreasure::WriteGold(int amount) {
    _textGold->Value = _localeController->GetTranslation("Gold_text") + " + " + std::to_string(amount);
}

void LuckTreasure::OnGetClick() {
    // The exchange sets the flag and returns its old value, so the gold is paid once although two
    // buttons lead here.
    if (std::exchange(_isCollected, true)) {
        return;
    }
    _viewManager->Hide(Window::LuckTreasure);
    // Without level data no gold is paid, but the window has been closed all the same.
    if (const auto levelData = _userController->GetState()->MoraineLevelData()) {
        CellPropertyProcessorUtils::EarnGold(*levelData, _targetRewardAmount);
    }
}

}  // namespace moraine
