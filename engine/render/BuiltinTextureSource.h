#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/PngCodec.h"

namespace engine {

class BuiltinResources;

// Pixels of a texture named by its asset key ("Assets/client_res/ui_atlas/
// x.png", or a sprite's "x.asset"), read from the built-in resources. It
// names no UI type, so it can sit beside the UI headers; the app hands it to
// the renderer as its texture loader:
//   renderer.SetTextureLoader([src](const ITexture& t) { return src->Load(t.key()); });
class BuiltinTextureSource {
public:
    explicit BuiltinTextureSource(std::shared_ptr<const BuiltinResources> resources);
    // Over its own resources with these roots (for callers that cannot
    // include the asset headers next to the UI ones).
    explicit BuiltinTextureSource(std::vector<std::string> roots);
    // Nothing when there is no such picture (not logged: a missing picture
    // draws as a plain colour) or it does not decode (logged).
    std::optional<RgbaImage> Load(std::string_view key) const;

private:
    std::shared_ptr<const BuiltinResources> mResources;
};

}  // namespace engine
