/*
 * Turns each click of the button on its node into a `TutorialSignal` carrying the `EventName` of
 * that moment; `Construct` must have supplied the bus before then.
 */
#include "tutorial/targets/tutorial_button_click_complete_condition.hpp"

#include "engine/core/signal_bus.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "tutorial/tutorial_signals.hpp"

namespace moraine {

ENGINE_REGISTER(TutorialButtonClickCompleteCondition, EventName);

void TutorialButtonClickCompleteCondition::OnCreate() {
    GetNode().RequireComponent<engine::Button>().OnClick.Subscribe(
        *this, [this] { _signalBus->Fire(TutorialSignal{EventName}); });
}

}  // namespace moraine
