#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/content/assets/AssetItem.h"
#include "engine/assets/Asset.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Receives the loaded object of an asynchronous load (nullptr when none).
using ResLoadAsyncCallBack = std::function<void(std::shared_ptr<engine::Asset>)>;

// One queued asynchronous load, advanced once a frame by its owner's pass.
// Finished only once End has run.
class AsyncLoader {
public:
    AsyncLoader(std::shared_ptr<AssetItem> item, ResLoadAsyncCallBack callBack)
        : mItem(std::move(item)), mCallBack(std::move(callBack)) {
        ENGINE_SLOT_CTOR(AsyncLoader, mItem, mCallBack);
    }
    virtual ~AsyncLoader() = default;

    virtual void Start() {
        ENGINE_SLOT(AsyncLoader, Start);
        isStart = true;
    }
    virtual void Update() {
        ENGINE_SLOT(AsyncLoader, Update);
    }
    virtual void End() {
        ENGINE_SLOT(AsyncLoader, End);
        isDone = true;
    }

    // One frame's pass of a loader list: starts new loaders, steps running
    // ones, and removes those done. Callbacks may append loaders; those wait
    // for the next pass.
    static void RunPass(std::vector<std::unique_ptr<AsyncLoader>>& loaders, std::vector<int>& endIndexList) {
        ENGINE_SLOT_STATIC(AsyncLoader, RunPass, loaders, endIndexList);
        endIndexList.clear();
        const size_t count = loaders.size();
        for (size_t i = 0; i < count; ++i) {
            AsyncLoader& loader = *loaders[i];
            if (!loader.IsStart()) loader.Start();
            if (loader.IsDone())
                endIndexList.push_back(static_cast<int>(i));
            else
                loader.Update();
        }
        for (auto it = endIndexList.rbegin(); it != endIndexList.rend(); ++it)
            loaders.erase(loaders.begin() + *it);
    }

    const std::shared_ptr<AssetItem>& Item() const {
        ENGINE_SLOT(AsyncLoader, Item);
        return mItem;
    }
    bool IsStart() const {
        ENGINE_SLOT(AsyncLoader, IsStart);
        return isStart;
    }
    bool IsDone() const {
        ENGINE_SLOT(AsyncLoader, IsDone);
        return isDone;
    }

protected:
    void Call(std::shared_ptr<engine::Asset> asset) {
        ENGINE_SLOT(AsyncLoader, Call, asset);
        if (mCallBack) mCallBack(std::move(asset));
    }

    std::shared_ptr<AssetItem> mItem;
    ResLoadAsyncCallBack mCallBack;
    bool isDone = false;
    bool isStart = false;
};

}  // namespace poke
