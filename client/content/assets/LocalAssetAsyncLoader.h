#pragma once

#include <memory>
#include <string>

#include "client/content/assets/AsyncLoader.h"

namespace poke {

// The development-time source: there is no loader for project files, so it
// ends at once with nothing.
class LocalAssetAsyncLoader : public AsyncLoader {
public:
    using AsyncLoader::AsyncLoader;
    void Update() override;
    void End() override;

private:
    std::shared_ptr<engine::Asset> asset;
};

}  // namespace poke
