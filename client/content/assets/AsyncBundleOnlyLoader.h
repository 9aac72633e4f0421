#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"

namespace poke {

// Opens one bundle file of the bundle folder over frames and stores it in
// the manager's table.
class AsyncBundleOnlyLoader {
public:
    explicit AsyncBundleOnlyLoader(std::string bundleName) : mBundleName(std::move(bundleName)) {}

    void Start();
    void Update();
    void End();

    const std::string& BundleName() const { return mBundleName; }
    bool IsStart() const { return isStart; }
    bool IsDone() const { return isDone; }

private:
    void Report(float progress);

    std::string mBundleName;
    bool isStart = false;
    bool isDone = false;
    std::shared_ptr<engine::BundleRequest> mRequest;
    bool stageItem = false;  // only "res_bundle" reports its progress
};

}  // namespace poke
