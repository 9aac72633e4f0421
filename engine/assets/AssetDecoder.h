#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetType.h"

namespace engine {

// Turns a file's bytes into the object of the requested kind. Bad bytes give
// nothing and a "failed to load asset" log line, never a half-made object.
class AssetDecoder {
public:
    // `key` names the file (its stem becomes the object's name, its extension
    // the clip's format). For a sprite, `bytes` are the PNG and `sideFile` the
    // optional JSON beside it.
    static std::shared_ptr<Asset> Decode(AssetType type, std::string_view key, std::string bytes,
                                         const std::optional<std::string>& sideFile = std::nullopt);
};

}  // namespace engine
