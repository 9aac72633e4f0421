#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetRequest.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// One open bundle with its reference count (1 when made).
class AssetBundleEx : public std::enable_shared_from_this<AssetBundleEx> {
public:
    explicit AssetBundleEx(std::unique_ptr<engine::AssetBundle> bundle) : mBundle(std::move(bundle)) {
        ENGINE_SLOT_CTOR(AssetBundleEx, mBundle);
    }

    engine::AssetBundle* Bundle() const {
        ENGINE_SLOT(AssetBundleEx, Bundle);
        return mBundle.get();
    }
    int RefCount() const {
        ENGINE_SLOT(AssetBundleEx, RefCount);
        return refCount;
    }
    void Append() {
        ENGINE_SLOT(AssetBundleEx, Append);
        ++refCount;
    }
    // True once the last reference is gone: the entry leaves the manager's
    // table and the bundle is unloaded, objects loaded from it staying usable.
    bool Release();

    std::shared_ptr<engine::Asset> LoadAsset(const std::string& assetName);
    std::shared_ptr<engine::AssetRequest> LoadAssetAsync(const std::string& assetName);

private:
    std::unique_ptr<engine::AssetBundle> mBundle;
    int refCount = 1;
};

}  // namespace poke
