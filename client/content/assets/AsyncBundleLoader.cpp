#include "client/content/assets/AsyncBundleLoader.h"

#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/ResUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
std::string BundleFile(const std::string& name) { return ResUtil::bundleReadPath() + "/" + name; }
}  // namespace

void AsyncBundleLoader::Start() {
    ENGINE_PATCH_OVERRIDE(
        "AsyncBundleLoader.Start",
        ([](poke::AsyncBundleLoader& s_) -> decltype(auto) { return s_.poke::AsyncBundleLoader::Start(); }),
        ([](poke::AsyncBundleLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::Start(); }), *this);
    AsyncLoader::Start();
    mBundleAssetItem = std::dynamic_pointer_cast<BundleAssetItem>(mItem);
    if (mBundleAssetItem) mRequest = engine::AssetBundle::OpenAsync(BundleFile(mBundleAssetItem->GetBundleName()));
}

void AsyncBundleLoader::Update() {
    ENGINE_PATCH_OVERRIDE(
        "AsyncBundleLoader.Update",
        ([](poke::AsyncBundleLoader& s_) -> decltype(auto) { return s_.poke::AsyncBundleLoader::Update(); }),
        ([](poke::AsyncBundleLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::Update(); }),
        *this);
    AsyncLoader::Update();
    if (!mOpened) {
        if (mRequest && !mRequest->isDone()) return;
        mOpened = true;
        if (mRequest && mRequest->bundle()) {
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
    ENGINE_PATCH_OVERRIDE(
        "AsyncBundleLoader.End",
        ([](poke::AsyncBundleLoader& s_) -> decltype(auto) { return s_.poke::AsyncBundleLoader::End(); }),
        ([](poke::AsyncBundleLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::End(); }), *this);
    AsyncLoader::End();
    Call(request ? request->asset() : nullptr);
    mRequest.reset();
    request.reset();
}

}  // namespace poke
