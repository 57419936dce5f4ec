#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "analytics/sender/send_timer.hpp"
#include "foundation/settings.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "online/server/i_server_controller.hpp"
#include "tests/support/recording_platform.hpp"
#include "tests/support/test_server.hpp"
#include "tests/support/test_world.hpp"

namespace moraine::test {

using Texts = std::vector<std::string>;

// A post body taken apart, with its values as they were sent.
class Form {
public:
    explicit Form(const std::string& body);

    std::string operator[](const std::string& name) const;

    Texts Names;
    Texts Values;
};

// Lets the sender thread run exactly the cycles that a test asks for.
class ManualSendTimer final : public ISendTimer {
public:
    bool WaitForCycle() override;
    void Stop() override;

    void StartCycle();
    // Returns when the thread has been through them.
    void RunCycles(int count);

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _granted = 0;
    int _waits = 0;
    bool _stopped = false;
};

struct FakeServerController : IServerController {
    void ApplicationStart() override {}
    bool CheckInternet() const override { return Online; }
    engine::Task<> FirstCheck() const override { return {}; }
    engine::Task<bool> CheckInternetAsync() override { co_return Online; }
    UserTimeSync GetServerTimeInSeconds() const override { return {}; }
    UserTimeSync GetServerTimeInMilliseconds() const override { return {}; }
    engine::Task<bool> CheckServerTime() override { co_return true; }
    void TrySyncTime() override {}

    bool Online = true;
};

struct FakeUserController : IUserController {
    engine::Task<> SaveUserData(bool, bool) override {
        ++Saves;
        return {};
    }
    void LoadState() override {}
    IUserData* User() const override { return Data.get(); }
    void AddOnLoadState(IOnUserInitialize&) override {}

    std::unique_ptr<UserData> Data = std::make_unique<UserData>();
    int Saves = 0;
};

// One device and one server, on which games with the real analytics bindings run in turn.
class AnalyticsTest : public testing::Test {
protected:
    static constexpr std::int64_t StartTime = 1'800'000'000;

    AnalyticsTest();

    // Ends the running game, if any, and starts another as far as the consent.
    void Launch();
    // The same, and on until the statistics have started.
    void Start();
    void Quit() { Game.reset(); }
    void Cycles(int count = 1) { _timer->RunCycles(count); }
    void StartCycle() { _timer->StartCycle(); }

    template <class Service>
    Service& Get() {
        return Game->World.Services().Get<Service>();
    }

    void SendLoading(const std::string& mode);
    std::vector<Form> Posted(const std::string& eventType) const;
    Texts PostedValues(const std::string& eventType, const std::string& field) const;
    // For posts that no cycle waits for.
    bool AwaitRequests(std::size_t count) const;

    std::filesystem::path StorePath() const { return Platform.DataPath() / "database.bytes"; }
    // The first column of the result.
    Texts Sql(const std::string& statement) const;
    Texts StoredTypes() const { return Sql("select eventType from userTable"); }
    // The lines logged so far that contain the text.
    int Logged(const std::string& text) const;

    RecordingPlatform Platform;
    TestServer Server;
    moraine::Settings Settings;
    FakeServerController Network;
    FakeUserController Users;
    bool UseRealTimer = false;

private:
    mutable std::mutex _logMutex;
    Texts _log;
    engine::LogHook _logHook;
    std::unique_ptr<ManualSendTimer> _timer;

protected:
    std::unique_ptr<TestWorld> Game;
};

}  // namespace moraine::test
