#include "client/content/assets/AsyncBundleOnlyLoader.h"

#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/ResUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
std::string BundleFile(const std::string& name) { return ResUtil::bundleReadPath() + "/" + name; }
}  // namespace

void AsyncBundleOnlyLoader::Start() {
    ENGINE_PATCH("AsyncBundleOnlyLoader.Start", ([](poke::AsyncBundleOnlyLoader& s_) -> decltype(auto) {
                     return s_.poke::AsyncBundleOnlyLoader::Start();
                 }),
                 *this);
    isStart = true;
    mRequest = engine::AssetBundle::OpenAsync(BundleFile(mBundleName));
    if (mBundleName == ResUtil::resBundleName) {
        stageItem = true;
        Report(0.0f);
    }
}

void AsyncBundleOnlyLoader::Report(float progress) {
    ENGINE_PATCH("AsyncBundleOnlyLoader.Report",
                 ([](poke::AsyncBundleOnlyLoader& s_, float a0_) -> decltype(auto) {
                     return s_.poke::AsyncBundleOnlyLoader::Report(a0_);
                 }),
                 *this, progress);
    if (stageItem) AssetBundleManager::ReportResBundleProgress(progress);
}

void AsyncBundleOnlyLoader::Update() {
    ENGINE_PATCH("AsyncBundleOnlyLoader.Update", ([](poke::AsyncBundleOnlyLoader& s_) -> decltype(auto) {
                     return s_.poke::AsyncBundleOnlyLoader::Update();
                 }),
                 *this);
    if (!mRequest || mRequest->isDone()) {
        Report(1.0f);
        End();
    } else {
        Report(mRequest->progress());
    }
}

void AsyncBundleOnlyLoader::End() {
    ENGINE_PATCH("AsyncBundleOnlyLoader.End", ([](poke::AsyncBundleOnlyLoader& s_) -> decltype(auto) {
                     return s_.poke::AsyncBundleOnlyLoader::End();
                 }),
                 *this);
    isDone = true;
    if (!mRequest || !mRequest->bundle()) {
        AssetBundleManager::ReportDownloadError(mBundleName);
        return;
    }
    auto ex = std::make_shared<AssetBundleEx>(std::move(mRequest->bundle()));
    AssetBundleManager::Instance().AddBundleToLocalContainer(mBundleName, std::move(ex));
    mRequest.reset();
}

}  // namespace poke
