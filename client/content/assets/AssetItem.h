#pragma once

#include <string>

#include "client/content/assets/PublishType.h"
#include "engine/assets/AssetType.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// One requested asset: where it comes from, the name as asked and the path
// handed to that source.
class AssetItem {
public:
    AssetItem(ResSource resType, engine::AssetType assetType, std::string resName);
    virtual ~AssetItem() = default;

    ResSource GetResType() const {
        ENGINE_SLOT(AssetItem, GetResType);
        return resType;
    }
    const std::string& GetResName() const {
        ENGINE_SLOT(AssetItem, GetResName);
        return resName;
    }
    const std::string& GetAssetPath() const {
        ENGINE_SLOT(AssetItem, GetAssetPath);
        return assetPath;
    }
    engine::AssetType GetAssetType() const {
        ENGINE_SLOT(AssetItem, GetAssetType);
        return assetType;
    }

protected:
    ResSource resType;
    std::string resName;
    std::string assetPath;
    engine::AssetType assetType;
};

// From a bundle; the path is the key itself.
class BundleAssetItem : public AssetItem {
public:
    BundleAssetItem(ResSource resType, engine::AssetType assetType, std::string resName, std::string bundleName);
    const std::string& GetBundleName() const {
        ENGINE_SLOT(BundleAssetItem, GetBundleName);
        return bundleName;
    }

private:
    std::string bundleName;
};

// From the built-in resources: the key without its leading "Assets/" and its
// trailing extension ("client_res/prefab/ui/card").
class PublishLocalAssetItem : public AssetItem {
public:
    PublishLocalAssetItem(ResSource resType, engine::AssetType assetType, std::string resName);
};

// A project path of the development environment: the key itself.
class NoPublishLocalAssetItem : public AssetItem {
public:
    NoPublishLocalAssetItem(ResSource resType, engine::AssetType assetType, std::string resName);
};

// A network address.
class NetAssetItem : public AssetItem {
public:
    NetAssetItem(ResSource resType, engine::AssetType assetType, std::string resName);
};

}  // namespace poke
