/*
 * Works out a sound's length from the headers of its encoded bytes, without decoding samples, and
 * builds clips with it. DecodeLength tries WAV first, then Ogg Vorbis, and FromEncoded makes no
 * clip when both fail. The little-endian readers do no bounds checks, so the parsers compare
 * offsets with the buffer size before calling them.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

namespace {

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint64_t Le64(const std::vector<uint8_t>& b, size_t at) {
    return uint64_t(Le32(b, at)) | uint64_t(Le32(b, at + 4)) << 32;
}
// Checks bounds itself: a tag that would run past the end is simply no match.
bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// RIFF/WAVE: the data chunk's size over the format's bytes a second.
std::optional<double> WavLength(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = Le32(b, at + 4);
        size_t body = at + 8;
        if (Tag(b, at, "fmt ")) {
            if (size < 16 || body + 16 > b.size()) return std::nullopt;
            // The byte rate lies 8 bytes into the format chunk's body.
            byteRate = Le32(b, body + 8);
        } else if (Tag(b, at, "data")) {
            // A data chunk ahead of the format chunk leaves the rate at 0, which must not reach
            // the division.
            if (byteRate == 0) return std::nullopt;
            // A truncated file plays what it holds.
            size_t held = std::min<size_t>(size, b.size() - body);
            // For example, 88200 bytes at 176400 bytes a second last 0.5 seconds.
            return double(held) / byteRate;
        }
        // Chunks are padded to an even size.
        uint64_t next = uint64_t(body) + size + (size & 1u);
        // `next` is 64-bit so that a huge chunk size cannot wrap and send the walk backwards.
        if (next > b.size()) break;
        at = size_t(next);
    }
    return std::nullopt;
}

// Ogg page header: "OggS", version, flags, granule (8), serial, sequence,
// checksum, segment count, segment table.
bool PageAt(const std::vector<uint8_t>& b, size_t at, size_t& bodyStart) {
    if (at + 27 > b.size() || !Tag(b, at, "OggS") || b[at + 4] != 0) return false;
    size_t segments = b[at + 26];
    if (at + 27 + segments > b.size()) return false;
    bodyStart = at + 27 + segments;
    return true;
}

// Ogg Vorbis: the last page's granule position counts samples; the
// identification header gives the sample rate.
std::optional<double> OggVorbisLength(const std::vector<uint8_t>& b) {
    size_t body = 0;
    if (!PageAt(b, 0, body)) return std::nullopt;
    if (body + 16 > b.size() || b[body] != 1 || !Tag(b, body + 1, "vorbis")) return std::nullopt;
    // The rate follows the type byte, "vorbis", a 4-byte version and the channel count: 1 + 6 + 4
    // + 1 = 12.
    uint32_t rate = Le32(b, body + 12);
    if (rate == 0) return std::nullopt;
    // Searches backwards from the last offset where a 27-byte header fits. `at` is unsigned, so
    // the loop ends by the break at 0, not by a condition.
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        size_t ignored = 0;
        if (PageAt(b, at, ignored)) {
            uint64_t granule = Le64(b, at + 6);
            // All bits set means that no packet ends on this page, so an earlier page has to
            // supply the count.
            if (granule != UINT64_MAX) return double(granule) / rate;
        }
        if (at == 0) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> AudioClip::DecodeLength(const std::vector<uint8_t>& bytes) {
    if (auto wav = WavLength(bytes)) return wav;
    return OggVorbisLength(bytes);
}

std::shared_ptr<AudioClip> AudioClip::FromEncoded(std::string name, std::string extension,
                                                  std::vector<uint8_t> bytes) {
    // Must come before `bytes` is moved into the clip.
    auto length = DecodeLength(bytes);
    if (!length) {
        Log::Fail("decode sound clip " + name + extension, "not a WAV or Ogg Vorbis file");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(extension), std::move(bytes), *length);
}

std::shared_ptr<AudioClip> AudioClip::WithLength(std::string name, double seconds) {
    // The negated comparison also catches NaN, which `seconds < 0` would let through.
    if (!(seconds >= 0) || std::isinf(seconds)) seconds = 0;
    return std::make_shared<AudioClip>(std::move(name), std::string(), std::vector<uint8_t>(), seconds);
}

}  // namespace engine
