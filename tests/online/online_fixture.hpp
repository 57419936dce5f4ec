/*
 * Runs the online services against a test server, with users and configs held in memory. A test
 * sets answers on Server and values in Config, calls NewRun for a container with the bindings, and
 * then drives frames through Game or Await. Server, Device and Config outlast a run, so what one
 * run stores on the device meets the next, while user, log and world start afresh. Get and Await
 * dereference Game, so NewRun has to come first.
 */
#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "foundation/config/i_configs_controller.hpp"
#include "foundation/config/system_model.hpp"
#include "foundation/settings.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "foundation/utils/version_origin.hpp"
#include "online/server/server_controller.hpp"
#include "tests/support/recording_platform.hpp"
#include "tests/support/test_server.hpp"
#include "tests/support/test_world.hpp"

namespace moraine::test {

inline constexpr const char* TimeChecker = "/projects/emberglade/timeChecker.php";
inline constexpr const char* TestTimeChecker = "/projects/emberglade-test/softupdates/timeChecker.php";

// A user who exists from `LoadState` on and is never written.
class MemoryUserController : public IUserController {
public:
    engine::Task<> SaveUserData(bool, bool) override {
        ++Saves;
        return {};
    }
    void LoadState() override {
        // Set before the listeners are told, so that one which calls User() in its callback
        // already gets the data.
        _user = &Data;
        for (IOnUserInitialize* listener : _listeners) {
            listener->OnUserDataLoad(Data);
        }
    }
    IUserData* User() const override { return _user; }
    void AddOnLoadState(IOnUserInitialize& listener) override {
        _listeners.push_back(&listener);
        if (_user) {
            listener.OnUserDataLoad(Data);
        }
    }

    UserData Data;
    int Saves = 0;

private:
    UserData* _user = nullptr;
    std::vector<IOnUserInitialize*> _listeners;
};

class MemoryConfigsController : public IConfigsController {
public:
    const ISystemModel* SystemModel() const override { return &Model; }
    void Initialize() override {}
    void LoadConfigs() override {}

    ISystemModel Model;
};

// One device and one server behind every host setting, for any number of runs of the game.
class OnlineFixture : public testing::Test {
protected:
    explicit OnlineFixture(TestServer::Security security = TestServer::Security::Plain) : Server(security) {
        Config.StaticHost = Config.ContentHost = Config.GameHost = Server.Host();
        Config.CaFile = Server.CaFile();
        Server.Answer(TimeChecker, "1700000000000");
        Server.Answer(TestTimeChecker, "1700000000000");
    }

    // Ends the running game, if there is one, and begins another with a user who has yet to load.
    engine::Container& NewRun(const std::string& version = "1.0.0") {
        // The old world goes before its user, because its container was handed a reference to
        // *Users, which emplace destroys. The log is cleared after both, so the old run's closing
        // lines do not count for the new one.
        Game.reset();
        Users.emplace();
        _log.clear();
        engine::Container& services = Game.emplace().World.Services();
        VersionOrigin::SetStringVersion(version);
        services.BindInstance(Config);
        services.BindInstance(Device).As<engine::Platform>();
        services.BindInstance(*Users).As<IUserController>();
        services.BindInstance(Configs).As<IConfigsController>();
        services.Bind<ServerController>().As<IServerController>();
        return services;
    }

    template <class T>
    T& Get() {
        return Game->World.Services().Get<T>();
    }

    template <class T>
    T Await(const engine::Task<T>& task) {
        // The frame limit turns a task that hangs into a failed test. A task already done runs no
        // frame.
        for (int frame = 0; frame < 6000 && !task.IsDone(); ++frame) {
            Game->Frames();
        }
        if (!task.IsDone()) {
            throw std::runtime_error("The task never ended");
        }
        return task.Result();
    }

    // How many of this run's lines hold the text.
    int Logged(const std::string& text) const {
        return static_cast<int>(std::ranges::count_if(
            _log, [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

    TestServer Server;
    RecordingPlatform Device;
    Settings Config;
    MemoryConfigsController Configs;
    std::optional<MemoryUserController> Users;

private:
    // Declared before _hook, which writes to it, so it is built earlier and destroyed later.
    std::vector<std::string> _log;
    engine::LogHook _hook{[this](const engine::LogLine& line) { _log.push_back(line.Text); }};

protected:
    // Declared last and so destroyed first, while the server, device and user it works with still
    // exist.
    std::optional<TestWorld> Game;
};

}  // namespace moraine::test
