/*
 * Opens a bundle file and then loads one asset from it, in two waits that Update steps through:
 * mRequest for the file, then request for the asset. The opened bundle goes into
 * AssetBundleManager's table, and End hands the callback the asset, or nullptr when either step
 * gave nothing.
 */
#include "client/content/assets/AsyncBundleLoader.h"

#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/ResUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
std::string BundleFile(const std::string& name) { return ResUtil::bundleReadPath() + "/" + name; }
}  // namespace

void AsyncBundleLoader::Start() {
    ENGINE_SLOT_OVERRIDE(AsyncBundleLoader, poke::AsyncLoader, Start);
    AsyncLoader::Start();
    mBundleAssetItem = std::dynamic_pointer_cast<BundleAssetItem>(mItem);
    if (mBundleAssetItem) mRequest = engine::AssetBundle::OpenAsync(BundleFile(mBundleAssetItem->GetBundleName()));
}

void AsyncBundleLoader::Update() {
    ENGINE_SLOT_OVERRIDE(AsyncBundleLoader, poke::AsyncLoader, Update);
    AsyncLoader::Update();
    if (!mOpened) {
        if (mRequest && !mRequest->isDone()) return;
        mOpened = true;
        if (mRequest && mRequest->bundle()) {
            // The asset load must start before ex is moved into the manager, because ex is empty
            // after the move. mOpened is already set, so this runs once.
            auto ex = std::make_shared<AssetBundleEx>(std::move(mRequest->bundle()));
            request = ex->LoadAssetAsync(mBundleAssetItem->GetAssetPath());
            AssetBundleManager::Instance().AddBundleToLocalContainer(mBundleAssetItem->GetBundleName(), std::move(ex));
        }
        if (!request) End();
        return;
    }
    if (!request || request->isDone()) End();
}

void AsyncBundleLoader::End() {
    ENGINE_SLOT_OVERRIDE(AsyncBundleLoader, poke::AsyncLoader, End);
    AsyncLoader::End();
    Call(request ? request->asset() : nullptr);
    mRequest.reset();
    request.reset();
}

}  // namespace poke
