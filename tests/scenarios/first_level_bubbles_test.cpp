#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "app/game.hpp"
#include "engine/data/enum_names.hpp"
#include "game/board/game_play_controller.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tools/bot/screen_reading.hpp"
#include "tools/driver/driver.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace moraine {
namespace {

constexpr double Look = 0.05;        // seconds between looks
constexpr double ReadingTime = 2.5;  // before the player acts on a new bubble
constexpr double PressDelay = 1;     // after a button can be pressed
constexpr double LongestPlay = 400;  // to the lap's bubble
constexpr double GoneFor = 0.5;      // before a bubble of the same words counts as another

struct SeenBubble {
    std::string Text;
    std::string Tutorial;
    double From = 0;
    double To = 0;
};

// What the new player presses: a popup's or a window's button, going on before leaving, else ROLL.
const SeenButton* NextPress(const GameStatus& status, const std::vector<SeenButton>& buttons) {
    const SeenButton* wayOut = nullptr;
    for (const SeenButton& button : buttons) {
        if (IsControl(button) || IsFurniture(button) ||
            !(IsOnPopup(button, status.Panels) || IsOnWindow(button, status.Windows))) {
            continue;
        }
        if (!IsWayOut(button)) {
            return &button;
        }
        wayOut = wayOut ? wayOut : &button;
    }
    return wayOut ? wayOut : FindWithin(buttons, "DicePanel/RollButton");
}

class FirstLevelBubbles : public testing::TestWithParam<int> {};

// Mend: the cell bubbles lasted as long as the pin's walk (0.3 s after a one-cell roll), and the lap's
// bubble, which waits for a tap, sat over a pin that walked on into events and fights. A new player who reads
// (acts 2.5 s after a bubble appears, presses a second after a button can be pressed) sees every bubble for 2
// s at least, and nothing moves or opens under the lap's bubble until it is tapped. Nor did a fight's window
// wait for the bubble of the step that the pin's stop ended to shrink away: no window opens under a bubble.
TEST_P(FirstLevelBubbles, StayToBeReadAndTheLapsHoldsTheBoard) {
    const test::TemporaryFolder folder;
    GameOptions options;
    options.DataFolder = folder.Path();
    options.Seed = static_cast<std::uint64_t>(GetParam());
    options.Size = {540, 960};
    Game game(options);
    Driver driver(game);
    auto& tutorial = game.Services().Get<TutorialController>();
    auto& board = game.Services().Get<GamePlayController>();
    driver.Tap(driver.Until("AcceptPolicy", 60).Position);

    std::vector<SeenBubble> bubbles;
    std::map<std::string, double> pressableSince;
    std::optional<double> stopAt;
    std::optional<std::string> lapCell;  // where the pin stood as the lap's tutorial began
    std::string under;                   // what went on under the lap's bubble
    std::vector<Window> windowsBefore;
    std::vector<std::string> opensUnderABubble;
    while (driver.Time() < stopAt.value_or(LongestPlay)) {
        driver.Step(Look);
        const double now = driver.Time();
        std::optional<std::string> shown;
        for (const SeenText& text : driver.Texts()) {
            if (text.Path.find("TutorialBubble") != std::string::npos) {
                shown = text.Text;
            }
        }
        if (shown &&
            (bubbles.empty() || bubbles.back().Text != *shown || bubbles.back().To < now - GoneFor)) {
            const TutorialModel* current = tutorial.CurrentTutorial();
            bubbles.push_back({*shown, current ? current->id : "", now, now});
        } else if (shown) {
            bubbles.back().To = now;
        }
        const GameStatus status = driver.Status();
        for (const Window window : status.Windows) {
            if (shown && std::ranges::find(windowsBefore, window) == windowsBefore.end()) {
                opensUnderABubble.push_back(
                    fmt::format("{} at {:.2f} s under \"{}\"", engine::EnumName(window), now, *shown));
            }
        }
        windowsBefore = status.Windows;
        if (const TutorialModel* current = tutorial.CurrentTutorial();
            current && current->id == "first_lap") {
            lapCell = lapCell.value_or(board.CurrentCellID());
            if (under.empty() && !status.Windows.empty()) {
                under = fmt::format("{} opens at {:.2f} s", status.Windows.front(), now);
            } else if (under.empty() && board.CurrentCellID() != *lapCell) {
                under = fmt::format("the pin walks to {} at {:.2f} s", board.CurrentCellID(), now);
            }
        }

        const std::vector<SeenButton> buttons = driver.Buttons();
        std::erase_if(pressableSince, [&buttons](const auto& entry) {
            return std::ranges::none_of(buttons,
                                        [&](const SeenButton& button) { return button.Path == entry.first; });
        });
        for (const SeenButton& button : buttons) {
            pressableSince.try_emplace(button.Path, now);
        }
        if (shown && now - bubbles.back().From < ReadingTime) {
            continue;
        }
        if (shown && tutorial.WaitsForTap()) {
            if (bubbles.back().Tutorial == "first_lap") {
                stopAt = now + 10;
            }
            driver.Tap(engine::Vec2(options.Size) * engine::Vec2(0.5f, 0.6f));
            continue;
        }
        const SeenButton* press = NextPress(status, buttons);
        if (press && now - pressableSince.at(press->Path) >= PressDelay) {
            driver.Tap(press->Position);
        }
    }

    std::vector<std::string> seen;
    for (const SeenBubble& bubble : bubbles) {
        seen.push_back(fmt::format("{} {:.2f} s: {}", bubble.Tutorial, bubble.To - bubble.From, bubble.Text));
    }
    SCOPED_TRACE(fmt::format("seed {}, bubbles:\n{}", GetParam(), fmt::join(seen, "\n")));
    ASSERT_TRUE(stopAt) << "the lap's bubble never came";
    EXPECT_EQ(under, "") << "under the lap's bubble";
    EXPECT_THAT(opensUnderABubble, testing::IsEmpty());
    EXPECT_GE(bubbles.size(), 5U);
    for (const SeenBubble& bubble : bubbles) {
        EXPECT_GE(bubble.To - bubble.From, TutorialController::BubbleReadingSeconds - Look) << bubble.Text;
    }
    EXPECT_NE(board.CurrentCellID(), lapCell) << "the pin goes on after the tap";
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstLevelBubbles, testing::Range(1, 5));

}  // namespace
}  // namespace moraine
