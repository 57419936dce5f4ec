/*
 * Checks what statistic events look like once they reach the test server: their path, field order,
 * escaping, counters and session values. A test puts platform, preference and user data in place,
 * starts or launches the game, sends events through the controllers, and then runs sender cycles,
 * which post what is queued. The assertions read the recorded requests back as forms. Consent
 * events are the exception and arrive without a cycle. Two tests need no game and call the slash
 * removal and the event pool directly.
 */
#include <regex>

#include "analytics/events/statistic_events_pool.hpp"
#include "analytics/events/statistic_utils.hpp"
#include "analytics/statistic_actions_controller.hpp"
#include "analytics/statistic_capabilities_controller.hpp"
#include "analytics/statistic_controller.hpp"
#include "analytics/statistic_data_access.hpp"
#include "analytics/statistic_enter_controller.hpp"
#include "analytics/statistic_gdpr_controller.hpp"
#include "analytics/statistic_install_controller.hpp"
#include "foundation/utils/string_extensions.hpp"
#include "foundation/utils/version_origin.hpp"
#include "tests/analytics/analytics_fixture.hpp"

namespace moraine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using EventsTest = AnalyticsTest;

const std::string NullGuid = "00000000-0000-0000-0000-000000000000";
// The trailing spaces matter: the lists are joined as plain text, split at the spaces and compared
// with the posted names in order.
const std::string CommonFields =
    "server_time server_date client_time client_time_local user_id device_id install_client_time "
    "install_client_date install_version install_soft_update app_version soft_update session_key "
    "session_counter session_duration tsi day game_tsi event_index group group_0 group_1 group_2 group_3 "
    "group_4 group_5 temp_int1 temp_int2 temp_int3 temp_str1 temp_str2 temp_str3 app_id ";
const std::string ActionFields =
    "name1 name2 name3 action uuid1 uuid2 uuid3 int1 int2 int3 int4 int5 int6 int7 int8 int9 int10 int11 "
    "int12 str1 str2 str3 str4 str5 str6 str7 str8 str9 str10 str11 str12 ";
const std::string CapabilityFields =
    "device_model device_type operating_system system_memory_size battery_level battery_status "
    "resolution_width resolution_height copy_texture_support device_name device_unique_identifier "
    "graphics_device_id graphics_device_name graphics_device_type graphics_device_vendor "
    "graphics_device_vendor_id graphics_device_version graphics_memory_size graphics_multi_threaded "
    "graphics_shader_level graphics_uv_starts_at_top has_dynamic_uniform_array_indexing_in_fragment_shaders "
    "has_hidden_surface_removal_on_gpu has_mip_max_level max_cubemap_size max_texture_size "
    "min_constant_buffer_offset_alignment npot_support operating_system_family processor_count "
    "processor_frequency processor_type supported_render_target_count supports_2d_array_textures "
    "supports_32bits_index_buffer supports_3d_render_textures supports_3d_textures supports_async_compute "
    "supports_async_gpu_readback supports_audio supports_compute_shaders supports_cubemap_array_textures "
    "supports_graphics_fence supports_hardware_quad_topology supports_instancing supports_location_service "
    "supports_mip_streaming supports_motion_vectors supports_multisample_auto_resolve "
    "supports_multisampled_textures supports_raw_shadow_depth_sampling "
    "supports_separated_render_targets_blend supports_set_constant_buffer supports_shadows "
    "supports_sparse_textures supports_texture_wrap_mirror_once uses_reversed_z_buffer available_memory ";

// SendInstallOrEnter() alone accounts for install, enter and online on a first run, and the error
// event comes from an ordinary error line in the log.
TEST_F(EventsTest, EveryTypeReachesItsPathWithItsFieldsInOrder) {
    Start();
    Get<StatisticCapabilitiesController>().SendCapabilities();
    Get<StatisticGDPRController>().SendInstallOrEnter();
    SendLoading("showWorld");
    Get<StatisticActionsController>().SendActionsEvent({.name1 = "tabs"});
    engine::Log::Error("broken");
    Cycles();

    // An event's own fields come before the common ones. Install has none, so its form is just the
    // common fields and send_count.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"capabilities", CapabilityFields},
        {"install", ""},
        {"enter", "enter_number loading_duration "},
        {"online", "is_internet "},
        {"loading", "mode "},
        {"actions", ActionFields},
        {"error", "error_stack os_version error_condition str1 str2 str3 "},
    };
    const auto requests = Server.Requests();
    ASSERT_EQ(requests.size(), expected.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto& [type, ownFields] = expected[i];
        const Form form(requests[i].Body);
        EXPECT_EQ(requests[i].Method + " " + requests[i].Target, "POST /android/" + type + "/");
        EXPECT_EQ(requests[i].ContentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(form.Names, StringExtensions::Split(ownFields + CommonFields + "send_count", ' '));
        // The index is given when the event is made and counts from 0, while send_count is added
        // on posting and counts from 1. The capabilities event therefore carries 0 and 1.
        EXPECT_EQ(form["event_index"], std::to_string(i));
        EXPECT_EQ(form["send_count"], std::to_string(i + 1));
    }
}

TEST_F(EventsTest, CommonFieldsDescribeTheUserAndTheSession) {
    // Nine hours are 32400 seconds, so client_time_local is 1800000002 + 32400 = 1800032402, while
    // client_time stays free of the zone.
    Platform.Zone = std::chrono::hours(9);
    Platform.Prefs().SetInt("InGameKey", 100);
    Platform.Prefs().SetInt("SessionCount", 4);
    Platform.Prefs().SetInt("SoftUpdateVersion", 6);
    StatisticData& data = Users.Data->StatisticData;
    // 47 hours are 169200 seconds. With the 2 whole seconds played, tsi is 169202, and 169202 /
    // 86400 gives day 1. The day counts full periods of 24 hours; calendar dates would give 2
    // here.
    data.installTime = StartTime - 47 * 3600;
    data.installVersion = 9000;
    data.installSoftVersion = 2;
    Start();
    // The half second is dropped from the times given in seconds but survives in session_duration,
    // which is in milliseconds.
    Game->Clock.OnFrame(2.5);
    SendLoading("x");
    Cycles();

    // The session key is not a fixed value, so it is read from the running game. The stored
    // session count of 4 becomes 5 with this session, and the stored play time of 100 becomes 102.
    EXPECT_EQ(
        Server.Requests().at(0).Body,
        "mode=x&server_time=0&server_date=0&client_time=1800000002&client_time_local=1800032402"
        "&user_id=user-1&device_id=0badc0de000040008000000000000001&install_client_time=1799830800"
        "&install_client_date=1799830800&install_version=9000&install_soft_update=2"
        "&app_version=1000000&soft_update=6&session_key=" +
            Get<StatisticDataAccess>().GetSessionKey() +
            "&session_counter=5&session_duration=2500&tsi=169202&day=1&game_tsi=102&event_index=0&group=0"
            "&group_0=0&group_1=0&group_2=0&group_3=0&group_4=0&group_5=0&temp_int1=0&temp_int2=0"
            "&temp_int3=0&temp_str1=&temp_str2=&temp_str3=&app_id=moraine&send_count=1");
    // The play time is written back to the preferences, so a later run would go on from 102.
    EXPECT_EQ(Platform.Prefs().GetInt("InGameKey"), 102);
}

// Events are used again after posting, so what one call sets must not show in the next. The second
// call sets only name1, and the fields checked below have to be back at their defaults, which for
// a uuid is the null one and not an empty text.
TEST_F(EventsTest, TextCannotForgeAFieldAndAReusedEventForgetsIt) {
    Start();
    auto& actions = Get<StatisticActionsController>();
    actions.SendActionsEvent({.name1 = "questionnaire",
                              .actionType = "next",
                              .uuid1 = "u",
                              .int12 = -3,
                              .str1 = "a&user_id=x 5%+\r\nあ,"});
    actions.SendActionsEvent({.name1 = "reward"});
    Cycles();

    // Form leaves percent codes undecoded, so the text is compared as it was sent. The ampersand,
    // percent sign, plus, CR and LF are encoded; the space, equals sign, comma and kana go out
    // unchanged. A bare ampersand would end str1 early and add a second user_id.
    EXPECT_THAT(PostedValues("actions", "str1"), ElementsAre("a%26user_id=x 5%25%2B%0D%0Aあ,", ""));
    EXPECT_THAT(PostedValues("actions", "user_id"), ElementsAre("user-1", "user-1"));
    EXPECT_THAT(PostedValues("actions", "action"), ElementsAre("next", ""));
    EXPECT_THAT(PostedValues("actions", "int12"), ElementsAre("-3", "0"));
    EXPECT_THAT(PostedValues("actions", "uuid1"), ElementsAre("u", NullGuid));
}

// Cleaning has to come before escaping. Escaped first, the plus would become %2B, and the letter B
// in front of the slash would keep that slash from being removed.
TEST_F(EventsTest, CapabilitiesAreCleanedAndThenEscaped) {
    Platform.Info.Name = "Ann's #1, new";
    Platform.Info.OperatingSystem = "OS 13 / API-33 (a/b) +/&c";
    Start();
    for (const float level : {0.85f, -1.0f}) {
        Platform.Info.BatteryLevel = level;
        Get<StatisticCapabilitiesController>().SendCapabilities();
    }
    Cycles();

    const Form form = Posted("capabilities").at(0);
    // The hash sign is dropped and the comma becomes a full stop.
    EXPECT_EQ(form["device_name"], "Ann's 1. new");
    // A slash is removed together with the run of spaces and symbols before it, here " /" and ")
    // +/". The slash in "(a/b" stays because a letter stands right before it. The ampersand is
    // left alone by the cleaning and then escaped.
    EXPECT_EQ(form["operating_system"], "OS 13 API-33 (a/b%26c");
    EXPECT_EQ(form["device_unique_identifier"], Platform.Id);
    // The float is written in its short form, without the digits that 0.85f gains when widened,
    // and a negative level is passed on as it is.
    EXPECT_THAT(PostedValues("capabilities", "battery_level"), ElementsAre("0.85", "-1"));
}

// Compares both ways of removal on all 729 texts of six characters that can be made from a letter,
// a space and a slash.
TEST(StatisticUtilsTest, SlashRemovalAgreesWithItsRegularExpression) {
    const std::regex pattern("[^0-9a-zA-Z.&=_-]+/");
    for (int combination = 0; combination < 3 * 3 * 3 * 3 * 3 * 3; ++combination) {
        std::string text;
        // The number is read as base 3 digits, lowest first, with zeros at the end giving the
        // letter a. For example 7 is 1 + 2 * 3 and gives " /aaaa", which is cut to "aaaa".
        for (int rest = combination; text.size() < 6; rest /= 3) {
            text += "a /"[rest % 3];
        }
        ASSERT_EQ(StatisticUtils::RemoveSymbolsBeforeSlashes(text), std::regex_replace(text, pattern, ""))
            << text;
    }
}

// The pool clears nothing: a returned event comes out again with its old name. Asking for a type
// that has no prototype gives null instead of a new event.
TEST(StatisticEventsPoolTest, ReusesWhatIsReturnedAndKnowsOnlyItsPrototypes) {
    StatisticEventsPool pool;
    auto first = pool.GetEventByType<StatisticEventLog>();
    first->name = "used";
    // The first event is still out, so this has to be a different, blank one.
    EXPECT_THAT(pool.GetEventByType<StatisticEventLog>()->GetPostData(), StartsWith("name=&action=&int1=0"));
    pool.Return(std::move(first));
    EXPECT_EQ(pool.GetEventByType<StatisticEventLog>()->name, "used");
    EXPECT_EQ(pool.GetEventByType<StatisticEventAppsFlyer>(), nullptr);
}

// An event sent before Init() is dropped but still takes index 0, so the first one posted has
// index 1. Init() throws without a user controller, and that failure does not stop a second call
// from working.
TEST_F(EventsTest, EventsBeforeInitAreDroppedButUseUpIndexes) {
    Launch();
    SendLoading("early");
    EXPECT_THROW(Get<IStatisticController>().Init(), std::logic_error);
    Get<StatisticDataAccess>().SetUserController(Users);
    Get<IStatisticController>().Init();
    SendLoading("late");
    Cycles();
    EXPECT_THAT(PostedValues("loading", "event_index"), ElementsAre("1"));
}

// Users outlives both games, and so the second run knows of the install. In the first run install
// takes index 0 and enter 1; the second run counts from 0 again and sends enter without install.
TEST_F(EventsTest, OnlyTheFirstRunInstallsAndEveryRunEnters) {
    for (int run = 0; run < 2; ++run) {
        Start();
        Game->Clock.OnFrame(3);
        Get<StatisticGDPRController>().SendInstallOrEnter();
        Cycles();
    }
    // This is the time at which the first run started, not that of the install event three seconds
    // later.
    EXPECT_EQ(Users.Data->StatisticData.installTime, StartTime);
    EXPECT_THAT(PostedValues("install", "session_duration"), ElementsAre("3000"));
    EXPECT_THAT(PostedValues("enter", "enter_number"), ElementsAre("1", "2"));
    EXPECT_THAT(PostedValues("enter", "event_index"), ElementsAre("1", "0"));
    EXPECT_THAT(PostedValues("enter", "loading_duration"), ElementsAre("3000", "3000"));
}

TEST_F(EventsTest, TheHeartbeatComesEveryMinuteEvenWhileTheGameIsPaused) {
    Network.Online = false;
    Start();
    // Scaled time stands still from here on, so a heartbeat that counted it would never come.
    engine::Time::SetScale(0);
    const auto session = Game->World.Services().Make<StatisticInstallController>();
    session->SendInstallOrEnter();
    Network.Online = true;
    Game->Seconds(59.5);
    Cycles();
    EXPECT_THAT(Server.Requests(), IsEmpty());

    Game->Seconds(1);
    Cycles();
    // Each online event tells the network state of the moment it was made: 0 while offline, 1 a
    // minute later. The heartbeat adds no second enter event.
    EXPECT_THAT(PostedValues("online", "is_internet"), ElementsAre("0", "1"));
    EXPECT_EQ(Posted("enter").size(), 1u);
    EXPECT_NEAR(Users.Data->StatisticData.lastActivityTime - StartTime, 60, 1);
}

// The first focus call records a loss at 10 seconds. The second comes 500 seconds later and opens
// session 2 with a new key, which makes one enter event in all.
TEST_F(EventsTest, FocusAfterALossStartsANewSession) {
    Start();
    const std::string firstKey = Get<StatisticDataAccess>().GetSessionKey();
    auto& enter = Get<StatisticEnterController>();
    Game->Clock.OnFrame(10);
    enter.OnApplicationFocus(true);  // with no loss on record, this counts as one
    Game->Clock.OnFrame(500);
    enter.OnApplicationFocus(true);
    Cycles();

    ASSERT_EQ(Posted("enter").size(), 1u);
    const Form form = Posted("enter").at(0);
    EXPECT_NE(form["session_key"], firstKey);
    EXPECT_EQ(form["session_counter"], "2");
    EXPECT_EQ(form["loading_duration"], "0");
    // The 500 seconds spent away are not play time, so only the 10 before the loss are counted.
    EXPECT_EQ(form["game_tsi"], "10");
}

// The consent event needs neither Init() nor a sender cycle and never reaches the store. It goes
// to a path under /test/, and a later change of the version does not move it.
TEST_F(EventsTest, ConsentIsPostedAtOnceAndNamesNobody) {
    Settings.Version = "1.2.0";
    Launch();
    Get<StatisticGDPRController>().SendGdprEvent("gdpr", "show", 1002000);
    ASSERT_TRUE(AwaitRequests(1));

    const Form form(Server.Requests("/test/actions/").at(0).Body);
    // The user and session are replaced by null ids, the device id is empty and the client time is
    // 0, so the form cannot be matched to a player.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"name1", "gdpr"},          {"action", "show"},
        {"user_id", NullGuid},      {"session_key", NullGuid},
        {"device_id", ""},          {"client_time", "0"},
        {"app_version", "1002000"}, {"install_client_time", "1800000000"},
        {"send_count", "1"}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(form[name], value) << name;
    }
    // Unlike an ordinary event sent before Init(), a consent event uses up no index.
    EXPECT_EQ(Get<StatisticDataAccess>().GetCurrentEventIndex(), 0);
    EXPECT_FALSE(std::filesystem::exists(StorePath()));

    // The address, once chosen, stays.
    VersionOrigin::SetStringVersion("1.0.0");
    Get<StatisticGDPRController>().SendGdprEvent("gdpr", "accept", 1002000);
    ASSERT_TRUE(AwaitRequests(2));
    EXPECT_EQ(Server.Requests("/test/actions/").size(), 2u);
}

}  // namespace
}  // namespace moraine::test
