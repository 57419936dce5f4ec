/*
 * Starts an endless rotation on creation and kills it on destruction.
 */
#include "presentation/widgets/spinner.hpp"

#include "engine/animation/tween.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/image.hpp"

namespace moraine {

ENGINE_REGISTER(Spinner, _spinnerImage, _duration, _oppositeDirection);

void Spinner::OnCreate() {
    // Without a positive duration the image stands still.
    if (_duration > 0) {
        engine::tween::Rotate(_spinnerImage->GetNode(), _oppositeDirection ? -360 : 360, _duration)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
    }
}

void Spinner::OnDestroy() {
    // The image may be destroyed before this component.
    if (_spinnerImage) {
        engine::tween::Kill(_spinnerImage->GetNode());
    }
}

}  // namespace moraine
