#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/content/IAssetLoader.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Text assets read straight from folders laid out as the asset keys name them
// (a root holds "client_res/..."), for development runs and tests until the
// client's own asset loading is wired. The key's file is taken exactly as
// named; roots are searched in order; keys that would leave a root serve
// nothing. Other asset types are not served.
class BuiltinAssetLoader : public IAssetLoader {
public:
    explicit BuiltinAssetLoader(std::vector<std::string> roots) : mRoots(std::move(roots)) {
        ENGINE_SLOT_CTOR(BuiltinAssetLoader, mRoots);
    }

    std::shared_ptr<engine::Asset> LoadAsset(engine::AssetType type, const std::string& assetName,
                                             const std::string& bundleName) override;

    // The source tree's assets and the assets made at build time, as the
    // build knows them.
    static std::vector<std::string> DevelopmentRoots();

private:
    std::vector<std::string> mRoots;
};

}  // namespace poke
