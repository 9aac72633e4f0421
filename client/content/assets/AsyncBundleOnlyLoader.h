#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Opens one bundle file of the bundle folder over frames and stores it in
// the manager's table.
class AsyncBundleOnlyLoader {
public:
    explicit AsyncBundleOnlyLoader(std::string bundleName) : mBundleName(std::move(bundleName)) {
        ENGINE_PATCH_CTOR("AsyncBundleOnlyLoader.ctor", *this, mBundleName);
    }

    void Start();
    void Update();
    void End();

    const std::string& BundleName() const {
        ENGINE_PATCH("AsyncBundleOnlyLoader.BundleName",
                     ([](const poke::AsyncBundleOnlyLoader& s_) -> decltype(auto) {
                         return s_.poke::AsyncBundleOnlyLoader::BundleName();
                     }),
                     *this);
        return mBundleName;
    }
    bool IsStart() const {
        ENGINE_PATCH("AsyncBundleOnlyLoader.IsStart",
                     ([](const poke::AsyncBundleOnlyLoader& s_) -> decltype(auto) {
                         return s_.poke::AsyncBundleOnlyLoader::IsStart();
                     }),
                     *this);
        return isStart;
    }
    bool IsDone() const {
        ENGINE_PATCH("AsyncBundleOnlyLoader.IsDone",
                     ([](const poke::AsyncBundleOnlyLoader& s_) -> decltype(auto) {
                         return s_.poke::AsyncBundleOnlyLoader::IsDone();
                     }),
                     *this);
        return isDone;
    }

private:
    void Report(float progress);

    std::string mBundleName;
    bool isStart = false;
    bool isDone = false;
    std::shared_ptr<engine::BundleRequest> mRequest;
    bool stageItem = false;  // only "res_bundle" reports its progress
};

}  // namespace poke
