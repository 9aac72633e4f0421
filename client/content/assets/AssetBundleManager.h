#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/content/assets/AssetBundleEx.h"
#include "client/content/assets/AsyncBundleOnlyLoader.h"
#include "client/content/assets/AsyncLoader.h"
#include "client/core/MonoSingleton.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"

namespace poke {

// Opens the bundles of the bundle folder, knows their dependencies, counts
// references and serves asset loads by bundle name and key. Survives logout.
class AssetBundleManager : public MonoSingleton<AssetBundleManager> {
public:
    // Reads the dependency manifest, then opens the start-up bundles.
    void Initialize();
    engine::Routine LoadMainifest(std::string _mainifestName);
    void LoadAllBundles();
    void LoadBundleAsync(const std::string& _bundleName);
    std::shared_ptr<AssetBundleEx> LoadBundle(const std::string& _bundleName);
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& _bundleName, const std::string& _assetName);
    void LoadAssetAsync(std::shared_ptr<BundleAssetItem> _item, ResLoadAsyncCallBack _callBack);
    void UnLoadBundleEx(const std::string& _bundleName);
    void AddBundleToLocalContainer(const std::string& _key, std::shared_ptr<AssetBundleEx> _bundleEx);
    void RemoveBundleFromLocalContainer(const std::shared_ptr<AssetBundleEx>& _bundleEx);
    std::shared_ptr<AssetBundleEx> GetBundleExItem(const std::string& _bundleName) const;

    // Keeps the manager, its dependency map and its open bundles.
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(AssetBundleManager, poke::MonoSingleton<poke::AssetBundleManager>, ReleaseIns);
    }

    // "res_bundle_<hash>" -> "res_bundle".
    static std::string CutName(const std::string& name);

    // Hooks of the loading screen: the progress of opening "res_bundle", and
    // the download-error prompt for a bundle file that gave no bundle.
    static void SetResBundleProgress(std::function<void(float)> report);
    static void SetDownloadErrorTips(std::function<void(const std::string&)> show);
    static void ReportResBundleProgress(float progress);
    // A bundle file that gave no bundle (or failed its digest): copied again
    // from the package and stored when that copy has the recorded digest,
    // otherwise the download-error prompt.
    static void ReportDownloadError(const std::string& bundleName);

    // Opens a bundle of the bundle folder on a later frame; a file whose
    // digest differs from the one the version file in use records gives no bundle.
    std::shared_ptr<engine::BundleRequest> OpenBundleAsync(const std::string& _bundleName);
    // Lower-case hex SHA-256 of a file, read in pieces; nothing when unreadable.
    static std::optional<std::string> Sha256OfFile(const std::string& path);

    // For checks.
    const std::map<std::string, std::vector<std::string>>& Dependencies() const {
        ENGINE_SLOT(AssetBundleManager, Dependencies);
        return dependenceContainer;
    }
    const std::vector<std::shared_ptr<AsyncBundleOnlyLoader>>& BundleQueue() const {
        ENGINE_SLOT(AssetBundleManager, BundleQueue);
        return bundleNotExistLoaders;
    }
    size_t PendingAssetLoads() const {
        ENGINE_SLOT(AssetBundleManager, PendingAssetLoads);
        return bundleExistLoaders.size();
    }
    size_t OpenCount() const {
        ENGINE_SLOT(AssetBundleManager, OpenCount);
        return loadedAssetBundleContainer.size();
    }

    void Update() override;
    void OnDestroy() override;

private:
    const std::vector<std::string>* DependenciesOf(const std::string& name, const char* what) const;
    void LoadBundleAsync(const std::string& name, std::set<std::string>& visiting);
    std::shared_ptr<AssetBundleEx> LoadBundle(const std::string& name, std::set<std::string>& visiting);
    // One visit of a queued bundle loader; true when it was removed.
    bool Visit(size_t index);
    engine::Routine LoadBundleBegin(std::function<void()> callback);
    engine::Routine Go(std::function<void()> callback);
    // The digests of the version file in use, read when the manifest is.
    void ReadRecordedDigests();
    std::string RecordedDigest(const std::string& name) const;
    static engine::AssetResult<std::unique_ptr<engine::AssetBundle>> OpenVerified(const std::string& path,
                                                                                 const std::string& digest);
    // The packaged copy of a damaged bundle, copied into the bundle folder and
    // opened; nothing when the package's copy is not the recorded file either.
    std::unique_ptr<engine::AssetBundle> RecopyFromPackage(const std::string& name);

    std::map<std::string, std::shared_ptr<AssetBundleEx>> loadedAssetBundleContainer;
    std::map<std::string, std::vector<std::string>> dependenceContainer;
    std::vector<std::unique_ptr<AsyncLoader>> bundleExistLoaders;
    std::vector<std::shared_ptr<AsyncBundleOnlyLoader>> bundleNotExistLoaders;
    std::vector<int> _endIndexList;
    std::unique_ptr<engine::AssetBundle> mManifestBundle;
    std::map<std::string, std::string> mRecordedDigests;
};

}  // namespace poke
