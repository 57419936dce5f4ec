/*
 * Plays tweens, sequences and skeleton animations by moving the test's clock with Seconds, then
 * compares the values reached and the order of the callbacks. The tweens write to X and Y, and
 * callbacks made by Note add their names to Steps. The skeleton tests build on the same fixture
 * and add a small rig with a second skeleton based on it.
 */
#include <gmock/gmock.h>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/tween.hpp"
#include "engine/assets/catalogue.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tweens : testing::Test, moraine::test::TestWorld {
    Tween Linear(float& value, float to, float seconds) {
        return tween::To(Owner, value, to, seconds).SetEase(Ease::Linear);
    }
    // The name is captured by value because the callback runs after Note has returned.
    std::function<void()> Note(std::string step) {
        return [this, step] { Steps.push_back(step); };
    }

    Scope Owner;
    float X = 0;
    float Y = 0;
    std::vector<std::string> Steps;
};

// X runs from 0 to 1 s, the pause lasts to 1.5 s and the nested sequence to 2.5 s. Join starts Y
// together with the nested part, so Y ends at 3.5 s, the full length.
TEST_F(Tweens, ASequenceAppendsJoinsInsertsAndNests) {
    const Sequence sequence =
        Sequence(Owner)
            .AppendCallback(Note("start"))
            .Append(Linear(X, 10, 1))
            .AppendInterval(0.5f)
            .Append(Sequence(Owner).Append(Linear(X, 30, 1)).AppendCallback(Note("nested")))
            .Join(Linear(Y, 4, 2))
            .InsertCallback(1.25f, Note("inserted"));
    sequence.OnComplete(Note("complete")).OnKill(Note("kill"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);
    EXPECT_THAT(Steps, IsEmpty());

    for (const auto& [step, x, y] : {std::tuple(0.5, 5, 0), {1.0, 10, 0}, {0.5, 20, 1}, {1.5, 30, 4}}) {
        Seconds(step);
        EXPECT_NEAR(X, x, 1e-3);
        EXPECT_NEAR(Y, y, 1e-3);
    }
    EXPECT_THAT(Steps, ElementsAre("start", "inserted", "nested", "complete", "kill"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, TheStartValueIsReadAfterTheDelay) {
    // X becomes 8 during the delay. Half a second of movement then takes it halfway to 0, which is
    // 4.
    Linear(X, 0, 1).SetDelay(0.5f);
    X = 8;
    Seconds(1);
    EXPECT_NEAR(X, 4, 1e-3);
}

TEST_F(Tweens, LoopsRestartOrTurnBack) {
    Sequence(Owner).Append(Linear(X, 10, 1)).AppendCallback(Note("lap")).SetLoops(-1);
    // At 1.25 s the way back has run for 0.25 s, half of the stretch from 30 to 10, hence 20.
    Sequence(Owner).Append(Linear(Y, 10, 0.5f)).Append(Linear(Y, 30, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Seconds(1.25);
    EXPECT_NEAR(X, 2.5, 1e-3);
    EXPECT_NEAR(Y, 20, 1e-3);
    Seconds(1);
    EXPECT_EQ(Y, 0);
    EXPECT_THAT(Steps, ElementsAre("lap", "lap"));
}

TEST_F(Tweens, KillingSkipsTheCallbacksInside) {
    Sequence(Owner).AppendCallback(Note("never")).Append(Linear(X, 10, 1)).SetId("plain");
    Sequence(Owner).Append(Linear(Y, 10, 1)).AppendCallback(Note("never")).OnComplete(Note("complete"));
    tween::Kill("plain");
    // Passing true finishes the sequence: Y jumps to 10 and OnComplete runs, but the callback
    // inside is skipped.
    tween::Kill(Owner, true);
    Seconds(2);
    EXPECT_EQ(X, 0);
    EXPECT_EQ(Y, 10);
    EXPECT_THAT(Steps, ElementsAre("complete"));
}

TEST_F(Tweens, ASequenceOutlivesTheTargetOfAMember) {
    Node& node = Node::Create("Short-lived");
    Sequence(Owner).Append(tween::Scale(node, 2, 1)).AppendCallback(Note("end"));
    node.Destroy();
    Seconds(1);
    EXPECT_THAT(Steps, ElementsAre("end"));
}

struct Skeletons : Tweens {
    Skeletons() {
        Assets.Add(AssetKind::Skeleton, "test", "rig", R"({
            "Bones": [{"Name": "arm", "Pivot": [0, -10]}, {"Name": "hand", "Parent": "arm", "Pivot": [5, -10]}],
            "Animations": {
                "idle": {"Duration": 0.5},
                "swing": {"Duration": 1, "Bones": {"arm": {"Rotate": [[0, 0], [1, 180, "Linear"]]}}}}})");
        Assets.Add(AssetKind::Skeleton, "test", "giant",
                   R"({"Base": "rig", "Bones": [{"Name": "hand", "Pivot": [8, -10]}]})");
        Skeleton.SetSkeleton(Require<SkeletonAsset>("giant"));
    }

    Catalogue Assets;
    SkeletonAnimation& Skeleton = Node::Create("Giant").AddComponent<SkeletonAnimation>();
};

// A quarter second at double speed turns the arm by 90 degrees. With y pointing up, the hand goes
// from (8, 10) around (0, 10) to (0, 2).
TEST_F(Skeletons, BonesTurnClockwiseAboutTheirPivotsAtTheTimeScale) {
    Skeleton.SetAnimation("swing", false);
    Skeleton.TimeScale = 2;
    Seconds(0.25);
    EXPECT_NEAR(glm::distance(Skeleton.FindBone("hand")->Origin, {0, 2}), 0, 1e-3);
}

TEST_F(Skeletons, AReplacedEntryNeverCompletes) {
    Skeleton.Complete.Subscribe(Owner, [this](TrackEntry& entry) { Steps.push_back(entry.Name); });
    const auto replaced = Skeleton.SetAnimation("swing", false);
    replaced->Complete.Subscribe(Owner, [this](TrackEntry&) { Steps.push_back("replaced"); });
    // The swing is replaced 0.1 s before its end. The looping idle of 0.5 s then completes twice
    // in one second.
    Seconds(0.9);
    Skeleton.SetAnimation("idle", true);
    Seconds(1);
    Skeleton.SetAnimation("swing", false);
    Seconds(3);
    EXPECT_FALSE(replaced->IsComplete);
    EXPECT_THAT(Steps, ElementsAre("idle", "idle", "swing"));
}

}  // namespace
}  // namespace engine
