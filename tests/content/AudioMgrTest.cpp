/*
 * Plays sounds through AudioMgr with faked services and checks what reaches a recording audio
 * backend. The fixture resets the core and hands AudioMgr a table, an asset loader and settings
 * through static setters. A play then goes from a sound id to the table's "sound_name", to an
 * asset key under Assets/client_res/audio/, to a decoded clip and to a source. Tests move time by
 * hand with Step and read the outcome from the sources, the recorded events, the fake's load list
 * and the table's read count. The last test covers PreloadAudioClips and does its own resets.
 */
#include <gtest/gtest.h>

#include "client/content/AudioMgr.h"
#include "client/content/PreloadAudioClips.h"
#include "client/core/CoreTestReset.h"
#include "client/core/MonoSingletonBase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/PatchSlots.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "tests/content/ContentFakes.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using engine::RecordingAudioBackend;
using Kind = RecordingAudioBackend::Kind;

// Holds a volume in mid-fade: clear of both ends, without tying the test to the exact value of the
// ease curve.
void ExpectBetween(float volume) {
    EXPECT_GT(volume, 0.05f);
    EXPECT_LT(volume, 0.95f);
}

class AudioMgrTest : public ::testing::Test {
protected:
    // The callables hand out the fixture's own members, so a test can change a row, a file or a
    // switch later and the manager sees it. Id 7 is a 0.25 s effect, 62 a 5 s track, and 8 a row
    // whose name is empty.
    void SetUp() override {
        ResetCoreForTests();
        AudioMgr::SetSoundTable([this] { return table; });
        AudioMgr::SetAssetLoader([this] { return &assets; });
        AudioMgr::SetSystemSetting([this] { return &settings; });
        table->rows[1] = {{"sound_name", "lobby_bgm.wav"}};
        table->rows[7] = {{"sound_name", "click.wav"}};
        table->rows[8] = {{"sound_name", ""}};
        table->rows[62] = {{"sound_name", "table_bgm.wav"}};
        assets.AddWav("lobby_bgm.wav", 3.0);
        assets.AddWav("click.wav", 0.25);
        assets.AddWav("table_bgm.wav", 5.0);
    }
    // The setters are static and their lambdas hold this fixture, so they are emptied before it
    // dies. The reset goes first, while the fakes can still be reached.
    void TearDown() override {
        ResetCoreForTests();
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
        AudioMgr::SetSystemSetting({});
    }
    RecordingAudioBackend& rec() { return *engine::AudioSystem::Instance().Recording(); }
    static void Step(double seconds) { engine::Engine::Instance().Step(seconds); }
    // Each comparison adds 0 or 1. The count runs from the last ClearEvents, which lets a test
    // tell a resume from a new start.
    int Starts() const {
        int n = 0;
        for (auto& e : engine::AudioSystem::Instance().Recording()->Events()) n += e.kind == Kind::Start;
        return n;
    }

    // Shared because the table callable returns a shared handle, while the loader and the settings
    // are handed out as plain pointers into the fixture.
    std::shared_ptr<test::FakeLuaTable> table = std::make_shared<test::FakeLuaTable>();
    test::FakeAssets assets;
    test::FakeSettings settings;
};

TEST_F(AudioMgrTest, MadeWithItsTwoSourcesAndKeptAtLogout) {
    AudioMgr& mgr = AudioMgr::Instance();
    ASSERT_NE(mgr.BackGroundSound(), nullptr);
    ASSERT_NE(mgr.EffectSound(), nullptr);
    EXPECT_EQ(mgr.BackGroundSound()->gameObject()->name(), "global_backgroundsound");
    EXPECT_EQ(mgr.EffectSound()->gameObject()->name(), "global_effectsound");
    EXPECT_EQ(mgr.BackGroundSound()->gameObject()->parent(), mgr.gameObject());

    // Releases the singletons as a logout does. The step after it gives a deferred destruction its
    // frame, so the address check below would notice a manager that was replaced.
    MonoSingletonBase::ReleaseAll();
    Step(0.1);
    EXPECT_FALSE(AudioMgr::isRelaseIns());
    EXPECT_EQ(&AudioMgr::Instance(), &mgr);
}

TEST_F(AudioMgrTest, SilentIdsPlayNothingAndReadNoTable) {
    for (int id : {0, -5}) {
        AudioMgr::Instance().PlayOneShot(id);
        AudioMgr::Instance().Play(id, true);
        EXPECT_EQ(AudioMgr::GetAudio(id), nullptr);
    }
    // Zero reads show that ids of zero and below are turned away before the table is asked, not
    // after a failed lookup.
    EXPECT_EQ(table->reads, 0);
    EXPECT_TRUE(assets.loads.empty());
    EXPECT_EQ(Starts(), 0);
}

// The fake's GetStr answers with empty text for both ids, so the manager has to stop at the name,
// before it builds an asset key from it.
TEST_F(AudioMgrTest, UnknownOrEmptyNamesPlayNothingAndLoadNothing) {
    AudioMgr::Instance().PlayOneShot(8);   // empty "sound_name"
    AudioMgr::Instance().PlayOneShot(99);  // no such row
    EXPECT_TRUE(assets.loads.empty());
    EXPECT_EQ(Starts(), 0);
}

TEST_F(AudioMgrTest, OneShotLoadsByNameEveryTimeOnTheEffectSource) {
    AudioMgr& mgr = AudioMgr::Instance();
    mgr.PlayOneShot(7);
    mgr.PlayOneShot(7);
    EXPECT_EQ(assets.loads, (std::vector<std::string>{"Assets/client_res/audio/click.wav",
                                                      "Assets/client_res/audio/click.wav"}));
    EXPECT_EQ(rec().Playing(), (std::vector<std::string>{"click", "click"}));
    EXPECT_TRUE(mgr.EffectSound()->isPlaying());
    EXPECT_FALSE(mgr.BackGroundSound()->isPlaying());
    // The step is exactly as long as click.wav, 0.25 s, and ends both overlapping shots.
    Step(0.25);
    EXPECT_FALSE(mgr.EffectSound()->isPlaying());
}

// A clip is decoded once per loaded asset: the same asset gives the same
// clip, a replaced asset its own length, an unloaded one nothing, and the
// asset that comes after an unload a clip of its own.
TEST_F(AudioMgrTest, DecodedClipFollowsTheAssetTheLoaderGives) {
    auto first = AudioMgr::GetAudio(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AudioMgr::GetAudio(7), first) << "the same asset, decoded once";
    EXPECT_EQ(assets.loads.size(), 2u) << "still loaded by name every time";

    assets.AddWav("click.wav", 1.5);
    auto replaced = AudioMgr::GetAudio(7);
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, first);
    EXPECT_DOUBLE_EQ(replaced->length(), 1.5);

    // This handle keeps the unloaded asset alive while its map entry is replaced, so the new asset
    // cannot turn up at the old address and be taken for it.
    auto asset = assets.files["Assets/client_res/audio/click.wav"];
    asset->Unload();
    EXPECT_EQ(AudioMgr::GetAudio(7), nullptr) << "an unloaded asset plays nothing";
    assets.files["Assets/client_res/audio/click.wav"] = std::make_shared<engine::SoundClip>(
        "click", ".wav", engine::test::WavBytes(0.75));
    auto reloaded = AudioMgr::GetAudio(7);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_DOUBLE_EQ(reloaded->length(), 0.75);

    // Two sounds do not share a clip.
    auto music = AudioMgr::GetAudio(62);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->name(), "table_bgm");
    EXPECT_EQ(AudioMgr::GetAudio(7), reloaded);
}

// A kept asset that turns out unreadable is logged on every play, not kept.
TEST_F(AudioMgrTest, UnreadableClipIsLoggedOnEveryPlay) {
    // Overwrites the good file under the same key: the name lookup and the load still succeed, and
    // the decoding is what fails.
    assets.AddRaw("click.wav", {'n', 'o', 'p', 'e'});
    test::LogCapture log;
    EXPECT_EQ(AudioMgr::GetAudio(7), nullptr);
    EXPECT_EQ(AudioMgr::GetAudio(7), nullptr);
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(AudioMgrTest, UnreadableClipIsLoggedAndPlaysNothing) {
    assets.AddRaw("click.wav", {'n', 'o', 'p', 'e'});
    test::LogCapture log;
    AudioMgr::Instance().PlayOneShot(7);
    EXPECT_EQ(Starts(), 0);
    // Stops the test here if nothing was logged, since the next line indexes the first error.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("failed to decode sound clip click"), std::string::npos);
}

TEST_F(AudioMgrTest, SoundSwitchOffSilencesOneShots) {
    settings.sound = false;
    AudioMgr::Instance().PlayOneShot(7);
    // The clip argument is fetched before the call and accounts for the one load. The play by id
    // above adds none, so the switch is checked before loading.
    AudioMgr::Instance().PlayOneShot(AudioMgr::Instance().EffectSound(), AudioMgr::GetAudio(7));
    EXPECT_EQ(Starts(), 0);
    EXPECT_EQ(assets.loads.size(), 1u);  // only the explicit GetAudio
}

// The flag given to CreateAudioSource decides whether the effect switch reaches the source:
// "turn_alert" is stopped with the effects, "private_voice" plays on.
TEST_F(AudioMgrTest, EffectSwitchOffStopsEffectsAndManagedSourcesOnly) {
    AudioMgr& mgr = AudioMgr::Instance();
    auto* managed = mgr.CreateAudioSource("turn_alert", true);
    auto* own = mgr.CreateAudioSource("private_voice", false);
    auto* released = mgr.CreateAudioSource("gone", true);
    mgr.ReleaseAudioSource(released);
    // Gives the release a frame to take effect, so the switch-off below runs with that source
    // already gone.
    Step(0.01);
    mgr.PlayOneShot(7);
    mgr.Play(managed, 62, true);
    mgr.Play(own, 62, true);

    mgr.EnableEffectSound(true);  // nothing to do
    // Three sounds: click on the effect source and table_bgm on each of the two sources still
    // held.
    EXPECT_EQ(rec().Playing().size(), 3u);
    mgr.EnableEffectSound(false);
    EXPECT_FALSE(mgr.EffectSound()->isPlaying());
    EXPECT_FALSE(managed->isPlaying());
    EXPECT_TRUE(own->isPlaying());
}

TEST_F(AudioMgrTest, MusicSwitchOffLeavesTheClipUnplayedUntilEnabled) {
    AudioMgr& mgr = AudioMgr::Instance();
    settings.music = false;
    // With music off, Play still sets the clip and the loop flag. That is what lets
    // EnableBackgroundSound start the right music later without being told an id.
    mgr.Play(1, true);
    ASSERT_NE(mgr.BackGroundSound()->clip(), nullptr);
    EXPECT_EQ(mgr.BackGroundSound()->clip()->name(), "lobby_bgm");
    EXPECT_EQ(Starts(), 0);

    settings.music = true;
    mgr.EnableBackgroundSound(true);
    EXPECT_TRUE(mgr.BackGroundSound()->isPlaying());
    EXPECT_TRUE(mgr.BackGroundSound()->loop());
    Step(10);  // longer than the clip: it loops
    EXPECT_TRUE(mgr.BackGroundSound()->isPlaying());
}

TEST_F(AudioMgrTest, MusicPausedAndResumedKeepsItsPosition) {
    AudioMgr& mgr = AudioMgr::Instance();
    mgr.Play(62, false);
    Step(2);
    mgr.EnableBackgroundSound(false);
    EXPECT_FALSE(mgr.BackGroundSound()->isPlaying());
    // A minute is far longer than the 5 s clip, so a position that ran on during the pause would
    // leave nothing to resume.
    Step(60);
    rec().ClearEvents();
    mgr.EnableBackgroundSound(true);
    EXPECT_EQ(Starts(), 0);  // resumed, not started again
    // 2 s before the pause and 2.9 s after it make 4.9 s, just inside the clip.
    Step(2.9);
    EXPECT_TRUE(mgr.BackGroundSound()->isPlaying());
    Step(0.2);  // 5.1 s of the 5 s clip played
    EXPECT_FALSE(mgr.BackGroundSound()->isPlaying());
}

TEST_F(AudioMgrTest, EnablingPlayingMusicOnlyResumes) {
    AudioMgr& mgr = AudioMgr::Instance();
    mgr.Play(1, true);
    rec().ClearEvents();
    mgr.EnableBackgroundSound(true);
    // Not even a resume may be recorded here, because the music is already running.
    EXPECT_TRUE(rec().Events().empty());
    EXPECT_TRUE(mgr.BackGroundSound()->isPlaying());
}

TEST_F(AudioMgrTest, PlayOnAMissingSourceIsIgnored) {
    AudioMgr& mgr = AudioMgr::Instance();
    mgr.Play(nullptr, 1, true);
    mgr.PlayOneShot(nullptr, 7);
    auto* extra = mgr.CreateAudioSource("extra", true);
    mgr.ReleaseAudioSource(extra);
    mgr.ReleaseAudioSource(nullptr);
    Step(0.01);
    // Switching effects off after the release checks that the manager copes with a managed source
    // that has gone.
    mgr.EnableEffectSound(false);
    EXPECT_EQ(Starts(), 0);
    // Sources live on child objects of the manager, so a null result shows that the release
    // removed the object too.
    EXPECT_EQ(mgr.gameObject()->Find("extra"), nullptr);
}

TEST_F(AudioMgrTest, FadeOutSwitchesTheMusicAndFadesIn) {
    AudioMgr& mgr = AudioMgr::Instance();
    mgr.Play(1, true);
    // Each half lasts 2 s: the volume falls until about 2 s, the clip changes to id 62, and the
    // volume is back up at about 4 s. The steps below sample 1, 2, 3 and 4.1 s.
    mgr.FadeHideBackGroundSoundPlayOther(2, 62);
    engine::AudioSource* music = mgr.BackGroundSound();
    Step(0.001);  // the sequence begins with the next frame
    Step(1);
    ExpectBetween(music->volume());  // halfway down, on the tween's ease
    EXPECT_EQ(music->clip()->name(), "lobby_bgm");
    Step(1);
    EXPECT_NEAR(music->volume(), 0.0f, 0.05f);
    EXPECT_EQ(music->clip()->name(), "table_bgm");
    EXPECT_TRUE(music->loop());
    EXPECT_TRUE(music->isPlaying());
    Step(1);
    ExpectBetween(music->volume());
    // The extra 0.1 s covers the frame the sequence took to begin, so the volume has landed
    // exactly on 1.
    Step(1.1);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
}

TEST_F(AudioMgrTest, ANewFadeStopsTheEarlierOneWithoutCompletingIt) {
    AudioMgr& mgr = AudioMgr::Instance();
    mgr.Play(1, true);
    engine::AudioSource* music = mgr.BackGroundSound();
    mgr.FadeHideBackGroundSound(2);
    Step(0.001);
    Step(1);
    float half = music->volume();
    ExpectBetween(half);
    // Comes halfway through the 2 s fade-out. The new fade begins with the next frame, so the
    // volume must still be the one just read.
    mgr.FadeShowBackGroundSound(1);
    EXPECT_FLOAT_EQ(music->volume(), half);  // not jumped to the end of the fade-out
    Step(0.001);
    Step(1.1);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    // Runs well past the moment the first fade would have ended; if it were still alive, it would
    // pull the volume down again.
    Step(2);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);  // the fade-out is gone for good
}

TEST_F(AudioMgrTest, PreloadedClipServesItsNameWithoutALoad) {
    auto held = engine::AudioClip::WithLength("click", 0.1);
    auto* holder = engine::World::Instance().CreateObject("sounds");
    // The null entry checks that a gap in the list does not disturb the lookup by name.
    holder->AddComponent<PreloadAudioClips>(std::vector<std::shared_ptr<engine::AudioClip>>{held, nullptr});
    EXPECT_EQ(AudioMgr::GetAudio(7), held);
    EXPECT_TRUE(assets.loads.empty());

    // The holder goes with the next step, and its clips with it, so the same name has to come from
    // the loader again.
    engine::World::Instance().Destroy(holder);
    Step(0.01);
    auto loaded = AudioMgr::GetAudio(7);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, held);
    EXPECT_EQ(assets.loads.size(), 1u);
}

// Takes the services away one by one: first there is no table, then the table is back but the
// loader gives null. Each lookup stops at a different point and answers null.
TEST_F(AudioMgrTest, WithoutServicesTheManagerIsSilentButSafe) {
    AudioMgr::SetSoundTable({});
    AudioMgr::SetAssetLoader([] { return nullptr; });
    AudioMgr::SetSystemSetting([] { return nullptr; });
    EXPECT_EQ(AudioMgr::GetAudio(7), nullptr);
    AudioMgr::SetSoundTable([this] { return table; });
    EXPECT_EQ(AudioMgr::GetAudio(7), nullptr);
    AudioMgr::Instance().PlayOneShot(7);
    EXPECT_EQ(Starts(), 0);
}

TEST_F(AudioMgrTest, LuaPatchTakesOverAndCanCallTheOwnBody) {
    engine::LuaState lua;
    engine::PatchSlots::OpenLibrary(lua);
    // The slot name carries the parameter list, which picks one overload. The script notes the key
    // it was given and passes 7 to the native body, so asking for 3, which has no row, plays
    // click.
    ASSERT_TRUE(lua.DoString("patch.install('AudioMgr.PlayOneShot(int)', function(self, key)\n"
                             "  asked = key\n"
                             "  patch.base('AudioMgr.PlayOneShot(int)', self, 7)\n"
                             "end)")
                    .ok());
    AudioMgr::Instance().PlayOneShot(3);
    EXPECT_EQ(lua.Global("asked").As<int>(), 3);
    EXPECT_EQ(rec().Playing(), (std::vector<std::string>{"click"}));
    // Clears the slot while lua, the local state that owns the installed function, still exists.
    engine::PatchSlots::Instance().RemoveAll();
}

TEST(PreloadAudioClips, ClipByFileName) {
    ResetCoreForTests();
    EXPECT_EQ(PreloadAudioClips::GetClip("click.wav"), nullptr);  // nothing held
    auto click = engine::AudioClip::WithLength("click", 0.1);
    auto sub = engine::AudioClip::WithLength("ui/click", 0.1);
    engine::World::Instance().CreateObject("sounds")->AddComponent<PreloadAudioClips>(
        std::vector<std::shared_ptr<engine::AudioClip>>{click, sub});
    struct Case {
        const char* name;
        std::shared_ptr<engine::AudioClip> clip;
    };
    // The extension does not matter, even doubled, but the bare dot of "click." is not taken for
    // one and finds nothing. The folder part counts: "ui/click.wav" gives sub, not click.
    const Case cases[] = {
        {"click.wav", click},  {"click.ogg", click},   {"click", click},    {"click.wav.wav", click},
        {"ui/click.wav", sub}, {"clack.wav", nullptr}, {"click.", nullptr}, {"", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(PreloadAudioClips::GetClip(c.name), c.clip) << c.name;
    ResetCoreForTests();
}

}  // namespace
}  // namespace poke
