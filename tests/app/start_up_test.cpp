/*
 * Runs the game in-process on temporary folders and checks which scene a start reaches, what it
 * logs, and how it ends when something it needs fails. A test writes the save, the consent and the
 * options it wants, launches, and then asks the game's services, the log or a local test server
 * what happened. The scene manager put in by default notes the scenes asked for, so the outcome of
 * a start can be read as a list. What a launch should find must be in place before it. Launching
 * again makes a new game on the same data folder, which is how a second start is played.
 */
#include <cstdio>
#include <functional>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/game.hpp"
#include "engine/data/digest.hpp"
#include "engine/data/file.hpp"
#include "engine/data/json.hpp"
#include "engine/data/zip.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/components/log_viewer.hpp"
#include "foundation/config/ab_test_controller.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/config/system_model.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/level/level_rules.hpp"
#include "game/progression/location_controller.hpp"
#include "online/expansions/i_expansion_controller.hpp"
#include "online/server/i_server_controller.hpp"
#include "online/server/server_controller.hpp"
#include "online/soft_update/soft_update_controller.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/scenes/scene_manager.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_server.hpp"
#include "tools/driver/driver.hpp"

namespace moraine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::TestServer;

// Notes which scenes the start-up asks for, and builds none.
class NotingSceneManager : public SceneManager {
public:
    using SceneManager::SceneManager;

    engine::Task<> Show(Scene scene, bool) override {
        Shown.push_back(scene);
        // An empty task, since there is nothing to build or to wait for.
        return {};
    }

    std::vector<Scene> Shown;
};

// Shows no scene: each fails a frame after it is asked for, as one with a template that does not parse would.
class FailingSceneManager : public SceneManager {
public:
    using SceneManager::SceneManager;

    engine::Task<> Show(Scene, bool) override {
        // Waiting first makes the exception come out of the awaited task in a later frame, after
        // the call to Show has returned.
        co_await engine::NextFrame();
        throw std::runtime_error("The scene falls apart");
    }
};

// Notes, in order, who asks to be told of the user load.
class NotingUserController : public MoraineUserController {
public:
    using MoraineUserController::MoraineUserController;

    // Notes the listener and then registers it as usual, so the load still tells it.
    void AddOnLoadState(IOnUserInitialize& listener) override {
        Listeners.push_back(&listener);
        MoraineUserController::AddOnLoadState(listener);
    }

    // Borrowed pointers in the order of registration, good only while the game that owns the
    // listeners exists. A listener that registered twice would stand here twice.
    std::vector<IOnUserInitialize*> Listeners;
};

// Holds the folders, the options and the running game of one test. The helpers that store
// something write files that the next launch reads, so they are called before it.
class StartUp : public testing::Test {
protected:
    StartUp() {
        Options.DataFolder = Folder.Path() / "data";
        Options.SettingsFile = Folder.Path() / "settings.json";
        Options.Seed = 1;
        // A test that needs other bindings replaces this whole function, and so has to bind the
        // noting scene manager again if it still wants it.
        Options.Rebind = [](engine::Container& services) {
            services.Bind<NotingSceneManager>().As<ISceneManager>();
        };
    }

    // Makes the game and plays 180 frames, which are three seconds of game time. The emplace
    // destroys the game of an earlier launch before it makes the new one, so two games never share
    // the data folder here. An exception from the constructor leaves Running empty; one from a
    // frame leaves the game in place, so a test can still question it.
    void Launch(std::string_view settings = "{}") {
        engine::WriteFile(Options.SettingsFile, settings);
        Running.emplace(Options);
        Play(180);
    }

    // Each step is 1/60 s of game time however little real time has passed, as nothing here
    // sleeps. A test that waits for a server thread needs a loop of its own. Zero or a negative
    // count plays nothing.
    void Play(int frames) {
        while (frames-- > 0) {
            Running->Step(1.0 / 60);
        }
    }

    // Writes a save that is past its first start. The tests with a soft update pass 1'000'000 as
    // the version, the same number as the folder that their update lies in.
    void StoreReturningUser(int version = 0) {
        MoraineUserData user;
        user.IsFirstStart = false;
        user.Version = version;
        user.StatisticData.UserId = UserId;
        engine::WriteFile(Options.DataFolder / "files" / "state.json", user.Write().Dump());
    }

    // Writes a preferences file that holds nothing but the consent, so other preferences of an
    // earlier launch do not outlast it.
    void StoreConsent() {
        engine::WriteFile(Options.DataFolder / "preferences.json", R"({"AcceptPolicy": 1})");
    }

    // Needs a running game. The reference ends with that game, so it must be fetched again after
    // the next launch.
    template <class Service>
    Service& Get() {
        return Running->Services().Get<Service>();
    }

    // A fixed id, so that a test can tell the stored user from one that the game has just made.
    static constexpr const char* UserId = "12345678-0000-4000-8000-0000000000ff";
    test::TemporaryFolder Folder;
    test::LogCapture Log;
    GameOptions Options;
    // Declared last and so destroyed first: the game goes while its folder and the log capture
    // still exist.
    std::optional<Game> Running;
};

// A save is there but no consent, so the user must stay unloaded and the loading screen must stay
// up even after three seconds of frames.
TEST_F(StartUp, ReadsNoUserBeforeConsent) {
    StoreReturningUser();
    Launch();
    EXPECT_EQ(Get<IUserController>().User(), nullptr);
    EXPECT_TRUE(Get<LoaderController>().IsShowed());
    EXPECT_THAT(Log.Lines(), testing::IsEmpty()) << "only errors pass while the log is off";
}

TEST_F(StartUp, AFirstStartGoesThroughConsentOntoTheBoardAndTheNextOneHomeAsTheSameUser) {
    Launch();
    // Belongs to this first game, which the second launch destroys, so it must not be used after
    // that.
    Driver driver(*Running);
    EXPECT_EQ(Get<IUserController>().User(), nullptr);
    driver.Tap("AcceptPolicy/Frame/AcceptButton");
    Play(180);
    EXPECT_THAT(Get<NotingSceneManager>().Shown, testing::ElementsAre(Scene::Core));
    EXPECT_NE(Get<MoraineUserController>().GetState()->MoraineLevelData(), nullptr) << "the level is loaded";
    const std::string userId = Get<IUserController>().User()->StatisticData.UserId;
    // The board saves after its first cell.
    Get<IUserController>().SaveUserData();
    // A few frames between asking for the save and destroying this game in the next launch.
    Play(3);

    // Nothing is stored by hand here: the consent and the user come from what the first game left
    // in the data folder. The scene list is that of a new manager, so it holds this start's scene
    // alone.
    Launch();
    EXPECT_THAT(Get<NotingSceneManager>().Shown, testing::ElementsAre(Scene::Meta));
    EXPECT_EQ(Get<IUserController>().User()->StatisticData.UserId, userId);
}

TEST_F(StartUp, AReturningUserGoesHome) {
    StoreReturningUser();
    StoreConsent();
    Launch();
    EXPECT_THAT(Get<NotingSceneManager>().Shown, testing::ElementsAre(Scene::Meta));
    EXPECT_EQ(Get<IUserController>().User()->StatisticData.UserId, UserId);
    // The stored save sets no location records of its own, yet the loaded user has some.
    EXPECT_FALSE(Get<IUserController>().User()->GameData.LocationsData.empty());
}

// No consent is stored and nothing is tapped, so reaching the home scene shows that the version in
// the settings did away with the question.
TEST_F(StartUp, APlaytestBuildAsksForNoConsent) {
    StoreReturningUser();
    Launch(R"({"Version": "1.2.0"})");
    EXPECT_THAT(Get<NotingSceneManager>().Shown, testing::ElementsAre(Scene::Meta));
}

// The first start of an install posts the consent's "enterPoint" as it begins, so before the consent window's
// "show", and no later start posts it again.
TEST_F(StartUp, AnInstallPostsItsEnterPointOnceBeforeTheConsent) {
    TestServer server;
    server.Answer("/projects/emberglade/timeChecker.php", "1800000000000");
    const std::string settings =
        fmt::format(R"({{"StaticHost": "{0}", "StatisticsHost": "{0}"}})", server.Host());
    // The action and the send_count of each consent post that has arrived.
    const auto consentPosts = [&] {
        std::vector<std::string> posts;
        for (const TestServer::Request& request : server.Requests("/android/actions/")) {
            // An ampersand at both ends lets the first and the last field be found by the same
            // search as those between them.
            const std::string body = "&" + request.Body + "&";
            const auto field = [&](const std::string& name) {
                const std::size_t at = body.find("&" + name + "=");
                // Skips the ampersand, the name and the equals sign. In "&action=show&" the match
                // is at 0 and the name has 6 letters, so the value starts at 8 and runs up to the
                // ampersand at 12. For a name that is not there, the start is the closing
                // ampersand, which gives an empty value.
                const std::size_t from = at == std::string::npos ? body.size() - 1 : at + name.size() + 2;
                return body.substr(from, body.find('&', from) - from);
            };
            if (field("name1") == "gdpr") {
                posts.push_back(field("action") + " " + field("send_count"));
            }
        }
        return posts;
    };
    // Plays up to 3600 frames, with a short real sleep after each so that the network threads get
    // their turn. Running out of frames is no failure in itself; the checks after each call
    // decide.
    const auto playUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 60 * 60 && !done(); ++frame) {
            Play(1);
            std::this_thread::sleep_for(1ms);
        }
    };
    Launch(settings);
    // Both posts must have arrived before the tap, or the acceptance could get in among them.
    playUntil([&] { return consentPosts().size() >= 2; });
    Driver(*Running).Tap("AcceptPolicy/Frame/AcceptButton");
    playUntil([&] { return consentPosts().size() >= 3; });
    const std::vector<std::string> firstStart = consentPosts();
    ASSERT_EQ(firstStart.size(), 3u);
    EXPECT_EQ(firstStart[0], "enterPoint 1");
    EXPECT_EQ(firstStart[1], "show 2");
    // The count that goes with the acceptance is left open; only the action is checked.
    EXPECT_TRUE(firstStart[2].starts_with("accept ")) << firstStart[2];

    Launch(settings);
    // Waits for a different post of the second start, so that there is proof of its having reached
    // the server. Without that, an unchanged list of consent posts would show nothing.
    playUntil([&] { return !server.Requests("/android/enter/").empty(); });
    ASSERT_FALSE(server.Requests("/android/enter/").empty());
    // The server has kept the requests of both starts, so equality means that the second one added
    // no consent post.
    EXPECT_EQ(consentPosts(), firstStart);
}

TEST_F(StartUp, AGroupThatFailsToLoadEndsTheGameWithAMessage) {
    // Works on a copy, because the test deletes a group from it and the other tests use the
    // original.
    Options.ContentFolder = Folder.Path() / "content";
    fs::copy(engine::DefaultContentFolder(), Options.ContentFolder, fs::copy_options::recursive);
    // The number of entries removed; zero would mean that the folder was not there and that the
    // test had broken nothing.
    ASSERT_GT(fs::remove_all(Options.ContentFolder / "groups" / "configs"), 0u);
    StoreConsent();
    // The first of its files that the load misses is named.
    EXPECT_THAT([&] { Launch(); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr("The game cannot start, so it stops"),
                    testing::HasSubstr((Options.ContentFolder / "groups" / "configs").string()))));
    // The exception came out of a frame and not out of the constructor, so the game is still there
    // to be asked.
    EXPECT_TRUE(Running->GetWorld().IsQuitRequested());
    EXPECT_EQ(Get<IUserController>().User(), nullptr);
}

// A shipped file that cannot be read ends the game with a message at whichever step of the start needs it,
// as a save that cannot be read does, and never leaves the player on the loading screen.
TEST_F(StartUp, AShippedFileThatCannotBeReadEndsTheGameWithAMessage) {
    struct Case {
        const char* File;  // its group's folder and its name
        // The errno that opening the file fails with.
        int Error;
        // Decides how far the start gets: without the consent it stops at the consent window, with
        // it the start goes on to load the user and the first scene.
        bool Consented;
    };
    const Case cases[] = {
        {"configs/cards.json", EIO, true},                         // the first groups
        {"configs/state.json", EINTR, true},                       // interrupted for ever
        {"gui_loader/Loader.template.json", EIO, true},            // the loading screen
        {"gui_loader/AcceptPolicy.template.json", EACCES, false},  // the consent
        {"gui/MetaBottomPanel.template.json", EIO, true},          // the groups that load meanwhile
        {"fonts/Mplus1-Bold.otf", EIO, false},                     // the consent's text
        {"fonts/Mplus1-Black.otf", EIO, true},                     // every other text
    };
    StoreReturningUser();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.File);
        // The previous case's game goes first, so that nothing it does while closing can touch the
        // files prepared for this one.
        Running.reset();
        // Removing a file that does not exist is no error, so the first round and those after a
        // case without consent need no check.
        fs::remove(Options.DataFolder / "preferences.json");
        if (test.Consented) {
            StoreConsent();
        }
        // The leading slash and the group's folder keep the suffix from matching another file
        // whose name merely ends the same way.
        const std::string file = fmt::format("/groups/{}", test.File);
        ASSERT_TRUE(fs::exists(engine::DefaultContentFolder().string() + file));
        // Returning an errno fails the call and 0 lets it through. The object lives for one round,
        // so the next case starts without this fault.
        const engine::FileFaults faults([&](engine::FileCall call, const fs::path& path) {
            return call == engine::FileCall::Open && path.string().ends_with(file) ? test.Error : 0;
        });
        EXPECT_THAT([&] { Launch(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                        testing::HasSubstr("The game cannot start, so it stops"), testing::HasSubstr(file))));
        EXPECT_TRUE(Running->GetWorld().IsQuitRequested());
    }
}

// Whatever keeps the game from being made ends it as a failed step of the start does: with the start-up
// message, which names the file, on an error line as well.
TEST_F(StartUp, AGameThatCannotBeMadeEndsWithTheStartUpMessage) {
    const fs::path content = engine::DefaultContentFolder();
    // A plain file, under which no folder can be made. A data folder placed beneath it therefore
    // fails without an injected fault.
    const fs::path aFile = Folder.Path() / "a file";
    engine::WriteFile(aFile, "");
    const fs::path files[] = {
        content / "settings.json",
        content / "catalogue.json",
        content / "groups" / "languages" / "languages.json",
        content / "groups" / "languages" / "en.bytes",
        content / "groups" / "gui_loader" / "RootScene.template.json",
        aFile,  // the data folder's place
    };
    StoreReturningUser();
    StoreConsent();
    // This test makes the game itself and does not go through Launch, so it has to write the
    // settings file too.
    engine::WriteFile(Options.SettingsFile, "{}");
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        Running.reset();
        // A copy, so that the changed data folder holds for one round only.
        GameOptions options = Options;
        if (file == aFile) {
            options.DataFolder = aFile / "data";
        } else {
            ASSERT_TRUE(fs::exists(file));
        }
        // Whole paths are compared, as a suffix would not do: the fixture's own settings file is
        // called settings.json as well.
        const engine::FileFaults faults([&](engine::FileCall call, const fs::path& path) {
            return call == engine::FileCall::Open && path == file ? EIO : 0;
        });
        // The capture keeps the lines of earlier rounds, so the count below starts after them.
        const std::size_t before = Log.Lines().size();
        // Only the constructor runs here. No frame is played, so the message must come from making
        // the game.
        EXPECT_THAT(
            [&] { Running.emplace(options); },
            testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                testing::StartsWith("The game cannot start, so it stops"), testing::HasSubstr(file))));
        const std::vector<engine::LogLine> lines = Log.Lines();
        // Exactly one: the failure must reach the log, and must not be logged again on its way
        // out.
        EXPECT_EQ(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                                [](const engine::LogLine& line) {
                                    return line.Level == engine::LogLevel::Error &&
                                           line.Text.starts_with("The game cannot start, so it stops");
                                }),
                  1);
    }
}

// A pipe in the place of a file holds nothing up: it counts as a file that cannot be read.
TEST_F(StartUp, APipeInAFilesPlaceCountsAsAFileThatCannotBeRead) {
    Options.ContentFolder = Folder.Path() / "content";
    fs::copy(engine::DefaultContentFolder(), Options.ContentFolder, fs::copy_options::recursive);
    struct Case {
        fs::path File;
        const char* Message;
    };
    const Case cases[] = {
        {Options.ContentFolder / "groups" / "configs" / "cards.json", "The game cannot start, so it stops"},
        {Options.DataFolder / "files" / "state.json", "The save cannot be read"},
        {Options.DataFolder / "preferences.json", "The preferences cannot be read"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.File.string());
        Running.reset();
        // Two of the cases put their pipe inside this folder, so it is built afresh before each
        // round.
        fs::remove_all(Options.DataFolder);
        StoreReturningUser();
        StoreConsent();
        // The suffix is added to a temporary copy of the path: cards.json moves to
        // cards.json.original, and the case's own path stays as it is.
        const fs::path original = fs::path(test.File) += ".original";
        fs::rename(test.File, original);
        // An ordinary open for reading waits until someone opens the pipe for writing, which
        // nobody does here. A game that opened it that way would hang this test.
        ASSERT_EQ(mkfifo(test.File.c_str(), 0644), 0);
        // A message that says already what the player can do is not wrapped in the general one.
        EXPECT_THAT([&] { Launch(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(test.Message)));
        EXPECT_TRUE(fs::is_fifo(test.File)) << "what stands in the file's place is left as it is";
        // Puts the content copy back in order, since the later cases start from it too.
        fs::remove(test.File);
        fs::rename(original, test.File);
    }
}

// The start ends only once the first scene is shown, so a scene that fails to show ends it too.
TEST_F(StartUp, AFirstSceneThatFailsToShowEndsTheGameWithTheMessage) {
    // Takes the place of the fixture's bindings, so no scene is noted in this test.
    Options.Rebind = [](engine::Container& services) {
        services.Bind<FailingSceneManager>().As<ISceneManager>();
    };
    StoreReturningUser();
    StoreConsent();
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                       testing::StartsWith("The game cannot start, so it stops"),
                                       testing::HasSubstr("The scene falls apart"))));
}

TEST_F(StartUp, OnlyADevelopmentBuildHasTheLogViewer) {
    Launch();
    EXPECT_EQ(Running->GetWorld().Root().Find("LogViewer"), nullptr);

    Launch(R"({"Version": "0.0.5", "LogEnabled": true})");
    const engine::Node* viewer = Running->GetWorld().Root().Find("LogViewer");
    ASSERT_NE(viewer, nullptr);
    // Raises the button's event directly, without a tap on the screen; the text is read a frame
    // later.
    viewer->Find("Toggle")->RequireComponent<engine::Button>().OnClick.Raise();
    Play(1);
    EXPECT_THAT(viewer->Find("List/Lines")->RequireComponent<engine::Text>().Value,
                testing::HasSubstr("[GameStarter] check internet"));
}

TEST_F(StartUp, TheUserLoadTellsTheABTestsTheLocationTheServerAndTheSoundInThisOrder) {
    Options.Rebind = [](engine::Container& services) {
        // Repeated from the constructor, whose function this one replaces.
        services.Bind<NotingSceneManager>().As<ISceneManager>();
        services.Bind<NotingUserController>().As<IUserController>();
    };
    // No consent is stored, so no user is loaded yet. The list shows who has registered by then,
    // and in which order.
    Launch();
    std::vector<std::string> listeners;
    for (IOnUserInitialize* listener : Get<NotingUserController>().Listeners) {
        // Goes from the listener interface to the class behind it; a cast that does not fit gives
        // null and the next one is tried. A listener of some other class becomes "another", so an
        // added one fails the comparison too.
        listeners.push_back(dynamic_cast<ABTestController*>(listener)     ? "A/B tests"
                            : dynamic_cast<LocationController*>(listener) ? "location"
                            : dynamic_cast<ServerController*>(listener)   ? "server"
                            : dynamic_cast<SoundManager*>(listener)       ? "sound"
                                                                          : "another");
    }
    EXPECT_THAT(listeners, testing::ElementsAre("A/B tests", "location", "server", "sound"));
}

TEST_F(StartUp, EveryShippedGroupIsLocal) {
    StoreReturningUser();
    StoreConsent();
    Launch();
    const auto& packs = Get<IExpansionController>();
    int shipped = 0;
    // Goes through the enum itself, so a group added to it is covered without a change here.
    // Groups that have no pack are passed over.
    for (const ResourceGroup group : engine::EnumValues<ResourceGroup>()) {
        if (packs.IsPackExist(engine::EnumName(group))) {
            ++shipped;
            EXPECT_TRUE(packs.IsPackLocal(group)) << engine::EnumName(group);
        }
    }
    // Keeps the test from passing on a loop that found no packs at all.
    EXPECT_GT(shipped, 10);
}

TEST_F(StartUp, ASoftUpdateFromATrustedServerStaysInForceOffline) {
    TestServer server(TestServer::Security::Tls);
    const std::string folder = "/projects/moraine/softupdates/android/1000000/";
    const std::string archive = engine::WriteZip({{"main.json", R"({"Levels": 7})"}});
    server.Answer("/projects/emberglade/timeChecker.php", "1800000000000");
    // The checksum is written in hexadecimal and taken from the very archive that is served below.
    server.Answer(folder + "update.json",
                  fmt::format(R"({{"version": 2, "crc": "{:x}"}})", engine::Crc32(archive)));
    server.Answer(folder + "2.zip", archive);
    StoreReturningUser(1'000'000);
    StoreConsent();

    // The file named by CaFile lets the game accept the test server's certificate.
    Launch(fmt::format(R"({{"StaticHost": "{}", "CaFile": "{}"}})", server.Host(), server.CaFile()));
    const UserTimeSync times = Get<IServerController>().GetServerTimeInMilliseconds();
    EXPECT_TRUE(Get<IServerController>().CheckInternet());
    EXPECT_TRUE(times.IsSync);
    // The time goes on between the server's answer and this check, so ten seconds of difference
    // are allowed.
    EXPECT_NEAR(times.ServerTime, 1'800'000'000'000, 10'000);
    EXPECT_EQ(Get<IConfigsController>().SystemModel()->Levels, 7);

    // These settings name no server, so the second start is offline and the value 7 can come only
    // from what the first one installed.
    Launch();
    EXPECT_FALSE(Get<IServerController>().CheckInternet());
    EXPECT_EQ(Get<IConfigsController>().SystemModel()->Levels, 7);
    EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(Get<engine::Preferences>()), 2);
    EXPECT_THAT(Get<NotingSceneManager>().Shown, testing::ElementsAre(Scene::Meta));
    // One download for both starts.
    EXPECT_EQ(server.Requests(folder + "2.zip").size(), 1u);
}

// Only a time server that answers with a 2xx status means online, so only then is the update asked for.
TEST_F(StartUp, TheSoftUpdateIsAskedForOnlyWhenTheTimeServerHasAnswered) {
    struct Case {
        const char* Name;
        TestServer::Reply Time;
        // Whether the game should count as online, and so ask for the update and take 7 levels
        // from it in place of the shipped 5.
        bool Online;
    };
    const Case cases[] = {
        {"answers", {.Body = "1800000000000"}, true},
        {"answers 500", {.Status = 500}, false},
        {"answers 404", {.Status = 404}, false},
        {"never answers", {.Failure = TestServer::Fault::Hang}, false},
    };
    const std::string folder = "/projects/moraine/softupdates/android/1000000/";
    const std::string archive = engine::WriteZip({{"main.json", R"({"Levels": 7})"}});
    StoreConsent();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Running.reset();
        // An update installed by an earlier round goes with this folder; otherwise the offline
        // cases would still find 7 levels. The preferences lie outside it, so storing the consent
        // once is enough.
        fs::remove_all(Options.DataFolder / "files");
        StoreReturningUser(1'000'000);
        TestServer server;
        server.On("/projects/emberglade/timeChecker.php",
                  [&](const TestServer::Request&) { return test.Time; });
        server.Answer(folder + "update.json",
                      fmt::format(R"({{"version": 2, "crc": "{:x}"}})", engine::Crc32(archive)));
        server.Answer(folder + "2.zip", archive);

        Launch(fmt::format(R"({{"StaticHost": "{}"}})", server.Host()));
        EXPECT_THAT(Get<NotingSceneManager>().Shown, testing::ElementsAre(Scene::Meta));
        EXPECT_EQ(server.Requests(folder + "update.json").size(), test.Online ? 1u : 0u);
        EXPECT_EQ(Get<IConfigsController>().SystemModel()->Levels, test.Online ? 7 : 5);
    }
}

// An installed update that breaks the rules of the game costs an error line that names the file, and never
// the start: the returning player comes home, the new one onto the first level.
TEST_F(StartUp, AnUpdateThatBreaksTheRulesStillStartsTheGame) {
    struct Case {
        const char* File;
        const char* Text;
        // A returning player has a save and a consent and goes home. A new one has neither and
        // must accept first, then lands on the board.
        bool Returning;
    };
    const Case cases[] = {
        {"locations.json", R"({"Locations": [], "LocationsRewards": []})", true},
        {"locations.json", R"({"Locations": [], "LocationsRewards": []})", false},
        {"0.json", R"({"LevelConfig": {"Rounds": 0}})", false},
        {"0.json", "{", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.File, test.Returning ? "returning" : "new"));
        Running.reset();
        fs::remove_all(Options.DataFolder);
        engine::WriteFile(Options.DataFolder / "files" / "updates" / "1000000" / test.File, test.Text);
        if (test.Returning) {
            StoreReturningUser(1'000'000);
            StoreConsent();
        }
        // Counts the lines that name this case's file. The log runs on through the rounds and two
        // cases use the same file, so the count is compared with the one from before the launch.
        const auto ignored = [&] {
            return std::ranges::count_if(Log.Lines(), [&](const engine::LogLine& line) {
                return line.Text.starts_with(fmt::format("The soft update's {} is ignored", test.File));
            });
        };
        const auto before = ignored();
        Launch();
        if (!test.Returning) {
            Driver(*Running).Tap("AcceptPolicy/Frame/AcceptButton");
            Play(180);
        }
        EXPECT_THAT(Get<NotingSceneManager>().Shown,
                    testing::ElementsAre(test.Returning ? Scene::Meta : Scene::Core));
        // The number of shipped locations, although the update's table in the first two cases is
        // empty.
        EXPECT_EQ(Get<IUserController>().User()->GameData.LocationsData.size(), 5u);
        EXPECT_EQ(ignored(), before + 1);
        if (!test.Returning) {
            const auto level = Get<MoraineUserController>().GetState()->MoraineLevelData();
            ASSERT_NE(level, nullptr);
            // The refused level has 0 rounds or does not parse, so a level without problems shows
            // that it was not the one loaded.
            EXPECT_THAT(ProblemsOf(level->LevelConfig), testing::IsEmpty());
        }
    }
}

TEST_F(StartUp, ABadServerStallsNoFrameAndHoldsUpNeitherStartNorQuit) {
    struct Case {
        const char* Name;
        TestServer::Security Security;
        TestServer::Reply Reply;
    };
    const Case cases[] = {
        {"hangs", TestServer::Security::Tls, {.Failure = TestServer::Fault::Hang}},
        {"resets", TestServer::Security::Plain, {.Failure = TestServer::Fault::Reset}},
        {"answers garbage", TestServer::Security::Plain, {.Body = "<html>\xC0"}},
        {"shows a wrong certificate", TestServer::Security::TlsForAnotherHost, {}},
    };
    StoreReturningUser();
    StoreConsent();
    Options.RealTime = true;
    for (const Case& test : cases) {
        TestServer server(test.Security);
        // Answers every path in the same way. The case outlives the server, so holding it by
        // reference is enough.
        server.On("*", [&test](const TestServer::Request&) { return test.Reply; });
        const std::string host = server.Host();
        Running.reset();
        // Written by hand because Launch would play its 180 frames without a look at the clock.
        // All the hosts lead to the one bad server.
        engine::WriteFile(Options.SettingsFile,
                          fmt::format(R"({{"StaticHost": "{0}", "ContentHost": "{0}", "GameHost": "{0}",
                                          "StatisticsHost": "{0}", "CaFile": "{1}"}})",
                                      host, server.CaFile()));
        using Clock = std::chrono::steady_clock;
        // Taken before the game is made, so the start includes the constructor's time.
        const Clock::time_point began = Clock::now();
        Running.emplace(Options);
        Clock::duration longestFrame{};
        // Times the step alone; the short sleep after it gives the network threads room and is not
        // counted.
        const auto frame = [&] {
            const Clock::time_point start = Clock::now();
            Running->Step(1.0 / 60);
            longestFrame = std::max(longestFrame, Clock::now() - start);
            std::this_thread::sleep_for(1ms);
        };
        // The limit of 20 s only keeps a start that never ends from hanging the test; the bound of
        // 6 s further down then fails it.
        while (Get<NotingSceneManager>().Shown.empty() && Clock::now() - began < 20s) {
            frame();
        }
        const Clock::duration start = Clock::now() - began;
        // On until the sender has posts in flight.
        while (Clock::now() - began < start + 1500ms) {
            frame();
        }
        const Clock::time_point quitAt = Clock::now();
        // Destroying the game is the quit that is timed. It also comes before the server's own end
        // at the close of the round.
        Running.reset();
        const Clock::duration quit = Clock::now() - quitAt;

        const auto ms = [](Clock::duration time) {
            return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
        };
        std::printf("A server that %s: started in %lld ms, longest frame %lld ms, quit in %lld ms\n",
                    test.Name, static_cast<long long>(ms(start)), static_cast<long long>(ms(longestFrame)),
                    static_cast<long long>(ms(quit)));
        const auto posts = std::ranges::count_if(
            server.Requests(), [](const auto& request) { return request.Path.starts_with("/android/"); });
        if (test.Reply.Failure == TestServer::Fault::Hang) {
            EXPECT_GT(posts, 0) << "the quit was measured with posts in flight";
        }
        // The game must give up during the handshake, so not a single request may get through to
        // the server.
        if (test.Security == TestServer::Security::TlsForAnotherHost) {
            EXPECT_THAT(server.Requests(), testing::IsEmpty());
        }
        EXPECT_LT(start, 6s) << test.Name;
        // A frame that waited on the server would last a request's time limit, 4 s; the bound leaves room for
        // the sanitizers on a loaded machine.
        EXPECT_LT(longestFrame, 1s) << test.Name;
        // With posts in flight to a server that hangs, a quit that waited for them would take
        // about as long as a request's time limit and miss this bound.
        EXPECT_LT(quit, 1s) << test.Name;
    }
}

}  // namespace

}  // namespace moraine
