/*
 * Small scenes written as JSON are shown on a test stage, captured as a frame of RGBA bytes and
 * judged by the colour of single pixels. PixelsTest keeps the last frame in _frame, so a change to
 * a node is seen by At and PixelAt only after another Capture. WideStage uses a window wider than
 * the canvas to see what fills the bars at its sides. Expected colours follow from blending: white
 * under black of alpha cc, 204 of 255, leaves 51, or #333333.
 */
#include "engine/render/camera.hpp"
#include "engine/render/window_backdrop.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/test_stage.hpp"

namespace engine {
namespace {

// Places are pixels from the middle of the screen, y up; a canvas unit is half a pixel.
class PixelsTest : public testing::Test, protected moraine::test::TestStage {
protected:
    // The children come as JSON objects parted by commas, without the brackets. On the white
    // ground, uncovered places read #ffffff.
    Node& OnWhite(const std::string& children) {
        return ShowJson(R"({"Stretch": true, "Components": {"Image": {}}, "Children": [)" + children + "]}");
    }

    void Capture() { _frame = App.Capture(); }

    const std::uint8_t* PixelAt(int x, int y) const {
        // Row 0 is the top of a frame 540 pixels wide, so (0, 0) is row 599, column 270. Keep x
        // from -270 to 269: past that the index falls in a neighbouring row, and at() throws only
        // beyond the whole frame.
        return &_frame.Rgba.at(((599 - y) * 540 + 270 + x) * 4);
    }
    std::string At(int x, int y) const {
        const std::uint8_t* pixel = PixelAt(x, y);
        return fmt::format("#{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
    }

    // Blue within a red frame of 16.
    static AssetPtr<Sprite> FramedSprite() {
        Pixels pixels{64, 64};
        for (int index = 0; index < 64 * 64; ++index) {
            const std::uint8_t blue = Rect{{16, 16}, {32, 32}}.Contains({index % 64, index / 64}) ? 255 : 0;
            pixels.Rgba.insert(pixels.Rgba.end(), {static_cast<std::uint8_t>(255 - blue), 0, blue, 255});
        }
        const auto sprite = Sprite::FromTexture(std::make_shared<Texture>(std::move(pixels)));
        // The cut at 20 takes in the 16 red pixels and 4 blue ones, so the red edge lies wholly in
        // the part that keeps its width.
        sprite->Slice = {20, 20, 20, 20};
        return sprite;
    }

private:
    Pixels _frame;
};

TEST_F(PixelsTest, SlicedBordersKeepTheirWidthAndCanTurnGrey) {
    auto& image = OnWhite(R"({"Name": "Panel", "Size": [800, 400], "Components": {"Image": {}}})")
                      .Child(0)
                      .RequireComponent<Image>();
    image.Sprite = FramedSprite();
    Capture();
    // The panel's 800 units are 400 pixels, so its left edge is at -200 and 16 units of red end at
    // -192. Stretched with the panel, the red would reach -100.
    EXPECT_EQ(At(-202, 0), "#ffffff");
    EXPECT_EQ(At(-194, 0), "#ff0000");
    EXPECT_EQ(At(-190, 0), "#0000ff");
    EXPECT_EQ(At(0, 94), "#ff0000");
    EXPECT_EQ(At(0, 90), "#0000ff");

    image.Grey = true;
    Capture();
    // Grey is weighted by channel: red gives 76 of 255 and blue 28, where a plain mean would give
    // 85 for both.
    EXPECT_EQ(At(-194, 0), "#4c4c4c");
    EXPECT_EQ(At(-190, 0), "#1c1c1c");
}

TEST_F(PixelsTest, ClipsAndFillsCutImages) {
    OnWhite(
        R"({"Name": "Window", "Position": [0, 600], "Size": [200, 100], "Components": {"Clip": {}}, "Children": [
                 {"Name": "Big", "Size": [600, 600], "Components": {"Image": {"Color": "#00ff00"}}}]},
               {"Name": "Clock", "Size": [200, 200], "Components": {"Image": {
                 "Color": "#000000", "FillMethod": "Radial", "FillOrigin": 2, "FillAmount": 0.75}}})");
    Capture();
    // The window spans 100 by 50 pixels around (0, 300), so x = 50 and y = 325 are the first
    // places outside it, though Big reaches past both.
    EXPECT_EQ(At(49, 324), "#00ff00");
    EXPECT_EQ(At(50, 300), "#ffffff");
    EXPECT_EQ(At(0, 325), "#ffffff");
    EXPECT_EQ(At(20, 20), "#000000");
    EXPECT_EQ(At(-20, -20), "#000000");
    // Three quarters of the clock are filled, and the upper left one stays empty.
    EXPECT_EQ(At(-20, 20), "#ffffff");
}

TEST_F(PixelsTest, EnglishAndJapaneseTextIsOutlinedAllRound) {
    auto& text = OnWhite(R"({"Name": "Label", "Components": {"Text": {
                             "FontSize": 160, "Color": "#ff0000", "Outline": 12, "OutlineColor": "#000000"}}})")
                     .Child(0)
                     .RequireComponent<Text>();
    for (const std::string value : {"ROLL", "攻撃力"}) {
        text.Value = value;
        ASSERT_TRUE(text.HasAllGlyphs());
        Capture();
        int filled = 0;
        Vec2 sum(0);
        for (int y = -60; y < 60; ++y) {
            for (int x = -200; x < 200; ++x) {
                if (At(x, y) == "#ff0000") {
                    ++filled;
                    sum += Vec2(x, y);
                    ASSERT_TRUE(text.TextBounds().Contains(Vec2(x, y) * 2.f)) << value;
                    // The outline is 12 units, or 6 pixels, so 4 pixels away from the fill there
                    // is still fill or black, both without green; the white ground would show 255.
                    for (const glm::ivec2 step : {glm::ivec2(4, 0), {-4, 0}, {0, 4}, {0, -4}}) {
                        ASSERT_EQ(PixelAt(x + step.x, y + step.y)[1], 0) << value << " at " << x << ", " << y;
                    }
                }
            }
        }
        EXPECT_GT(filled, 4000) << value;
        EXPECT_NEAR(sum.y / filled, 0, 6) << value;
    }
}

TEST_F(PixelsTest, ASoftHoleFadesIntoTheDimmerAndRaisedThingsStayBright) {
    OnWhite(R"({"Name": "Raised", "Position": [0, 800], "Size": [100, 100],
                "Components": {"Image": {"SortingLayer": "Tutorial"}}},
               {"Name": "Dimmer", "Components": {"Dimmer": {"Color": "#000000cc"}}},
               {"Name": "Hole", "Position": [0, -400], "Components": {"SoftHole": {"Size": 400, "Softness": 80}}})");
    Capture();
    EXPECT_EQ(At(0, -200), "#ffffff");
    // The hole's radius is 100 pixels and its soft band is 40 wide, from 80 to 120. So 78 is
    // clear, 122 is fully dimmed, and at 100 half of the 0.8 alpha leaves 153.
    EXPECT_EQ(At(78, -200), "#ffffff");
    EXPECT_NEAR(PixelAt(100, -200)[0], 153, 8);
    EXPECT_EQ(At(122, -200), "#333333");
    EXPECT_EQ(At(0, 200), "#333333");
    EXPECT_EQ(At(0, 400), "#ffffff");
}

TEST_F(PixelsTest, BatchingSavesCallsButKeepsTheOrderOfWhatOverlaps) {
    std::string children;
    for (int row = 0; row < 10; ++row) {
        children +=
            fmt::format(R"({{"Name": "Row{}", "Position": [0, {}], "Size": [400, 100], "Components": {{
            "Image": {{"Color": "#0000ff"}}, "Text": {{"Value": "■■■", "Outline": 4}}}}}},)",
                        row, row * 120);
    }
    OnWhite(children +
            R"({"Name": "Cover", "Size": [100, 100], "Components": {"Image": {"Color": "#00ff00"}}})");
    // The ground, ten images, ten texts and the cover make 22 graphics, drawn in 4 calls. The rows
    // are 100 units tall and 120 apart, so they do not overlap and can be merged.
    EXPECT_EQ(App.Draw(), 4);
    Capture();
    EXPECT_EQ(At(0, 0), "#00ff00");
    EXPECT_EQ(At(0, 60), "#ffffff");
    EXPECT_EQ(At(90, 60), "#0000ff");
}

class WideStage : public testing::Test, protected moraine::test::TestStage {
protected:
    WideStage() : TestStage({1200, 800}) {}

    std::string At(const Pixels& frame, int x, int y) const {
        // Here x and y count from the top left corner, unlike in PixelsTest.
        const std::uint8_t* pixel = &frame.Rgba.at((y * 1200 + x) * 4);
        return fmt::format("#{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
    }

    // A backdrop of plain green for the bars beside `canvas`.
    static Node& GreenBackdrop(Node& canvas) {
        Node& backdrop = Node::Create("Backdrop", &canvas);
        Pixels green{8, 8};
        for (int index = 0; index < 64; ++index) {
            green.Rgba.insert(green.Rgba.end(), {0, 255, 0, 255});
        }
        backdrop.AddComponent<WindowBackdrop>().Sprite =
            Sprite::FromTexture(std::make_shared<Texture>(std::move(green)));
        return backdrop;
    }
};

TEST_F(WideStage, TheBarsBesideTheCanvasShowTheBackdropDarkened) {
    Node& canvas = ShowJson(R"({"Stretch": true, "Components": {"Image": {}}})");
    Node& backdrop = GreenBackdrop(canvas);
    Driver.Step(0.1);
    const Pixels shown = App.Capture();
    for (const int x : {5, 300, 900, 1195}) {
        EXPECT_EQ(At(shown, x, 400), "#00be00") << x;
    }
    EXPECT_EQ(At(shown, 600, 400), "#ffffff");

    backdrop.SetActive(false);
    Driver.Step(0.1);
    const Color flat = Camera::Main().Background;
    EXPECT_EQ(At(App.Capture(), 5, 400),
              fmt::format("#{:02x}{:02x}{:02x}", static_cast<int>(flat.R * 255),
                          static_cast<int>(flat.G * 255), static_cast<int>(flat.B * 255)));
}

// Whatever dims the screen dims the bars beside the canvas as well: a dimmer with or without holes, and the
// plain colour behind a window.
TEST_F(WideStage, DimmersCoverTheBarsBesideTheCanvas) {
    Node& canvas = ShowJson(R"({"Stretch": true, "Components": {"Image": {}}, "Children": [
      {"Name": "Dimmer", "Active": false, "Components": {"Dimmer": {"Color": "#000000cc"}}},
      {"Name": "Hole", "Active": false, "Components": {"SoftHole": {"Size": 200, "Softness": 40}}},
      {"Name": "Shade", "Active": false, "Size": [100, 100],
       "Components": {"Image": {"Color": "#000000cc", "CoversWindow": true}}}]})");
    GreenBackdrop(canvas);
    const struct {
        std::vector<std::string> Shown;
        std::string Middle;
    } cases[] = {{{"Dimmer"}, "#333333"}, {{"Dimmer", "Hole"}, "#ffffff"}, {{"Shade"}, "#333333"}};
    for (const auto& shown : cases) {
        for (const std::string& name : shown.Shown) {
            canvas.Find(name)->SetActive(true);
        }
        Driver.Step(0.1);
        const Pixels frame = App.Capture();
        for (const int x : {5, 300, 900, 1195}) {
            // The backdrop's green of 190 (#be) under 0.8 of black leaves 38, or #26.
            EXPECT_EQ(At(frame, x, 400), "#002600") << shown.Shown.back() << " at " << x;
        }
        EXPECT_EQ(At(frame, 600, 400), shown.Middle) << shown.Shown.back();
        // This place is 300 pixels above the middle, clear of the hole and of Shade's own 100
        // units, so Shade can dim it only through CoversWindow.
        EXPECT_EQ(At(frame, 600, 100), "#333333") << shown.Shown.back();
        // Switched off again so that one case does not dim the next.
        for (const std::string& name : shown.Shown) {
            canvas.Find(name)->SetActive(false);
        }
    }
}

}  // namespace
}  // namespace engine
