/*
 * Pins down how the foundation helpers behave at their edges: empty, null, overflowing, duplicate
 * and late input. Helpers that work on plain values are called directly and compared with fixed
 * results. Those that depend on services, frames or passing time run in the Utils fixture, whose
 * world is stepped by Frames and Seconds. Such tests register work first, then step the world,
 * then check what was recorded, so moving a step changes what they prove.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/assets/catalogue.hpp"
#include "engine/render/screen.hpp"
#include "foundation/components/transform_scaler.hpp"
#include "foundation/config/core_progression_model.hpp"
#include "foundation/logger.hpp"
#include "foundation/utils/array_extensions.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "foundation/utils/coroutine_helper.hpp"
#include "foundation/utils/csv_reader_utility.hpp"
#include "foundation/utils/event_aggregator.hpp"
#include "foundation/utils/math_utils.hpp"
#include "foundation/utils/md5.hpp"
#include "foundation/utils/object_extensions.hpp"
#include "foundation/utils/random_list.hpp"
#include "foundation/utils/requests_utility.hpp"
#include "foundation/utils/serializable_dictionary.hpp"
#include "foundation/utils/task_queue.hpp"
#include "foundation/utils/time_utility.hpp"
#include "foundation/utils/timer_util.hpp"
#include "foundation/utils/version_origin.hpp"
#include "foundation/utils/weighted_list.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/test_world.hpp"

namespace moraine {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for each TEST_F, so services, captured Errors and queued work
// start afresh in every one.
class Utils : public testing::Test, public test::TestWorld {};

TEST_F(Utils, TypedLoggersPrefixTheirClassAndKeepTheCallersPlace) {
    const test::LogCapture log;
    auto& logger = World.Services().Get<ILogger<TimerUtil>>();
    logger.LogError("one");
    // Changed after the logger was fetched: the setting is read at each call, so "two" loses the
    // prefix that "one" had.
    World.Services().Get<LoggerSettings>().ShowClasses = false;
    logger.LogFatal("two");

    EXPECT_THAT(Errors, ElementsAre("[TimerUtil] one", "two"));
    // The two calls stand on different lines, so equal stacks would mean that the logger had
    // recorded a place of its own instead of the caller's.
    EXPECT_NE(log.Lines().at(0).Stack, log.Lines().at(1).Stack);
    EXPECT_EQ(&logger, &World.Services().Get<ILogger<TimerUtil>>());
}

TEST(Version, GivesItsIntegerAndItsKindOfBuild) {
    struct Case {
        const char* Text;
        int Integer;
        bool Release, PlayTest, Dev;
    };
    // Parts after the first are padded to three digits and joined as text: 1.2.0 gives 1|002|000 =
    // 1002000. A longer part keeps all its digits, so 1.1000.0 gives 1|1000|000 = 11000000, not
    // the 2000000 that adding weighted parts would give. Text that isn't numeric, or a result
    // beyond int such as 9002003004, gives 0. The kinds are not exclusive: 0.3.5 is both play test
    // and dev, while 0.0.0 is none.
    const Case cases[] = {
        {"1.0.0", 1000000, true, false, false},       {"1.2.0", 1002000, false, true, false},
        {"0.3.5", 3005, false, true, true},           {"0.0.0", 0, false, false, false},
        {"1.2", 1002, false, false, false},           {"1.a.3", 0, false, false, true},
        {"1.2.3.4", 1002003004, false, false, false}, {"9.2.3.4", 0, false, false, false},
        {"1.1000.0", 11000000, false, true, false}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Text);
        const test::TestWorld world;
        VersionOrigin::SetStringVersion(expected.Text);
        EXPECT_EQ(VersionOrigin::GetIntAppVersion(), expected.Integer);
        EXPECT_EQ(VersionOrigin::IsReleaseVersion(), expected.Release);
        EXPECT_EQ(VersionOrigin::IsPlayTestVersion(), expected.PlayTest);
        EXPECT_EQ(VersionOrigin::IsDevVersion(), expected.Dev);
    }
}

TEST(Texts, HaveTheFormsThatServersExpect) {
    EXPECT_EQ(MD5::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Each character outside ASCII is hashed as one question mark, however many bytes it takes in
    // UTF-8, so different texts can share a hash.
    EXPECT_EQ(MD5::CreateMD5("aЖ氷"), MD5::CreateMD5("a??"));
    const engine::OrderedMap<std::string, engine::Json> form{{"b", "x&y z"}, {"a", nullptr}, {"n", 1.5f}};
    // Pairs keep their insertion order, null becomes empty text, and nothing is escaped: the
    // ampersand and space inside x&y z come out as they are.
    EXPECT_EQ(RequestsUtility::BeautifyDictionary(form), "b=x&y z&a=&n=1.5");
    // 123'999 ms is 2 min 3.999 s. The fraction is dropped, not rounded, and hours run on past 24
    // instead of wrapping into days.
    EXPECT_EQ(TimeUtility::FormatMillisecondsToHoursMinSec(25 * TimeUtility::MillisecondsInHour + 123'999),
              "25:02:03");
    EXPECT_EQ(TimeUtility::GetCurrentDay(TimeUtility::MillisecondsInDay, 1), 0);
}

TEST(RoundMinOne, RoundsHalvesToEvenAndNeverGivesZero) {
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A result of zero is pushed to
    // one on the side of the input: -0.2 gives -1, while both zeros, even the negative one, give
    // 1.
    const std::pair<float, float> cases[] = {{0, 1},    {-0.f, 1},   {1.5f, 2},   {2.5f, 2},
                                             {3.5f, 4}, {-0.2f, -1}, {-2.5f, -2}, {-3.7f, -4}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(MathfExtensions::RoundMinOne(value), rounded) << value;
    }
}

TEST(CheckedNumbers, StayWithinTheirTypeWhereACastOrSumWouldNot) {
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    constexpr std::int64_t MostLong = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t LeastLong = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(Checked::Truncate(2147483647.0f), Most);  // the float is 2^31, one past the most
    EXPECT_EQ(Checked::Truncate(-3e9), Least);
    // NaN has no nearest limit to be held to, so it becomes 0.
    EXPECT_EQ(Checked::Truncate(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Checked::Truncate(std::numeric_limits<double>::infinity()), Most);
    EXPECT_EQ(Checked::Truncate(-2.9f), -2);
    EXPECT_EQ(Checked::Truncate<std::int64_t>(1e19), MostLong);
    // 2^63 is one past the largest value, yet that largest value itself turns into 2^63 as a
    // double. A bounds check written as "greater than the maximum" would let this input through to
    // an undefined cast.
    EXPECT_EQ(Checked::Truncate<std::int64_t>(0x1p63), MostLong);
    // Halves go away from zero here, unlike in RoundMinOne, where -2.5 gives -2.
    EXPECT_EQ(Checked::Round<std::int64_t>(-2.5), -3);
    // With an 80-bit long double only half steps are left at this size, so the sum is stored as
    // the maximum plus 0.5 and rounds up to 2^63. The limit must therefore be applied after
    // rounding as well.
    EXPECT_EQ(Checked::Round<std::int64_t>(static_cast<long double>(MostLong) + 0.4L), MostLong);
    EXPECT_EQ(Checked::Narrow<int>(MostLong), Most);
    EXPECT_EQ(Checked::Narrow<int>(std::int64_t{-5}), -5);
    EXPECT_EQ(Checked::Narrow<int>(LeastLong), Least);
    EXPECT_EQ(Checked::Add(Most, 1), Most);
    EXPECT_EQ(Checked::Add(Least, -1), Least);
    EXPECT_EQ(Checked::Add(MostLong - 10, std::int64_t{5}), MostLong - 5);
    EXPECT_EQ(Checked::Subtract(Least, 1), Least);
    // Negating the least int gives 2^31, one more than int can hold, so even a subtraction from
    // zero can hit the upper limit.
    EXPECT_EQ(Checked::Subtract(0, Least), Most);
    EXPECT_EQ(Checked::Multiply(Most, 3), Most);
    EXPECT_EQ(Checked::Multiply(Most, -3), Least);
    EXPECT_EQ(Checked::Multiply(-7, 3), -21);
}

TEST(Timer, FiresOnceAndCanBeRestartedByItsCallback) {
    TimerUtil timer;
    std::string fired;
    timer.Start(1, [&] {
        // The callback restarts the timer and only then appends "a" through its own capture, so it
        // must stay alive while Start replaces it.
        timer.Start(2, [&] { fired += "b"; });
        fired += "a";
    });
    // 0.5 leaves 0.5 to go, and 9 fires "a" and restarts with 2. The 8.5 left over is not charged
    // to the new run, so the last step still leaves 1.
    for (const float step : {0.5f, 9.f, 1.f}) {
        timer.Update(step);
    }
    EXPECT_EQ(fired, "a");
    // The first step completes the 2 seconds; the long second one shows that a finished timer
    // doesn't fire again.
    for (const float step : {1.f, 9.f}) {
        timer.Update(step);
    }
    EXPECT_EQ(fired, "ab");
}

TEST_F(Utils, WeightedPickGivesSomethingForEveryNonEmptyList) {
    const WeightedList<char> list{{{'a', 1}, {'b', 3}, {'c', 0}}};
    // Weights add up along the list and each upper bound is inclusive: 'a' reaches to 1 and 'b' to
    // 4.
    EXPECT_EQ(list.ElementAt(1)->Data, 'a');
    // A position just past the total of 4, as float rounding may produce, falls back to 'b' and
    // not to the weightless 'c'.
    EXPECT_EQ(list.ElementAt(4.0001f)->Data, 'b');
    int first = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        first += list.GetRandomElement()->Data == 'a';
    }
    // 'a' holds 1 of 4 parts, so 1000 of 4000 draws are expected. The standard deviation is about
    // 27, which makes the margin of 100 more than three deviations wide.
    EXPECT_NEAR(first, 1000, 100);

    const WeightedList<char> zeros{{{'a', 0}, {'b', 0}}};
    // With no weight to share out, the first entry is picked; null is kept for a list without
    // entries.
    EXPECT_EQ(zeros.GetRandomElement()->Data, 'a');
    EXPECT_EQ(WeightedList<char>().GetRandomElement(), nullptr);
}

TEST_F(Utils, ShuffleBagHandsOutEveryEntryOnceACycle) {
    std::vector<int> entries{1, 2, 2};
    RandomList<int> bag(entries);
    // The first cycle was filled at construction, so this 4 appears only from the second. The bag
    // reads the caller's vector again at each refill, which means the vector must outlive it.
    entries.push_back(4);
    const auto draw = [&bag](int count) {
        // The multiset sorts what was drawn, so the checks depend on the contents of a cycle and
        // not on its random order.
        std::multiset<int> drawn;
        while (count-- > 0) {
            drawn.insert(bag.GetRandomElement());
        }
        return drawn;
    };
    EXPECT_THAT(draw(3), ElementsAre(1, 2, 2));
    EXPECT_THAT(draw(4), ElementsAre(1, 2, 2, 4));
    entries.clear();
    // Seven draws have used up both cycles, so this one has to refill from the cleared vector and
    // finds nothing.
    EXPECT_THROW(bag.GetRandomElement(), std::out_of_range);
}

// Leaves an opening mark before the delay and a closing one after it, so overlapping jobs would
// show as "<1<2>>" instead of "<1><2>".
engine::Task<int> Job(std::string& trace, int id) {
    trace += fmt::format("<{}", id);
    co_await engine::Delay(0.1f);
    trace += ">";
    co_return id;
}

TEST_F(Utils, QueueRunsJobsInTurnWhateverBecomesOfTheOthers) {
    TaskQueue queue;
    std::string trace;
    // Cancelling the returned handle doesn't stop the job: its "<1>" still appears in full below.
    queue.Enqueue([&] { return Job(trace, 1); }).Cancel();
    // Without a co_await or co_return this lambda is no coroutine, so it throws while being
    // called, before any task exists. The queue still has to deliver the error through the handle
    // and go on to the next job.
    const auto failing = queue.Enqueue([]() -> engine::Task<> { throw std::runtime_error("no"); });
    const auto last = queue.Enqueue([&] { return Job(trace, 2); });
    // Enqueue itself runs nothing; the first job starts once the world is stepped.
    EXPECT_EQ(trace, "");
    Seconds(1);
    EXPECT_EQ(trace, "<1><2>");
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_EQ(last.Result(), 2);
}

TEST_F(Utils, WaitHandleEndsWhenSignalledOrTimedOut) {
    std::promise<void> signal;
    const std::shared_future<void> handle = signal.get_future();
    const auto patient = WaitHandleExtensions::AsTask(handle);
    const auto hasty = WaitHandleExtensions::AsTask(handle, 0.1);
    // Goes past the 0.1 limit before the signal is given, so one handle yields both outcomes: a
    // timeout cancels its task, and the later signal completes the other with true.
    Seconds(0.2);
    signal.set_value();
    Frames();
    EXPECT_TRUE(patient.Result());
    EXPECT_EQ(hasty.Status(), engine::TaskStatus::Cancelled);
}

TEST_F(Utils, HubTakesActionsFromThreadsAndRunsOneAFrame) {
    auto& hub = World.Services().Get<CoroutineHelper>();
    int polls = 0;
    // Returning true ends the polling, so the count stays at 2 though four frames pass.
    hub.AddUpdateFunc([&] { return ++polls == 2; });
    Frames(4);
    EXPECT_EQ(polls, 2);

    int runs = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&] {
                for (int action = 0; action < 500; ++action) {
                    // The threads only queue the action. The increments happen later, during
                    // Frames, which is why a plain int is enough.
                    hub.AddToDispatch([&] { ++runs; });
                }
            });
        }
    }
    // The block above has joined its threads, so all 4 * 500 = 2000 actions are waiting by now.
    // One runs per frame, leaving 1995 after these five.
    Frames(5);
    EXPECT_EQ(runs, 5);
    Frames(2000);
    EXPECT_EQ(runs, 2000);
}

TEST_F(Utils, AggregatorKeepsOneActionForEachLivingListener) {
    std::vector<int> heard;
    const engine::Scope staying;
    EventAggregator::AddListener<int>(staying, [&](int value) { heard.push_back(value); });
    // A second action for the same listener and event type is ignored, not swapped in: 7 is heard
    // and -1 is not.
    EventAggregator::AddListener<int>(staying, [&](int) { heard.push_back(-1); });
    {
        // The listener's life is that of its Scope, so leaving this block ends the registration
        // without a call to ReleaseListener.
        const engine::Scope leaving;
        EventAggregator::AddListener<int>(leaving, [&](int) { heard.push_back(-2); });
    }
    EventAggregator::Invoke(7);
    EventAggregator::ReleaseListener(staying);
    EventAggregator::Invoke(8);
    EXPECT_THAT(heard, ElementsAre(7));
}

TEST(CsvReader, NeedsEveryColumnUnderItsExactName) {
    using Row = CoreProgressionLevelModel;
    // Columns are matched by header and may come in any order. Exp needs more than 32 bits, and
    // the rarity may be given by name. A blank Note is accepted, unlike the blank Exp below.
    const auto rows =
        CsvReaderUtility::ReadFileToList<Row>("Exp,Note,CardsRarity,Level\n5000000000,,Epic,2\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Exp, 5'000'000'000);
    EXPECT_EQ(rows[0].CardsRarity, CoreProgressionReward::Epic);
    // In turn: no header at all, a header in the wrong case, a blank number, and a row shorter
    // than its header.
    for (const char* table :
         {"", "level,Exp,CardsRarity\n1,1,0", "Level,Exp,CardsRarity\n1,,0", "Level,Exp,CardsRarity\n1,1"}) {
        EXPECT_THROW(CsvReaderUtility::ReadFileToList<Row>(table), engine::DataError) << table;
    }
    const auto first = [](const engine::CsvRow& row) { return row.at(0); };
    const auto second = [](const engine::CsvRow& row) { return row.at(1); };
    // Cells are trimmed and blank ones dropped before the selectors see the row, so " a , ,c"
    // arrives as a and c, and index 1 is the third column. The row of blanks yields no entry.
    const auto pairs = CsvReaderUtility::ReadStringToDictionary<std::string, std::string>(
        "k,x,v\n a , ,c\n,,", first, second);
    EXPECT_THAT(pairs.Values(), ElementsAre("c"));
    EXPECT_TRUE(pairs.Contains("a"));
}

struct Link {
    int Value = 0;
    std::vector<std::shared_ptr<Link>> Next;
};
// Reflection sees just the members listed here, so one added to Link must be added to this list
// too.
BOOST_DESCRIBE_STRUCT(Link, (), (Value, Next))

TEST(DeepCopy, CopiesEveryObjectOnce) {
    const auto shared = std::make_shared<Link>(Link{2, {}});
    // The same pointer twice must become one new object, keeping the sharing inside the copy, and
    // the null entry must be passed over without being followed.
    const Link copy = ObjectExtensions::Copy(Link{1, {shared, shared, nullptr}});
    EXPECT_NE(copy.Next[0], shared);
    EXPECT_EQ(copy.Next[0], copy.Next[1]);
    EXPECT_EQ(copy.Next[0]->Value, 2);
}

TEST(ArrayWalk, VariesTheFirstDimensionFastest) {
    std::string walk;
    ArrayExtensions::ForEach({2, 3},
                             [&](const std::vector<int>& at) { walk += fmt::format("{}{} ", at[0], at[1]); });
    EXPECT_EQ(walk, "00 10 01 11 02 12 ");
}

TEST(StoredDictionary, TakesOnlyArraysOfEqualLength) {
    SerializableDictionary<int, char> table;
    table.m_keys = {2, 5, 2};
    table.m_values = {'a', 'b'};
    // Three keys against two values: nothing is loaded, and both arrays are kept so that they can
    // still be put right.
    table.OnAfterDeserialize();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_TRUE(table.m_keys && table.m_values);
    table.m_values->push_back('c');
    table.OnAfterDeserialize();
    // The repeated key 2 keeps its first place but takes the later value, so a gives way to c. A
    // successful load then releases both arrays.
    EXPECT_THAT(table.Values(), ElementsAre('c', 'b'));
    EXPECT_FALSE(table.m_keys);
    EXPECT_FALSE(table.m_values);
    // With no arrays present the call leaves the map as it is, so loading twice loses nothing.
    table.OnAfterDeserialize();
    EXPECT_THAT(table.Keys(), ElementsAre(2, 5));
}

// Wraps each stored value, so the array elements are reached through data while the map itself
// still holds plain strings.
struct Boxed : SerializableDictionaryStorage<std::string> {};

TEST(StoredDictionary, StoresWhatTheMapHoldsAtTheTimeOfStoring) {
    SerializableDictionary<int, std::string, Boxed> table;
    table.OnBeforeSerialize();
    EXPECT_TRUE(table.m_keys->empty() && table.m_values->empty());
    table.Add(1, "one");
    table.Set(2, "two");
    // The arrays are a snapshot: Add and Set change the map alone until the next
    // OnBeforeSerialize.
    EXPECT_TRUE(table.m_keys->empty());
    table.OnBeforeSerialize();
    ASSERT_EQ(table.m_values->size(), 2);
    EXPECT_EQ((*table.m_values)[1].data, "two");

    // Clear empties the map but not the arrays, which is what lets the next call bring both
    // entries back.
    table.Clear();
    table.OnAfterDeserialize();
    EXPECT_EQ(table[1], "one");
    EXPECT_EQ(table[2], "two");
    // Unlike std::map, indexing a missing key throws instead of inserting a default.
    EXPECT_THROW(table[3], std::out_of_range);
    EXPECT_THROW(table.Add(1, "again"), std::invalid_argument);
}

TEST(StoredDictionary, AnswersLikeAMap) {
    SerializableDictionary<std::string, int> table(engine::OrderedMap<std::string, int>{{"a", 1}, {"b", 2}});
    int number = 7;
    EXPECT_FALSE(table.TryGetValue("c", number));
    // A miss overwrites the caller's 7 with a default value, so a fallback can't be placed in the
    // variable beforehand.
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(table.TryGetValue("b", number));
    EXPECT_EQ(number, 2);
    using Pair = std::pair<std::string, int>;
    EXPECT_TRUE(table.Contains(Pair("a", 1)));
    // Removing a pair needs the value to match as well as the key.
    EXPECT_FALSE(table.Remove(Pair("a", 2)));
    EXPECT_TRUE(table.Remove(Pair("a", 1)));
    EXPECT_FALSE(table.ContainsKey("a"));

    std::vector<Pair> pairs(3);
    table.CopyTo(pairs, 2);
    EXPECT_EQ(pairs[2], Pair("b", 2));
    // One entry is left, and it fits at index 2 of 3 but not at index 3.
    EXPECT_THROW(table.CopyTo(pairs, 3), std::out_of_range);

    // Replaces the contents instead of merging: the remaining "b" is gone afterwards.
    table.CopyFrom(engine::OrderedMap<std::string, int>{{"x", 9}, {"y", 8}});
    EXPECT_THAT(table.Keys(), ElementsAre("x", "y"));
    EXPECT_FALSE(table.IsReadOnly());
}

TEST_F(Utils, ScalerSkipsAnEmptyScreenAndNeverFlips) {
    engine::Catalogue catalogue;
    World.Services().BindInstance(catalogue);
    catalogue.Add(engine::AssetKind::Template, "core", "Scaled",
                  R"({"Components": {"TransformScaler": {"_scaleFactorThreshold": 1.1, "_scaleMult": 50}}})");
    const engine::Node& node =
        engine::Prefab(engine::Require<engine::TemplateAsset>("Scaled")).Instantiate(nullptr);
    EXPECT_FLOAT_EQ(node.Scale.x, 1);

    engine::Screen::Current().Resize({1080, 1920});
    Frames();
    EXPECT_GT(node.Scale.x, 0);
    EXPECT_LT(node.Scale.x, 1);
    // The node is moved by exactly what the scale lost, so a scale of 0.25 would go with a y of
    // 0.75.
    EXPECT_FLOAT_EQ(node.Position.y, 1 - node.Scale.x);

    // A ratio of two zero sides would be NaN and would spread into scale and position, hence the
    // check for a finite y.
    engine::Screen::Current().Resize({0, 0});
    Frames();
    EXPECT_GT(node.Scale.x, 0);
    EXPECT_TRUE(std::isfinite(node.Position.y));
}

}  // namespace

}  // namespace moraine
