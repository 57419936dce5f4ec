#include <regex>

#include <gmock/gmock.h>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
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

}  // namespace
}  // namespace moraine::test
