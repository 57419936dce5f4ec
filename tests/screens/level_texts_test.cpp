#include <regex>

#include <gmock/gmock.h>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/progression/upgrades_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "tests/support/level_rig.hpp"

namespace moraine::test {
namespace {

// Latin words of three letters or more: English left in a Japanese screen.
bool HasEnglishWord(const std::string& text) {
    static const std::regex word("[A-Za-z]{3,}");
    return std::regex_search(text, word);
}

// As a level begins, every text of its screen, the goal popup's count of laps among them, is in the player's
// language.
TEST(LevelTexts, TheLevelSpeaksThePlayersLanguage) {
    for (const auto& [language, laps] : std::vector<std::pair<std::string, std::string>>{
             {"English", "Finish 2 laps"}, {"Japanese", "2周を走りきろう"}}) {
        SCOPED_TRACE(language);
        LevelRig rig({.Language = language});
        rig.Start(0);
        const engine::Node& popup = rig.Find("DicePanel/Objectives");
        bool seen = false;
        for (int frame = 0; frame < 5 * 60 && !seen; ++frame) {
            rig.Frames();
            seen = popup.IsActiveInHierarchy();
        }
        ASSERT_TRUE(seen);
        EXPECT_EQ(rig.TextOf("DicePanel/Objectives/Laps"), laps);
        if (language == "Japanese") {
            for (const engine::Text* text :
                 rig.Views().GetCanvas().GetNode().GetComponentsInChildren<engine::Text>()) {
                EXPECT_FALSE(HasEnglishWord(text->Value)) << text->GetNode().Name << ": " << text->Value;
            }
        }
    }
}

// After a defeat the level-end window advises only what the player can do: upgrading the hero at home once
// the Upgrades tab is open there, from the second location on, and while a rank is left to buy; else choosing
// the cards with care. The home screen that Continue leads to bears it out.
TEST(LevelTexts, TheAdviceAfterADefeatNamesOnlyWhatThePlayerCanDo) {
    const std::string play = "Choose your cards with care,\nthen try again!";
    const std::string upgrade = "Upgrade your hero at home,\nthen try again!";
    const struct {
        int Location;
        bool TopRank;
        std::string Language;
        std::string Advice;
        bool UpgradesTab;
    } cases[] = {
        {0, false, "English", play, false},
        {0, false, "Japanese", "カードをよく選んで、\nもう一度挑戦しよう！", false},
        {1, false, "English", upgrade, true},
        {1, false, "Japanese", "ホームで勇者を強化して、\nもう一度挑戦しよう！", true},
        {2, true, "English", play, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("location {}{}, {}", each.Location, each.TopRank ? " at the top rank" : "",
                                 each.Language));
        LevelRig rig({.Language = each.Language});
        if (each.TopRank) {
            while (rig.Get<UpgradesController>().CurrentUpgradeModel()) {
                ++rig.User().UpgradesData.CurrentLevel;
            }
        }
        rig.Start(each.Location);
        rig.Views().Show(Window::CoreCompletedWindow, std::pair(false, true));
        rig.Seconds(1.5);
        EXPECT_EQ(rig.TextOf("CoreCompletedWindow/Lose/Advice"), each.Advice);

        rig.Driver.Tap(rig.Driver.Until("CoreCompletedWindow/ContinueButton", 10).Position);
        rig.Until([&rig] { return rig.Get<ISceneManager>().CurrentScene() == Scene::Meta; });
        rig.Seconds(1);
        EXPECT_EQ(std::ranges::count(rig.User().OpenTabsData.Tabs, MetaTabs::Upgrades),
                  each.UpgradesTab ? 1 : 0);
        EXPECT_THAT(rig.Errors, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace moraine::test
