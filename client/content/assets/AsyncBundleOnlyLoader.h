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
        ENGINE_SLOT_CTOR(AsyncBundleOnlyLoader, mBundleName);
    }

    void Start();
    void Update();
    void End();

    const std::string& BundleName() const {
        ENGINE_SLOT(AsyncBundleOnlyLoader, BundleName);
        return mBundleName;
    }
    bool IsStart() const {
        ENGINE_SLOT(AsyncBundleOnlyLoader, IsStart);
        return isStart;
    }
    bool IsDone() const {
        ENGINE_SLOT(AsyncBundleOnlyLoader, IsDone);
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
