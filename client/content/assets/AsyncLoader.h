#pragma once

#include <functional>
#include <memory>

#include "client/content/assets/AssetItem.h"
#include "engine/assets/Asset.h"

namespace poke {

// Receives the loaded object of an asynchronous load (nullptr when none).
using ResLoadAsyncCallBack = std::function<void(std::shared_ptr<engine::Asset>)>;

// One queued asynchronous load, advanced once a frame by its owner's pass.
// Finished only once End has run.
class AsyncLoader {
public:
    AsyncLoader(std::shared_ptr<AssetItem> item, ResLoadAsyncCallBack callBack)
        : mItem(std::move(item)), mCallBack(std::move(callBack)) {}
    virtual ~AsyncLoader() = default;

    virtual void Start() { isStart = true; }
    virtual void Update() {}
    virtual void End() { isDone = true; }

    const std::shared_ptr<AssetItem>& Item() const { return mItem; }
    bool IsStart() const { return isStart; }
    bool IsDone() const { return isDone; }

protected:
    void Call(std::shared_ptr<engine::Asset> asset) {
        if (mCallBack) mCallBack(std::move(asset));
    }

    std::shared_ptr<AssetItem> mItem;
    ResLoadAsyncCallBack mCallBack;
    bool isDone = false;
    bool isStart = false;
};

}  // namespace poke
