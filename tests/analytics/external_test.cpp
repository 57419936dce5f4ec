/*
 * Drives the attribution, social and vibration controllers against a platform that records calls
 * instead of reaching a device. Starting the game and loading the model starts the attribution
 * plugin and sends its first events. Tests then trigger more, read the recorded calls, or answer
 * through the listeners that were handed to Init. TakeEvents() empties the whole record, the Init
 * call included, so a listener has to be fetched with Proxy() before it.
 */
#include <climits>
#include <thread>

#include "analytics/external/apps_flyer_controller.hpp"
#include "analytics/external/facebook_controller.hpp"
#include "analytics/external/vibration_controller.hpp"
#include "foundation/config/system_model.hpp"
#include "tests/analytics/analytics_fixture.hpp"

namespace moraine::test {
namespace {

using engine::JavaArguments;
using engine::JavaCast;
using engine::JavaRef;
using testing::ElementsAre;
using testing::IsEmpty;

// A device with neither the plugin nor a vibrator service.
struct BareJavaBridge : engine::JavaBridge {
    // The activity exists but answers no method, while looking up or creating a class throws.
    JavaRef CurrentActivity() override {
        return std::make_shared<engine::JavaProxy>("Activity", engine::JavaProxy::Methods{});
    }
    JavaRef Class(const std::string& name) override { throw engine::JavaError(name); }
    JavaRef New(const std::string& name, const JavaArguments&) override { throw engine::JavaError(name); }
};

class ExternalTest : public AnalyticsTest {
protected:
    // Services that wait for the system model are told here, after Start(), with a default model.
    void StartAndLoadModel() {
        Start();
        for (auto* service : Game->World.Services().GetAll<IOnSystemModelLoaded>()) {
            service->OnModelLoaded(SystemModel());
        }
    }

    // The attribution events since the last call, as "type" or "type arguments".
    Texts TakeEvents() {
        Texts events;
        for (const auto& call : Platform.Java().CallsOf("SendEvent")) {
            // An event without arguments has no text in this place. The cast turns that into an
            // empty string, and only the type is listed.
            const auto data = JavaCast<std::string>(call.Arguments.at(1));
            events.push_back(JavaCast<std::string>(call.Arguments.at(0)) + (data.empty() ? "" : " " + data));
        }
        Platform.Java().Calls.clear();
        return events;
    }

    static std::string Event(const std::string& type, const std::string& key, const std::string& value) {
        return type + R"( {"arguments":[{"key":")" + key + R"(","value":")" + value + R"("}]})";
    }

    // Position 1 is the listener for conversion data and 2 the one for the send status. With no
    // Init call on record, at(0) throws.
    JavaRef Proxy(std::size_t position) {
        return JavaCast<JavaRef>(Platform.Java().CallsOf("Init").at(0).Arguments.at(position));
    }
    std::size_t Vibrations() { return Platform.Java().CallsOf("vibrate").size(); }

    // The reference is bound once for each test, so tests change the data in place. Putting a new
    // object into Users.Data would leave this pointing at the old one.
    StatisticData& Data = Users.Data->StatisticData;
};

TEST_F(ExternalTest, AttributionStartsInOrderAndNeverLogsItsKey) {
    Settings.AppsFlyerDevKey = "secret-key";
    // The event number already stands at its maximum. Counting on has to start over at 1 instead
    // of overflowing, which is why the first SendEvent below carries 1.
    Platform.Prefs().SetInt("AppsFlyerSendCountKey", INT_MAX);
    StartAndLoadModel();

    Texts methods;
    for (const auto& call : Platform.Java().Calls) {
        // The bridge records calls to other classes as well, so only those of the plugin are
        // compared.
        if (call.Type == "com.brightfen.appsflyer.AppsFlyer") {
            methods.push_back(call.Method);
        }
    }
    EXPECT_THAT(methods, ElementsAre("receiveHostActivity", "Init", "SetIsDebug", "WaitForCustomerUserId",
                                     "SetCustomerUserAndLogSession", "WaitForCustomerUserId", "Start",
                                     "SendEvent", "SendEvent"));
    EXPECT_EQ(JavaCast<std::string>(Platform.Java().CallsOf("Init").at(0).Arguments.at(0)), "secret-key");
    EXPECT_EQ(Platform.Java().CallsOf("SendEvent").at(0).Arguments,
              (JavaArguments{std::string("af_enter_0_day"), std::monostate(), 1}));
    EXPECT_EQ(Logged("secret-key"), 0);
}

// Day 4 brings a login event, day 7 a login and a day event, and a second start on day 7 the day
// event alone. A login is saved so that it is not sent twice for the same day, hence two saves in
// three starts.
TEST_F(ExternalTest, DayEventsRepeatAndLoginsDoNot) {
    const std::vector<std::pair<int, Texts>> starts{
        {4, {Event("af_login", "lt", "4")}},
        {7, {"af_enter_7_day", Event("af_login", "lt", "7")}},
        {7, {"af_enter_7_day"}},
    };
    for (const auto& [day, events] : starts) {
        // Moving the install back makes the same start time fall on the wanted day, for example 7
        // * 86400 seconds later.
        Data.installTime = StartTime - day * 86400;
        StartAndLoadModel();
        EXPECT_EQ(TakeEvents(), events);
    }
    EXPECT_EQ(Users.Saves, 2);
}

TEST_F(ExternalTest, MilestonesFollowTheirRules) {
    StartAndLoadModel();
    // The events of the start itself are discarded, so that the lists below hold only milestones.
    TakeEvents();
    auto& controller = Get<AppsFlyerController>();
    const auto reachMilestones = [&] {
        controller.SendLevelWinEvent(20);
        controller.SendVirtualPurchaseEvent();
        controller.SendBankOpenEvent();
        controller.SendScenarioSkipEvent();
    };
    const std::string won = Event("af_level_achieved", "af_level", "20");
    Data.transactionHard = 5;
    Data.AppsFlyerData.skippedScenarioId = {"a", "b"};
    reachMilestones();
    EXPECT_THAT(TakeEvents(), ElementsAre("af_level_20_win_24h", won, "af_virtual_purchase_5_24h", "bankOpen",
                                          Event("scenario_skips", "count", "2")));

    // Play now stands a full day after the install. The same four calls give only the plain level
    // event, although a third scenario has been skipped.
    Game->Clock.OnFrame(24 * 3600);
    Data.AppsFlyerData.skippedScenarioId.push_back("c");
    reachMilestones();
    // Level 5 has no start event and level 6 has one, so the two calls add a single entry.
    controller.SendLevelStartEvent(5);
    controller.SendLevelStartEvent(6);
    controller.SendPurchaseEvent(0.99f, "EUR", "pack");
    EXPECT_THAT(TakeEvents(), ElementsAre(won, "af_level_start_6",
                                          testing::EndsWith(R"({"key":"af_revenue","value":"0.99"}]})")));
    // The skip count stays at the 2 that was sent on the first day.
    EXPECT_EQ(Data.AppsFlyerData.sendCountSkip, 2);
}

// The plugin delivers from a thread of its own, so the listener may only hand the data over, and
// the user data changes in the next frame. Data that cannot be read is ignored as a whole: the
// last sample has a good campaign, but its is_fb has the wrong type, so "x" is not taken either.
TEST_F(ExternalTest, ConversionDataIsTakenOnTheMainThreadAndOnlyWhenReadable) {
    StartAndLoadModel();
    const JavaRef proxy = Proxy(1);
    const auto deliver = [&](const std::string& data) {
        std::thread([&] { proxy->Call("onConversionDataSuccess", {data}); }).join();
    };
    const auto& campaign = Data.AppsFlyerData.attribution.campaign;
    TakeEvents();
    deliver(R"({"campaign": "spring", "is_first_launch": true})");
    EXPECT_FALSE(campaign);
    for (const char* unreadable : {"{campaign=x&a=b}", "", "null", R"({"campaign": "x", "is_fb": []})"}) {
        deliver(unreadable);
    }
    Game->Frames();
    EXPECT_EQ(campaign, "spring");
    EXPECT_THAT(TakeEvents(), ElementsAre(Event("af_complete_registration", "af_registration_method", "")));

    // The proxy is still held here and can be called after the game is gone. A late delivery must
    // change nothing.
    Quit();
    deliver(R"({"campaign": "too late"})");
    EXPECT_EQ(campaign, "spring");
}

TEST_F(ExternalTest, KeptEventsAreRetriedOldestFirstUntilConfirmed) {
    StartAndLoadModel();
    // The listener comes from the game's own Init call, so it is fetched before TakeEvents()
    // clears the record.
    const JavaRef status = Proxy(2);
    TakeEvents();
    AppsFlyer bridge(Platform.Java());
    bridge.InitSDK("", {});
    AppsFlyerEventSender sender(bridge, Users, Platform.Prefs(), Get<ILogger<AppsFlyerEventSender>>());
    // With nothing kept there is nothing to send, and the call must cope with that.
    sender.TrySendNext();
    Platform.Prefs().SetInt("AppsFlyerSendCountKey", 9);
    // Saved in falling order on purpose: the sender has to pick by number. Event 3 goes first, is
    // sent again after the error, and gives way to 5 once confirmed. Event 9, whose number equals
    // the stored count, is not sent.
    sender.SaveEventData({9, {}, "newest"});
    sender.SaveEventData({5, {}, "later"});
    sender.SaveEventData({3, "{}", "oldest"});

    sender.RunSender();
    Game->Seconds(2.1);
    status->Call("onError", {3, 500, std::string("down")});
    Game->Seconds(2.1);
    for (const int id : {3, 5}) {
        status->Call("onSuccess", {id});
        Game->Seconds(2.1);
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("oldest {}", "oldest {}", "later"));
}

// The failed start is logged once, and a later SendEvent neither throws nor logs it again.
TEST_F(ExternalTest, AMissingPluginIsOnlyLogged) {
    BareJavaBridge java;
    AppsFlyer bridge(java);
    bridge.InitSDK("key", {});
    bridge.SendEvent("af_login", {}, 1);
    EXPECT_EQ(Logged("Plugin init fail"), 1);
}

// Covers two kinds of absence: a vibrator service that reports no vibrator, and an activity that
// offers no services at all. Vibrating and cancelling must be harmless in both.
TEST_F(ExternalTest, AMissingVibratorMeansNoVibration) {
    struct NoServices : RecordingJavaBridge {
        using RecordingJavaBridge::RecordingJavaBridge;
        JavaRef CurrentActivity() override { return BareJavaBridge().CurrentActivity(); }
    };
    struct BarePlatform : RecordingPlatform {
        // Calls and their record have to be on the same bridge, so the override replaces the one
        // of the base platform.
        RecordingJavaBridge& Java() override { return Bridge; }
        NoServices Bridge{*this};
    } bare;
    Platform.Java().HasVibrator = false;
    Launch();
    for (RecordingPlatform* platform : {&Platform, static_cast<RecordingPlatform*>(&bare)}) {
        VibrationController vibration(*platform, Users, Get<ILogger<VibrationController>>());
        vibration.OnModelLoaded(SystemModel());
        vibration.VibrateEffect(VibrationEffect::SHORT_VIBRATION);
        vibration.Cancel();
        EXPECT_THAT(platform->Java().CallsOf("vibrate"), IsEmpty());
    }
    EXPECT_EQ(Logged("VIBRATION HAS: False"), 3);
}

// Two frames after a vibration the next request is dropped, and after three it goes through. The
// last wait is three frames long so that only the switch can be what stops it.
TEST_F(ExternalTest, VibrationsAreSpacedAndFollowTheSwitch) {
    Platform.Java().HasVibrator = true;
    StartAndLoadModel();
    auto& vibration = Get<VibrationController>();
    vibration.Vibrate();
    Game->Frames(2);
    vibration.VibrateEffect(VibrationEffect::LONG_VIBRATION);
    ASSERT_EQ(Vibrations(), 1u);
    // The duration goes to Java as a long, so the recorded argument is a 64-bit integer.
    EXPECT_EQ(Platform.Java().CallsOf("vibrate")[0].Arguments, JavaArguments{std::int64_t{35}});

    Game->Frames();
    vibration.Vibrate();
    EXPECT_EQ(Vibrations(), 2u);

    Game->Frames(3);
    Users.Data->SetIsActiveVibration(false);
    vibration.VibrateEffect(VibrationEffect::SHORT_VIBRATION);
    EXPECT_EQ(Vibrations(), 2u);
}

TEST_F(ExternalTest, TheSocialSdkIsActivatedOnceItHasInitialised) {
    RecordingSocialSdk& sdk = Platform.Social();
    Launch();
    Get<IFacebookController>();
    // The callback can arrive although initialisation did not succeed, and then nothing is
    // activated.
    sdk.InitCallback();
    EXPECT_EQ(sdk.Activations, 0);
    sdk.Initialized = true;
    // Taking the callback out leaves the slot empty, so the check further down shows that the
    // second launch did not initialise the SDK again but activated it directly.
    std::exchange(sdk.InitCallback, nullptr)();
    EXPECT_EQ(sdk.Activations, 1);

    Settings.Version = "1.1.0";  // a playtest
    Launch();
    Get<IFacebookController>().SendPurchaseEvent(1.5f, "eur");
    EXPECT_EQ(sdk.Activations, 2);
    EXPECT_FALSE(sdk.InitCallback);
    EXPECT_EQ(Logged("FB INIT"), 1);
    EXPECT_EQ(Logged("price = 1.5 currency = EUR"), 1);
}

}  // namespace
}  // namespace moraine::test
