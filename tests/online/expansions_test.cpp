/*
 * Packs a few source files into built-in and remote content, then checks how expansions are
 * scanned, downloaded, deleted and overridden by a soft update. The fixture packs the content once
 * for a test, while Start opens a new run over the same folders, so a second Start acts as a
 * restart that finds earlier downloads. PathOf and ArchiveOf ask the catalogue of the current run
 * for names, so they need a Start before them.
 */
#include <fmt/format.h>

#include "engine/assets/catalogue.hpp"
#include "engine/data/digest.hpp"
#include "engine/data/file.hpp"
#include "engine/data/zip.hpp"
#include "foundation/utils/coroutine_helper.hpp"
#include "online/expansions/expansion_controller.hpp"
#include "online/expansions/levels_expansions_controller.hpp"
#include "online/soft_update/soft_update_controller.hpp"
#include "presentation/resources/resource_manager.hpp"
#include "tests/online/online_fixture.hpp"
#include "tools/packer/packer.hpp"

namespace moraine::test {
namespace {

namespace fs = std::filesystem;
using enum ResourceGroup;
using testing::ElementsAre;
using testing::IsEmpty;

// Real content with two remote groups, behind the real catalogue and resource manager.
class ExpansionsTest : public OnlineFixture {
protected:
    ExpansionsTest() {
        const fs::path source = Device.DataPath() / "source";
        engine::WriteFile(source / "configs/cards.json", "1");
        engine::WriteFile(source / "configs/upgrades.csv", "built in");
        engine::WriteFile(source / "location1/first.json", "11");
        engine::WriteFile(source / "location2/second.json", "22");
        // The last list names the remote groups. Their archives go to the remote folder, from
        // which the tests serve them, and configs stays built in.
        EXPECT_THAT(packer::Pack({source, _content, Device.DataPath() / "cache", {"location1", "location2"}}),
                    IsEmpty());
        Configs.Model.ExpansionsModel.Expansions = {{location1, true}, {location2, false}};
    }

    ExpansionController& Start(const std::string& version = "1.0.0") {
        engine::Container& services = NewRun(version);
        // Each run gets a new catalogue over the same two folders, so what one run downloads into
        // packs is there for the next.
        services.BindFactory<engine::Catalogue>([this](engine::Container&) {
            return std::make_shared<engine::Catalogue>(_content, Device.DataPath() / "packs");
        });
        services.Bind<SoftUpdateController>().As<ISoftUpdateController>();
        services.Bind<ResourceManager>().As<IResourceManager>();
        services.Bind<ExpansionController>().As<IExpansionController>();

        auto& packs = Get<ExpansionController>();
        // Each Await ends before the next step begins, so the loader is set up only when
        // resources, packs and user state are ready.
        Await(Get<IResourceManager>().Initialize());
        Await(packs.Initialize());
        Users->LoadState();
        Loader().Init(true);
        Game->Frames(2);
        return packs;
    }

    LevelsExpansionsController& Loader() {
        return *Get<IExpansionController>().GetExpansionLoader<LevelsExpansionsController>();
    }

    std::string PathOf(const char* group, const char* project = "emberglade") {
        // The default project fits a run of version 1.0.0; the test that starts 1.1.0 has to ask
        // for emberglade-test.
        return fmt::format("/projects/{}/expansions/Android/{}", project,
                           Get<engine::Catalogue>().ArchiveName(group));
    }

    std::string ArchiveOf(const char* group) {
        return engine::ReadFile(_content / "remote" / Get<engine::Catalogue>().ArchiveName(group));
    }

private:
    // Device belongs to the base class, so it is ready when this path is made, and the path is
    // ready for the constructor body.
    const fs::path _content = Device.DataPath() / "content";
};

TEST_F(ExpansionsTest, TheScanTellsLocalFromRemoteAndRecordsTheLocal) {
    ExpansionController& packs = Start();

    EXPECT_TRUE(packs.IsPacksDownloaded({configs, fonts}));
    EXPECT_FALSE(packs.IsPackDownloaded(location1));
    // One group that is not there makes the answer false for the whole list.
    EXPECT_FALSE(packs.IsPacksDownloaded({configs, location5}));
    // No source file belongs to fonts, yet it counts as local, and both local groups are recorded
    // with a single save.
    EXPECT_THAT(Users->Data.ExpansionsData.Exp, ElementsAre(configs, fonts));
    EXPECT_EQ(Users->Saves, 1);
    // Only location1 adds to the size, as configs is already local. The result is in megabytes and
    // is turned back into bytes to compare.
    EXPECT_FLOAT_EQ(packs.GetPacksSizeToLoad({configs, location1}) * BytesPerMegabyte,
                    ArchiveOf("location1").size());

    // configs is local and location5 is not a configured expansion, so nothing is left to fetch
    // and the status is complete from the start.
    const auto nothing = packs.DownloadsPacks({configs, location5});
    EXPECT_TRUE(nothing->Task.IsDone());
    EXPECT_EQ(nothing->Progress(), 1);
}

TEST_F(ExpansionsTest, ADownloadRetriesUntilTheRightArchiveComesAndIsThenLoadedFrom) {
    ExpansionController& packs = Start();
    const std::string path = PathOf("location1");
    const std::string archive = ArchiveOf("location1");
    const auto status = Loader().DownloadRequiredPacks({configs, location1});

    using Reply = TestServer::Reply;
    // Three ways to fail: an error status, a body of the right length with wrong bytes, which a
    // check of size alone would accept, and a broken connection.
    for (const Reply& bad : {Reply{.Status = 503}, Reply{.Body = std::string(archive.size(), 'x')},
                             Reply{.Failure = TestServer::Fault::Reset}}) {
        Server.On(path, [bad](const auto&) { return bad; });
        for (int frame = 0; frame < 150; ++frame) {
            Game->Frames();
            // Checked in each frame, so that a bad archive cannot count as downloaded even for a
            // moment.
            ASSERT_FALSE(packs.IsPackDownloaded(location1));
        }
    }
    // Six failures from three kinds of reply show that the download tries again by itself.
    EXPECT_GE(Logged("Resource name: location1, message: Fail load"), 6);
    EXPECT_THAT(packs.GetAllDownloadInProgress()->Packs(), ElementsAre(location1));

    // No new download is asked for: the status from the start of the test must finish once a retry
    // meets the right archive.
    Server.Answer(path, archive);
    Await(status->Task);
    Game->Seconds(1);

    EXPECT_EQ(status->Progress(), 1);
    EXPECT_THAT(Loader().GetPackToUpdate(), ElementsAre(location1));
    EXPECT_TRUE(Get<IResourceManager>().IsResourceGroupLoaded(location1));
    EXPECT_EQ(Get<IResourceManager>().GetModelByAssetName<int>("first", location1), 11);

    // Without a static host the new run can only know the pack from the disk.
    Config.StaticHost.clear();
    ExpansionController& offline = Start();
    EXPECT_TRUE(offline.IsPackDownloaded(location1));
    EXPECT_GT(offline.GetPacksSize(), 0);

    // Of the three groups only location1 was downloaded, and one line about a cleared cache is
    // expected.
    Await(offline.DeletePacksCache({{configs, location1, location2}}));
    EXPECT_FALSE(offline.IsPackDownloaded(location1));
    EXPECT_EQ(offline.GetPacksSize(), 0);
    EXPECT_EQ(Logged(" cache cleared"), 1);
}

TEST_F(ExpansionsTest, DownloadsWaitForTheInternetAndFetchEachPackOnce) {
    // A failing time check stands for a missing internet connection. It is set before Start so
    // that the run never sees a good one.
    Server.Answer(TestTimeChecker, "", 500);
    ExpansionController& packs = Start("1.1.0");
    for (const char* group : {"location1", "location2"}) {
        Server.Answer(PathOf(group, "emberglade-test"), ArchiveOf(group));
    }
    std::vector<ResourceGroup> arrived;
    const engine::Scope scope;
    packs.LoadedCallback.Subscribe(scope, [&](ResourceGroup group) { arrived.push_back(group); });

    // location1 is listed twice and location2 is asked for again by a second call, but the names
    // hold each pack once and location2 is requested once.
    const auto both = packs.DownloadsPacks({location1, location2, location1});
    packs.DownloadsPacks({location2});
    Game->Seconds(3);
    EXPECT_EQ(both->PacksNames, "location1 location2 ");
    EXPECT_EQ(Logged("Fail load"), 2);
    EXPECT_THAT(arrived, IsEmpty());

    // Once the check answers, the waiting downloads go on without a new call and arrive in the
    // order they were asked for.
    Server.Answer(TestTimeChecker, "1");
    Await(both->Task);
    EXPECT_THAT(arrived, ElementsAre(location1, location2));
    EXPECT_EQ(Server.Requests(PathOf("location2", "emberglade-test")).size(), 1u);
}

TEST_F(ExpansionsTest, ASoftUpdateOverridesBuiltInTables) {
    const std::string folder = "/projects/moraine/softupdates/android/1000000/";
    // The entry upgrades has no extension, although the built-in file is upgrades.csv; the
    // override is found by the bare name.
    const std::string archive = engine::WriteZip({{"cards.json", "2"}, {"upgrades", "updated"}});
    // The checksum is that of the zip itself, in hexadecimal. The doubled braces are how fmt
    // writes a single one.
    Server.Answer(folder + "update.json",
                  fmt::format(R"({{"version": 1, "crc": "{:x}"}})", engine::Crc32(archive)));
    Server.Answer(folder + "1.zip", archive);
    Start();
    auto& resources = Get<IResourceManager>();
    // The built-in group is loaded first, so the later checks show that an update replaces tables
    // already in use.
    Await(resources.LoadGroup(configs, ResourceSource::Constant).LoadingTask());
    EXPECT_EQ(resources.GetDataFile("upgrades"), "built in");

    Await(Get<ISoftUpdateController>().Check());
    Get<ISoftUpdateController>().CheckFiles();

    EXPECT_EQ(resources.GetModelByAssetName<int>("cards", configs), 2);
    EXPECT_EQ(resources.GetDataFile("upgrades"), "updated");
}

}  // namespace
}  // namespace moraine::test
