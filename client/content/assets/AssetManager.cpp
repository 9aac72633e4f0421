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
std::optional<engine::BuiltinResources> gBuiltin;
}

const engine::BuiltinResources& AssetManager::BuiltinRes() {
    ENGINE_PATCH("AssetManager.BuiltinRes",
                 ([]() -> decltype(auto) { return poke::AssetManager::BuiltinRes(); }));
    if (!gBuiltin) gBuiltin.emplace(std::vector<std::string>{engine::Config::GetString("content.builtinRoot", "assets")});
    return *gBuiltin;
}

void AssetManager::SetBuiltinRes(engine::BuiltinResources resources) {
    ENGINE_PATCH("AssetManager.SetBuiltinRes", ([](engine::BuiltinResources a0_) -> decltype(auto) {
                     return poke::AssetManager::SetBuiltinRes(std::move(a0_));
                 }),
                 resources);
    gBuiltin = std::move(resources);
}

std::shared_ptr<AssetItem> AssetManager::MakeItem(engine::AssetType _type, const std::string& _assetName,
                                                  const std::string& _bundleName, bool takeBundleName) {
    ENGINE_PATCH(
        "AssetManager.MakeItem",
        ([](engine::AssetType a0_, const std::string& a1_, const std::string& a2_,
            bool a3_) -> decltype(auto) { return poke::AssetManager::MakeItem(a0_, a1_, a2_, a3_); }),
        _type, _assetName, _bundleName, takeBundleName);
    switch (PublishTypeHolder::Get()) {
        case PublishType::Editor:
            return std::make_shared<NoPublishLocalAssetItem>(ResSource::EditorLocal, _type, _assetName);
        case PublishType::MobileLocal:
            return std::make_shared<PublishLocalAssetItem>(ResSource::MobileLocal, _type, _assetName);
        case PublishType::MobileAssetBundle:
        default: {
            std::string bundle = takeBundleName ? _bundleName
                                 : _type == engine::AssetType::Text ? ResUtil::configBundleName
                                                                    : ResUtil::resBundleName;
            return std::make_shared<BundleAssetItem>(ResSource::AssetBundle, _type, _assetName, std::move(bundle));
        }
    }
}

std::shared_ptr<engine::Asset> AssetManager::LoadAsset(engine::AssetType _type, const std::string& _assetName,
                                                       const std::string& _bundleName) {
    ENGINE_PATCH("AssetManager.LoadAsset(AssetType,string,string)",
                 ([](poke::AssetManager& s_, engine::AssetType a0_, const std::string& a1_,
                     const std::string& a2_) -> decltype(auto) {
                     return s_.poke::AssetManager::LoadAsset(a0_, a1_, a2_);
                 }),
                 *this, _type, _assetName, _bundleName);
    auto item = MakeItem(_type, _assetName, _bundleName, false);
    return LoadAsset(*item);
}

std::shared_ptr<engine::Asset> AssetManager::LoadAsset(const AssetItem& _item) {
    ENGINE_PATCH("AssetManager.LoadAsset(AssetItem)",
                 ([](poke::AssetManager& s_, const poke::AssetItem& a0_) -> decltype(auto) {
                     return s_.poke::AssetManager::LoadAsset(a0_);
                 }),
                 *this, _item);
    switch (_item.GetResType()) {
        case ResSource::EditorLocal:
            CustomDebug::LogError("ResSourceType is not right value");
            return nullptr;
        case ResSource::MobileLocal:
            return BuiltinRes().Load(_item.GetAssetPath(), _item.GetAssetType());
        case ResSource::AssetBundle: {
            auto* bundleItem = dynamic_cast<const BundleAssetItem*>(&_item);
            if (!bundleItem) return nullptr;
            return AssetBundleManager::Instance().LoadAsset(bundleItem->GetBundleName(), _item.GetAssetPath());
        }
        case ResSource::Net:
        default:
            return nullptr;
    }
}

std::shared_ptr<engine::Asset> AssetManager::LoadAsset(engine::AssetType p0_, const std::string& p1_,
                                                       ResSource _resType) {
    ENGINE_PATCH("AssetManager.LoadAsset(AssetType,string,ResSource)",
                 ([](poke::AssetManager& s_, engine::AssetType a0_, const std::string& a1_,
                     poke::ResSource a2_) -> decltype(auto) {
                     return s_.poke::AssetManager::LoadAsset(a0_, a1_, a2_);
                 }),
                 *this, p0_, p1_, _resType);
    if (_resType == ResSource::Net)
        CustomDebug::LogError("asset from net can not by sync method, please by 'LoadAssetAync' !!!");
    return nullptr;
}

void AssetManager::LoadAssetAsync(engine::AssetType _type, const std::string& _assetName,
                                  ResLoadAsyncCallBack _callBack, const std::string& _bundleName) {
    ENGINE_PATCH("AssetManager.LoadAssetAsync(AssetType,string,ResLoadAsyncCallBack,string)",
                 ([](poke::AssetManager& s_, engine::AssetType a0_, const std::string& a1_,
                     poke::ResLoadAsyncCallBack a2_, const std::string& a3_) -> decltype(auto) {
                     return s_.poke::AssetManager::LoadAssetAsync(a0_, a1_, std::move(a2_), a3_);
                 }),
                 *this, _type, _assetName, _callBack, _bundleName);
    LoadAssetAsync(MakeItem(_type, _assetName, _bundleName, true), std::move(_callBack));
}

void AssetManager::LoadAssetAsync(engine::AssetType _type, const std::string& _assetName,
                                  ResLoadAsyncCallBack _callBack, ResSource _resType) {
    ENGINE_PATCH("AssetManager.LoadAssetAsync(AssetType,string,ResLoadAsyncCallBack,ResSource)",
                 ([](poke::AssetManager& s_, engine::AssetType a0_, const std::string& a1_,
                     poke::ResLoadAsyncCallBack a2_, poke::ResSource a3_) -> decltype(auto) {
                     return s_.poke::AssetManager::LoadAssetAsync(a0_, a1_, std::move(a2_), a3_);
                 }),
                 *this, _type, _assetName, _callBack, _resType);
    if (_resType != ResSource::Net) return;
    LoadAssetAsync(std::make_shared<NetAssetItem>(ResSource::Net, _type, _assetName), std::move(_callBack));
}

void AssetManager::LoadAssetAsync(std::shared_ptr<AssetItem> _item, ResLoadAsyncCallBack _callBack) {
    ENGINE_PATCH("AssetManager.LoadAssetAsync(shared_ptr<AssetItem>,ResLoadAsyncCallBack)",
                 ([](poke::AssetManager& s_, std::shared_ptr<AssetItem> a0_,
                     poke::ResLoadAsyncCallBack a1_) -> decltype(auto) {
                     return s_.poke::AssetManager::LoadAssetAsync(std::move(a0_), std::move(a1_));
                 }),
                 *this, _item, _callBack);
    if (!_item) return;
    switch (_item->GetResType()) {
        case ResSource::MobileLocal:
            mAyncTasksList.push_back(std::make_unique<ResourceAssetAsyncLoader>(std::move(_item), std::move(_callBack)));
            break;
        case ResSource::EditorLocal:
            mAyncTasksList.push_back(std::make_unique<LocalAssetAsyncLoader>(std::move(_item), std::move(_callBack)));
            break;
        case ResSource::AssetBundle: {
            auto bundleItem = std::dynamic_pointer_cast<BundleAssetItem>(_item);
            if (bundleItem) AssetBundleManager::Instance().LoadAssetAsync(std::move(bundleItem), std::move(_callBack));
            break;
        }
        case ResSource::Net:
        default:
            if (!mHttp) mHttp = std::make_unique<engine::HttpClient>();
            mAyncTasksList.push_back(
                std::make_unique<WWWAssetAsyncLoader>(std::move(_item), std::move(_callBack), *mHttp));
            break;
    }
}

void AssetManager::Update() {
    ENGINE_PATCH_OVERRIDE(
        "AssetManager.Update",
        ([](poke::AssetManager& s_) -> decltype(auto) { return s_.poke::AssetManager::Update(); }),
        ([](poke::AssetManager& s_) -> decltype(auto) { return s_.engine::Component::Update(); }), *this);
    if (mHttp) mHttp->Poll();
    if (!mAyncTasksList.empty()) LoaderPass();
}

void AssetManager::LoaderPass() {
    ENGINE_PATCH("AssetManager.LoaderPass", ([](poke::AssetManager& s_) -> decltype(auto) {
                     return s_.poke::AssetManager::LoaderPass();
                 }),
                 *this);
    AsyncLoader::RunPass(mAyncTasksList, _endIndexList);
}

}  // namespace poke
