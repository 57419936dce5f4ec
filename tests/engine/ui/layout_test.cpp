/*
 * Text layout, font lookup, UTF-8 decoding and the row and column groups are tested here, from
 * single strings up to whole scenes. LayOut and Lines call LayOutText directly at a font size of
 * 100, where a full-width character is 100 units wide, so widths can be counted in characters. The
 * group tests show nodes from JSON, step the driver and compare positions; a group places its
 * children again only after something it measures has changed.
 */
#include "engine/ui/layout.hpp"

#include <chrono>

#include "engine/assets/catalogue.hpp"
#include "engine/text/font_face.hpp"
#include "engine/text/font_registry.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/test_stage.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

class LayoutTest : public testing::Test, protected moraine::test::TestStage {
protected:
    // By default minFontSize equals the font size, so the text cannot shrink.
    static TextLayout LayOut(std::string_view text, Vec2 limit, float minFontSize = 100) {
        return LayOutText(text, {&FontFace::Of(""), 100, minFontSize, 1.25f, true, limit});
    }

    static std::vector<std::string> Lines(std::string_view text, float width) {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : LayOut(text, {width, 0}).Lines) {
            lines.push_back(EncodeUtf8(line.Characters));
        }
        return lines;
    }
};

TEST_F(LayoutTest, LinesBreakAtSpacesAndNeverBeforeJapanesePunctuation) {
    EXPECT_THAT(Lines("roll the die\n\nnow", 420), ElementsAre("roll the ", "die", "", "now"));
    EXPECT_THAT(Lines("サイコロを振る。", 400), ElementsAre("サイコロ", "を振る。"));
    // Four characters would fit, but then 。 would open the next line, so す moves down with it.
    EXPECT_THAT(Lines("敵を倒す。次へ", 400), ElementsAre("敵を倒", "す。次へ"));
    // An opening bracket may not end a line, so 「 moves down although it would fit.
    EXPECT_THAT(Lines("敵の名「竜」", 400), ElementsAre("敵の名", "「竜」"));
}

TEST_F(LayoutTest, ATextAsksTheRegistryForItsFontAndTheHooksForAnyOther) {
    std::vector<std::pair<int, std::string>> asked;
    // The hook is asked only for names that the registry does not hold; a null answer leads to the
    // fallback face.
    FontRegistry::AddFontRequest([&asked](int hashCode, const std::string& name) {
        asked.emplace_back(hashCode, name);
        return name == "Alias" ? Require<FontAsset>("Mplus1-Bold") : nullptr;
    });
    FontFace& fallback = FontFace::Of("");
    EXPECT_EQ(&FontFace::Of("Mplus1-Bold"), &fallback);
    FontRegistry::AddFont(Require<FontAsset>("Mplus1-Bold"));
    EXPECT_THROW(FontRegistry::AddFont(Require<FontAsset>("Mplus1-Bold")), std::logic_error);
    // The earlier miss is not remembered: once the font is added, the same name finds it without
    // asking the hook.
    FontFace& bold = FontFace::Of("Mplus1-Bold");
    EXPECT_NE(&bold, &fallback);
    EXPECT_EQ(&FontFace::Of("Alias"), &bold);
    EXPECT_EQ(&FontFace::Of("Nameless"), &fallback);
    EXPECT_EQ(asked, (std::vector<std::pair<int, std::string>>{
                         {FontRegistry::HashOf("Mplus1-Black"), "Mplus1-Black"},
                         {FontRegistry::HashOf("Mplus1-Bold"), "Mplus1-Bold"},
                         {FontRegistry::HashOf("Alias"), "Alias"},
                         {FontRegistry::HashOf("Nameless"), "Nameless"}}));
}

TEST_F(LayoutTest, TextShrinksRatherThanCutAWord) {
    const TextLayout shrunk = LayOut("Legendary", {400, 400}, 30);
    EXPECT_TRUE(shrunk.Fits);
    EXPECT_EQ(shrunk.Lines.size(), 1u);
    EXPECT_NEAR(shrunk.Size.x, 392, 9);
    EXPECT_FALSE(LayOut("Legendary", {100, 400}, 30).Fits);
}

TEST(Utf8, TheLeadingCharactersAreThoseThatTheDecoderReadsFirst) {
    // The literal is split before the b, which would otherwise be read as another digit of the hex
    // escape.
    for (const std::string text : {"", "roll", "剣と盾",
                                   "a\x80\x80"
                                   "b",
                                   "\xE5\x89", "\xF0\x9F\x8E\xB2!", "\xFF\xFEz"}) {
        const std::u32string whole = DecodeUtf8(text);
        // Going one past the end checks that asking for too many characters gives them all.
        for (std::size_t count = 0; count <= whole.size() + 1; ++count) {
            EXPECT_EQ(DecodeUtf8(LeadingCharacters(text, count)), whole.substr(0, count))
                << text << " " << count;
        }
    }
}

// Each malformed sequence gives one U+FFFD in all, not one per byte. Decoded without checks, C0 AF
// would be U+002F spread over two bytes, and ED A0 80 the surrogate U+D800. The valid cases sit at
// the edges of the ranges: U+0800 is the first character to need three bytes, and U+10FFFF is the
// last of all.
TEST(Utf8, OverlongFormsAndSurrogatesDecodeAsOneReplacement) {
    const struct {
        const char* Text;
        std::u32string Decoded;
    } cases[] = {
        {"\xC0\xAF", U"\uFFFD"},
        {"\xC1\xBF", U"\uFFFD"},
        {"\xE0\x80\xAF", U"\uFFFD"},
        {"\xE0\x9F\xBF", U"\uFFFD"},
        {"\xF0\x80\x80\xAF", U"\uFFFD"},
        {"\xF0\x8F\xBF\xBF", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"},
        {"\xED\xBF\xBF", U"\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD"},
        {"a\xC0\xAF"
         "b",
         U"a\uFFFDb"},
        {"\xC2\x80", U"\u0080"},
        {"\xE0\xA0\x80", U"\u0800"},
        {"\xED\x9F\xBF", U"\uD7FF"},
        {"\xEE\x80\x80", U"\uE000"},
        {"\xF0\x90\x80\x80", U"\U00010000"},
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(DecodeUtf8(test.Text), test.Decoded) << test.Text;
    }
}

// A title from an update's table can hold megabytes. It shows what a screen can hold, and is laid out once:
// the frames after the first cost what a short title costs.
TEST_F(LayoutTest, AHugeTextCostsWhatAScreenHoldsInEveryFrame) {
    Node& title = ShowJson(R"({"Size": [940, 192], "Components": {"Text": {"FontSize": 90, "MinFontSize": 28,
                                                                            "Outline": 6}}})");
    auto& text = title.RequireComponent<Text>();
    text.Value = std::string(std::size_t{4} << 20, 'M');
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 20; ++frame) {
        Driver.Frames();
        App.Draw();
        // Fits and TextBounds are asked in every frame, so a layout made anew for each question
        // would count against the 3 seconds.
        EXPECT_FALSE(text.Fits());
        (void)text.TextBounds();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 3) << "20 frames of a title of 4 MiB";
    EXPECT_EQ(text.Shown().size(), Text::MostCharacters);
    EXPECT_NEAR(text.TextBounds().Size.x, 940, 30);
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAndThenLeaveChildrenAlone) {
    Node& column =
        ShowJson(R"({"Components": {"ColumnLayout": {"Spacing": 10, "Padding": 5, "Alignment": "Left",
                                                                "FitWidth": true, "FitHeight": true}}, "Children": [
      {"Name": "Row", "Components": {"RowLayout": {"Spacing": 20, "FitWidth": true, "FitHeight": true}}, "Children": [
        {"Name": "Icon", "Size": [80, 200]},
        {"Name": "Label", "Components": {"Text": {"Value": "剣盾", "FontSize": 100},
                                         "SizeFitter": {"FitWidth": true, "FitHeight": true}}}]},
      {"Name": "Hidden", "Active": false, "Size": [900, 900]},
      {"Name": "Foot", "Size": [100, 50]}]})");
    Node& foot = *column.Find("Foot");
    // Across, the icon's 80, spacing 20, two characters of 100 and padding 10 make 310. Down, the
    // row's 200, spacing 10, the foot's 50 and padding 10 make 270. The inactive Hidden adds
    // neither size nor spacing.
    EXPECT_EQ(column.Size, Vec2(310, 270));
    // The left edge at -155, padding 5 and half of 100 give -100; the bottom edge at -135, padding
    // 5 and half of 50 give -105.
    EXPECT_EQ(foot.Position, Vec2(-100, -105));

    foot.Position = {};
    Driver.Frames();
    // Nothing that the group measures has changed, so the moved child stays where it was put.
    EXPECT_EQ(foot.Position, Vec2(0));

    column.Find("Row/Label")->RequireComponent<Text>().Value = "剣";
    Driver.Frames();
    // The column is now 210 wide, so its left edge is at -105 and the foot's centre at -50.
    EXPECT_EQ(foot.Position, Vec2(-50, -105));
}

// The layout step lets go of an element that is switched off, and takes it up again when it comes back on.
TEST_F(LayoutTest, AGroupSwitchedOffAndOnAgainIsLaidOutAgain) {
    Node& column = ShowJson(R"({"Components": {"ColumnLayout": {"Spacing": 10}}, "Children": [
      {"Name": "Head", "Size": [100, 50]}, {"Name": "Foot", "Size": [100, 50]}]})");
    Node& head = *column.Find("Head");
    Node& foot = *column.Find("Foot");
    ASSERT_EQ(head.Position.y - foot.Position.y, 60);
    auto& layout = column.RequireComponent<ColumnLayout>();

    layout.SetEnabled(false);
    Driver.Frames();
    layout.SetEnabled(true);
    head.Size = {100, 150};
    Driver.Frames();
    // The centres lie half of 150, the spacing of 10 and half of 50 apart: 75 + 10 + 25.
    EXPECT_EQ(head.Position.y - foot.Position.y, 110);
}

}  // namespace
}  // namespace engine
