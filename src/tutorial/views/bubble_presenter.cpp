/*
 * Shows a speaker's line in a bubble and loads the portrait by name. ShowBubble sets the texts and
 * starts the entrance animation first, then awaits the portrait, so the line is already appearing
 * while the resource loads. The entrance and exit animations share _seqId, and each kills whatever
 * runs under it before starting, so they do not pull the same parts in two directions. The loaded
 * portrait is held in _characterResource and given back before the next load or in OnDisable.
 */
#include "tutorial/views/bubble_presenter.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/tweens.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

using engine::Ease;
namespace tween = engine::tween;

ENGINE_REGISTER(TutorialBubbleCharacter, FillAmount, FillOrigin, Clockwise);
ENGINE_REGISTER(BubblePresenter, _presonageName, _parent, _text, _personage, _border, _roundBorder,
                _characterParent, _bubbleParent, _bubble);

void BubblePresenter::Construct(IResourceManager& resourceManager, LocaleController& localeController) {
    _resourceManager = &resourceManager;
    _localeController = &localeController;
}

void BubblePresenter::PrepareLinks() {
    BaseUIController::PrepareLinks();
    // The GUID makes the id unique to this bubble; with the bare prefix, killing one bubble's
    // sequence would also stop another's.
    _seqId += "_" + engine::NewGuid();
}

engine::Task<> BubblePresenter::ShowBubble(engine::Vec2 position, std::string localeIdOrText,
                                           std::string personage, std::string prefabName, bool centerText,
                                           bool useAnchors, bool toLeft) {
    _bubbleShown = true;
    std::string text;
    // The argument may be a locale key or finished text: when no translation is found, it is shown
    // as it stands.
    if (!_localeController->TryGetTranslation(localeIdOrText, text)) {
        text = localeIdOrText;
    }
    _text->Value = text;
    _presonageName->Value = _localeController->GetTranslation(personage);
    _text->Alignment = centerText ? engine::Alignment::Center : engine::Alignment::Left;
    _text->Color.A = 0;
    GetNode().SetActive(true);
    ShowBubbleAnim();
    // This fade has no id, so killing _seqId does not stop it.
    tween::Fade(*_text, 1, 0.5f);
    if (useAnchors) {
        GetNode().Position = position;
    } else {
        GetNode().SetWorldPosition(position);
    }

    // The former portrait is hidden at once, so that it does not appear beside the new line during
    // the load; its node is destroyed only after the wait.
    if (_character) {
        _character->SetActive(false);
    }
    ReleasePortrait();
    _characterResource = _resourceManager->LoadCachedResource<engine::TemplateAsset>(prefabName);
    co_await _characterResource->Task();

    if (_character) {
        _character->Destroy();
    }
    // Half a border from origin 3 is the default for a portrait without a TutorialBubbleCharacter,
    // and it replaces what the previous portrait set.
    _border->FillOrigin = 3;
    _border->FillAmount = 0.5f;
    // If the load gives no result, the bubble simply stays without a portrait.
    if (const auto portrait = _characterResource->Result()) {
        const engine::Prefab prefab(portrait);
        engine::Node& copy = prefab.Instantiate(_personage.Get());
        if (const auto* shape = copy.GetComponent<TutorialBubbleCharacter>()) {
            _border->FillOrigin = shape->FillOrigin;
            _border->FillAmount = shape->FillAmount;
            _border->FillClockwise = shape->Clockwise;
        }
        _character = copy;
    }
    // Flipping the name and the text as well cancels the parent's mirroring for labels beneath it,
    // since -1 times -1 is 1, and the letters stay readable.
    if (toLeft) {
        Invert(*_parent);
        Invert(_presonageName->GetNode());
        Invert(_text->GetNode());
    }
}

void BubblePresenter::ShowBubbleAnim() {
    tween::Kill(_seqId);
    for (auto* part : {_roundBorder.Get(), _characterParent.Get()}) {
        part->GetNode().Scale = engine::Vec2(0.7f);
    }
    _roundBorder->Alpha = 0.5f;
    _bubbleParent->Alpha = 0;
    _bubbleParent->GetNode().Scale = engine::Vec2(0.7f);
    // Halves the present width rather than setting a fixed one: after a finished hide, which
    // leaves 0.4, the bubble opens from 0.2. The tweens below still end at 1.
    _bubble->GetNode().Scale.x /= 2;

    engine::Node& border = _roundBorder->GetNode();
    engine::Node& character = _characterParent->GetNode();
    engine::Node& body = _bubbleParent->GetNode();
    engine::Node& bubble = _bubble->GetNode();
    // Times are written in frames at 60 per second, so f(9) is 0.15 seconds.
    const auto f = [](int frames) { return frames / 60.f; };
    // Each part overshoots, dips or settles, and ends at scale 1, with every tween starting where
    // the one before it on that part ends. The border, for example, grows to 1.07 in frames 1 to
    // 9, shrinks to 0.985 by frame 15 and reaches 1 at frame 21. Moving one start time therefore
    // means moving its neighbours too.
    engine::Sequence(*this)
        .InsertCallback(0, [this] { GetNode().SetActive(true); })
        .Insert(f(1), tween::Fade(*_roundBorder, 1, f(8)))
        .Insert(f(1), tween::Scale(border, 1.07f, f(8)).SetEase(Ease::OutQuart))
        .Insert(f(9), tween::Scale(border, 0.985f, f(6)).SetEase(Ease::InOutSine))
        .Insert(f(15), tween::Scale(border, 1, f(6)).SetEase(Ease::InOutSine))
        .Insert(f(1), tween::Scale(character, 1.075f, f(11)).SetEase(Ease::OutQuart))
        .Insert(f(12), tween::Scale(character, 0.985f, f(6)).SetEase(Ease::InOutSine))
        .Insert(f(18), tween::Scale(character, 1, f(6)).SetEase(Ease::InOutSine))
        .Insert(f(3), tween::Fade(*_bubbleParent, 1, f(6)))
        .Insert(f(7), tween::Scale(body, 1.01f, f(7)).SetEase(Ease::OutQuart))
        .Insert(f(14), tween::Scale(body, 0.995f, f(6)).SetEase(Ease::InOutSine))
        .Insert(f(20), tween::Scale(body, 1, f(5)).SetEase(Ease::InOutSine))
        .Insert(f(5), tween::Custom(bubble, f(10),
                                    [&bubble] {
                                        // Only x is written, so the bubble stretches sideways and
                                        // keeps its height. The starting width is read when the
                                        // outer lambda is called.
                                        return [&bubble, from = bubble.Scale.x](float t) {
                                            bubble.Scale.x = from + (1.055f - from) * t;
                                        };
                                    })
                          .SetEase(Ease::OutQuart))
        .Insert(f(15), tween::Custom(bubble, f(6),
                                     [&bubble] {
                                         return [&bubble, from = bubble.Scale.x](float t) {
                                             bubble.Scale.x = from + (1 - from) * t;
                                         };
                                     })
                           .SetEase(Ease::InOutSine))
        .SetId(_seqId);
}

engine::Task<> BubblePresenter::HideBubble() {
    _bubbleShown = false;
    co_await HideBubbleAnim();
}

engine::Task<> BubblePresenter::HideBubbleAnim() {
    tween::Kill(_seqId);
    const auto f = [](int frames) { return frames / 60.f; };
    engine::Sequence(*this)
        .Insert(f(2), tween::Scale(_characterParent->GetNode(), 0.7f, f(5)).SetEase(Ease::InQuart))
        .Insert(f(2), tween::Fade(*_characterParent, 0.5f, f(5)))
        .Insert(f(2), tween::Scale(_roundBorder->GetNode(), 0.7f, f(5)).SetEase(Ease::InQuart))
        .Insert(f(2), tween::Fade(*_roundBorder, 0.5f, f(5)))
        .Insert(0, tween::Custom(_bubble->GetNode(), f(5),
                                 [&bubble = _bubble->GetNode()] {
                                     return [&bubble, from = bubble.Scale.x](float t) {
                                         bubble.Scale.x = from + (0.4f - from) * t;
                                     };
                                 })
                       .SetEase(Ease::InQuart))
        .Insert(0, tween::Scale(_bubbleParent->GetNode(), 0.5f, f(5)).SetEase(Ease::InQuart))
        .Insert(f(2), tween::Fade(*_bubbleParent, 0, f(3)))
        .OnComplete([this] { GetNode().SetActive(false); })
        .SetId(_seqId);
    // The latest tweens start at frame 2 and last 5, so the caller resumes as the animation ends
    // at frame 7.
    co_await engine::Delay(f(7));
}

void BubblePresenter::OnDisable() {
    ReleasePortrait();
}

void BubblePresenter::ReleasePortrait() {
    // Resetting after the release makes a second call do nothing, so ShowBubble and OnDisable can
    // both call this without giving the resource back twice.
    if (_characterResource) {
        _resourceManager->ReleaseCachedResource(*_characterResource);
        _characterResource.reset();
    }
}

}  // namespace moraine
