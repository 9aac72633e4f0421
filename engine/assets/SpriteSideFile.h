#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetResult.h"

namespace engine {

// The optional JSON file "x.asset" beside a sprite's "x.png":
//   {"rect": {"x": 0, "y": 0, "width": 64, "height": 32},
//    "pivot": {"x": 0.5, "y": 0.5},
//    "border": {"left": 4, "bottom": 4, "right": 4, "top": 4},
//    "pixelsPerUnit": 100}
// Every member is optional; a missing rect covers the whole image.
class SpriteSideFile {
public:
    // `imageWidth`/`imageHeight` fill a missing rect and bound a given one.
    static AssetResult<SpriteInfo> Parse(std::string_view text, int imageWidth, int imageHeight);
    static std::string Write(const SpriteInfo& info);
};

}  // namespace engine
