/*
 * Checks that an update is installed as a whole or else leaves what was there before. Offer puts a
 * descriptor and an archive on the server, and Start runs the game once: Check asks the server
 * when online, and CheckFiles follows in either case. Updates live on the device in one folder per
 * application version and survive from one Start to the next. To test a failure over an installed
 * update, version 3 is installed first and ExpectVersionThreeAfterStart then repeats the start.
 */
#include <functional>

#include <fmt/format.h>

#include "engine/data/digest.hpp"
#include "engine/data/file.hpp"
#include "engine/data/zip.hpp"
#include "online/soft_update/soft_update_controller.hpp"
#include "online/soft_update/update_folder.hpp"
#include "tests/online/online_fixture.hpp"

namespace moraine::test {
namespace {

namespace fs = std::filesystem;
using engine::WriteZip;

const std::string Folder = "/projects/moraine/softupdates/android/1000000/";

// The archive with its last entry marked as a symbolic link made on a Unix system.
std::string WithLastEntryALink(std::string archive) {
    // Finds the last central directory header, so the archive needs at least one entry. Byte 5 of
    // the header names the system that made the entry, 3 for Unix, which tells a reader to take
    // the attributes as a Unix mode.
    const std::size_t entry = archive.rfind("PK\x01\x02");
    archive[entry + 5] = 3;
    // The mode fills the upper 16 bits of the external attributes. 0120777 is a link with full
    // permissions, 0xA1FF, so the bytes from offset 38 on, lowest first, are 00 00 FF A1.
    const std::uint32_t attributes = 0120777u << 16;
    for (int byte = 0; byte < 4; ++byte) {
        archive[entry + 38 + byte] = static_cast<char>(attributes >> (8 * byte));
    }
    return archive;
}

class SoftUpdateTest : public OnlineFixture {
protected:
    // The bytes in front of "three" are a UTF-8 byte order mark, which Get is expected to drop.
    SoftUpdateTest() { Offer(3, WriteZip({{"cards.json", "\xEF\xBB\xBFthree"}, {"old.json", "old"}})); }

    // The checksum covers the whole archive and is written with spaces, leading zeros and capital
    // digits, so each install also proves that this spelling is understood.
    void Offer(int version, const std::string& archive, const std::string& folder = Folder) {
        Server.Answer(folder + "update.json",
                      fmt::format(R"({{"version": {}, "needValidate": true, "crc": " 00{:X} "}})", version,
                                  engine::Crc32(archive)));
        Server.Answer(fmt::format("{}{}.zip", folder, version), archive);
    }

    SoftUpdateController& Start(const std::string& version = "1.0.0", bool online = true) {
        NewRun(version).Bind<SoftUpdateController>();
        auto& updates = Get<SoftUpdateController>();
        if (online) {
            Await(updates.Check());
        }
        updates.CheckFiles();
        return updates;
    }

    int Version() { return SoftUpdateController::GetSoftUpdateVersion(Device.Prefs()); }

    void ExpectVersionThreeAfterStart() {
        const SoftUpdateController& updates = Start();
        EXPECT_EQ(Version(), 3);
        EXPECT_EQ(updates.Get("cards.json"), "three");
        EXPECT_FALSE(updates.Has("4.zip"));
        // A single entry means that no unpacking folder and no old update set aside is left beside
        // the installed one.
        EXPECT_EQ(std::distance(fs::directory_iterator(Device.FilesPath() / "updates"), {}), 1);
    }
};

TEST_F(SoftUpdateTest, InstallsOnceAndServesOfflineAfterwards) {
    EXPECT_TRUE(Start().NeedValidateState);
    ExpectVersionThreeAfterStart();
    // Two starts, one download: the second finds version 3 already installed.
    EXPECT_EQ(Server.Requests(Folder + "3.zip").size(), 1u);

    const SoftUpdateController& offline = Start("1.0.0", false);
    EXPECT_EQ(offline.Get("cards.json"), "three");
    EXPECT_FALSE(offline.Has("Cards.json"));
    EXPECT_EQ(offline.GetStream("old.json")->get(), 'o');
    EXPECT_THROW(offline.GetStream("../1000000/old.json"), std::invalid_argument);
    EXPECT_THROW(offline.GetStream("missing"), std::system_error);

    Offer(4, WriteZip({{"cards.json", "four"}, {"folder/", ""}}));
    const SoftUpdateController& updated = Start();
    EXPECT_EQ(updated.Get("cards.json"), "four");
    // The new update replaces the folder and is not merged into it, so a file it lacks is gone.
    EXPECT_FALSE(updated.Has("old.json"));
    EXPECT_EQ(Version(), 4);
}

TEST_F(SoftUpdateTest, ABadArchiveLeavesTheInstalledUpdate) {
    Start();
    const engine::ZipEntry good{"cards.json", "four"};
    // The real archives begin with a good entry, so a partial install would show as "four". Their
    // second entry climbs out of the folder, needs a subfolder, takes the archive's own name, is a
    // link, or brings the unpacked size to MaxSoftUpdateBytes plus the 4 bytes of cards.json.
    for (const std::string& archive :
         {std::string("no archive"), WriteZip({good, {"../escape", ""}}), WriteZip({good, {"sub/file", ""}}),
          WriteZip({good, {"4.zip", ""}}), WithLastEntryALink(WriteZip({good, {"link", "/etc/passwd"}})),
          WriteZip({good, {"bomb", std::string(MaxSoftUpdateBytes, '\0')}})}) {
        Offer(4, archive);
        ExpectVersionThreeAfterStart();
        EXPECT_EQ(Logged("soft update Неожиданная ошибка: "), 1);
    }
}

TEST_F(SoftUpdateTest, ABadServerLeavesTheInstalledUpdate) {
    Start();
    const std::string archive = WriteZip({{"cards.json", "four"}});
    Offer(4, archive);
    for (const char* descriptor :
         {"", "null", "<html>", R"({"version": 4})", R"({"version": 4, "crc": "0x1"})"}) {
        Server.Answer(Folder + "update.json", descriptor);
        ExpectVersionThreeAfterStart();
        EXPECT_EQ(Logged("soft update Неожиданная ошибка: "), 1) << descriptor;
    }

    Server.Answer(Folder + "update.json", R"({"version": 4, "crc": "1"})");
    ExpectVersionThreeAfterStart();
    EXPECT_EQ(Logged(fmt::format("soft update: zip crc error, the archive's is {:x} and the descriptor's 1",
                                 engine::Crc32(archive))),
              1);

    // One byte over the limit. The descriptor still offers version 4, so the download is tried.
    Server.Answer(Folder + "4.zip", std::string(MaxSoftUpdateBytes + 1, 'x'));
    ExpectVersionThreeAfterStart();
    EXPECT_EQ(Logged("soft update: zip error"), 1);

    Server.Break(Folder + "update.json", TestServer::Fault::Reset);
    ExpectVersionThreeAfterStart();
    EXPECT_EQ(Logged("soft update Ошибка HTTP-запроса: "), 1);

    Server.Answer(Folder + "update.json", "", 404);
    ExpectVersionThreeAfterStart();
    EXPECT_EQ(Logged("no soft updates, code: 404"), 1);
}

// A download that fails, or an archive that is refused, installs nothing and leaves no folder behind.
TEST_F(SoftUpdateTest, AFirstUpdateThatFailsLeavesNoFolder) {
    const std::string good = WriteZip({{"cards.json", "four"}});
    const std::function<void()> failures[] = {
        [&] { Server.Answer(Folder + "3.zip", "", 404); },
        [&] { Server.Break(Folder + "3.zip", TestServer::Fault::Reset); },
        [&] { Server.Answer(Folder + "3.zip", good + "x"); },
        [&] { Offer(3, "no archive"); },
        [&] { Offer(3, WriteZip({{"cards.json", "four"}, {"../escape", ""}})); },
    };
    for (std::size_t failure = 0; failure < std::size(failures); ++failure) {
        // Sets both answers right again, so that each failure is met alone. The last two go
        // through Offer themselves and have a matching checksum, so it is the unpacking that
        // fails.
        Offer(3, good);
        failures[failure]();
        Start();
        EXPECT_EQ(Version(), 0) << failure;
        EXPECT_FALSE(fs::exists(Device.FilesPath() / "updates" / "1000000")) << failure;
    }
}

TEST_F(SoftUpdateTest, AnInterruptedSwapIsUndone) {
    Start();
    // The state in the middle of a swap: the old folder is moved aside and the new one is not yet
    // in its place.
    fs::rename(Device.FilesPath() / "updates/1000000", Device.FilesPath() / "updates/1000000.old");

    EXPECT_EQ(Start("1.0.0", false).Get("cards.json"), "three");
}

// A kill in the middle of an installation leaves its unpacked files beside the update, or the old update
// after the swap, or both in the middle of it. The next start removes them, online or not, and keeps the
// installed update whole.
TEST_F(SoftUpdateTest, WhatAnInterruptedInstallationLeftGoesAtTheNextStart) {
    const fs::path updates = Device.FilesPath() / "updates";
    const std::string archive = WriteZip({{"cards.json", "four"}});
    const std::function<void()> interruptions[] = {
        [&] { engine::WriteFile(updates / "1000000.new" / "cards.json", std::string(1 << 20, 'x')); },
        [&] { fs::copy(updates / "1000000", updates / "1000000.old"); },
        [&] {
            // The new folder looks complete here, yet the old one has to come back, as the new one
            // never reached its final name.
            fs::rename(updates / "1000000", updates / "1000000.old");
            engine::WriteFile(updates / "1000000.new" / "4.zip", archive);
            engine::WriteFile(updates / "1000000.new" / "cards.json", "four");
        },
    };
    Start();
    // Each round ends with version 3 whole and alone, which is what the next interruption starts
    // from.
    for (const bool online : {false, true}) {
        for (std::size_t interruption = 0; interruption < std::size(interruptions); ++interruption) {
            SCOPED_TRACE(fmt::format("interruption {}, {}", interruption, online ? "online" : "offline"));
            interruptions[interruption]();
            if (online) {
                ExpectVersionThreeAfterStart();
            } else {
                EXPECT_EQ(Start("1.0.0", false).Get("cards.json"), "three");
                EXPECT_EQ(std::distance(fs::directory_iterator(updates), {}), 1);
            }
            EXPECT_TRUE(fs::exists(updates / "1000000" / "3.zip"));
        }
    }
}

TEST_F(SoftUpdateTest, ANewApplicationVersionTakesItsOwnUpdateOrWithdrawsAll) {
    Start();
    // Version 1 is taken although version 3 is installed, since the two belong to different
    // application versions.
    Offer(1, WriteZip({{"cards.json", "test"}}), "/projects/moraine-test/softupdates/android/1002003/");
    EXPECT_EQ(Start("1.2.3").Get("cards.json"), "test");
    EXPECT_TRUE(fs::exists(Device.FilesPath() / "updates/1000000/3.zip"));

    // Nothing is offered for 2.0.0, so the updates of the earlier application versions go as well.
    EXPECT_FALSE(Start("2.0.0").Has("cards.json"));
    EXPECT_FALSE(fs::exists(Device.FilesPath() / "updates"));
    EXPECT_EQ(Version(), 0);
    EXPECT_EQ(Device.Prefs().GetInt("GameVersion"), 2'000'000);
}

}  // namespace
}  // namespace moraine::test
