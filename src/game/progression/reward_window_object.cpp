/*
 * Fills one reward's text and picture, and adds its entrance animation to the caller's sequence.
 */
#include "game/progression/reward_window_object.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"
#include "game/progression/reward_controller.hpp"

namespace moraine {

ENGINE_REGISTER(RewardWindowObject, _canvasGroup, _value, _image, _description, _useX);

void RewardWindowObject::Init(const IReward& reward, RewardController& rewardController) {
    // With _useX a value of 5 reads "x5", without it "5". Unlike the image and the description,
    // _value is used unchecked and must be assigned.
    _value->Value = fmt::format("{}{}", _useX ? "x" : "", reward.Value());
    if (_image) {
        _image->Sprite = rewardController.GetSpriteForReward(reward);
        _image->SetEnabled(_image->Sprite != nullptr);
    }
    if (_description) {
        _description->Value = reward.GetVisualNameKey();
    }
}

void RewardWindowObject::MakeShowAnimation(const engine::Sequence& sequence, float offset) {
    constexpr float Duration = 0.15f;
    // Set at once, not by the sequence, so the widget stays invisible until its offset; with an
    // offset of 0.3 both tweens run from 0.3 to 0.45.
    _canvasGroup->Alpha = 0;
    GetNode().Scale = engine::Vec2(0.7f);
    sequence.Insert(offset, engine::tween::Fade(*_canvasGroup, 1, Duration))
        .Insert(offset, engine::tween::Scale(GetNode(), 1, Duration).SetEase(engine::Ease::OutBack));
}

}  // namespace moraine
