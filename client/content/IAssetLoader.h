#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetType.h"

namespace poke {

// The synchronous asset load the client uses everywhere: an asset key
// ("Assets/client_res/...") to the loaded object, or nullptr.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    virtual std::shared_ptr<engine::Asset> LoadAsset(engine::AssetType _type, const std::string& _assetName,
                                                     const std::string& _bundleName) = 0;
};

}  // namespace poke
