#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/content/IAssetLoader.h"

namespace poke {

// The asset loader through which the Lua side reads its text assets (modules,
// language tables, protocol schemas). Asked at every read, so the loader can
// be replaced when the client switches to bundles. Main thread only.
class LuaAssets {
public:
    static void SetLoader(std::shared_ptr<IAssetLoader> loader);
    static std::shared_ptr<IAssetLoader> Loader();
    // The text of the text asset with this key (no bundle name); none when
    // there is no loader or no such asset.
    static std::optional<std::string> ReadText(std::string_view assetKey);
};

}  // namespace poke
