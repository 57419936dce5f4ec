/*
 * Declares the tab bar, which is both a view and a target for the tutorial. Two dictionaries keyed
 * by tab link each tab to its button and its window, and the active and inactive looks are shared
 * by all the buttons. The rest of the state records the last layout, from which the next change is
 * worked out.
 */
#pragma once

#include <string>

#include "engine/assets/asset.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "foundation/models/meta_tabs.hpp"
#include "foundation/utils/serializable_dictionary.hpp"
#include "presentation/views/base_ui_controller.hpp"
#include "presentation/views/view_ids.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace engine {
class Node;
class SignalBus;
struct Sprite;
}  // namespace engine

namespace moraine {

class BottomPanelButton;
class IVibrationController;
class MoraineConfigsController;
class MoraineUserController;
class StatisticActionsController;
class ViewManager;

using MetaTabsButtonsDictionary = SerializableDictionary<MetaTabs, engine::Ref<BottomPanelButton>>;
using MetaTabsWindowsDictionary = SerializableDictionary<MetaTabs, Window>;

// The home screen's tab bar. Its template is laid out with the leftmost tab active; a tab that has no button
// there is skipped.
class MetaBottomPanelController : public BaseUIController, public ITutorialWindowTarget {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(MoraineConfigsController& configsController, MoraineUserController& userController,
                   ViewManager& viewManager, IVibrationController& vibrationController,
                   engine::SignalBus& signalBus, StatisticActionsController& actionsController);

    using BaseUIController::Show;
    engine::Task<> Show() override;
    // Pass true for isStart when the change doesn't come from a tap: the tap event and the
    // vibration are then left out, but the signals and the show event are still sent.
    void ChangeTab(MetaTabs tab, bool isStart);

    void OpenIcon(MetaTabs tab);
    // Gives the button the locked look without closing the tab, so ChangeTab still accepts it if
    // it was open.
    void CloseIcon(MetaTabs tab);
    void OpenIconAnimation(MetaTabs tab);
    void ShowNotif(MetaTabs tab, bool value);
    void CheckNotif() {}
    engine::Node* GetIconTransform(MetaTabs tab) const;

    // A tab's button by the tab's name, and otherwise the whole bar.
    engine::Node* GetTutorialElement(std::string_view elementName) override;

private:
    // The single lookup for buttons; it returns null for a tab that has none.
    BottomPanelButton* ButtonOf(MetaTabs tab) const;
    void ArrangeButtons(MetaTabs activeTab);
    void Restyle(BottomPanelButton& button, bool isActive) const;
    // Takes both tabs explicitly because _prevActiveTab has already moved on when it runs.
    void SwitchWindow(MetaTabs from, MetaTabs to);

    MetaTabsButtonsDictionary _buttons;
    MetaTabsWindowsDictionary _windows;
    engine::AssetPtr<engine::Sprite> _activeSprite;
    engine::AssetPtr<engine::Sprite> _nonActiveSprite;
    engine::Vec2 _activeSize{0};
    engine::Vec2 _nonActiveSize{0};
    engine::Color _activeColor;
    engine::Color _nonActiveColor;

    // The difference in width between an active and an inactive button; zero until Show works it
    // out.
    float _moveStep = 0;
    // The starting value has to be the tab that the template shows as active, since the first
    // change shifts the buttons from that layout.
    MetaTabs _prevActiveTab = MetaTabs::Shop;

    // Borrowed services, set by Construct and needed from the first Show on.
    MoraineConfigsController* _configsController = nullptr;
    MoraineUserController* _userController = nullptr;
    ViewManager* _viewManager = nullptr;
    IVibrationController* _vibrationController = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    StatisticActionsController* _actionsController = nullptr;
};

}  // namespace moraine
