/*
 * Runs one roll of a prize wheel, from the choice of cards to the taking of one. Show fills the
 * cells, the roll button draws the winner before the light moves, and RollingRoutine then only
 * plays the way to it. The popup's card and the get button both end in OnGetClick, which takes the
 * card and closes the window. The steps rely on one order: element i of _cards is the card in cell
 * i, and _targetCell indexes both.
 */
#include "screens/minigames/wheel_of_fortune.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "screens/minigames/win_card_popup.hpp"

namespace moraine {
namespace {

constexpr float SelectorAt = 0.3f;
constexpr float RollButtonAt = 0.5f;

}  // namespace

ENGINE_REGISTER(WheelOfFortune, _cells, _selector, _buttonRoll, _getPopup, _getButton, _header, _desc,
                _popup);

void WheelOfFortune::Construct(MoraineConfigsController& configsController, IViewManager& viewManager,
                               ISceneManager& sceneManager, IResourceManager& resourceManager) {
    _configsController = &configsController;
    _viewManager = &viewManager;
    _sceneManager = &sceneManager;
    _resourceManager = &resourceManager;
}

engine::Task<> WheelOfFortune::Show() {
    _wheelConfig = _configsController->GetModel()->WheelOfFortuneConfig;
    _coreController = _sceneManager->GetSceneController<MoraineCoreSceneController>();
    // The parts start at nothing, since the tweens of MakeShowAnimation only scale up to 1 and
    // would show no growth otherwise.
    for (engine::Node* node : {&_buttonRoll->GetNode(), _selector.Get(), _desc.Get(), _header.Get()}) {
        node->Scale = engine::Vec2(0);
    }
    _buttonRoll->OnClick.Subscribe(*this, &WheelOfFortune::OnRollClick);
    _getButton->OnClick.Subscribe(*this, &WheelOfFortune::OnGetClick);
    InitCells();
    if (_cards.Elements.empty()) {
        engine::Log::Warning("The wheel of fortune has no card to offer");
        // The hide is queued and not called directly, because this window is still being shown.
        engine::After(*this, 0, [this] { _viewManager->Hide(Window::WheelOfFortune); });
    }
    co_await BaseUIController::Show();
}

void WheelOfFortune::InitCells() {
    _cards = _coreController->CardsController().SelectCardsForWheel();
    // A card that no cell shows could be drawn while the light stops on another one.
    if (_cards.Elements.size() > _cells.size()) {
        _cards.Elements.resize(_cells.size());
    }
    for (int i = 0; i < CellCount(); ++i) {
        if (i < static_cast<int>(_cards.Elements.size())) {
            const CardModel& card = _cards.Elements[i].Data;
            _cells[i]->InitCell(card.Rarity,
                                _resourceManager->GetSpriteByName(card.IconKey, ResourceGroup::core_icons));
        } else {
            // Without an icon InitCell draws an empty seat and does not look at the rarity.
            _cells[i]->InitCell(CardRarity::Common, {});
        }
    }
    if (!_cells.empty()) {
        _selector->SetWorldPosition(_cells.front()->GetNode().WorldPosition());
    }
}

void WheelOfFortune::MakeShowAnimation(engine::Sequence sequence) {
    // With a PopTime of 0.3 the selector grows from 0.3 to 0.6 and the button from 0.5 to 0.8, so
    // the two overlap.
    sequence.Insert(0, PopIn(*_header))
        .Insert(0, PopIn(*_desc))
        .Insert(SelectorAt, engine::tween::Scale(*_selector, 1, PopTime))
        .Insert(RollButtonAt, PopIn(_buttonRoll->GetNode()));
    BaseUIController::MakeShowAnimation(sequence);
}

void WheelOfFortune::OnRollClick() {
    if (!_buttonRoll->Interactable || _cards.Elements.empty()) {
        return;
    }
    const auto* drawn = _cards.GetRandomElement();
    // Turns the pointer into an index, which needs GetRandomElement to point into _cards.Elements
    // itself; the third card gives 2.
    _targetCell = static_cast<int>(drawn - _cards.Elements.data());
    RollingRoutine(_targetCell);
}

// Needs at least one cell for the modulo. OnRollClick sees to that, as InitCells leaves no cards
// when there are no cells.
engine::Task<> WheelOfFortune::RollingRoutine(int targetCell) {
    auto [steps, slowSteps] = _wheelConfig.SpinTo(CellCount(), targetCell);
    _buttonRoll->Interactable = false;
    float delay = _wheelConfig.TimeBetweenChange;
    int current = 0;
    while (steps > 0) {
        ++current;
        --steps;
        _selectedCell = current % CellCount();
        _selector->SetWorldPosition(_cells[_selectedCell]->GetNode().WorldPosition());
        // The count has already gone down, so the last slowSteps moves get longer: with 10 steps
        // and 3 slow ones, those that leave 2, 1 and 0.
        if (steps < slowSteps) {
            delay += _wheelConfig.SlowSpeed;
        }
        co_await engine::Delay(delay);
    }
    _popup->ShowPopup(_cards.Elements.at(targetCell).Data, [this](CardView&) { OnGetClick(); });
}

void WheelOfFortune::OnGetClick() {
    // The test for a draw comes first, so a click before the roll does not use up _isTaken; later,
    // a second click takes no second card.
    if (_targetCell < 0 || std::exchange(_isTaken, true)) {
        return;
    }
    engine::Guarded(
        [this] { _coreController->CardsController().TakeCard(_cards.Elements.at(_targetCell).Data); });
    _getPopup->SetActive(false);
    _viewManager->Hide(Window::WheelOfFortune);
}

}  // namespace moraine
