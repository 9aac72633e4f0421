#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A sound the audio layer can play: its name, its encoded bytes and its
// length in seconds. Immutable once made; shared by the sources playing it.
class AudioClip {
public:
    // Reads the length from the encoded data (WAV or Ogg Vorbis); nullptr,
    // with a log line, when the data cannot be read.
    static std::shared_ptr<AudioClip> FromEncoded(std::string name, std::string extension,
                                                  std::vector<uint8_t> bytes);
    // A clip of a given length with no data of its own (generated sounds,
    // headless runs); a device backend plays it as nothing.
    static std::shared_ptr<AudioClip> WithLength(std::string name, double seconds);

    // Length of encoded data in seconds; empty when the format is unknown or damaged.
    static std::optional<double> DecodeLength(const std::vector<uint8_t>& bytes);

    const std::string& name() const { return mName; }
    const std::string& extension() const { return mExtension; }
    const std::vector<uint8_t>& bytes() const { return mBytes; }
    double length() const { return mLength; }

    AudioClip(std::string name, std::string extension, std::vector<uint8_t> bytes, double length)
        : mName(std::move(name)),
          mExtension(std::move(extension)),
          mBytes(std::move(bytes)),
          mLength(length) {}

private:
    std::string mName;
    std::string mExtension;
    std::vector<uint8_t> mBytes;
    double mLength = 0;
};

}  // namespace engine
