#pragma once

#include <vector>

#include "foundation/config/mini_game_configs.hpp"
#include "foundation/utils/weighted_list.hpp"
#include "game/board/cards/card_model.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace moraine {

class IResourceManager;
class ISceneManager;
class IViewManager;
class MoraineConfigsController;
class MoraineCoreSceneController;
class WheelCellView;
class WinCardPopup;

// The wheel of fortune: one roll runs a light round the wheel's cards, slows it down and stops it on the
// card drawn by weight, which the hero takes.
class WheelOfFortune : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(MoraineConfigsController& configsController, IViewManager& viewManager,
                   ISceneManager& sceneManager, IResourceManager& resourceManager);

    using BaseUIController::Show;
    engine::Task<> Show() override;

    void InitCells();
    void OnRollClick();
    engine::Task<> RollingRoutine(int targetCell);
    void OnGetClick();

    const WeightedList<CardModel>& Cards() const { return _cards; }
    int TargetCell() const { return _targetCell; }
    // Where the light stands, counted in steps from cell 0.
    int SelectedCell() const { return _selectedCell; }
    int CellCount() const { return static_cast<int>(_cells.size()); }

protected:
    void MakeShowAnimation(engine::Sequence sequence) override;

private:
    std::vector<engine::Ref<WheelCellView>> _cells;
    engine::Ref<engine::Node> _selector;
    engine::Ref<engine::Button> _buttonRoll;
    engine::Ref<engine::Node> _getPopup;
    engine::Ref<engine::Button> _getButton;
    engine::Ref<engine::Node> _header, _desc;
    engine::Ref<WinCardPopup> _popup;

    MoraineConfigsController* _configsController = nullptr;
    IViewManager* _viewManager = nullptr;
    ISceneManager* _sceneManager = nullptr;
    IResourceManager* _resourceManager = nullptr;
    MoraineCoreSceneController* _coreController = nullptr;
    WheelOfFortuneConfig _wheelConfig;
    WeightedList<CardModel> _cards;
    int _targetCell = -1;  // none drawn yet
    int _selectedCell = 0;
    bool _isTaken = false;
};

}  // namespace moraine
