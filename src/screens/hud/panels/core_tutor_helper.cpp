/*
 * Fades two tutorial hints in or out by the name of the command. An unknown command changes
 * nothing, and the task returned does not cover the fades.
 */
#include "screens/hud/panels/core_tutor_helper.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/tweens.hpp"

namespace moraine {
namespace {

constexpr float FadeTime = 0.3f;

}  // namespace

ENGINE_REGISTER(CoreTutorHelper, _topTutorObject, _bottomTutorObject);

engine::Task<> CoreTutorHelper::CustomTutorialAction(std::string param) {
    using engine::tween::Fade;
    if (param == "ShowTop") {
        Fade(*_topTutorObject, 1, FadeTime);
    } else if (param == "ShowBottom") {
        // Both fades start together, so the lower hint replaces the upper one.
        Fade(*_bottomTutorObject, 1, FadeTime);
        Fade(*_topTutorObject, 0, FadeTime);
    } else if (param == "HideBottom") {
        Fade(*_bottomTutorObject, 0, FadeTime);
    }
    return {};
}

}  // namespace moraine
