/*
 * The life of nodes and components is followed through a trace: Probe writes a word to the
 * fixture's Steps from its hooks, and the tests compare the words with the expected order. Define
 * puts a JSON template in the catalogue, MakeProbe instantiates one, and Game advances the frames
 * in which hooks, tasks, tweens and pending destructions run. Template errors, placement and
 * reparenting are checked on the same fixture.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.hpp"
#include "engine/assets/catalogue.hpp"
#include "engine/scene/register.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Probe : public Component {
    ENGINE_COMPONENT(Component);

public:
    // Called by injection with the Trace that the fixture binds, before OnCreate; the other hooks
    // write through the pointer kept here.
    void Construct(Trace& trace) {
        _trace = &trace;
        Note("construct");
    }
    Task<> NoteAfter(float seconds) {
        // If the component is destroyed during the wait, the line after it never runs.
        co_await Delay(seconds);
        Note("task");
    }
    void Note(const std::string& step) const { _trace->push_back(step); }

    int Number = 0;
    bool Throws = false;
    Ref<Node> Other;
    AssetPtr<TextAsset> Table;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void Update() override { Throws ? throw std::runtime_error("broken") : Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Trace* _trace = nullptr;
};

ENGINE_REGISTER(Probe, Number, Throws, Other, Table);

struct Scenes : testing::Test {
    Scenes() { Game.World.Services().BindInstance(Steps); }

    // A name may be defined again: the newest JSON is the one instantiated, on which the loop over
    // bad templates relies.
    Prefab Define(const std::string& name, const std::string& json) {
        Assets.Add(AssetKind::Template, "test", name, json);
        return Prefab(Require<TemplateAsset>(name));
    }
    Probe& MakeProbe(const std::string& json = R"({"Components": {"Probe": {}}})") {
        return PrefabOf<Probe>(Define("Thing", json)).Instantiate(nullptr);
    }

    // Declared before Game so that it is destroyed after it: a probe that ends with the world then
    // still has a trace to write to.
    Trace Steps;
    moraine::test::TestWorld Game;
    Catalogue Assets;
};

TEST_F(Scenes, HooksTasksAndTweensRunInFrameOrder) {
    Probe& probe = MakeProbe();
    EXPECT_THAT(std::exchange(Steps, {}), ElementsAre("construct", "create", "enable"));

    Sequence(probe).AppendCallback([&] { probe.Note("tween"); });
    probe.NoteAfter(0);
    // Destruction waits for the end of the frame, so the node still gets its first frame, its task
    // and its tween.
    probe.GetNode().Destroy();
    Game.Frames();
    EXPECT_THAT(Steps, ElementsAre("first", "update", "task", "tween", "late", "disable", "destroy"));
}

TEST_F(Scenes, AnInactiveNodeIsInjectedAtOnceButCreatedWhenFirstActive) {
    Node& node = MakeProbe(R"({"Active": false, "Components": {"Probe": {}}})").GetNode();
    Game.Frames();
    for (const bool active : {true, false, true}) {
        node.SetActive(active);
    }
    // Only the first activation creates; the later one just enables again. No frame runs in
    // between, so there is no "first" or "update".
    EXPECT_THAT(Steps, ElementsAre("construct", "create", "enable", "disable", "enable"));
}

TEST_F(Scenes, AllThatAComponentOwnsEndsWithIt) {
    const int objectsBefore = Game.World.ObjectCount();
    const Ref<Probe> probe = MakeProbe();
    Event<> event;
    event.Subscribe(*probe, [this] { Steps.push_back("event"); });
    probe->NoteAfter(0.1f);
    const Tween tween =
        tween::Scale(probe->GetNode(), 2, 0.1f).OnComplete([this] { Steps.push_back("tween"); });

    probe->GetNode().Destroy();
    // The reference holds until the frame ends; after that, using it throws.
    EXPECT_TRUE(probe);
    Game.Frames();
    Steps.clear();
    // 0.2 s is past the end of both the task and the tween of 0.1 s, so either would have left a
    // step if it were still running.
    Game.Seconds(0.2);
    event.Raise();

    EXPECT_THAT(Steps, IsEmpty());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THROW(probe->Note(""), std::runtime_error);
    EXPECT_EQ(Game.World.ObjectCount(), objectsBefore);
}

TEST_F(Scenes, AFailingHookIsLoggedAndTheFrameGoesOn) {
    MakeProbe().Throws = true;
    Game.Frames();
    EXPECT_THAT(Game.Errors, ElementsAre("broken"));
    EXPECT_EQ(Steps.back(), "late");
}

TEST_F(Scenes, EmbeddedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
    Define("Card", R"({"Size": [10, 20], "Components": {"Probe": {"Number": 1, "Other": "Icon"}},
                       "Children": [{"Name": "Icon"}]})");
    Probe& hand =
        MakeProbe(R"({"Size": [100, 100], "Components": {"Probe": {"Other": "Right/Icon"}}, "Children": [
        {"Name": "Left", "Template": "Card", "Anchor": [0, 1], "Position": [5, -5]},
        {"Name": "Right", "Template": "Card", "Stretch": [10, 0, 30, 0], "Components": {"Probe": {"Number": 2}},
         "Overrides": {"Icon": {"Scale": 3}}}]})");
    Node& left = *hand.GetNode().Find("Left");
    Node& right = *hand.GetNode().Find("Right");

    EXPECT_EQ(left.RequireComponent<Probe>().Other->Path(), "Thing/Left/Icon");
    EXPECT_EQ(left.Find("Icon")->Scale, Vec2(1));
    // The anchor is the top left corner, (-50, 50). Adding (5, -5) puts the centre at (-45, 45),
    // and taking off half of 10 by 20 gives (-50, 35).
    EXPECT_EQ(left.WorldBounds(), (Rect{{-50, 35}, {10, 20}}));
    EXPECT_EQ(right.RequireComponent<Probe>().Number, 2);
    EXPECT_EQ(right.RequireComponent<Probe>().Other, hand.Other);
    EXPECT_EQ(hand.Other->Scale, Vec2(3));
    // Insets of 10 on the left and 30 on the right leave 60 of the 100 units, starting at x = -40.
    EXPECT_EQ(right.WorldBounds(), (Rect{{-40, -50}, {60, 100}}));
}

TEST_F(Scenes, ABadTemplateNamesTheFileAndThePlaceAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[]{
        {R"("Colour": 1)", "Bad/Part.Colour: unknown key"},
        {R"("Components": {"Prob": {}})", "Bad/Part.Components: unknown component \"Prob\""},
        {R"("Components": {"Probe": {"Numbr": 1}})", "Bad/Part.Probe.Numbr: unknown field"},
        {R"("Components": {"Probe": {"Number": []}})", "Bad/Part.Probe.Number: "},
        {R"("Components": {"Probe": {"Other": "Lost"}})", "Bad/Part.Probe.Other: no node is named \"Lost\""},
        {R"("Components": {"Probe": {"Table": "lost"}})", "Bad/Part.Probe.Table: "},
        {R"("Template": "Bad")", "embeds itself"}};
    const int objectsBefore = Game.World.ObjectCount();
    for (const auto& [keys, message] : cases) {
        const std::string json = R"({"Children": [{"Name": "Part", )" + keys + "}]}";
        EXPECT_THAT([&] { Define("Bad", json).Instantiate(nullptr); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
    // Each failed instantiation must take back the nodes it had already made.
    EXPECT_EQ(Game.World.ObjectCount(), objectsBefore);
}

TEST_F(Scenes, ReparentingCanKeepThePlaceInTheWorld) {
    Node& parent = Node::Create("Parent");
    parent.Position = {10, 0};
    parent.Rotation = 90;
    parent.Scale = Vec2(2);
    Node& child = Node::Create("Child");
    child.Position = {10, 8};

    child.SetParent(&parent, true);
    // The child is 8 above the parent in the world. Turned back by 90 degrees and halved for the
    // scale of 2, (0, 8) becomes (4, 0).
    EXPECT_NEAR(glm::distance(child.Position, {4, 0}), 0, 1e-4);
    EXPECT_NEAR(glm::distance(child.WorldTransform().X, {1, 0}), 0, 1e-4);
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

}  // namespace
}  // namespace engine
