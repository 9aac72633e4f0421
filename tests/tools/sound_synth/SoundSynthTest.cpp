#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Paths.h"
#include "tools/sound_synth/Sounds.h"
#include "tools/sound_synth/Synth.h"

namespace {

using soundsynth::kRate;

// What SDL's own decoder reads from a file: the samples as 16-bit mono.
struct Decoded {
    bool ok = false;
    SDL_AudioSpec spec{};
    std::vector<int16_t> samples;
};
Decoded DecodeWithSdl(const std::string& wav) {
    Decoded d;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), int(wav.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &d.spec, &buffer, &length)) return d;
    d.ok = true;
    if (d.spec.format == AUDIO_S16LSB) {
        d.samples.resize(length / 2);
        std::memcpy(d.samples.data(), buffer, d.samples.size() * 2);
    }
    SDL_FreeWAV(buffer);
    return d;
}

int Peak(const std::vector<int16_t>& s, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

class SoundSynthTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sounds = new std::vector<soundsynth::Sound>(soundsynth::SynthesiseAll()); }
    static void TearDownTestSuite() {
        delete sounds;
        sounds = nullptr;
    }
    static std::vector<soundsynth::Sound>* sounds;
};
std::vector<soundsynth::Sound>* SoundSynthTest::sounds = nullptr;

// Each file is a small mono WAV that the engine's clip reader and SDL's
// decoder agree on, loud enough to hear and never clipped.
TEST_F(SoundSynthTest, EverySoundDecodesAsASmallAudibleMonoWav) {
    ASSERT_FALSE(sounds->empty());
    std::set<std::string> names;
    for (const auto& s : *sounds) {
        SCOPED_TRACE(s.file);
        EXPECT_TRUE(names.insert(s.file).second) << "named twice";
        EXPECT_EQ(std::filesystem::path(s.file).extension(), ".wav");

        auto clip = engine::AudioClip::FromEncoded(s.file, ".wav", std::vector<uint8_t>(s.wav.begin(), s.wav.end()));
        ASSERT_NE(clip, nullptr);
        const Decoded d = DecodeWithSdl(s.wav);
        ASSERT_TRUE(d.ok) << SDL_GetError();
        EXPECT_EQ(d.spec.channels, 1);
        EXPECT_EQ(d.spec.freq, kRate);
        ASSERT_EQ(d.spec.format, AUDIO_S16LSB);
        EXPECT_NEAR(clip->length(), double(d.samples.size()) / kRate, 1e-6) << "the two readers disagree";

        const int peak = Peak(d.samples, 0, d.samples.size());
        EXPECT_GT(peak, 32767 / 4) << "too quiet to hear";
        EXPECT_LT(peak, 32767) << "clipped";
        if (s.loop) {
            EXPECT_GT(clip->length(), 3.0);
            EXPECT_LT(s.wav.size(), 300u * 1024);
        } else {
            EXPECT_GT(clip->length(), 0.04);
            EXPECT_LT(clip->length(), 2.0);
            EXPECT_LT(s.wav.size(), 80u * 1024);
        }
    }
}

// A one-shot starts and ends at rest (no click); a loop's last sample runs
// into its first, and nowhere does a loop fall silent.
TEST_F(SoundSynthTest, OneShotsEndAtRestAndLoopsJoinWithoutAStep) {
    for (const auto& s : *sounds) {
        SCOPED_TRACE(s.file);
        const Decoded d = DecodeWithSdl(s.wav);
        ASSERT_TRUE(d.ok && !d.samples.empty());
        const auto& x = d.samples;
        if (!s.loop) {
            EXPECT_LT(std::abs(int(x.front())), 2000) << "starts on a step";
            EXPECT_LT(std::abs(int(x.back())), 100) << "ends on a step";
            continue;
        }
        // The step across the seam is no bigger than the loop's usual step.
        int usual = 0;
        for (size_t i = 1; i < x.size(); ++i) usual = std::max(usual, std::abs(int(x[i]) - int(x[i - 1])));
        EXPECT_LE(std::abs(int(x.front()) - int(x.back())), usual);
        const size_t quarter = kRate / 4;
        for (size_t at = 0; at + quarter <= x.size(); at += quarter)
            EXPECT_GT(Peak(x, at, at + quarter), 32767 / 20) << "silent at " << double(at) / kRate << " s";
    }
}

// Two builds make the same bytes (the bundles change only when a sound
// does); a second write leaves the files as they are.
TEST_F(SoundSynthTest, WritesEveryFileAndTheSameBytesEachRun) {
    const auto again = soundsynth::SynthesiseAll();
    ASSERT_EQ(again.size(), sounds->size());
    for (size_t i = 0; i < again.size(); ++i) EXPECT_TRUE(again[i].wav == (*sounds)[i].wav) << again[i].file;

    const std::string out = engine::Paths::MakeTempFolder("sound-synth");
    ASSERT_EQ(soundsynth::WriteAll(out), int(sounds->size()));
    const auto folder = std::filesystem::path(out) / "client_res" / "audio";
    const auto stamp = std::filesystem::last_write_time(folder / sounds->front().file);
    for (const auto& s : *sounds) {
        std::ifstream in(folder / s.file, std::ios::binary);
        ASSERT_TRUE(in) << s.file;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(bytes == s.wav) << s.file;
    }
    ASSERT_EQ(soundsynth::WriteAll(out), int(sounds->size()));
    EXPECT_EQ(std::filesystem::last_write_time(folder / sounds->front().file), stamp);
    std::filesystem::remove_all(out);
}

}  // namespace
