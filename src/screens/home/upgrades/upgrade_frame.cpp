/*
 * Plays the count-up shown after a purchase: the stat's value climbs by the bought step while the
 * step runs down to zero, then the frame fades out. Show stores the numbers that Play reads.
 * Completed is raised while the count is still running, so Show can be called on a frame whose
 * last sequence is unfinished.
 */
#include "screens/home/upgrades/upgrade_frame.hpp"

#include <cmath>

#include "engine/data/number_text.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "presentation/widgets/ready_to_use_animations.hpp"

namespace moraine {

namespace tween = engine::tween;

namespace {

constexpr float FadeTime = 0.1f;
constexpr float CountTime = 0.8f;

// Under the default rounding mode std::nearbyint takes halves to the even number, so 2.5 shows as
// 2 and 3.5 as 4.
std::string Rounded(float value) {
    return std::to_string(Checked::Truncate<long long>(std::nearbyint(value)));
}

}  // namespace

ENGINE_REGISTER(UpgradeFrame, _statImageDictionary, _canvasGroup, _statValue, _statNewValue);

void UpgradeFrame::Show(StatName stat, float value, float newValue) {
    ShowImage(stat);
    _statValue->Value = engine::FloatText(value);
    _statNewValue->Value = engine::FloatText(newValue);
    _value = value;
    _newValue = newValue;
    Play();
}

void UpgradeFrame::ShowImage(StatName stat) {
    // Every image is switched off first, so a stat missing from the dictionary leaves none
    // showing.
    for (const auto& [each, image] : _statImageDictionary) {
        image->GetNode().SetActive(false);
    }
    if (engine::Ref<engine::Image> image; _statImageDictionary.TryGetValue(stat, image)) {
        image->GetNode().SetActive(true);
    }
}

void UpgradeFrame::Play() {
    // A reused frame may still be counting or bouncing; the old tweens would go on writing to the
    // same texts, and a bounce cut short would leave its scale behind.
    _statSeq.Kill();
    // The texts stay as `Show` set them until the count begins.
    _canvasGroup->Alpha = 0;
    _statValue->GetNode().Scale = engine::Vec2(1);
    engine::Text& value = *_statValue;
    engine::Text& added = *_statNewValue;
    const float from = _value;
    const float step = _newValue;
    // With value 120 and step 5 the texts run from 120 to 125 and from 5 to 0. The bounce's 0.9 is
    // FadeTime plus CountTime written out, so a change to either constant has to move it too.
    _statSeq = engine::Sequence(*this)
                   .Insert(0, tween::Fade(*_canvasGroup, 1, FadeTime))
                   .Insert(FadeTime, tween::Value(*this, from, from + step, CountTime,
                                                  [&value](float shown) { value.Value = Rounded(shown); }))
                   .Insert(FadeTime, tween::Value(*this, step, 0, CountTime,
                                                  [&added](float shown) { added.Value = Rounded(shown); }))
                   .Insert(0.9f, ReadyToUseAnimations::DoBounceInSequence(value.GetNode(), engine::Vec2(1.2f),
                                                                          engine::Vec2(1), 0.16f, 0.1f))
                   .Insert(1.2f, tween::Fade(*_canvasGroup, 0, FadeTime))
                   .InsertCallback(0.3f, [this] { Completed.Raise(*this); });
    _statSeq.OnComplete([this] { Clear(); });
}

void UpgradeFrame::Clear() {
    _canvasGroup->Alpha = 0;
    _statValue->Value = "0";
    _statValue->GetNode().Scale = engine::Vec2(1);
}

}  // namespace moraine
