/*
 * Shows a "save failed" text at two moments: when the user controller reports a failed save, and
 * after each scene change while progress is still unsaved. Both paths end in Show, which asks the
 * view manager for the text popup and fills it.
 */
#include "game/progression/unsaved_notice.hpp"

#include "foundation/user/user_controller.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/view_manager.hpp"
#include "screens/hud/panels/text_popup.hpp"

namespace moraine {
namespace {

constexpr float Height = 560;  // above the middle, clear of the buttons at the foot of either scene

}  // namespace

UnsavedNotice::UnsavedNotice(ViewManager& viewManager, ISceneManager& sceneManager,
                             UserController& userController, LocaleController& localeController)
    : _viewManager(viewManager), _userController(userController), _localeController(localeController) {
    _userController.SaveFailed.Subscribe(_subscriptions, [this] { Show(); });
    sceneManager.SceneShown.Subscribe(_subscriptions, [this](Scene) {
        // Asked anew for each scene, so the notice stops by itself once a save has succeeded.
        if (_userController.Unsaved()) {
            Show();
        }
    });
}

void UnsavedNotice::Show() {
    // The cast also covers a null view; without a TextPopup the notice is skipped quietly.
    if (auto* popup = dynamic_cast<TextPopup*>(_viewManager.Show(UiPanel::TextPopup))) {
        popup->SetText(_localeController.GetTranslation("save_failed"), Height, ShownSeconds);
    }
}

}  // namespace moraine
