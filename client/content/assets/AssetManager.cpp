/*
 * Routes an asset request to the source that can serve it. MakeItem turns a key into an item
 * according to the build kind, and the item's source then decides the route. Synchronous loads
 * answer at once or give null; asynchronous ones become loaders in a list that Update advances,
 * except bundle items, which go to AssetBundleManager. The built-in resources sit outside the
 * singleton and are shared by the static functions and the synchronous path.
 */
#include "client/content/assets/AssetManager.h"

#include <optional>

#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/LocalAssetAsyncLoader.h"
#include "client/content/assets/ResUtil.h"
#include "client/content/assets/ResourceAssetAsyncLoader.h"
#include "client/content/assets/WWWAssetAsyncLoader.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Config.h"

namespace poke {

namespace {
// Empty until BuiltinRes or SetBuiltinRes is first called. Being at file scope, it is not dropped
// when the manager is released at logout.
std::optional<engine::BuiltinResources> gBuiltin;
}

const engine::BuiltinResources& AssetManager::BuiltinRes() {
    ENGINE_SLOT_STATIC(AssetManager, BuiltinRes);
    // The setting is read once, on first use; after that only SetBuiltinRes changes the root. If
    // SetBuiltinRes runs first, the setting is not read here at all.
    if (!gBuiltin) gBuiltin.emplace(std::vector<std::string>{engine::Config::GetString("content.builtinRoot", "assets")});
    return *gBuiltin;
}

void AssetManager::UnloadUnusedAssets() {
    ENGINE_SLOT_STATIC(AssetManager, UnloadUnusedAssets);
    // Nothing is created just to be emptied: without earlier use there is nothing to unload.
    if (gBuiltin) gBuiltin->UnloadUnused();
}

void AssetManager::SetBuiltinRes(engine::BuiltinResources resources) {
    ENGINE_SLOT_STATIC(AssetManager, SetBuiltinRes, resources);
    gBuiltin = std::move(resources);
}

std::shared_ptr<AssetItem> AssetManager::MakeItem(engine::AssetType _type, const std::string& _assetName,
                                                  const std::string& _bundleName, bool takeBundleName) {
    ENGINE_SLOT_STATIC(AssetManager, MakeItem, _type, _assetName, _bundleName, takeBundleName);
    switch (PublishTypeHolder::Get()) {
        case PublishType::Editor:
            return std::make_shared<NoPublishLocalAssetItem>(ResSource::EditorLocal, _type, _assetName);
        case PublishType::MobileLocal:
            return std::make_shared<PublishLocalAssetItem>(ResSource::MobileLocal, _type, _assetName);
        case PublishType::MobileAssetBundle:
        default: {
            // With takeBundleName the caller's name is used as given, even when empty. Without it
            // the type decides: Text goes to configBundleName, every other type, Bytes included,
            // to resBundleName.
            std::string bundle = takeBundleName ? _bundleName
                                 : _type == engine::AssetType::Text ? ResUtil::configBundleName
                                                                    : ResUtil::resBundleName;
            return std::make_shared<BundleAssetItem>(ResSource::AssetBundle, _type, _assetName, std::move(bundle));
        }
    }
}

std::shared_ptr<engine::Asset> AssetManager::LoadAsset(engine::AssetType _type, const std::string& _assetName,
                                                       const std::string& _bundleName) {
    ENGINE_SLOT_OVERLOAD(AssetManager, LoadAsset, "(AssetType,string,string)", _type, _assetName, _bundleName);
    // The false makes MakeItem pick the bundle from the type, so a bundle build looks for a Text
    // key in the config bundle whatever _bundleName says.
    auto item = MakeItem(_type, _assetName, _bundleName, false);
    return LoadAsset(*item);
}

std::shared_ptr<engine::Asset> AssetManager::LoadAsset(const AssetItem& _item) {
    ENGINE_SLOT_OVERLOAD(AssetManager, LoadAsset, "(AssetItem)", _item);
    switch (_item.GetResType()) {
        // Editor items have no synchronous route; they load only through LoadAssetAsync.
        case ResSource::EditorLocal:
            CustomDebug::LogError("ResSourceType is not right value");
            return nullptr;
        case ResSource::MobileLocal:
            return BuiltinRes().Load(_item.GetAssetPath(), _item.GetAssetType());
        case ResSource::AssetBundle: {
            // The source value and the item's class are set separately, so an item marked
            // AssetBundle may be of another class and then gives null.
            auto* bundleItem = dynamic_cast<const BundleAssetItem*>(&_item);
            if (!bundleItem) return nullptr;
            // The bundle is asked by name and path alone; the item's asset type is not passed on.
            return AssetBundleManager::Instance().LoadAsset(bundleItem->GetBundleName(), _item.GetAssetPath());
        }
        case ResSource::Net:
        default:
            return nullptr;
    }
}

std::shared_ptr<engine::Asset> AssetManager::LoadAsset(engine::AssetType p0_, const std::string& p1_,
                                                       ResSource _resType) {
    ENGINE_SLOT_OVERLOAD(AssetManager, LoadAsset, "(AssetType,string,ResSource)", p0_, p1_, _resType);
    // Only Net is logged; the other sources return null silently.
    if (_resType == ResSource::Net)
        CustomDebug::LogError("asset from net can not by sync method, please by 'LoadAssetAync' !!!");
    return nullptr;
}

void AssetManager::LoadAssetAsync(engine::AssetType _type, const std::string& _assetName,
                                  ResLoadAsyncCallBack _callBack, const std::string& _bundleName) {
    ENGINE_SLOT_OVERLOAD(AssetManager, LoadAssetAsync, "(AssetType,string,ResLoadAsyncCallBack,string)", _type, _assetName, _callBack, _bundleName);
    // True keeps the caller's bundle name, where the synchronous load replaces it by type.
    LoadAssetAsync(MakeItem(_type, _assetName, _bundleName, true), std::move(_callBack));
}

void AssetManager::LoadAssetAsync(engine::AssetType _type, const std::string& _assetName,
                                  ResLoadAsyncCallBack _callBack, ResSource _resType) {
    ENGINE_SLOT_OVERLOAD(AssetManager, LoadAssetAsync, "(AssetType,string,ResLoadAsyncCallBack,ResSource)", _type, _assetName, _callBack, _resType);
    // Any source but Net ends here: no loader is queued and the callback is not called.
    if (_resType != ResSource::Net) return;
    LoadAssetAsync(std::make_shared<NetAssetItem>(ResSource::Net, _type, _assetName), std::move(_callBack));
}

void AssetManager::LoadAssetAsync(std::shared_ptr<AssetItem> _item, ResLoadAsyncCallBack _callBack) {
    ENGINE_SLOT_OVERLOAD(AssetManager, LoadAssetAsync, "(shared_ptr<AssetItem>,ResLoadAsyncCallBack)", _item, _callBack);
    // A null item is dropped without calling the callback. The check must precede the switch,
    // which reads the item.
    if (!_item) return;
    switch (_item->GetResType()) {
        case ResSource::MobileLocal:
            mAyncTasksList.push_back(std::make_unique<ResourceAssetAsyncLoader>(std::move(_item), std::move(_callBack)));
            break;
        case ResSource::EditorLocal:
            mAyncTasksList.push_back(std::make_unique<LocalAssetAsyncLoader>(std::move(_item), std::move(_callBack)));
            break;
        case ResSource::AssetBundle: {
            // The cast yields a second owner of the same item; if the class does not match, the
            // request ends without a callback.
            auto bundleItem = std::dynamic_pointer_cast<BundleAssetItem>(_item);
            // These loads wait in AssetBundleManager's own queue, so PendingCount here does not
            // include them.
            if (bundleItem) AssetBundleManager::Instance().LoadAssetAsync(std::move(bundleItem), std::move(_callBack));
            break;
        }
        case ResSource::Net:
        default:
            // Created with the first network load and then kept. The loader holds on to this
            // client by reference, so mHttp must not be replaced while loaders are queued.
            if (!mHttp) mHttp = std::make_unique<engine::HttpClient>();
            mAyncTasksList.push_back(
                std::make_unique<WWWAssetAsyncLoader>(std::move(_item), std::move(_callBack), *mHttp));
            break;
    }
}

void AssetManager::Update() {
    ENGINE_SLOT_OVERRIDE(AssetManager, engine::Component, Update);
    // Polled before the loader pass, so that progress made in this frame can be picked up by the
    // loaders in the same frame. It runs even with an empty loader list.
    if (mHttp) mHttp->Poll();
    if (!mAyncTasksList.empty()) LoaderPass();
}

void AssetManager::LoaderPass() {
    ENGINE_SLOT(AssetManager, LoaderPass);
    AsyncLoader::RunPass(mAyncTasksList, _endIndexList);
}

}  // namespace poke
