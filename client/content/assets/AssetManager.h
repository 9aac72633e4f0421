#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/content/IAssetLoader.h"
#include "client/content/assets/AssetItem.h"
#include "client/content/assets/AsyncLoader.h"
#include "client/core/MonoSingleton.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/http/HttpClient.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The one front door from an asset key to a loaded object: built-in
// resources or bundles by the build kind, synchronously or through loaders
// advanced once a frame. Released at logout with its pending loads.
class AssetManager : public MonoSingleton<AssetManager>, public IAssetLoader {
public:
    // The load the whole client uses; `_bundleName` plays no part.
    std::shared_ptr<engine::Asset> LoadAsset(engine::AssetType _type, const std::string& _assetName,
                                             const std::string& _bundleName) override;
    std::shared_ptr<engine::Asset> LoadAsset(const AssetItem& _item);
    // Loads nothing; a network source cannot be loaded synchronously.
    std::shared_ptr<engine::Asset> LoadAsset(engine::AssetType _type, const std::string& _assetName,
                                             ResSource _resType);

    void LoadAssetAsync(engine::AssetType _type, const std::string& _assetName, ResLoadAsyncCallBack _callBack,
                        const std::string& _bundleName);
    void LoadAssetAsync(engine::AssetType _type, const std::string& _assetName, ResLoadAsyncCallBack _callBack,
                        ResSource _resType);
    void LoadAssetAsync(std::shared_ptr<AssetItem> _item, ResLoadAsyncCallBack _callBack);

    // The item a key gets under the current build kind.
    static std::shared_ptr<AssetItem> MakeItem(engine::AssetType _type, const std::string& _assetName,
                                               const std::string& _bundleName, bool takeBundleName);

    size_t PendingCount() const {
        ENGINE_SLOT(AssetManager, PendingCount);
        return mAyncTasksList.size();
    }

    // The package's built-in resources (root "assets" unless the setting
    // "content.builtinRoot" names another).
    static const engine::BuiltinResources& BuiltinRes();
    static void SetBuiltinRes(engine::BuiltinResources resources);
    // Lets go of the loaded assets nothing uses any more.
    static void UnloadUnusedAssets();

    void Update() override;

private:
    void LoaderPass();

    // Declared before the loaders so that they go first and can cancel.
    std::unique_ptr<engine::HttpClient> mHttp;
    std::vector<std::unique_ptr<AsyncLoader>> mAyncTasksList;
    std::vector<int> _endIndexList;
};

}  // namespace poke
