#include "client/content/assets/BundleAssetAsyncLoader.h"

#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/ResUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void BundleAssetAsyncLoader::Start() {
    ENGINE_PATCH_OVERRIDE(
        "BundleAssetAsyncLoader.Start", ([](poke::BundleAssetAsyncLoader& s_) -> decltype(auto) {
            return s_.poke::BundleAssetAsyncLoader::Start();
        }),
        ([](poke::BundleAssetAsyncLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::Start(); }),
        *this);
    AsyncLoader::Start();
    _bundleItem = std::dynamic_pointer_cast<BundleAssetItem>(mItem);
    if (_bundleItem) _bundleEx = AssetBundleManager::Instance().GetBundleExItem(_bundleItem->GetBundleName());
    if (_bundleEx) _request = _bundleEx->LoadAssetAsync(_bundleItem->GetAssetPath());
}

void BundleAssetAsyncLoader::Update() {
    ENGINE_PATCH_OVERRIDE(
        "BundleAssetAsyncLoader.Update", ([](poke::BundleAssetAsyncLoader& s_) -> decltype(auto) {
            return s_.poke::BundleAssetAsyncLoader::Update();
        }),
        ([](poke::BundleAssetAsyncLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::Update(); }),
        *this);
    AsyncLoader::Update();
    // A bundle that closed before the load began gives nothing.
    if (!_request || _request->isDone()) End();
}

void BundleAssetAsyncLoader::End() {
    ENGINE_PATCH_OVERRIDE(
        "BundleAssetAsyncLoader.End", ([](poke::BundleAssetAsyncLoader& s_) -> decltype(auto) {
            return s_.poke::BundleAssetAsyncLoader::End();
        }),
        ([](poke::BundleAssetAsyncLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::End(); }),
        *this);
    AsyncLoader::End();
    Call(_request ? _request->asset() : nullptr);
}

}  // namespace poke
