/*
 * Checks that a clip's length in seconds is worked out from encoded WAV or Ogg Vorbis bytes, and
 * that damaged bytes give no length at all. The inputs are built in memory with just the headers a
 * length needs, then cut or patched for the failure cases. The final test goes through the clip
 * factory, which returns null for data it cannot read.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine {
namespace {

using test::PutLe;
using test::PutTag;
using test::WavBytes;

// One Ogg page holding `body`, with the given granule position.
void OggPage(std::vector<uint8_t>& out, uint64_t granule, const std::vector<uint8_t>& body) {
    PutTag(out, "OggS");
    out.push_back(0);  // version
    out.push_back(0);  // flags
    PutLe(out, granule, 8);
    PutLe(out, 1, 4);  // serial
    PutLe(out, 0, 4);  // sequence
    PutLe(out, 0, 4);  // checksum (not checked)
    out.push_back(1);  // one segment
    // The segment length is a single byte, so a body must stay below 255 bytes; the ones built
    // here have 30 and 40.
    out.push_back(uint8_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

// Makes an identification header page and two pages of filler that is not real audio. The length
// is the last page's granule over the rate, here 72000 / 48000 = 1.5 seconds; the middle page
// carries half of it, so a reader that stopped there would get 0.75.
std::vector<uint8_t> VorbisFile(uint32_t rate, uint64_t lastGranule) {
    std::vector<uint8_t> id{1};
    PutTag(id, "vorbis");
    PutLe(id, 0, 4);  // version
    id.push_back(2);  // channels
    PutLe(id, rate, 4);
    // The fields so far take 16 bytes; zeros fill the header up to its full 30.
    id.resize(30, 0);
    std::vector<uint8_t> out;
    OggPage(out, 0, id);
    OggPage(out, lastGranule / 2, std::vector<uint8_t>(40, 7));
    OggPage(out, lastGranule, std::vector<uint8_t>(40, 9));
    return out;
}

TEST(AudioClipLength, ReadsWavAndOggVorbis) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        double seconds;
    };
    // Worked through for stereo: 0.5 s at 44100 Hz is 22050 frames of 4 bytes, so 88200 data bytes
    // at 176400 bytes a second. In the odd-chunk case the reader must also step over the padding
    // byte to find "data".
    const Case cases[] = {
        {"mono wav", WavBytes(0.25), 0.25},
        {"stereo 44.1 kHz wav", WavBytes(0.5, 44100, 2), 0.5},
        {"wav with an odd chunk before data", WavBytes(0.125, 8000, 1, true), 0.125},
        {"ogg vorbis", VorbisFile(48000, 72000), 1.5},
    };
    for (const auto& c : cases) {
        auto length = AudioClip::DecodeLength(c.bytes);
        ASSERT_TRUE(length.has_value()) << c.what;
        EXPECT_NEAR(*length, c.seconds, 1e-6) << c.what;
    }
}

TEST(AudioClipLength, TruncatedWavPlaysWhatItHolds) {
    auto bytes = WavBytes(1.0);
    // The header still claims 16000 bytes, so the length must come from the 8000 really there:
    // 8000 / 16000 = 0.5 s.
    bytes.resize(bytes.size() - 8000);  // half of the 16000 data bytes
    auto length = AudioClip::DecodeLength(bytes);
    ASSERT_TRUE(length.has_value());
    EXPECT_NEAR(*length, 0.5, 1e-6);
}

TEST(AudioClipLength, DamagedDataHasNoLength) {
    auto wav = WavBytes(0.25);
    std::vector<uint8_t> zeroRate = wav;
    // Offset 28 is the byte rate in the fmt chunk, the number the data size is divided by.
    for (int i = 28; i < 32; ++i) zeroRate[i] = 0;  // bytes a second
    std::vector<uint8_t> hugeChunk = wav;
    for (int i = 16; i < 20; ++i) hugeChunk[i] = 0xff;  // fmt size beyond the file
    auto ogg = VorbisFile(0, 100);

    // The 30-byte cut ends inside the fmt chunk, the Ogg file has a rate of zero, and the last
    // case is a run of the letter O that never forms the "OggS" tag.
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {'R', 'I', 'F', 'F'},
        std::vector<uint8_t>(wav.begin(), wav.begin() + 30),
        zeroRate,
        hugeChunk,
        ogg,
        std::vector<uint8_t>(100, 0x4f),
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_FALSE(AudioClip::DecodeLength(cases[i]).has_value()) << i;
}

TEST(AudioClip, FromEncodedRefusesUnreadableData) {
    EXPECT_EQ(AudioClip::FromEncoded("bad", ".mp3", {1, 2, 3}), nullptr);
    auto clip = AudioClip::FromEncoded("click", ".wav", WavBytes(0.2));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "click");
    EXPECT_NEAR(clip->length(), 0.2, 1e-6);
}

}  // namespace
}  // namespace engine
