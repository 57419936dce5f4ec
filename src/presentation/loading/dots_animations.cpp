/*
 * Rewrites a text every 0.2 seconds as its first-frame value plus a growing row of dots.
 */
#include "presentation/loading/dots_animations.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"

namespace moraine {

namespace {

constexpr int DotsCount = 3;
constexpr double DotUpdateTime = 0.2;

}  // namespace

ENGINE_REGISTER(DotsAnimations);

void DotsAnimations::OnFirstFrame() {
    _text = GetNode().RequireComponent<engine::Text>();
    _baseText = _text->Value;
}

void DotsAnimations::Update() {
    if (_text && engine::Time::Now() >= _currentUpdateTime) {
        _text->Value = _baseText + std::string(_currentDotsCount, '.');
        _currentUpdateTime = engine::Time::Now() + DotUpdateTime;
        // The remainder is by 4, one more than the most dots: 0, 1, 2, 3, then (3 + 1) % 4 = 0.
        _currentDotsCount = (_currentDotsCount + 1) % (DotsCount + 1);
    }
}

}  // namespace moraine
