/*
 * Declares a loader whose Start makes the request that Update polls and End reads.
 */
#pragma once

#include <memory>
#include <string>

#include "client/content/assets/AsyncLoader.h"
#include "engine/assets/AssetRequest.h"

namespace poke {

// A built-in resource, loaded over frames.
class ResourceAssetAsyncLoader : public AsyncLoader {
public:
    using AsyncLoader::AsyncLoader;
    void Start() override;
    void Update() override;
    void End() override;

private:
    // Null until Start has run; Update and End both accept that.
    std::shared_ptr<engine::AssetRequest> request;
};

}  // namespace poke
