/*
 * Plays looping sounds through mixer groups and judges them by the samples that arrive in the
 * recording. Loop starts a sound and Listen measures what is written after it is called, so every
 * change to volume or playback has to come before Listen. The environment variables that choose
 * SDL's driver must be set before the device is opened.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/catalogue.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/data/file.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The shipped sounds through the real mixer, with SDL writing its output to a file.
class AudioDevice : public testing::Test {
protected:
    // The environment belongs to the whole process, so it is cleared lest later tests open the
    // same driver.
    ~AudioDevice() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // The loudest sample of the next half second of output.
    int Listen() const {
        // Half a second of 16-bit stereo at 44100 Hz takes 88200 bytes. The first 32768 new bytes
        // are skipped, as they may have been mixed before the latest change.
        constexpr std::size_t HalfSecond = 44100 * 2, InFlight = 32768;
        const std::size_t start = fs::file_size(Recording);
        // Gives up after 2000 waits of 5 ms, about ten seconds. If the output has not even passed
        // the skipped part by then, substr throws.
        for (int i = 0; i < 2000 && fs::file_size(Recording) < start + InFlight + HalfSecond; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const std::string bytes = ReadFile(Recording).substr(start + InFlight, HalfSecond);
        int peak = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            // Samples are little-endian: the high byte carries the sign and the low byte is masked
            // to stay positive. The bytes 00 ff give -256, a peak of 256.
            peak = std::max(peak, std::abs(static_cast<std::int8_t>(bytes[i + 1]) * 256 + (bytes[i] & 0xff)));
        }
        return peak;
    }

    AudioSource& Loop(const char* clip, const char* group) {
        AudioSource& source = Node::Create(clip).AddComponent<AudioSource>();
        source.Clip = Require<AudioClip>(clip);
        source.Loop = true;
        source.OutputGroup = Mixer.FindMatchingGroups(group).at(0);
        source.Play();
        return source;
    }

    // The world is declared last and so destroyed first, while the mixer bound into it still
    // exists.
    moraine::test::TemporaryFolder Folder;
    const fs::path Recording = Folder.Path() / "out.raw";
    Catalogue Content{fs::read_symlink("/proc/self/exe").parent_path() / "content"};
    AudioMixer Mixer;
    moraine::test::TestWorld Game;
};

TEST_F(AudioDevice, EachChannelIsHeardUntilItIsMutedOrStopped) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", Recording.c_str(), 1);
    Game.World.Services().BindInstance(Mixer);
    Mixer.Connect(OpenAudioDevice());
    // Full scale is 32767, and three decibels less is 32767 * 0.708 = 23197.
    constexpr int Audible = 1000, MinusThreeDecibels = 23197;

    AudioSource& music = Loop("core", "Music");
    EXPECT_GT(Listen(), Audible);
    Mixer.SetFloat("Music", -80);
    EXPECT_EQ(Listen(), 0);

    Loop("impact", "Sound");
    const int effect = Listen();
    EXPECT_GT(effect, Audible);
    EXPECT_LT(effect, MinusThreeDecibels);
    Mixer.SetFloat("Sound", -80);
    EXPECT_EQ(Listen(), 0);

    // The old tune's source goes only after the new tune has begun, and must not take it along.
    Mixer.SetFloat("Music", 0);
    AudioSource& next = Loop("meta", "Music");
    music.GetNode().Destroy();
    Game.Frames();
    EXPECT_GT(Listen(), Audible);
    next.Stop();
    EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioDevice, PlayingWithoutADeviceIsHarmless) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Game.World.Services().BindInstance(Mixer);
    std::unique_ptr<AudioOutput> output = OpenAudioDevice();
    // An unknown driver yields no output instead of an exception, and the mixer must accept that
    // null.
    EXPECT_FALSE(output);
    Mixer.Connect(std::move(output));
    Loop("meta", "Music").SetVolume(0.5f);
    Game.Frames();
    EXPECT_TRUE(Game.Errors.empty());
}

}  // namespace
}  // namespace engine
