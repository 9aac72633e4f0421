/*
 * Checks what an audio source starts, stops and reports as engine time passes, without any sound
 * device. The source hands its work to the audio system, whose recording backend keeps a list of
 * what is playing and a log of events. The tests drive the source, move time on with Step and read
 * either the source or the recorder. No real time passes, so the positions in a clip are plain
 * sums of the steps.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"

namespace engine {
namespace {

using Kind = RecordingAudioBackend::Kind;

// Each test starts from a reset engine with one object that holds the source. The world owns that
// source, so the raw pointer is good only until the object is destroyed or the engine is reset.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        source = World::Instance().CreateObject("speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override { Engine::ResetForTests(); }
    // Dereferences the recorder without a check; it is there as long as no device backend has
    // taken its place.
    RecordingAudioBackend& rec() { return *AudioSystem::Instance().Recording(); }
    void Step(double seconds) { Engine::Instance().Step(seconds); }

    AudioSource* source = nullptr;
    // These clips have a name and a length but no encoded sound, which is enough for the recorder
    // to time them.
    std::shared_ptr<AudioClip> tune = AudioClip::WithLength("tune", 2.0);
    std::shared_ptr<AudioClip> ding = AudioClip::WithLength("ding", 0.5);
};

TEST_F(AudioSourceTest, TestsRecordWithoutADevice) {
    ASSERT_NE(AudioSystem::Instance().Recording(), nullptr);
    EXPECT_STREQ(AudioSystem::Instance().Backend().Name(), "recording");
}

TEST_F(AudioSourceTest, PlayEndsWhenTheClipsLengthHasPassed) {
    source->SetClip(tune);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Step(1.9);
    EXPECT_TRUE(source->isPlaying());
    Step(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysOnAndStopEndsIt) {
    source->SetClip(tune);
    source->SetLoop(true);
    source->Play();
    // Ten seconds is five times the clip's length, so only looping can keep it going.
    Step(10);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(rec().Playing().empty());
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClipButOneShotsGoOn) {
    source->SetClip(tune);
    source->Play();
    source->PlayOneShot(ding);
    Step(0.25);
    source->Play();
    // The restarted tune is listed after the ding, because its old playback was dropped and a new
    // one started later.
    EXPECT_EQ(rec().Playing(), (std::vector<std::string>{"ding", "tune"}));
    Step(1.9);  // the restarted tune is 1.9 s in; the first would have ended
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(rec().Playing(), (std::vector<std::string>{"tune"}));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndLeaveTheClipAlone) {
    source->PlayOneShot(ding);
    // The first ding ends at 0.5 s and the second at 0.75 s, which the steps below pass one after
    // the other.
    Step(0.25);
    source->PlayOneShot(ding);
    EXPECT_EQ(rec().Playing().size(), 2u);
    EXPECT_EQ(source->clip(), nullptr);
    Step(0.25);
    EXPECT_EQ(rec().Playing().size(), 1u);
    Step(0.25);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePosition) {
    source->SetClip(tune);
    source->Play();
    Step(1.5);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->IsPaused());
    Step(30);  // paused time does not count
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 1.5 s before the pause plus 0.4 s is 1.9 s of a 2 s clip; the next 0.1 s ends it.
    Step(0.4);
    EXPECT_TRUE(source->isPlaying());
    Step(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->IsPaused());
}

TEST_F(AudioSourceTest, VolumeReachesEverythingPlaying) {
    source->SetClip(tune);
    source->Play();
    source->PlayOneShot(ding, 0.5f);
    // Drops the start events, so the two events read below come from SetVolume alone.
    rec().ClearEvents();
    source->SetVolume(0.6f);
    ASSERT_EQ(rec().Events().size(), 2u);
    EXPECT_FLOAT_EQ(rec().Events()[0].volume, 0.6f);
    // A one-shot keeps its own scale, so it gets 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(rec().Events()[1].volume, 0.3f);
    // Values outside 0 to 1 are clamped to the nearer end.
    source->SetVolume(7);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    source->SetVolume(-1);
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_F(AudioSourceTest, StopsWhenDisabledOrDestroyed) {
    source->SetClip(tune);
    source->SetLoop(true);
    source->Play();
    // The clip loops, so it cannot have run out by itself: disabling has to stop it.
    source->SetEnabled(false);
    EXPECT_TRUE(rec().Playing().empty());

    source->SetEnabled(true);
    source->Play();
    // The source goes away with its object during the next Step, so only the recorder may be read
    // after that.
    World::Instance().Destroy(source->gameObject());
    Step(0.1);  // destroyed at the end of the frame
    EXPECT_TRUE(rec().Playing().empty());
}

TEST_F(AudioSourceTest, NothingToPlayIsHarmless) {
    source->Play();
    source->PlayOneShot(nullptr);
    source->Pause();
    source->UnPause();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(rec().Events().empty());
}

TEST_F(AudioSourceTest, RecorderForgetsOldEventsInLongRuns) {
    // Three times the limit in starts is sure to overflow the log. Each step is as long as the
    // ding, so the playing list must not grow either.
    for (size_t i = 0; i < 3 * RecordingAudioBackend::kMaxEvents; ++i) {
        source->PlayOneShot(ding);
        Step(0.5);
    }
    EXPECT_LE(rec().Events().size(), RecordingAudioBackend::kMaxEvents);
    EXPECT_EQ(rec().Events().back().kind, Kind::Start);  // the newest are kept
    EXPECT_LE(rec().Playing().size(), 1u);
}

TEST(AudioSystem, DeviceNotAskedForKeepsRecording) {
    Engine::ResetForTests();
    // False means that no device was started, and the recorder stays in place.
    EXPECT_FALSE(AudioSystem::Instance().Start(false));
    EXPECT_NE(AudioSystem::Instance().Recording(), nullptr);
}

}  // namespace
}  // namespace engine
