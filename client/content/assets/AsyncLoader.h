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
        ENGINE_PATCH_CTOR("AsyncLoader.ctor", *this, mItem, mCallBack);
    }
    virtual ~AsyncLoader() = default;

    virtual void Start() {
        ENGINE_PATCH("AsyncLoader.Start",
                     ([](poke::AsyncLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::Start(); }),
                     *this);
        isStart = true;
    }
    virtual void Update() {
        ENGINE_PATCH("AsyncLoader.Update",
                     ([](poke::AsyncLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::Update(); }),
                     *this);
    }
    virtual void End() {
        ENGINE_PATCH("AsyncLoader.End",
                     ([](poke::AsyncLoader& s_) -> decltype(auto) { return s_.poke::AsyncLoader::End(); }),
                     *this);
        isDone = true;
    }

    // One frame's pass of a loader list: starts new loaders, steps running
    // ones, and removes those done. Callbacks may append loaders; those wait
    // for the next pass.
    static void RunPass(std::vector<std::unique_ptr<AsyncLoader>>& loaders, std::vector<int>& endIndexList) {
        ENGINE_PATCH(
            "AsyncLoader.RunPass",
            ([](std::vector<std::unique_ptr<AsyncLoader>>& a0_, std::vector<int>& a1_) -> decltype(auto) {
                return poke::AsyncLoader::RunPass(a0_, a1_);
            }),
            loaders, endIndexList);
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
        ENGINE_PATCH("AsyncLoader.Item", ([](const poke::AsyncLoader& s_) -> decltype(auto) {
                         return s_.poke::AsyncLoader::Item();
                     }),
                     *this);
        return mItem;
    }
    bool IsStart() const {
        ENGINE_PATCH("AsyncLoader.IsStart", ([](const poke::AsyncLoader& s_) -> decltype(auto) {
                         return s_.poke::AsyncLoader::IsStart();
                     }),
                     *this);
        return isStart;
    }
    bool IsDone() const {
        ENGINE_PATCH("AsyncLoader.IsDone", ([](const poke::AsyncLoader& s_) -> decltype(auto) {
                         return s_.poke::AsyncLoader::IsDone();
                     }),
                     *this);
        return isDone;
    }

protected:
    void Call(std::shared_ptr<engine::Asset> asset) {
        ENGINE_PATCH("AsyncLoader.Call",
                     ([](poke::AsyncLoader& s_, std::shared_ptr<engine::Asset> a0_) -> decltype(auto) {
                         return s_.poke::AsyncLoader::Call(std::move(a0_));
                     }),
                     *this, asset);
        if (mCallBack) mCallBack(std::move(asset));
    }

    std::shared_ptr<AssetItem> mItem;
    ResLoadAsyncCallBack mCallBack;
    bool isDone = false;
    bool isStart = false;
};

}  // namespace poke
