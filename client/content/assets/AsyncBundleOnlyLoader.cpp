/*
 * Opens one bundle over several frames and puts it into AssetBundleManager's table, without
 * loading an asset from it. Only the bundle named by ResUtil::resBundleName reports its progress.
 */
#include "client/content/assets/AsyncBundleOnlyLoader.h"

#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/ResUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void AsyncBundleOnlyLoader::Start() {
    ENGINE_SLOT(AsyncBundleOnlyLoader, Start);
    isStart = true;
    mRequest = AssetBundleManager::Instance().OpenBundleAsync(mBundleName);
    if (mBundleName == ResUtil::resBundleName) {
        stageItem = true;
        Report(0.0f);
    }
}

void AsyncBundleOnlyLoader::Report(float progress) {
    ENGINE_SLOT(AsyncBundleOnlyLoader, Report, progress);
    if (stageItem) AssetBundleManager::ReportResBundleProgress(progress);
}

void AsyncBundleOnlyLoader::Update() {
    ENGINE_SLOT(AsyncBundleOnlyLoader, Update);
    if (!mRequest || mRequest->isDone()) {
        // A null request counts as finished too, so 1 means that the wait is over, not that the
        // bundle opened.
        Report(1.0f);
        End();
    } else {
        Report(mRequest->progress());
    }
}

void AsyncBundleOnlyLoader::End() {
    ENGINE_SLOT(AsyncBundleOnlyLoader, End);
    // Set on failure as well: a bundle that did not open is told only through ReportDownloadError.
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
