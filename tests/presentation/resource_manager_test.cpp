/*
 * Checks the loading, ownership and release of resource groups and the look-ups in them, against
 * content that the packer builds for each test. SetUp writes small sources, packs them and binds
 * the catalogue and a fake soft update for a ResourceManager. Group requests wait in a queue that
 * is worked off as Game runs frames, so a test can look at the state between request and load.
 * Errors are read from Game.Errors, and counting lines in Lines shows whether a group was loaded
 * again.
 */
#include "presentation/resources/resource_manager.hpp"

#include <gmock/gmock.h>

#include "engine/assets/catalogue.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/data/file.hpp"
#include "engine/text/font_face.hpp"
#include "foundation/utils/coroutine_helper.hpp"
#include "online/expansions/i_expansion_controller.hpp"
#include "online/soft_update/i_soft_update_controller.hpp"
#include "presentation/resources/font_db.hpp"
#include "presentation/resources/local_resource.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_world.hpp"
#include "tools/packer/packer.hpp"

namespace moraine {
namespace {

using namespace engine;
using enum ResourceGroup;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Answers from Files, so a test changes the update by assigning to the map.
struct FakeSoftUpdate : ISoftUpdateController {
    bool Has(const std::string& name) const override { return Files.contains(name); }
    std::string Get(const std::string& name) const override { return Files.at(name); }
    std::unique_ptr<std::istream> GetStream(const std::string&) const override { return nullptr; }
    Task<> Check() override { return {}; }
    void CheckFiles() override {}

    std::map<std::string, std::string> Files;
};

class ResourceManagerTest : public testing::Test {
protected:
    void SetUp() override {
        const std::map<std::string, std::string> sources = {
            {"gui/RewardWindow.template.json", "{}"},
            {"gui/dicepanel.template.json", "{}"},
            {"gui/3.template.json", "{}"},
            {"cheat/RewardWindow.template.json", "{}"},
            {"core/Meta.template.json", "{}"},
            {"core/Meta.skeleton.json", "{}"},
            {"configs/numbers.json", "[1, 2]"},
            {"levels/one.json", "1"},
            {"levels/two.json", "2"},
            {"core_enemies/rat.json", "{}"},
            {"core_icons/icons.svg", R"(<svg><symbol id="nerfgun" viewBox="0 0 2 2"/></svg>)"}};
        for (const auto& [path, text] : sources) {
            WriteFile(Folder.Path() / "content" / path, text);
        }
        ASSERT_THAT(packer::Pack({Folder.Path() / "content", Built, Folder.Path() / "cache"}), IsEmpty());
        Container& services = Game.World.Services();
        services.BindInstance(Content.emplace(Built));
        services.BindInstance<ISoftUpdateController>(SoftUpdate);
        services.Bind<ResourceManager>();
        Resources = &services.Get<ResourceManager>();
        // Read with no frame in between, so Initialize has to finish without one.
        Resources->Initialize().Result();
    }

    auto Logged(std::string_view text) const {
        return std::ranges::count_if(Lines,
                                     [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    // Runs frames once and returns the task as it stands; a failed load throws when the caller
    // reads Result.
    Task<std::optional<std::string>> Level(const std::string& name) {
        const auto task = Resources->GetLevelDataAsync(name);
        Game.Frames();
        return task;
    }

    test::TemporaryFolder Folder;
    const std::filesystem::path Built = Folder.Path() / "built";
    std::optional<Catalogue> Content;
    FakeSoftUpdate SoftUpdate;
    std::vector<std::string> Lines;
    // Declared after the catalogue, the soft update and Lines, so the world is destroyed before
    // them.
    test::TestWorld Game;
    LogHook Hook{[this](const LogLine& line) { Lines.push_back(line.Text); }};
    ResourceManager* Resources = nullptr;
};

TEST_F(ResourceManagerTest, TemplatesMapToTheHighestGroupByExactName) {
    // RewardWindow is packed in both gui and cheat, and cheat wins.
    EXPECT_EQ(Resources->GetResourceGroup(Window::RewardWindow), cheat);
    EXPECT_EQ(Resources->GetResourceGroup(Scene::Meta), core);
    // The packed dicepanel differs in case, and the packed template named 3 must not be matched
    // through an enum's number.
    EXPECT_THROW(Resources->GetResourceGroup(UiPanel::DicePanel), std::runtime_error);
    EXPECT_THROW(Resources->GetResourceGroup(UiPanel::SpeedButton), std::runtime_error);  // whose value is 3
}

TEST_F(ResourceManagerTest, TheQueueLoadsOneGroupAtATimeLowestOrderFirst) {
    // Order 500 puts gui behind core, although core is requested later.
    Resources->LoadGroup(gui, ResourceSource::Constant, "", false, 500);
    Resources->LoadGroups({none, vfx, core}, ResourceSource::Constant);
    const LocalResources all = Resources->GetAllCurrentLoadingGroups();
    while (!Resources->IsResourceGroupLoaded(core)) {
        EXPECT_FALSE(Resources->GetResourceGroup(gui)->LoadInProgress);
        Game.Frames();
    }
    EXPECT_EQ(all.Progress(), 0.5f);
    EXPECT_FALSE(all.LoadingTask().IsDone());
    Game.Frames(2);
    EXPECT_TRUE(all.IsLoaded() && all.LoadingTask().IsDone());
    // Both groups are loaded, so a further request is done at once, with no frame run.
    EXPECT_TRUE(Resources->LoadGroups({gui, core}, ResourceSource::Levels).LoadingTask().IsDone());
    EXPECT_THAT(Game.Errors, IsEmpty());
}

TEST_F(ResourceManagerTest, AGroupGoesTenSecondsAfterItsLastOwner) {
    // The same source with and without "pack" counts as two owners, so the first release starts no
    // countdown.
    Resources->LoadGroup(gui, ResourceSource::Levels);
    Resources->LoadGroup(gui, ResourceSource::Levels, "pack");
    Resources->ReleaseGroup(gui, ResourceSource::Levels);
    Game.Seconds(11);
    Resources->ReleaseGroup(gui, ResourceSource::Levels, false, "pack");
    Game.Seconds(9);
    // Nine seconds into the countdown a new owner cancels it. The single caching line below shows
    // that the group was not dropped and loaded again.
    Resources->LoadGroup(gui, ResourceSource::Location);
    Game.Seconds(11);
    EXPECT_EQ(Logged("Start caching group gui"), 1);

    Resources->ReleaseGroup(gui, ResourceSource::Location);
    Game.Seconds(9.9);
    EXPECT_TRUE(Resources->IsResourceGroupLoaded(gui));
    Game.Seconds(0.2);
    EXPECT_FALSE(Resources->IsResourceGroupLoaded(gui));
}

TEST_F(ResourceManagerTest, ACountdownBegunAtTimeZeroIsCancelledToo) {
    Resources->LoadGroup(gui, ResourceSource::Levels, "", true);
    Game.Frames();
    // Zero is a valid start time and must not be read as the sign that no countdown runs. If the
    // next LoadGroup left it running, the group would be gone after 11 seconds.
    Resources->GetResourceGroup(gui)->ReleaseCounterStart = 0;
    Resources->LoadGroup(gui, ResourceSource::Location);
    Game.Seconds(11);
    EXPECT_TRUE(Resources->IsResourceGroupLoaded(gui));
}

TEST_F(ResourceManagerTest, ALookUpLoadsAWaitingGroupOnceAndForGood) {
    const LocalResources request = Resources->LoadGroup(core, ResourceSource::Levels);
    // No frame has run, so the look-up has to load the waiting group itself. That costs one logged
    // error; the second look-up finds the group loaded and adds none.
    EXPECT_TRUE(Resources->GetPrefabByName("Meta", core));
    EXPECT_TRUE(Resources->GetAssetByName<SkeletonAsset>("Meta", core));
    // The only owner lets go, yet a group loaded by a look-up stays beyond the ten seconds.
    Resources->ReleaseGroup(core, ResourceSource::Levels);
    Game.Seconds(11);
    EXPECT_TRUE(request.LoadingTask().IsDone() && Resources->IsResourceGroupLoaded(core));
    EXPECT_EQ(Logged("Start caching group core"), 1);
    EXPECT_THAT(Game.Errors, ElementsAre(HasSubstr("Resource name: core, message: Not loaded")));
}

TEST_F(ResourceManagerTest, MissingThingsAreLoggedAndAnsweredWithNothing) {
    EXPECT_FALSE(Resources->GetPrefabByName("Meta", vfx));
    EXPECT_FALSE(Resources->GetPrefabByName<AudioSource>("Meta", core));
    EXPECT_THAT(Game.Errors, Contains(HasSubstr("Requested component not found, gameobject name: Meta")));
    EXPECT_FALSE(Resources->InstantiatePrefabByName<AudioSource>("Nobody", core, nullptr));
    EXPECT_THROW(Resources->InstantiateGameObject("Nobody", core, nullptr), std::runtime_error);
    EXPECT_FALSE(Resources->GetSpriteByName("nothing", core_icons));
    // In an atlas a missing sprite is replaced by one that exists, here the only one, while
    // GetSpriteByName answers with nothing. A group without an atlas throws.
    EXPECT_EQ(Resources->GetSpriteByNameInAtlas("nothing", core_icons)->Name, "nerfgun");
    EXPECT_THROW(Resources->GetSpriteByNameInAtlas("nothing", core), std::runtime_error);
    EXPECT_THROW(Resources->LoadPrefab("Nobody").Result(), std::runtime_error);
    EXPECT_EQ(Resources->LoadCachedResource<Sprite>("nothing").ResourceName(), "not found");
}

TEST_F(ResourceManagerTest, FailedLoadsEndTheirWaitsAndAreTriedAgain) {
    const std::filesystem::path file = Built / "groups/levels/one.json";
    // Deleted after packing, so the level is known but its load fails.
    std::filesystem::remove(file);
    const LocalResources request = Resources->LoadGroup(levels, ResourceSource::Levels);
    EXPECT_THROW(Level("one").Result(), std::runtime_error);
    Game.Frames(3);
    EXPECT_TRUE(request.LoadingTask().IsDone());
    EXPECT_FALSE(request.IsLoaded());

    WriteFile(file, "1");
    EXPECT_EQ(Level("one").Result(), "1");
    // Once the group is asked for anew, the old request reads as loaded too: it follows the group,
    // not a single attempt.
    Resources->LoadGroup(levels, ResourceSource::Levels);
    Game.Frames(3);
    EXPECT_TRUE(request.IsLoaded());
}

TEST_F(ResourceManagerTest, FilesComeFromTheSoftUpdateOrTheIndexAndNowhereElse) {
    EXPECT_EQ(Resources->GetDataFile("numbers.json"), "[1, 2]");
    EXPECT_EQ(Resources->GetModelByAssetName<std::vector<int>>("numbers", configs), (std::vector{1, 2}));
    // Started first and read last: the request for two.json in between must not disturb its
    // answer.
    const auto overtaken = Resources->GetLevelDataAsync("one.json");
    EXPECT_EQ(Level("two.json").Result(), "2");
    EXPECT_EQ(overtaken.Result(), "1");
    EXPECT_EQ(Level("two.json").Result(), "2");
    EXPECT_EQ(Logged("Load level Levels/two"), 1);
    // Both files exist, but levels and data files are each looked up in their own group, so a path
    // that climbs out finds nothing.
    EXPECT_EQ(Level("../configs/numbers.json").Result(), std::nullopt);
    EXPECT_EQ(Resources->GetDataFile("../levels/one.json"), std::nullopt);

    // The update wins over packed content, even for two.json, which was loaded before. For the
    // model, numbers.csv takes the place of the packed numbers.json.
    SoftUpdate.Files = {{"numbers.csv", "[3]"}, {"two.json", "22"}};
    EXPECT_EQ(Resources->GetModelByAssetName<std::vector<int>>("numbers", configs), std::vector{3});
    EXPECT_EQ(Resources->GetDataFile("numbers.csv"), "[3]");
    EXPECT_EQ(Level("two.json").Result(), "22");
}

TEST_F(ResourceManagerTest, TheCoreSceneHoldsItsGroupsUntilItIsLeftForAnother) {
    ISceneResources& set = *Resources->GetSceneResourceManager(Scene::Core);
    const Task<> load = set.Load(Scene::Core);
    EXPECT_EQ(Logged("Request for cache core_enemies"), 0);
    // Releasing for the scene itself keeps the groups, although 11 seconds would be enough to drop
    // them; releasing for Meta lets them go.
    set.Release(Scene::Core);
    Game.Seconds(11);
    EXPECT_TRUE(load.IsDone() && Resources->IsResourceGroupLoaded({core_icons, core_enemies}));
    set.Release(Scene::Meta);
    Game.Seconds(11);
    EXPECT_FALSE(Resources->IsResourceGroupLoaded(core_icons) ||
                 Resources->IsResourceGroupLoaded(core_enemies));
}

TEST_F(ResourceManagerTest, AFontFoundByNameIsRememberedUnderItsHash) {
    Resources->LoadGroup(fonts, ResourceSource::Constant, "", true);
    Game.Frames();
    engine::FontFace& fallback = engine::FontFace::Of("");
    // Before Init the name yields the fallback. That answer must not stick, as the same name has
    // to yield the font afterwards.
    EXPECT_EQ(&engine::FontFace::Of("Mplus1-Bold"), &fallback);
    FontDB::Init(*Resources->GetResourceGroup(fonts));
    EXPECT_NE(&engine::FontFace::Of("Mplus1-Bold"), &fallback);
    EXPECT_EQ(&engine::FontFace::Of("Mplus1-Black"), &fallback);
    EXPECT_EQ(&engine::FontFace::Of("Nameless"), &fallback);
    EXPECT_EQ(Logged("Nameless not found"), 1);
    // An unknown name leaves nothing under hash 7. Once Mplus1-Bold is found and kept there, the
    // hash decides before the name, so "Nameless" yields that font too.
    EXPECT_FALSE(FontDB::GetFontAsset(7, "Nameless"));
    EXPECT_TRUE(FontDB::GetFontAsset(7, "Mplus1-Bold"));
    EXPECT_EQ(FontDB::GetFontAsset(7, "Nameless")->Name, "Mplus1-Bold");
    EXPECT_THROW(FontDB::Init(*Resources->GetResourceGroup(fonts)), std::logic_error);
}

}  // namespace
}  // namespace moraine
