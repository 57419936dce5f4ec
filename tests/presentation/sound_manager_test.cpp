/*
 * Runs SoundManager against a real AudioMixer whose output records voices in a list instead of
 * playing them. A started voice adds its clip name and gain, a gain change rewrites that entry,
 * and destroying the voice erases it, so the list shows what sounds now, in starting order. Start
 * must run first in a fixture test, because it fills the catalogue, builds the mixer and binds
 * both before it resolves the manager. The tests then advance simulated time and compare the list
 * and the logged errors.
 */
#include "presentation/sound/sound_manager.hpp"

#include <list>

#include <gmock/gmock.h>

#include "engine/assets/catalogue.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/time.hpp"
#include "foundation/user/user_data.hpp"
#include "foundation/utils/coroutine_helper.hpp"
#include "presentation/resources/resource_manager.hpp"
#include "tests/support/test_world.hpp"

namespace moraine {
namespace {

using namespace engine;
using enum AudioClipType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

using Voices = std::list<std::pair<std::string, float>>;  // clip and gain

// Ties one list entry to the lifetime of one voice. Iterators of std::list stay valid while other
// entries come and go, so overlapping voices can end in any order and each still erases its own
// entry.
struct ListedVoice : Voice {
    ListedVoice(Voices& list, std::string clip, float gain)
        : List(list), Entry(list.emplace(list.end(), clip, gain)) {}
    ~ListedVoice() override { List.erase(Entry); }
    void SetGain(float gain) override { Entry->second = gain; }

    Voices& List;
    Voices::iterator Entry;
};

struct ListingOutput : AudioOutput {
    explicit ListingOutput(Voices& list) : List(list) {}
    // The unnamed flag is ignored and the output never ends a voice itself. An entry therefore
    // disappears only when the holder of the returned Voice destroys it, which is what lets the
    // tests see when a clip is ended.
    std::unique_ptr<Voice> Start(AssetPtr<AudioClip> clip, bool, float gain) override {
        return std::make_unique<ListedVoice>(List, clip->Name, gain);
    }

    Voices& List;
};

// Returns no user, so the manager starts without settings. A test that needs them hands a UserData
// to OnUserDataLoad itself.
struct NoUserYet : IUserController {
    Task<> SaveUserData(bool, bool) override { return {}; }
    void LoadState() override {}
    IUserData* User() const override { return nullptr; }
    void AddOnLoadState(IOnUserInitialize&) override {}
};

class SoundManagerTest : public testing::Test {
protected:
    // Every clip lasts a second.
    SoundManager& Start(std::vector<std::string> groups = {"Master", "Sound", "Music"}) {
        // There is deliberately no clip for win here, since the test of missing clips plays that
        // id.
        for (const char* name : {"core", "meta", "button", "falling"}) {
            auto clip = std::make_shared<AudioClip>();
            clip->Name = name;
            clip->Group = "default_sound";
            clip->Length = 1;
            Content.Add(clip);
        }
        // The mixer is built here and not with the fixture because its groups differ by test. It
        // has to exist before it is bound below.
        Mixer.emplace(groups).Connect(std::make_unique<ListingOutput>(Heard));
        Container& services = Game.World.Services();
        services.BindInstance(Content);
        services.BindInstance(*Mixer);
        services.BindInstance<IUserController>(Users);
        services.Bind<ResourceManager>().As<IResourceManager>();
        services.Bind<SoundManager>();
        SoundManager& sounds = services.Get<SoundManager>();
        sounds.Initialize();
        return sounds;
    }

    static constexpr AudioMixerType Music = AudioMixerType::Music;
    // Declared before Mixer and Game, so it is destroyed after them and voices that end during
    // teardown still have a list to erase themselves from.
    Voices Heard;
    Catalogue Content;
    std::optional<AudioMixer> Mixer;
    NoUserYet Users;
    // Declared last and so destroyed first, while the catalogue, mixer and user controller bound
    // into its container still exist.
    test::TestWorld Game;
};

TEST_F(SoundManagerTest, ChannelsAreMutedUntilTheUserLoadsAndThenFollowTheSwitches) {
    SoundManager& sounds = Start();
    sounds.Play(core, {.Mixer = Music, .Loop = true});
    // A frame between the two plays lets core become a voice before button is requested, which
    // fixes the order of the list.
    Game.Frames();
    sounds.Play(button);
    Game.Frames();
    EXPECT_THAT(Heard, ElementsAre(Pair("core", 0), Pair("button", 0)));

    UserData user;
    // Only music is switched off. Button rises to gain 1 while core stays at 0, so each running
    // voice follows the switch of its own channel.
    user.IsActiveMusic = false;
    sounds.OnUserDataLoad(user);
    EXPECT_THAT(Heard, ElementsAre(Pair("core", 0), Pair("button", 1)));
    sounds.SetMusicState(true);
    // Five seconds outlast the one-second button clip, while the looping core is still there, now
    // at gain 1.
    Game.Seconds(5);
    EXPECT_THAT(Heard, ElementsAre(Pair("core", 1)));
}

TEST_F(SoundManagerTest, AClipStacksOnlyUpToItsLimitInRealTime) {
    SoundManager& sounds = Start();
    Time::SetScale(0);
    // Seven requests exceed both limits, so 1 and then 5 voices remain. At 0.9 s the one-second
    // clips still sound and at 1.1 s they are gone, although scaled time stands still. The empty
    // list lets the second round count from zero.
    for (const int limit : {1, 5}) {
        for (int i = 0; i < 7; ++i) {
            sounds.Play(button, {.MaxSameClip = limit});
        }
        Game.Seconds(0.9);
        EXPECT_EQ(std::ssize(Heard), limit);
        Game.Seconds(0.2);
        EXPECT_THAT(Heard, IsEmpty());
    }
}

TEST_F(SoundManagerTest, TheRepeatGuardDropsEarlyPlaysAndRefusesUnguardedIds) {
    SoundManager& sounds = Start();
    for (const int frames : {1, 3, 2, 1}) {  // at 0 ms, once loaded; then at 0, 50 and 83 ms
        // A limit of 9 is above the four requests, so only the repeat guard can drop any of them.
        // Two of the four are heard.
        sounds.Play(falling, {.MaxSameClip = 9, .NeedUseDelayAfterPrevious = true});
        Game.Frames(frames);
    }
    EXPECT_EQ(Heard.size(), 2u);
    // Button has no entry in the guard's table, so asking for the guard is reported as an error.
    sounds.Play(button, {.NeedUseDelayAfterPrevious = true});
    Game.Frames(2);
    EXPECT_THAT(Game.Errors, ElementsAre(HasSubstr("not added in _soundDelayAfterPrevious")));
}

TEST_F(SoundManagerTest, StoppingIsRepeatableAndAlsoCatchesAClipStillLoading) {
    SoundManager& sounds = Start();
    sounds.Play(core, {.Mixer = Music, .Loop = true});
    // No frame has passed since the play, so core is not a voice yet and the stop has to cancel a
    // pending start. The meta request that follows on the same channel must still go through.
    sounds.StopSoundsByType(Music);
    sounds.Play(meta, {.Mixer = Music, .Loop = true});
    Game.Frames();
    EXPECT_THAT(Heard, ElementsAre(Pair("meta", 0)));

    sounds.Play(button);
    Game.Frames();
    sounds.StopSoundsByType(Music);
    // The second stop finds nothing left on the channel and must do no harm. Dispose then removes
    // button, which the stops for Music do not cover, and a play after it starts nothing.
    sounds.StopSoundsByType(Music);
    sounds.Dispose();
    sounds.Play(button);
    EXPECT_THAT(Heard, IsEmpty());
    // Two seconds are longer than any clip here, so an ending or start left over after Dispose
    // would have time to show up as an error.
    Game.Seconds(2);
    EXPECT_THAT(Game.Errors, IsEmpty());
}

TEST_F(SoundManagerTest, DelaysTimedLoopsAndFades) {
    SoundManager& sounds = Start();
    sounds.SetMusicState(true);
    // The 3 s include the delay: button starts at 1 s, is still listed 2.9 s after this call and
    // is gone at 3.1 s.
    sounds.PlayLoop(button, 3, {.Delay = 1});
    sounds.FadeInAndPlaySound(core, Music, true, 0.5f, 0.5f);
    Game.Seconds(0.9);
    EXPECT_THAT(Heard, ElementsAre(Pair("core", 0.5f)));

    sounds.FadeOutAndStopSound(core, 1);
    // The clip counts as stopped as soon as the fade begins, although its voice is listed until
    // the fade ends.
    EXPECT_FALSE(sounds.IsPlaying(core));
    Game.Seconds(0.5);
    // Halfway through the fade core has dropped from 0.5 to below 0.4. Button is at 0 because only
    // music was switched on and no user has loaded.
    EXPECT_THAT(Heard, ElementsAre(Pair("core", testing::Lt(0.4f)), Pair("button", 0)));
    Game.Seconds(1.5);
    EXPECT_THAT(Heard, ElementsAre(Pair("button", 0)));
    Game.Seconds(0.2);
    EXPECT_THAT(Heard, IsEmpty());
}

TEST_F(SoundManagerTest, MissingGroupsAndClipsAreHarmless) {
    // Without groups there is no channel to mute, so button plays at gain 1 even though no user
    // has loaded.
    SoundManager& sounds = Start({});
    sounds.Play(win);
    sounds.Play(None);
    sounds.Play(button);
    Game.Frames();
    EXPECT_THAT(Heard, ElementsAre(Pair("button", 1)));
    EXPECT_THAT(Game.Errors, IsEmpty());
    // The lookup by name is case-sensitive, and an unknown name gives None instead of an error.
    EXPECT_EQ(SoundManager::GetClip("Button"), None);
}

TEST(ShippedSound, EveryIdHasAClipAndTheLoopsAreLong) {
    // Finds the content folder beside the running test binary, whatever the working directory is.
    // The /proc link exists on Linux only.
    const Catalogue content(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content");
    for (const AudioClipType type : EnumValues<AudioClipType>()) {
        if (type != None) {
            const float length = Require<AudioClip>(EnumName(type))->Length;
            // The || binds tighter than the ?:, so core and meta need at least 45 s and the other
            // ids less than 3 s. A button clip of exactly 3 s would fail.
            EXPECT_TRUE(type == core || type == meta ? length >= 45 : length < 3) << EnumName(type);
        }
    }
}

}  // namespace
}  // namespace moraine
