/*
 * Counts an open bundle's references down and closes it at zero, and passes asset loads on to the
 * bundle. Without a bundle, loads give nullptr.
 */
#include "client/content/assets/AssetBundleEx.h"

#include "client/content/assets/AssetBundleManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

bool AssetBundleEx::Release() {
    ENGINE_SLOT(AssetBundleEx, Release);
    --refCount;
    if (refCount > 0) return false;
    // The table may hold the last owner.
    auto keep = shared_from_this();
    // Taken out of the table before the unload, so a lookup by name cannot find an entry that is
    // already closed.
    AssetBundleManager::Instance().RemoveBundleFromLocalContainer(keep);
    if (mBundle) mBundle->Unload(false);
    mBundle.reset();
    return true;
}

std::shared_ptr<engine::Asset> AssetBundleEx::LoadAsset(const std::string& assetName) {
    ENGINE_SLOT(AssetBundleEx, LoadAsset, assetName);
    if (!mBundle) return nullptr;
    return mBundle->LoadAsset(assetName);
}

std::shared_ptr<engine::AssetRequest> AssetBundleEx::LoadAssetAsync(const std::string& assetName) {
    ENGINE_SLOT(AssetBundleEx, LoadAssetAsync, assetName);
    if (!mBundle) return nullptr;
    return mBundle->LoadAssetAsync(assetName);
}

}  // namespace poke
