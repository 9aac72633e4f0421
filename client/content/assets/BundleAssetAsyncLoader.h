#pragma once

#include <memory>

#include "client/content/assets/AssetBundleEx.h"
#include "client/content/assets/AsyncLoader.h"
#include "engine/assets/AssetRequest.h"

namespace poke {

// One asset from a bundle that is already open.
class BundleAssetAsyncLoader : public AsyncLoader {
public:
    using AsyncLoader::AsyncLoader;
    void Start() override;
    void Update() override;
    void End() override;

private:
    std::shared_ptr<AssetBundleEx> _bundleEx;
    std::shared_ptr<BundleAssetItem> _bundleItem;
    std::shared_ptr<engine::AssetRequest> _request;
};

}  // namespace poke
