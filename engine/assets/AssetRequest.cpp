/*
 * Stores the result and the done flag before the callback runs, so the callback sees a finished
 * request.
 */
#include "engine/assets/AssetRequest.h"

namespace engine {

void AssetRequest::Complete(std::shared_ptr<Asset> asset) {
    if (mDone) return;
    mAsset = std::move(asset);
    mDone = true;
    if (mCallback) {
        // Moved out first, so the callback and its captures are released when this block ends.
        auto callback = std::move(mCallback);
        callback(mAsset);
    }
}

}  // namespace engine
