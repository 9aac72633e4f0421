/*
 * Each constructor settles what its source will be asked for: the base stores source, type and
 * name, and the derived class then fills assetPath, either with the name unchanged or, for
 * built-in resources, with a converted path.
 */
#include "client/content/assets/AssetItem.h"

#include "engine/assets/AssetKey.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Leaves assetPath empty; a derived constructor has to set it. The slot gets the member resName
// because the parameter was already moved from.
AssetItem::AssetItem(ResSource resType_, engine::AssetType assetType_, std::string resName_)
    : resType(resType_), resName(std::move(resName_)), assetType(assetType_) {
    ENGINE_SLOT_CTOR(AssetItem, resType_, assetType_, resName);
}

BundleAssetItem::BundleAssetItem(ResSource resType_, engine::AssetType assetType_, std::string resName_,
                                 std::string bundleName_)
    : AssetItem(resType_, assetType_, std::move(resName_)), bundleName(std::move(bundleName_)) {
    ENGINE_SLOT_CTOR(BundleAssetItem, resType_, assetType_, resName, bundleName);
    // Copied from the member, since resName_ is empty-handed after the move into the base.
    assetPath = resName;
}

PublishLocalAssetItem::PublishLocalAssetItem(ResSource resType_, engine::AssetType assetType_, std::string resName_)
    : AssetItem(resType_, assetType_, std::move(resName_)) {
    ENGINE_SLOT_CTOR(PublishLocalAssetItem, resType_, assetType_, resName);
    // Only the leading "Assets/" and the trailing extension go: a folder such
    // as "MyAssets/" or "a.prefab.d/" inside the key is part of the path.
    assetPath = engine::AssetKey::ToResourcePath(resName);
}

NoPublishLocalAssetItem::NoPublishLocalAssetItem(ResSource resType_, engine::AssetType assetType_,
                                                 std::string resName_)
    : AssetItem(resType_, assetType_, std::move(resName_)) {
    ENGINE_SLOT_CTOR(NoPublishLocalAssetItem, resType_, assetType_, resName);
    // Kept whole, with "Assets/" and the extension, unlike the built-in form above.
    assetPath = resName;
}

NetAssetItem::NetAssetItem(ResSource resType_, engine::AssetType assetType_, std::string resName_)
    : AssetItem(resType_, assetType_, std::move(resName_)) {
    ENGINE_SLOT_CTOR(NetAssetItem, resType_, assetType_, resName);
    assetPath = resName;
}

}  // namespace poke
