/*
 * Runs games with the analytics bindings against a test server and lets a test step their sender
 * thread cycle by cycle. Launch builds the services, and Start goes on until the sender waits for
 * its first grant. A test then causes events, calls Cycles and reads the outcome from the posts,
 * the database or the captured log lines. The timer's counters, under one mutex, keep test and
 * sender in step.
 */
#include "tests/analytics/analytics_fixture.hpp"

#include <algorithm>
#include <sstream>
#include <thread>

#include "analytics/analytics_installer.hpp"
#include "analytics/i_statistic_controller.hpp"
#include "analytics/sender/sq_lite_connection.hpp"
#include "analytics/statistic_data_access.hpp"
#include "analytics/statistic_loading_controller.hpp"
#include "foundation/utils/version_origin.hpp"

namespace moraine::test {

using namespace std::chrono_literals;

Form::Form(const std::string& body) {
    std::istringstream pairs(body);
    for (std::string pair; std::getline(pairs, pair, '&');) {
        // The first '=' splits the pair, so "a=b=c" gives the name "a" and the value "b=c".
        const auto equals = pair.find('=');
        Names.push_back(pair.substr(0, equals));
        Values.push_back(pair.substr(equals + 1));
    }
}

std::string Form::operator[](const std::string& name) const {
    // A repeated name yields its first value; an absent one gives the index past the end, and at()
    // throws std::out_of_range.
    return Values.at(static_cast<std::size_t>(std::ranges::find(Names, name) - Names.begin()));
}

bool ManualSendTimer::WaitForCycle() {
    std::unique_lock lock(_mutex);
    ++_waits;
    _changed.notify_all();
    // The first wait makes _waits 1 and blocks until _granted is 1 too; grants given early are
    // kept for later waits.
    _changed.wait(lock, [this] { return _stopped || _granted >= _waits; });
    return !_stopped;
}

void ManualSendTimer::Stop() {
    const std::lock_guard lock(_mutex);
    _stopped = true;
    _changed.notify_all();
}

void ManualSendTimer::StartCycle() {
    const std::lock_guard lock(_mutex);
    ++_granted;
    _changed.notify_all();
}

void ManualSendTimer::RunCycles(int count) {
    std::unique_lock lock(_mutex);
    _granted += count;
    _changed.notify_all();
    // A cycle is over only when the thread comes back to wait: after one grant, _waits must reach
    // 2. A count of 0 just waits for the thread to arrive.
    ASSERT_TRUE(_changed.wait_for(lock, 30s, [this] { return _waits > _granted; })) << "The sender is stuck";
}

AnalyticsTest::AnalyticsTest()
    : _logHook([this](const engine::LogLine& line) {
          const std::lock_guard lock(_logMutex);
          _log.push_back(line.Text);
      }) {
    Server.Answer("*", "ok");
    Settings.StatisticsHost = Server.Host();
    Users.Data->StatisticData.UserId = "user-1";
}

void AnalyticsTest::Launch() {
    // The old game must end before its timer is replaced, since its sender may still be waiting on
    // it.
    Quit();
    _timer = std::make_unique<ManualSendTimer>();
    Game = std::make_unique<TestWorld>();
    VersionOrigin::SetStringVersion(Settings.Version);
    engine::Container& services = Game->World.Services();
    services.BindInstance<engine::Platform>(Platform);
    services.BindInstance(Settings);
    services.BindInstance<IServerController>(Network);
    services.BindInstance<IUserController>(Users);
    BindStatistics(services);
    BindExternal(services);
    if (!UseRealTimer) {
        services.BindInstance<ISendTimer>(*_timer);
    }
    services.Start();
}

void AnalyticsTest::Start() {
    Launch();
    Get<StatisticDataAccess>().SetUserController(Users);
    Get<IStatisticController>().Init();
    // With the real timer nothing waits on the manual one, so Cycles would fail after its 30
    // seconds.
    if (!UseRealTimer) {
        Cycles(0);
    }
}

void AnalyticsTest::SendLoading(const std::string& mode) {
    Get<StatisticLoadingController>().SendLoadingEventByMode(mode);
}

std::vector<Form> AnalyticsTest::Posted(const std::string& eventType) const {
    std::vector<Form> forms;
    for (const auto& request : Server.Requests("/android/" + eventType + "/")) {
        forms.emplace_back(request.Body);
    }
    return forms;
}

Texts AnalyticsTest::PostedValues(const std::string& eventType, const std::string& field) const {
    Texts values;
    for (const Form& form : Posted(eventType)) {
        values.push_back(form[field]);
    }
    return values;
}

bool AnalyticsTest::AwaitRequests(std::size_t count) const {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (Server.Requests().size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    return Server.Requests().size() >= count;
}

Texts AnalyticsTest::Sql(const std::string& statement) const {
    Texts column;
    SqLiteConnection(StorePath().string()).Execute(statement.c_str(), {}, [&](const auto& row) {
        // A null is kept as the text "NULL", so each row still has its entry.
        column.push_back(row.Text(0).value_or("NULL"));
    });
    return column;
}

int AnalyticsTest::Logged(const std::string& text) const {
    const std::lock_guard lock(_logMutex);
    return static_cast<int>(
        std::ranges::count_if(_log, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace moraine::test
