#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

inline void PutLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}
inline void PutTag(std::vector<uint8_t>& out, const std::string& tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// A silent 16-bit PCM WAV file of `seconds` at `rate` samples a second.
// `extraChunk` puts an odd-sized chunk before "data", as some tools write.
inline std::vector<uint8_t> WavBytes(double seconds, uint32_t rate = 8000, uint16_t channels = 1,
                                     bool extraChunk = false) {
    uint32_t blockAlign = channels * 2u;
    uint32_t dataSize = uint32_t(seconds * rate) * blockAlign;
    std::vector<uint8_t> w;
    PutTag(w, "RIFF");
    PutLe(w, 0, 4);  // filled below
    PutTag(w, "WAVE");
    PutTag(w, "fmt ");
    PutLe(w, 16, 4);
    PutLe(w, 1, 2);  // PCM
    PutLe(w, channels, 2);
    PutLe(w, rate, 4);
    PutLe(w, rate * blockAlign, 4);
    PutLe(w, blockAlign, 2);
    PutLe(w, 16, 2);
    if (extraChunk) {
        PutTag(w, "LIST");
        PutLe(w, 3, 4);
        w.insert(w.end(), {'a', 'b', 'c', 0});  // padded to even
    }
    PutTag(w, "data");
    PutLe(w, dataSize, 4);
    w.resize(w.size() + dataSize, 0);
    uint32_t riff = uint32_t(w.size() - 8);
    for (int i = 0; i < 4; ++i) w[4 + i] = uint8_t(riff >> (8 * i));
    return w;
}

}  // namespace engine::test
