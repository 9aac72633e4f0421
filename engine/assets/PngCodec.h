#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/AssetResult.h"

namespace engine {

// An 8-bit RGBA image, rows top to bottom.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
};

class PngCodec {
public:
    // Any PNG colour type and depth comes out as 8-bit RGBA.
    static AssetResult<RgbaImage> Decode(std::string_view bytes);
    static AssetResult<std::vector<uint8_t>> Encode(const RgbaImage& image);

    // Larger images are refused before any pixel memory is taken.
    static constexpr uint32_t kMaxSide = 8192;
};

}  // namespace engine
