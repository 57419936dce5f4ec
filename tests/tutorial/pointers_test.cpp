#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "engine/assets/catalogue.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/screen_rig.hpp"
#include "tutorial/views/arrow_presenter.hpp"
#include "tutorial/views/autohide_arrow_presenter.hpp"
#include "tutorial/views/bubble_presenter.hpp"
#include "tutorial/views/bubble_presenter_without_character.hpp"
#include "tutorial/views/hand_presenter.hpp"

namespace moraine::test {
namespace {

using engine::Vec2;

PointerConfig Pointer(int offset, int rotation = 0, Vec2 target = {0, 0}) {
    PointerConfig config;
    config.offset = offset;
    config.rotation = rotation;
    config.targetPosition = {target.x, target.y};
    return config;
}

class Pointers : public testing::Test {
protected:
    template <class T>
    T& Make(const std::string& name, engine::Node* parent = nullptr) {
        return rig.Template(name).Instantiate(parent).RequireComponent<T>();
    }
    // Steps to that many seconds after the start.
    void At(double seconds) {
        rig.Seconds(seconds - _elapsed);
        _elapsed = seconds;
    }

    ScreenRig rig;

private:
    double _elapsed = 0;
};

// An arrow bobs from 200 to 50 below its target and back, squashing between, every 1.5 s, and follows the
// target as it moves.
TEST_F(Pointers, AnArrowBobsAtItsTargetAndFollowsIt) {
    auto& arrow = Make<ArrowPresenter>("ArrowContainer");
    engine::Node& target = engine::Node::Create("Target");
    target.Position = {100, 300};
    PointerConfig config = Pointer(50);
    config.targetGO = target;
    arrow.ShowArrow({config}, "arrow", 1);
    const struct {
        double At;
        float Y;
    } path[] = {{0, -200}, {0.5, -50}, {1.0, -50}, {1.5, -200}, {2.0, -50}};
    for (const auto& [at, y] : path) {
        At(at);
        EXPECT_NEAR(arrow.Arrow->Position.y, y, 4) << at;
        EXPECT_NEAR(arrow.Arrow->Scale.x, 1, 0.02f) << at;
    }
    At(2.25);
    EXPECT_NEAR(arrow.Arrow->Scale.x, 1.1f, 0.02f);  // squashed at the near end
    EXPECT_NEAR(arrow.Arrow->Scale.y, 0.9f, 0.02f);
    target.Position = {-40, 20};
    rig.Frames(1);
    EXPECT_EQ(arrow.GetNode().WorldPosition(), Vec2(-40, 20));
}

// With several targets the arrow bobs at each and jumps to the next: the second, the third, then the first.
TEST_F(Pointers, AnArrowOfSeveralTargetsVisitsThemInTurn) {
    auto& arrow = Make<ArrowPresenter>("ArrowContainer");
    arrow.ShowArrow({Pointer(10, 0, {0, 0}), Pointer(20, 90, {300, 0}), Pointer(30, 180, {0, 300})}, "arrow",
                    1);
    At(0.5);
    EXPECT_EQ(arrow.GetNode().WorldPosition(), Vec2(0, 0));
    EXPECT_NEAR(arrow.Arrow->Position.y, -20, 2);  // the first bob, with the second's offset
    const struct {
        double At;
        Vec2 Place;
        float Rotation;
    } visits[] = {{2.0, {300, 0}, 90}, {4.0, {0, 300}, 180}, {6.0, {0, 0}, 0}, {8.0, {300, 0}, 90}};
    for (const auto& [at, place, rotation] : visits) {
        At(at);
        EXPECT_NEAR(arrow.GetNode().WorldPosition().x, place.x, 1) << at;
        EXPECT_NEAR(arrow.GetNode().WorldPosition().y, place.y, 1) << at;
        EXPECT_NEAR(std::fmod(arrow.GetNode().Rotation + 360, 360), rotation, 1) << at;
    }
}

// Hiding fades the arrow out in 0.15 s and leaves it on its target's newest place.
TEST_F(Pointers, AHiddenArrowRestsOnWhereItsTargetWent) {
    auto& arrow = Make<ArrowPresenter>("ArrowContainer");
    engine::Node& target = engine::Node::Create("Target");
    PointerConfig config = Pointer(50);
    config.targetGO = target;
    arrow.ShowArrow({config}, "arrow", 1);
    At(0.7);
    const engine::Task<> hidden = arrow.HideArrow();
    target.Position = {70, -90};
    At(0.7 + 0.15 + 1.0 / 60);
    EXPECT_TRUE(hidden.IsDone());
    EXPECT_EQ(arrow.GetNode().WorldPosition(), Vec2(70, -90));
    EXPECT_EQ(arrow.Arrow->Position, Vec2(0, 0));
    EXPECT_EQ(arrow.Arrow->RequireComponent<engine::SpriteRenderer>().Color.A, 0);
}

// Whatever distances the table gives, the pointers reckon them without leaving the numbers, however far off
// the screen they then stand.
TEST_F(Pointers, AnyDistanceOfTheTableIsReckonedSoundly) {
    constexpr int Least = std::numeric_limits<int>::min();
    constexpr int Most = std::numeric_limits<int>::max();
    for (const int offset : {Least, Most}) {
        SCOPED_TRACE(offset);
        auto& arrow = Make<ArrowPresenter>("ArrowContainer");
        PointerConfig config = Pointer(offset);
        config.additionalMovementDistance = offset;
        arrow.ShowArrow({config}, "arrow", 1);
        auto& several = Make<ArrowPresenter>("ArrowContainer");
        several.ShowArrow({Pointer(offset), Pointer(offset, 90, {300, 0})}, "arrows", 1);
        auto& hand = Make<HandPresenter>("TutorialHand");
        hand.Init(engine::Camera::Main());
        hand.ShowHand({0, 0}, 0, offset, {0, 0}, 1, false);
        rig.Seconds(1);
        EXPECT_TRUE(std::isfinite(arrow.Arrow->Position.y));
        EXPECT_TRUE(std::isfinite(several.Arrow->Position.y));
        EXPECT_TRUE(std::isfinite(hand.Hand->Position.y));
    }
}

// A mirrored hand presses from the other side: it moves from -0.2 to +0.2 and its scale stays negative.
TEST_F(Pointers, AMirroredHandPressesFromTheOtherSide) {
    auto& hand = Make<HandPresenter>("TutorialHand");
    hand.Init(engine::Camera::Main());
    hand.ShowHand({10, 20}, 0, 30, {5, 5}, 2, true);
    EXPECT_FLOAT_EQ(hand.Hand->Position.x, -0.2f);
    EXPECT_EQ(hand.HandContainer->WorldPosition(), Vec2(15, 25));
    float farthest = -1;
    float pressed = -2;
    for (int frame = 0; frame < 60; ++frame) {
        rig.Frames();
        EXPECT_LE(hand.Hand->Scale.x, 0) << frame;
        farthest = std::max(farthest, hand.Hand->Position.x);
        if (frame > 20) {
            pressed = std::max(pressed, hand.Hand->Scale.x);
        }
    }
    EXPECT_NEAR(farthest, 0.2f, 0.01f);
    EXPECT_NEAR(pressed, -0.8f * 2, 0.02f);
}

// A drag scaled by the camera doubles its offsets at an orthographic size of 300, and its trail stretches
// from the start towards the end: the middle slides half way and the length grows by eight times that.
TEST_F(Pointers, ADragScalesItsOffsetsAndStretchesItsTrail) {
    auto& hand = Make<HandPresenter>("TutorialHand");
    engine::Camera camera;
    camera.OrthographicSize = 300;
    hand.Init(camera);
    hand.ShowHand({0, 0}, {10, 0}, 0, 0, 0, 0, {3, 4}, {0, 0}, 1, true, false);
    EXPECT_EQ(hand.HandContainer->WorldPosition(), Vec2(6, 8));

    PointLine& trail = *Make<HandPresenter>("TutorialHand").TutorPointLine;
    trail.GetNode().SetActive(true);
    trail.GetNode().SetWorldPosition({0, 0});
    const float length = trail.SpriteRenderer->Size->x;
    trail.Move({10, 0}, 0.6f);
    At(0.6 + 1.0 / 60);
    EXPECT_NEAR(trail.GetNode().WorldPosition().x, 5, 0.01f);
    EXPECT_NEAR(trail.GetNode().WorldPosition().y, 0, 0.01f);
    EXPECT_NEAR(std::fmod(trail.GetNode().Rotation, 360), 0, 0.01f);
    EXPECT_NEAR(trail.SpriteRenderer->Size->x, length + 40, 0.01f);
}

// An arrow left after a tutorial shows after its count-down, and goes once: at the next press anywhere, or
// as soon as what it points at has gone.
TEST_F(Pointers, AnArrowLeftBehindGoesAtTheNextPressOrWithItsTarget) {
    for (const bool byPress : {true, false}) {
        engine::Node& target = engine::Node::Create("Target");
        auto& arrow = Make<ArrowPresenter>("ArrowContainer");
        arrow.GetNode().SetActive(false);
        auto& autohide = arrow.GetNode().AddComponent<AutohideArrowPresenter>();
        autohide.SetCheckObject(target);
        int shown = 0;
        int removed = 0;
        const engine::Task<> countDown = autohide.StartCountDown(
            1, [&](AutohideArrowPresenter&) { ++shown; }, [&](AutohideArrowPresenter&) { ++removed; });
        rig.Seconds(0.9);
        EXPECT_FALSE(arrow.GetNode().IsActiveSelf());
        EXPECT_EQ(shown, 0);
        rig.Seconds(0.2);
        EXPECT_TRUE(arrow.GetNode().IsActiveSelf());
        EXPECT_EQ(shown, 1);
        rig.Seconds(1);
        EXPECT_EQ(removed, 0);
        for (int twice = 0; twice < 2; ++twice) {
            if (byPress) {
                rig.Press({100, 100});
                rig.Release();
            } else {
                target.SetActive(false);
            }
            rig.Frames(2);
        }
        EXPECT_EQ(removed, 1) << byPress;
        target.Destroy();
        arrow.GetNode().Destroy();
        rig.Frames();
    }
}

// A bubble says the translation of its term, or the words it was given; with anchors it keeps its x; two
// bubbles shown at once each play their own animation; text only, it hides its graphics.
TEST_F(Pointers, BubblesSayTheirWordsWhereTheyAreToldAndAnimateApart) {
    engine::Node& canvas = rig.Find("UiCanvas");
    auto& first = Make<BubblePresenterWithoutCharacter>("TutorialBubble", &canvas);
    auto& second = Make<BubblePresenterWithoutCharacter>("TutorialBubble", &canvas);
    first.GetNode().Position.x = 40;
    first.ShowBubble({123, 300}, "tutorial_lap", true, false, 0);
    second.ShowBubble({50, 60}, "Plain words", false, true, 500);
    At(0.5);

    EXPECT_EQ(first.GetNode().Position, Vec2(40, 300));
    EXPECT_EQ(second.GetNode().WorldPosition(), Vec2(50, 60));
    EXPECT_EQ(first.GetNode().Find("Field/Text")->RequireComponent<engine::Text>().Value,
              "One lap done! After the last lap the boss waits on the start.");
    EXPECT_EQ(second.GetNode().Find("Field/Text")->RequireComponent<engine::Text>().Value, "Plain words");
    for (const auto* bubble : {&first, &second}) {
        const engine::Node& field = *bubble->GetNode().Find("Field");
        EXPECT_FLOAT_EQ(field.Scale.x, 1);
        EXPECT_FLOAT_EQ(field.RequireComponent<engine::CanvasGroup>().Alpha, 1);
        EXPECT_TRUE(bubble->BubbleShown());
    }
    EXPECT_TRUE(first.GetNode().Find("Field/Body")->IsActiveSelf());
    EXPECT_FALSE(second.GetNode().Find("Field/Body")->IsActiveSelf());
    EXPECT_FALSE(second.GetNode().Find("Field/Owl")->IsActiveSelf());
    EXPECT_EQ(second.GetNode().Size.x, 500);

    const engine::Task<> hidden = first.HideBubble();
    At(0.5 + 0.2 + 1.0 / 60);
    EXPECT_TRUE(hidden.IsDone());
    EXPECT_FALSE(first.BubbleShown());
    EXPECT_FLOAT_EQ(first.GetNode().Find("Field")->Scale.x, 0);
    EXPECT_FLOAT_EQ(second.GetNode().Find("Field")->Scale.x, 1);
}

// A bubble with a portrait: the portrait's shape sets the border's fill, a left-hand bubble mirrors its body
// while its words still read from left to right, and a missing portrait leaves the border half filled.
TEST_F(Pointers, ABubbleWithAPortraitTakesItsShapeAndCanFaceLeft) {
    engine::Catalogue& catalogue = engine::Catalogue::Current();
    catalogue.Add(engine::AssetKind::Template, "core", "TestPortrait",
                  R"({"Components": {"TutorialBubbleCharacter": {"FillAmount": 0.25, "FillOrigin": 1,
                                                                  "Clockwise": true}}})");
    catalogue.Add(engine::AssetKind::Template, "core", "TestBubble", R"({
        "Components": {"BubblePresenter": {"_presonageName": "Name", "_parent": "Body", "_text": "Text",
            "_personage": "Personage", "_border": "Border", "_roundBorder": "Border",
            "_characterParent": "Portrait", "_bubbleParent": "Group", "_bubble": "Bubble"}},
        "Children": [
            {"Name": "Name", "Components": {"Text": {}}},
            {"Name": "Portrait", "Components": {"CanvasGroup": {}}, "Children": [
                {"Name": "Border", "Components": {"CanvasGroup": {}, "Image": {}}},
                {"Name": "Personage"}]},
            {"Name": "Body", "Children": [{"Name": "Group", "Components": {"CanvasGroup": {}}, "Children": [
                {"Name": "Bubble", "Components": {"CanvasGroup": {}}},
                {"Name": "Text", "Components": {"Text": {}}}]}]}]})");
    engine::Node& canvas = rig.Find("UiCanvas");

    auto& left = Make<BubblePresenter>("TestBubble", &canvas);
    rig.Await(left.ShowBubble({0, 250}, "tutorial_lap", "hud_roll", "TestPortrait", true, true, true));
    At(0.5);
    const engine::Node& root = left.GetNode();
    EXPECT_EQ(root.Position, Vec2(0, 250));
    EXPECT_EQ(root.Find("Name")->RequireComponent<engine::Text>().Value, "ROLL");
    const auto& text = root.Find("Body/Group/Text")->RequireComponent<engine::Text>();
    EXPECT_EQ(text.Value, "One lap done! After the last lap the boss waits on the start.");
    EXPECT_EQ(text.Alignment, engine::Alignment::Center);
    EXPECT_EQ(root.Find("Portrait/Personage")->Children().size(), 1u);
    const auto& border = root.Find("Portrait/Border")->RequireComponent<engine::Image>();
    EXPECT_EQ(border.FillOrigin, 1);
    EXPECT_FLOAT_EQ(border.FillAmount, 0.25f);
    EXPECT_TRUE(border.FillClockwise);
    EXPECT_LT(root.Find("Body")->Scale.x, 0);
    EXPECT_LT(root.Find("Name")->Scale.x, 0);
    EXPECT_GT(text.GetNode().WorldScale().x, 0);  // mirrored twice, so it reads the right way
    EXPECT_FLOAT_EQ(root.Find("Body/Group")->Scale.x, 1);
    EXPECT_TRUE(left.BubbleShown());

    auto& plain = Make<BubblePresenter>("TestBubble", &canvas);
    rig.Await(plain.ShowBubble({0, 0}, "Plain words", "hud_roll", "NoSuchPortrait", false, true, false));
    const auto& plainBorder = plain.GetNode().Find("Portrait/Border")->RequireComponent<engine::Image>();
    EXPECT_EQ(plainBorder.FillOrigin, 3);
    EXPECT_FLOAT_EQ(plainBorder.FillAmount, 0.5f);
    EXPECT_TRUE(plain.GetNode().Find("Portrait/Personage")->Children().empty());
    EXPECT_EQ(plain.GetNode().Find("Body/Group/Text")->RequireComponent<engine::Text>().Alignment,
              engine::Alignment::Left);

    rig.Await(left.HideBubble());
    rig.Frames(2);
    EXPECT_FALSE(left.GetNode().IsActiveSelf());
    EXPECT_FALSE(left.BubbleShown());
}

}  // namespace
}  // namespace moraine::test
