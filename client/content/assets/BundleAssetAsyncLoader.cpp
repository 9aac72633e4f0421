/*
 * Loads one asset from a bundle that AssetBundleManager already holds, without opening a file.
 * Start finds the bundle and begins the load, Update waits for it, and End gives the callback the
 * asset or nullptr.
 */
#include "client/content/assets/BundleAssetAsyncLoader.h"

#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/ResUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void BundleAssetAsyncLoader::Start() {
    ENGINE_SLOT_OVERRIDE(BundleAssetAsyncLoader, poke::AsyncLoader, Start);
    AsyncLoader::Start();
    _bundleItem = std::dynamic_pointer_cast<BundleAssetItem>(mItem);
    if (_bundleItem) _bundleEx = AssetBundleManager::Instance().GetBundleExItem(_bundleItem->GetBundleName());
    if (_bundleEx) _request = _bundleEx->LoadAssetAsync(_bundleItem->GetAssetPath());
}

void BundleAssetAsyncLoader::Update() {
    ENGINE_SLOT_OVERRIDE(BundleAssetAsyncLoader, poke::AsyncLoader, Update);
    AsyncLoader::Update();
    // A bundle that closed before the load began gives nothing.
    if (!_request || _request->isDone()) End();
}

void BundleAssetAsyncLoader::End() {
    ENGINE_SLOT_OVERRIDE(BundleAssetAsyncLoader, poke::AsyncLoader, End);
    // Marks the loader done before the callback runs; RunPass removes it on its next pass.
    AsyncLoader::End();
    Call(_request ? _request->asset() : nullptr);
}

}  // namespace poke
