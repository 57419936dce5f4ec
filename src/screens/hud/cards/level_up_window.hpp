#pragma once

#include <vector>

#include "game/board/cards/card_model.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace moraine {

class CardView;
class ISceneManager;
class IViewManager;
class MoraineCoreSceneController;

// Offers as many of its cards as it has slots. A tap takes one and closes the view.
class CardChoiceView : public BaseUIControllerOf<std::vector<CardModel>> {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(ISceneManager& sceneManager, IViewManager& viewManager);

protected:
    void HandleArguments(const std::vector<CardModel>& data) override;
    // Makes the slots and their cards appear one after another.
    void FillSlots();

    IViewManager* _viewManager = nullptr;
    engine::Ref<MoraineCoreSceneController> _sceneController;

private:
    virtual void Close() = 0;
    void OnCardViewClick(CardView& cardView);

    std::vector<engine::Ref<CardView>> _cardViews;
    bool _isTaken = false;
};

// The choice after a level-up or a beaten mini-boss.
class LevelUpWindow : public CardChoiceView {
    ENGINE_COMPONENT(CardChoiceView);

private:
    void Close() override;
};

// The same choice as a panel, which lets the hero cheer first.
class CoreLevelUpPanel : public CardChoiceView {
    ENGINE_COMPONENT(CardChoiceView);

public:
    using CardChoiceView::Show;
    engine::Task<> Show() override;

private:
    void Close() override;

    engine::Ref<engine::Node> _rootObject;
};

}  // namespace moraine
