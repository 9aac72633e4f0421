#include "client/content/assets/BundleAssetAsyncLoader.h"

#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/ResUtil.h"

namespace poke {

void BundleAssetAsyncLoader::Start() {
    AsyncLoader::Start();
    _bundleItem = std::dynamic_pointer_cast<BundleAssetItem>(mItem);
    if (_bundleItem) _bundleEx = AssetBundleManager::Instance().GetBundleExItem(_bundleItem->GetBundleName());
    if (_bundleEx) _request = _bundleEx->LoadAssetAsync(_bundleItem->GetAssetPath());
}

void BundleAssetAsyncLoader::Update() {
    AsyncLoader::Update();
    // A bundle that closed before the load began gives nothing.
    if (!_request || _request->isDone()) End();
}

void BundleAssetAsyncLoader::End() {
    AsyncLoader::End();
    Call(_request ? _request->asset() : nullptr);
}

}  // namespace poke
