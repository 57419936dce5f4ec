/*
 * Packs small sources written by each test and reads the result back through a catalogue, so
 * writer and reader of the built files are checked against each other. A test calls Source, then
 * Pack, then Open, all working on folders under Root. Require is not handed a catalogue, so the
 * tests that use it keep one alive while they ask for assets. Game supplies the frames that
 * downloads, callbacks and cache clearing need to get on.
 */
#include <gmock/gmock.h>

#include "engine/assets/catalogue.hpp"
#include "engine/data/file.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_world.hpp"
#include "tools/packer/packer.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Red comes from the root element and blue overrides it on one rectangle, so both inherited and
// own fills are covered. The flag leaves an empty margin in its view box, the frame fills its own,
// and the ghost stands inside an XML comment and must not become a sprite.
constexpr const char* Sheet = R"(<svg xmlns="http://www.w3.org/2000/svg" fill="#ff0000">
  <!-- <symbol id="ghost"> -->
  <symbol id="flag" viewBox="-20 -80 100 100"><rect x="0" y="-60" width="40" height="10"/>
    <rect x="0" y="-50" width="40" height="10" fill="#0000ff"/></symbol>
  <symbol id="frame" viewBox="0 0 40 40" data-slice="4 6 8 10" data-scale="0.5"><rect width="40" height="40"/></symbol>
  <symbol id="sky" viewBox="0 0 700 700"><rect width="700" height="700"/></symbol>
</svg>)";

// Sources go through the real packer into a real catalogue.
class PackedContent : public testing::Test {
protected:
    // The first folder of the path is the group that the asset belongs to: art/sheet.svg ends up
    // in the group art.
    void Source(const std::string& path, std::string_view text) { WriteFile(Root / "content" / path, text); }
    // Returns the packer's messages, one for each problem, and is empty when everything was
    // packed. Groups named in remote are written as archives to be downloaded.
    std::vector<std::string> Pack(std::set<std::string> remote = {}) {
        return packer::Pack({Root / "content", Root / "built", Root / "cache", std::move(remote)});
    }
    // Each call makes a new catalogue over the same two folders, so a second one sees what the
    // first has downloaded.
    Catalogue Open() { return Catalogue(Root / "built", Root / "downloads"); }

    // Root is initialised from Folder, so Folder has to stay declared above it; it is also
    // destroyed last, after the world.
    moraine::test::TemporaryFolder Folder;
    const fs::path Root = Folder.Path();
    moraine::test::TestWorld Game;
};

// The point is in the sprite's own units. UvAt turns it into a fraction of the texture, which is
// scaled to whole pixels and then to an offset of four bytes per pixel, row by row. The same point
// therefore works at both scales.
std::array<int, 4> ColourAt(const Sprite& sprite, glm::vec2 point, TextureScale scale) {
    const Pixels pixels = sprite.Texture->TakePixels(scale);
    const glm::ivec2 at = sprite.UvAt(point) * glm::vec2(pixels.Width, pixels.Height);
    const std::uint8_t* rgba = &pixels.Rgba.at(4 * (at.y * pixels.Width + at.x));
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// Waits one frame so that the answer comes later, as from a network. The bytes are taken by value
// because the coroutine goes on after its caller's argument is gone.
Task<std::string> Serve(std::string bytes) {
    co_await NextFrame();
    co_return bytes;
}

TEST_F(PackedContent, SpritesKeepTheirGeometryAndColoursAtBothScales) {
    Source("art/sheet.svg", Sheet);
    ASSERT_THAT(Pack(), IsEmpty());
    const Catalogue catalogue = Open();

    const auto flag = Require<Sprite>("flag");
    EXPECT_EQ(flag->Size, glm::vec2(100, 100));
    // Sprites measure upwards from the lower left corner. The view box runs from -20 to 80 across
    // and from -80 to 20 down, so the drawing's zero point lies 20 from the left and 20 from the
    // bottom.
    EXPECT_EQ(flag->Origin, glm::vec2(20, 20));
    // The rectangles cover 20 to 60 across and 60 to 80 up; the trimmed area is expected to be two
    // units wider on each side.
    EXPECT_EQ(flag->TrimMin, glm::vec2(18, 58));
    EXPECT_EQ(flag->TrimMax, glm::vec2(62, 82));
    EXPECT_FALSE(flag->IsOpaque);
    for (const TextureScale scale : {TextureScale::Full, TextureScale::Half}) {
        EXPECT_THAT(ColourAt(*flag, {40, 75}, scale), ElementsAre(255, 0, 0, 255));
        EXPECT_THAT(ColourAt(*flag, {40, 65}, scale), ElementsAre(0, 0, 255, 255));
        // Half a unit outside the red rectangle the pixel is transparent but still red, so that
        // filtering across the edge does not mix in another colour.
        EXPECT_THAT(ColourAt(*flag, {19.5f, 75}, scale), ElementsAre(255, 0, 0, 0));
    }

    const auto frame = Require<Sprite>("frame");
    EXPECT_EQ(frame->TrimMax, glm::vec2(40, 40));
    EXPECT_THAT(frame->Slice, testing::FieldsAre(4, 6, 8, 10));
    EXPECT_TRUE(frame->IsOpaque);
    // Small sprites of one group share a texture, while the large sky gets another.
    EXPECT_EQ(frame->Texture, flag->Texture);
    EXPECT_NE(Require<Sprite>("sky")->Texture, flag->Texture);
    EXPECT_FALSE(catalogue.Contains(AssetKind::Sprite, "ghost"));
}

TEST_F(PackedContent, ErrorsNameFileAndPlaceAndSpareTheRest) {
    Source("a/box.svg", "<svg>\n<symbol id=\"box\" viewBox=\"0 0 4\"/></svg>");
    Source("a/link.svg",
           "<svg>\n\n<symbol id=\"link\" viewBox=\"0 0 4 4\"><use href=\"#gone\"/></symbol></svg>");
    Source("a/broken.template.json", "{\n\"Name\": }");
    Source("a/noise.sfx", "% a comment\nsynth 0.1 sine 440 wobble");
    // Both sources would be called twin in group a, since neither the inner folder nor the
    // extension is part of the name.
    Source("a/one/twin.json", "1");
    Source("a/two/twin.csv", "2");
    Source("a/good.json", "[]");
    // Exactly these five messages are allowed, so good.json must not cause one, and it must still
    // be packed in spite of its neighbours.
    EXPECT_THAT(Pack(), testing::UnorderedElementsAre(
                            HasSubstr("content/a/box.svg:2: viewBox"), HasSubstr("content/a/link.svg:3"),
                            AllOf(HasSubstr("content/a/broken.template.json"), HasSubstr("line 2")),
                            HasSubstr("content/a/noise.sfx: line 2"),
                            AllOf(HasSubstr("one/twin.json"), HasSubstr("two/twin.csv"))));
    EXPECT_TRUE(Open().Contains(AssetKind::Text, "good"));
}

TEST_F(PackedContent, ARebuildTouchesOnlyWhatChanged) {
    Source("art/sheet.svg", Sheet);
    Source("art/old.json", "1");
    Source("art/table.json", "1");
    Pack();
    const fs::path built = Root / "built/groups/art";
    // The time is set back an hour, so a rewritten atlas would show even where file times are
    // coarse.
    const auto longAgo = fs::last_write_time(built / "atlas.json") - std::chrono::hours(1);
    fs::last_write_time(built / "atlas.json", longAgo);

    fs::remove(Root / "content/art/old.json");
    Source("art/table.json", "2");
    Pack();
    EXPECT_EQ(fs::last_write_time(built / "atlas.json"), longAgo);
    EXPECT_FALSE(fs::exists(built / "old.json"));
    EXPECT_EQ(ReadFile(built / "table.json"), "2");
}

TEST_F(PackedContent, NamesResolveThroughTheIndexOwnGroupFirst) {
    Source("a/note.json", "1");
    Source("b/note.json", "2");
    Source("levels/first.json", "3");
    Pack();
    Catalogue catalogue = Open();

    // The second argument is the group that asks. It is searched first, so b gets its own note; c
    // has none and cannot choose between the other two.
    EXPECT_EQ(Require<TextAsset>("note", "b")->Text, "2");
    EXPECT_EQ(Require<TextAsset>("Levels/first", "b")->Text, "3");
    EXPECT_THAT([] { Require<TextAsset>("note", "c"); }, ThrowsMessage<DataError>(HasSubstr("both a and b")));
    // A name is not a path: steps upwards, extensions and absolute paths are refused. Require
    // throws, while Load reports the error through its handle.
    for (const char* name : {"../a/note", "note.json", "Levels/../a/note", "/etc/hostname"}) {
        EXPECT_THROW(Require<TextAsset>(name, "a"), DataError);
        EXPECT_TRUE(catalogue.Load<TextAsset>(name).Error());
    }
}

TEST_F(PackedContent, AGroupLoadsOnceAndOnlyWhatIsUsedOutlivesItsRelease) {
    Source("art/sheet.svg", Sheet);
    Source("art/table.json", "1");
    Pack();
    Catalogue catalogue = Open();
    catalogue.SetTextureScale(TextureScale::Half);

    int callbacks = 0;
    LoadHandle handle = catalogue.LoadGroup("art", [&](const auto&) { ++callbacks; });
    EXPECT_FALSE(handle.IsDone());
    handle.WaitForCompletion();
    EXPECT_TRUE(handle.Succeeded());
    Game.Frames(2);
    EXPECT_EQ(callbacks, 5);

    const auto flag = Require<Sprite>("flag");
    // A weak pointer watches the table without keeping it alive, whereas flag holds its sprite and
    // thereby the atlas texture.
    const std::weak_ptr table = Require<TextAsset>("table");
    EXPECT_FALSE(table.expired());
    handle.Release();
    EXPECT_TRUE(table.expired());
    // The frame is asked for after the release and must find the texture that flag still holds,
    // not load a second one.
    EXPECT_EQ(Require<Sprite>("frame")->Texture, flag->Texture);
}

TEST_F(PackedContent, ARemoteGroupIsUsedOnlyIfItsDigestMatches) {
    Source("extra/table.json", "7");
    Pack({"extra"});
    Catalogue catalogue = Open();
    const std::string archive = ReadFile(Root / "built/remote" / catalogue.ArchiveName("extra"));
    // Runs three frames, of which Serve uses one, so the download has ended when the handle is
    // returned.
    const auto download = [&](std::string bytes) {
        const LoadHandle handle = catalogue.Download("extra", [bytes](auto, auto) { return Serve(bytes); });
        Game.Frames(3);
        return handle;
    };
    EXPECT_THROW(Require<TextAsset>("table"), DataError);

    // One added space is enough to change the digest. The rejected download must leave nothing
    // behind, so the whole archive still counts as to be fetched.
    EXPECT_THAT(download(archive + " ").Error(), testing::Optional(HasSubstr("digest")));
    EXPECT_EQ(catalogue.DownloadSize("extra"), archive.size());

    EXPECT_TRUE(download(archive).Succeeded());
    // This folder belongs to no current group, so Initialize is expected to delete it and keep the
    // valid download.
    const fs::path outdated = Root / "downloads" / std::string(64, 'a');
    fs::create_directory(outdated);
    catalogue.Initialize();
    Game.Frames();
    EXPECT_FALSE(fs::exists(outdated));
    EXPECT_EQ(Open().DownloadSize("extra"), 0u);
    EXPECT_EQ(Require<TextAsset>("table")->Text, "7");

    const Task<bool> cleared = catalogue.ClearCache("extra");
    Game.Frames();
    EXPECT_TRUE(cleared.Result());
    EXPECT_EQ(catalogue.DownloadSize("extra"), archive.size());
}

}  // namespace
}  // namespace engine
