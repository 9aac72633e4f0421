#pragma once

#include <memory>

#include "client/content/assets/AsyncLoader.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetRequest.h"

namespace poke {

// Opens a bundle file itself, then loads one asset from it (for scripts).
class AsyncBundleLoader : public AsyncLoader {
public:
    using AsyncLoader::AsyncLoader;
    void Start() override;
    void Update() override;
    void End() override;

private:
    std::shared_ptr<engine::BundleRequest> mRequest;
    std::shared_ptr<engine::AssetRequest> request;
    std::shared_ptr<BundleAssetItem> mBundleAssetItem;
    bool mOpened = false;
};

}  // namespace poke
