/*
 * Fades the loading windows in and out and gives each new window the next content of its list. The
 * first frame makes the parts transparent and picks the content, and the show sequence then brings
 * the parts in one after another. Derived windows call the base class first and add their own part
 * to the same sequence.
 */
#include "presentation/loading/loader_windows.hpp"

#include "engine/core/runtime.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "presentation/widgets/ready_to_use_animations.hpp"

namespace moraine {

using ReadyToUseAnimations::Fade;

namespace {

constexpr float FadeTime = 0.15f;
constexpr float ContentDelay = 0.1f;
constexpr float TextDelay = 0.25f;

// Where the windows of one class have got to in their list during this run.
template <class LoaderWindow>
struct Rotation {
    // The old value is used before the increment, so with 3 entries the windows get 0, 1, 2, then
    // 0 again. The count must not be 0, as a remainder by zero is undefined; the callers return
    // early on an empty list. The type parameter gives each window class its own counter.
    static std::size_t Next(std::size_t count) { return engine::PerGame<Rotation>().Turns++ % count; }
    std::size_t Turns = 0;
};

}  // namespace

ENGINE_REGISTER(CrossSceneLoaderWindowBase, _loadingText);
ENGINE_REGISTER(KarstLoaderWindow, _hintsContainer, _hints);
ENGINE_REGISTER(CrossSceneLoaderWindow, _background, _backgroundGlow, _icon, _params);

void CrossSceneLoaderWindowBase::OnFirstFrame() {
    _canvasGroup->Alpha = 0;
    _loadingText->Color.A = 0;
}

engine::Task<> CrossSceneLoaderWindowBase::Show() {
    // Hide leaves the node switched off, so it has to be switched on again here.
    GetNode().SetActive(true);
    return BaseUIController::Show();
}

engine::Task<> CrossSceneLoaderWindowBase::Hide() {
    // A window that never began to show is switched off without a fade.
    if (ShowStarted()) {
        co_await BaseUIController::Hide();
    }
    GetNode().SetActive(false);
}

void CrossSceneLoaderWindowBase::MakeShowAnimation(engine::Sequence sequence) {
    BaseUIController::MakeShowAnimation(sequence);
    // Insert takes a start time, so the fades may overlap: the window runs from 0 to 0.15 seconds,
    // the content of derived windows from 0.1 to 0.25 and the text from 0.25 to 0.4.
    sequence.Insert(0, Fade(*_canvasGroup, 1, FadeTime)).Insert(TextDelay, Fade(*_loadingText, 1, FadeTime));
}

void CrossSceneLoaderWindowBase::MakeHideAnimation(engine::Sequence sequence) {
    BaseUIController::MakeHideAnimation(sequence);
    sequence.Insert(0, Fade(*_canvasGroup, 0, FadeTime));
}

void KarstLoaderWindow::OnFirstFrame() {
    CrossSceneLoaderWindowBase::OnFirstFrame();
    _hintsContainer->Alpha = 0;
    if (_hints.empty()) {
        return;
    }
    const auto& next = _hints.at(Rotation<KarstLoaderWindow>::Next(_hints.size()));
    for (const auto& hint : _hints) {
        // Sets the others too, so it doesn't matter which hints were on before.
        hint->SetActive(hint == next);
    }
}

void KarstLoaderWindow::MakeShowAnimation(engine::Sequence sequence) {
    CrossSceneLoaderWindowBase::MakeShowAnimation(sequence);
    sequence.Insert(ContentDelay, Fade(*_hintsContainer, 1, FadeTime));
}

void CrossSceneLoaderWindow::OnFirstFrame() {
    CrossSceneLoaderWindowBase::OnFirstFrame();
    _icon->Color.A = 0;
    // Without styles the icon and colours stay as they were set up, and the icon still fades in.
    if (_params.empty()) {
        return;
    }
    const CrossSceneLoaderParams& style = _params.at(Rotation<CrossSceneLoaderWindow>::Next(_params.size()));
    _backgroundGlow->Color = style.ColorFrom;
    _background->Color = style.ColorTo;
    _icon->Sprite = style.Icon;
    // Comes after the new sprite is set, because the size is taken from it.
    _icon->SetNativeSize();
}

void CrossSceneLoaderWindow::MakeShowAnimation(engine::Sequence sequence) {
    CrossSceneLoaderWindowBase::MakeShowAnimation(sequence);
    sequence.Insert(ContentDelay, Fade(*_icon, 1, FadeTime));
}

}  // namespace moraine
