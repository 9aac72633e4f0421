#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/routine/AsyncOperation.h"

namespace engine {

// An asynchronous asset load. It completes on a later frame (never inside the
// call that made it); the asset may then be nothing. A routine can
// `co_await WaitFor(request)`, or the callback given at creation is called
// once on completion.
class AssetRequest : public AsyncOperation {
public:
    using Callback = std::function<void(std::shared_ptr<Asset>)>;

    explicit AssetRequest(Callback callback = {}) : mCallback(std::move(callback)) {}

    bool isDone() const override { return mDone; }
    const std::shared_ptr<Asset>& asset() const { return mAsset; }

    // Called once by the loader; later calls are ignored.
    void Complete(std::shared_ptr<Asset> asset);

private:
    Callback mCallback;
    std::shared_ptr<Asset> mAsset;
    bool mDone = false;
};

}  // namespace engine
