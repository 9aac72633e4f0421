/*
 * Opens asset bundles by name, checks them against recorded digests, keeps them in a table with
 * reference counts and loads assets from them. Initialize starts a routine that reads the digests,
 * then the manifest's dependency lists, then queues the three start bundles and sends a message
 * when the queue is empty. LoadAsset opens a bundle on the spot, while asynchronous requests wait
 * in a queue that the routines LoadBundleBegin and Go both drain, one visit per frame. Requests
 * whose bundle is already in the table are advanced by Update. A bundle that fails its check may
 * be restored from the package.
 */
#include "client/content/assets/AssetBundleManager.h"

#include <cstdio>
#include <vector>


#include "client/content/assets/BundleAssetAsyncLoader.h"
#include "client/content/assets/ResUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/AsyncAssetQueue.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Sha256.h"
#include "engine/assets/VersionFile.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Paths.h"
#include "engine/routine/Routines.h"

namespace poke {

namespace {
// Shared hooks outside the instance, so they can be set before the manager exists. Each is tested
// before its call, and an unset one is skipped.
std::function<void(float)> gResBundleProgress;
std::function<void(const std::string&)> gDownloadErrorTips;
}  // namespace

void AssetBundleManager::SetResBundleProgress(std::function<void(float)> report) {
    ENGINE_SLOT_STATIC(AssetBundleManager, SetResBundleProgress, report);
    gResBundleProgress = std::move(report);
}
void AssetBundleManager::SetDownloadErrorTips(std::function<void(const std::string&)> show) {
    ENGINE_SLOT_STATIC(AssetBundleManager, SetDownloadErrorTips, show);
    gDownloadErrorTips = std::move(show);
}
void AssetBundleManager::ReportResBundleProgress(float progress) {
    ENGINE_SLOT_STATIC(AssetBundleManager, ReportResBundleProgress, progress);
    if (gResBundleProgress) gResBundleProgress(progress);
}
// Tries the packaged copy before telling the player. On success the bundle enters the table with a
// count of 1 and no error is shown.
void AssetBundleManager::ReportDownloadError(const std::string& bundleName) {
    ENGINE_SLOT_STATIC(AssetBundleManager, ReportDownloadError, bundleName);
    AssetBundleManager& self = Instance();
    if (auto bundle = self.RecopyFromPackage(bundleName)) {
        self.AddBundleToLocalContainer(bundleName, std::make_shared<AssetBundleEx>(std::move(bundle)));
        return;
    }
    CustomDebug::LogError("failed to open bundle " + bundleName + ": the file gave no bundle");
    if (gDownloadErrorTips) gDownloadErrorTips(bundleName);
}

std::optional<std::string> AssetBundleManager::Sha256OfFile(const std::string& path) {
    ENGINE_NO_SLOT("the digest a bundle file is checked against");
    return engine::Sha256HexOfFile(path);
}

engine::AssetResult<std::unique_ptr<engine::AssetBundle>> AssetBundleManager::OpenVerified(const std::string& path,
                                                                                           const std::string& digest) {
    ENGINE_NO_SLOT("the digest check of a bundle file before it is opened");
    // No recorded digest (the empty version record): nothing to hold it to.
    if (!digest.empty() && Sha256OfFile(path) != digest)
        return engine::AssetError{"bundle " + path + " does not match its recorded digest"};
    return engine::AssetBundle::Open(path);
}

void AssetBundleManager::ReadRecordedDigests() {
    ENGINE_SLOT(AssetBundleManager, ReadRecordedDigests);
    // Cleared first, so a missing or unreadable version record leaves no digests of an earlier
    // read behind.
    mRecordedDigests.clear();
    auto text = engine::AssetFiles::ReadFile(engine::Paths::PersistentDataPath() + "/" + ResUtil::versionName_1);
    if (!text) return;
    auto version = engine::VersionFile::Parse(*text);
    if (!version) {
        CustomDebug::LogWarning("failed to read the bundles' digests: " + version.error().message);
        return;
    }
    for (const auto& item : version->mBundlesHashItemList) mRecordedDigests.emplace(item.bundleName, item.hashCode);
}

std::string AssetBundleManager::RecordedDigest(const std::string& name) const {
    ENGINE_SLOT(AssetBundleManager, RecordedDigest, name);
    auto it = mRecordedDigests.find(name);
    return it == mRecordedDigests.end() ? std::string() : it->second;
}

// Returns at once with a request to poll through isDone. Path and digest are worked out here and
// captured by value, so the queued job reads no member of the manager. The job shares ownership of
// the request, which therefore outlives a caller that drops it.
std::shared_ptr<engine::BundleRequest> AssetBundleManager::OpenBundleAsync(const std::string& _bundleName) {
    ENGINE_SLOT(AssetBundleManager, OpenBundleAsync, _bundleName);
    auto request = std::make_shared<engine::BundleRequest>();
    engine::AsyncAssetQueue::Post(
        [path = ResUtil::bundleReadPath() + "/" + _bundleName, digest = RecordedDigest(_bundleName), request] {
            request->Complete(OpenVerified(path, digest));
        });
    return request;
}

// Replaces a local bundle file with the one shipped in the package and opens it. Each failure
// gives nullptr, so callers need only test the pointer.
std::unique_ptr<engine::AssetBundle> AssetBundleManager::RecopyFromPackage(const std::string& name) {
    ENGINE_SLOT(AssetBundleManager, RecopyFromPackage, name);
    const std::string digest = RecordedDigest(name);
    const std::string packaged = ResUtil::androidBundleExportPath() + "/" + name;
    // The package is used only if it holds exactly the recorded content. A packaged file with
    // another digest must not overwrite the local one.
    if (digest.empty() || Sha256OfFile(packaged) != digest) return nullptr;
    const std::string local = ResUtil::bundleReadPath() + "/" + name;
    if (auto copied = engine::AssetFiles::CopyFileAtomic(packaged, local); !copied) {
        CustomDebug::LogError("failed to copy bundle " + name + " again from the package: " + copied.error().message);
        return nullptr;
    }
    // Checked again at its new place, so the digest covers the bytes that are opened and not just
    // their source.
    auto opened = OpenVerified(local, digest);
    if (!opened) {
        CustomDebug::LogError("failed to open bundle " + name + " copied again from the package: " +
                              opened.error().message);
        return nullptr;
    }
    CustomDebug::LogWarning("bundle " + name + " was damaged; copied again from the package and opened");
    return std::move(*opened);
}

// Drops everything from the last underscore: "ui_main_12ab" gives "ui_main". A name without an
// underscore is returned whole.
std::string AssetBundleManager::CutName(const std::string& name) {
    ENGINE_SLOT_STATIC(AssetBundleManager, CutName, name);
    auto cut = name.rfind('_');
    return cut == std::string::npos ? name : name.substr(0, cut);
}

// The work goes on in a routine; its end is announced by the eUpdateResAndLoadRes message sent
// from LoadAllBundles.
void AssetBundleManager::Initialize() {
    ENGINE_SLOT(AssetBundleManager, Initialize);
    engine::Routines::Start(*this, LoadMainifest(ResUtil::DependenceBundleName));
}

engine::Routine AssetBundleManager::LoadMainifest(std::string _mainifestName) {
    ENGINE_SLOT_ROUTINE(AssetBundleManager, LoadMainifest, _mainifestName);
    // Must come before the first open, because OpenBundleAsync looks up the digest when it is
    // called.
    ReadRecordedDigests();
    auto request = OpenBundleAsync(_mainifestName);
    while (!request->isDone()) co_await engine::NextFrame{};
    // Stays empty if the manifest fails below. DependenciesOf takes an empty table as "no
    // manifest" and then does not warn about each name.
    dependenceContainer.clear();
    // The restored bundle is put into the request, so the code below handles both sources alike.
    if (!request->bundle()) request->bundle() = RecopyFromPackage(_mainifestName);
    if (!request->bundle()) {
        // Without a manifest the bundles are still opened, each on its own,
        // so start-up reaches the download-error prompt instead of waiting.
        CustomDebug::LogError("failed to read bundle manifest " + _mainifestName + ": " + request->error());
        LoadAllBundles();
        co_return;
    }
    // Held as a member, outside the counted table, until OnDestroy unloads it.
    mManifestBundle = std::move(request->bundle());
    auto manifest = engine::BundleManifest::ReadFrom(*mManifestBundle);
    if (!manifest) {
        CustomDebug::LogError("failed to read bundle manifest " + _mainifestName + ": " + manifest.error().message);
        LoadAllBundles();
        co_return;
    }
    // Bundle names and their dependencies are cut alike, so one can be looked up by the other.
    // "ui_1" and "ui_2" would both become "ui": the first keeps the key and the second is logged.
    // A bundle whose dependencies cannot be read gets an empty list.
    for (const auto& name : manifest->GetAllAssetBundles()) {
        auto deps = manifest->GetAllDependencies(name);
        std::vector<std::string> cut;
        if (deps)
            for (const auto& d : *deps) cut.push_back(CutName(d));
        std::string key = CutName(name);
        if (!dependenceContainer.emplace(key, std::move(cut)).second)
            CustomDebug::LogError("failed to read bundle manifest " + _mainifestName + ": two bundles named " + key);
    }
    LoadAllBundles();
}

// The bundles are queued before the routine starts, since LoadBundleBegin calls back at once on an
// empty queue. The message carries a plain AssetBundleManager pointer inside std::any, and a
// receiver must cast to exactly that type.
void AssetBundleManager::LoadAllBundles() {
    ENGINE_SLOT(AssetBundleManager, LoadAllBundles);
    LoadBundleAsync(ResUtil::resBundleName);
    LoadBundleAsync(ResUtil::configBundleName);
    LoadBundleAsync(ResUtil::sceneBundleName);
    engine::Routines::Start(*this, LoadBundleBegin([this] {
        MsgMgr::Instance().SendMsg(0, eMsg::eUpdateResAndLoadRes, std::any(this));
    }));
}

// The pointer leads into the table and is good only while the entry stays there. `what` serves the
// warning text alone.
const std::vector<std::string>* AssetBundleManager::DependenciesOf(const std::string& name, const char* what) const {
    ENGINE_SLOT(AssetBundleManager, DependenciesOf, name, what);
    auto it = dependenceContainer.find(name);
    if (it != dependenceContainer.end()) return &it->second;
    // A name the manifest does not list is opened without dependencies; a
    // missing file then gives a missing bundle.
    if (!dependenceContainer.empty())
        CustomDebug::LogWarning(std::string("failed to find dependencies of ") + name + " (" + what +
                                "): not in the bundle manifest");
    return nullptr;
}

void AssetBundleManager::LoadBundleAsync(const std::string& _bundleName) {
    ENGINE_SLOT_OVERLOAD(AssetBundleManager, LoadBundleAsync, "(string)", _bundleName);
    // One set per top-level request: it marks the names already walked in this request, not those
    // of others.
    std::set<std::string> visiting;
    LoadBundleAsync(_bundleName, visiting);
}

void AssetBundleManager::LoadBundleAsync(const std::string& name, std::set<std::string>& visiting) {
    ENGINE_SLOT_OVERLOAD(AssetBundleManager, LoadBundleAsync, "(string,set<string>)", name, visiting);
    // A dependency cycle in the manifest ends where it closes.
    if (!visiting.insert(name).second) return;
    // Dependencies are walked before the bundle is queued, so they stand ahead of it. If A needs B
    // and C and none is open or waiting, the queue becomes B, C, A. A dependency already in the
    // table gains a reference instead.
    if (const auto* deps = DependenciesOf(name, "queue")) {
        for (const auto& dep : *deps) {
            if (auto open = GetBundleExItem(dep))
                open->Append();
            else
                LoadBundleAsync(dep, visiting);
        }
    }
    // A bundle already waiting, perhaps through another request, is not queued a second time.
    for (const auto& loader : bundleNotExistLoaders)
        if (loader->BundleName() == name) return;
    bundleNotExistLoaders.push_back(std::make_shared<AsyncBundleOnlyLoader>(name));
}

std::shared_ptr<AssetBundleEx> AssetBundleManager::LoadBundle(const std::string& _bundleName) {
    ENGINE_SLOT_OVERLOAD(AssetBundleManager, LoadBundle, "(string)", _bundleName);
    std::set<std::string> visiting;
    return LoadBundle(_bundleName, visiting);
}

std::shared_ptr<AssetBundleEx> AssetBundleManager::LoadBundle(const std::string& name,
                                                              std::set<std::string>& visiting) {
    ENGINE_SLOT_OVERLOAD(AssetBundleManager, LoadBundle, "(string,set<string>)", name, visiting);
    // A name met again is not opened twice. With A needing B and B needing A, the inner call for A
    // finds no entry and gives nullptr, B is opened, and then A.
    if (!visiting.insert(name).second) return GetBundleExItem(name);
    if (const auto* deps = DependenciesOf(name, "open")) {
        for (const auto& dep : *deps) {
            if (auto open = GetBundleExItem(dep))
                open->Append();
            else
                LoadBundle(dep, visiting);
        }
    }
    // Blocks until the file is hashed and opened; its dependencies have been dealt with by now.
    auto opened = OpenVerified(ResUtil::bundleReadPath() + "/" + name, RecordedDigest(name));
    std::unique_ptr<engine::AssetBundle> bundle;
    if (opened) {
        bundle = std::move(*opened);
    } else {
        CustomDebug::LogError("failed to open bundle " + name + ": " + opened.error().message);
        bundle = RecopyFromPackage(name);
    }
    // An entry is stored even when no bundle could be opened. Later loads find it and give nullptr
    // without trying the disk again.
    auto ex = std::make_shared<AssetBundleEx>(std::move(bundle));
    AddBundleToLocalContainer(name, ex);
    return ex;
}

std::shared_ptr<engine::Asset> AssetBundleManager::LoadAsset(const std::string& _bundleName,
                                                             const std::string& _assetName) {
    ENGINE_SLOT(AssetBundleManager, LoadAsset, _bundleName, _assetName);
    // Loading does not change the count of a bundle already in the table; one opened here starts
    // at 1.
    auto ex = GetBundleExItem(_bundleName);
    if (!ex) ex = LoadBundle(_bundleName);
    return ex ? ex->LoadAsset(_assetName) : nullptr;
}

void AssetBundleManager::LoadAssetAsync(std::shared_ptr<BundleAssetItem> _item, ResLoadAsyncCallBack _callBack) {
    ENGINE_SLOT(AssetBundleManager, LoadAssetAsync, _item, _callBack);
    if (!_item) return;
    // An entry is enough, even one without a bundle. Update then advances the request.
    if (GetBundleExItem(_item->GetBundleName())) {
        bundleExistLoaders.push_back(std::make_unique<BundleAssetAsyncLoader>(std::move(_item), std::move(_callBack)));
        return;
    }
    // Queued before Go starts, because Go calls back at once on an empty queue and the request
    // would be answered with nullptr. The name is also read here, before the item is moved into
    // the callback.
    LoadBundleAsync(_item->GetBundleName());
    // Asked again once the queue is empty; a bundle that still did not open
    // answers with nothing instead of queuing itself for ever.
    engine::Routines::Start(*this, Go([this, item = std::move(_item), cb = std::move(_callBack)]() mutable {
        // With the entry present, this second call takes the branch above and cannot queue the
        // bundle again.
        if (GetBundleExItem(item->GetBundleName()))
            LoadAssetAsync(std::move(item), std::move(cb));
        else if (cb)
            cb(nullptr);
    }));
}

// Gives back one reference on each dependency that is in the table. Only the manifest's list for
// the name is walked, and a name without a list is logged and changes nothing.
void AssetBundleManager::UnLoadBundleEx(const std::string& _bundleName) {
    ENGINE_SLOT(AssetBundleManager, UnLoadBundleEx, _bundleName);
    auto it = dependenceContainer.find(_bundleName);
    if (it == dependenceContainer.end()) {
        CustomDebug::LogError("not exist bundle named by :" + _bundleName);
        return;
    }
    const auto deps = it->second;  // a release may change the tables
    for (const auto& dep : deps)
        if (auto open = GetBundleExItem(dep)) open->Release();
}

void AssetBundleManager::AddBundleToLocalContainer(const std::string& _key, std::shared_ptr<AssetBundleEx> _bundleEx) {
    ENGINE_SLOT(AssetBundleManager, AddBundleToLocalContainer, _key, _bundleEx);
    // An entry already under this name is replaced, and its count is not carried over.
    loadedAssetBundleContainer[_key] = std::move(_bundleEx);
}

void AssetBundleManager::RemoveBundleFromLocalContainer(const std::shared_ptr<AssetBundleEx>& _bundleEx) {
    ENGINE_SLOT(AssetBundleManager, RemoveBundleFromLocalContainer, _bundleEx);
    // Searched by pointer, since an entry does not know its name. An entry that was replaced under
    // its name is no longer found and ends in the log line.
    for (auto it = loadedAssetBundleContainer.begin(); it != loadedAssetBundleContainer.end(); ++it) {
        if (it->second == _bundleEx) {
            loadedAssetBundleContainer.erase(it);
            return;
        }
    }
    CustomDebug::LogError("the bundle is not exist !!!");
}

// A found entry may still hold no bundle, so callers that need the bundle itself must test
// Bundle() too.
std::shared_ptr<AssetBundleEx> AssetBundleManager::GetBundleExItem(const std::string& _bundleName) const {
    ENGINE_SLOT(AssetBundleManager, GetBundleExItem, _bundleName);
    auto it = loadedAssetBundleContainer.find(_bundleName);
    return it == loadedAssetBundleContainer.end() ? nullptr : it->second;
}

// Moves one queued loader a step on and tells whether it left the queue. The index must be within
// the queue; both routines check this after their wait.
bool AssetBundleManager::Visit(size_t index) {
    ENGINE_SLOT(AssetBundleManager, Visit, index);
    // A copy of the shared pointer, so the loader lives through this call even when it is erased
    // from the queue.
    auto loader = bundleNotExistLoaders[index];
    if (!loader->IsStart()) loader->Start();
    // Asked right after the start, so a loader that finishes at once leaves in the same visit.
    if (loader->IsDone()) {
        // Another routine may have moved it: remove it where it now is.
        for (auto it = bundleNotExistLoaders.begin(); it != bundleNotExistLoaders.end(); ++it) {
            if (*it == loader) {
                bundleNotExistLoaders.erase(it);
                break;
            }
        }
        return true;
    }
    loader->Update();
    return false;
}

// Goes round the queue until it is empty, then calls back. Each visit costs a frame: three
// unfinished loaders take three frames a round.
engine::Routine AssetBundleManager::LoadBundleBegin(std::function<void()> callback) {
    ENGINE_SLOT_ROUTINE(AssetBundleManager, LoadBundleBegin, callback);
    while (!bundleNotExistLoaders.empty()) {
        for (size_t i = 0; i < bundleNotExistLoaders.size();) {
            co_await engine::EndOfFrame();
            // Go routines drain the same queue during the wait, so the index may have run past its
            // end.
            if (i >= bundleNotExistLoaders.size()) break;
            // After a removal the next loader has moved to this index. With A, B, C and B done at
            // 1, C is now at 1, and a step forward would pass over it.
            if (!Visit(i)) ++i;
        }
    }
    callback();
}

// Works on the front loader only, and calls back when the whole queue is empty, not when one
// particular bundle is ready. Bundles queued meanwhile lengthen the wait.
engine::Routine AssetBundleManager::Go(std::function<void()> callback) {
    ENGINE_SLOT_ROUTINE(AssetBundleManager, Go, callback);
    while (!bundleNotExistLoaders.empty()) {
        co_await engine::EndOfFrame();
        // Another routine may have taken the last loader during the wait, and Visit(0) needs one.
        if (bundleNotExistLoaders.empty()) break;
        Visit(0);
    }
    callback();
}

void AssetBundleManager::Update() {
    ENGINE_SLOT_OVERRIDE(AssetBundleManager, engine::Component, Update);
    // Bundles still to be opened are not handled here; the routines drive those.
    if (bundleExistLoaders.empty()) return;
    AsyncLoader::RunPass(bundleExistLoaders, _endIndexList);
}

void AssetBundleManager::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(AssetBundleManager, engine::Component, OnDestroy);
    // Pending requests are dropped before the bundles they load from are closed.
    bundleExistLoaders.clear();
    bundleNotExistLoaders.clear();
    // Unloaded directly, whatever the count: Release would erase entries from the table while this
    // loop walks it. Passing false leaves objects already loaded usable.
    for (auto& [name, ex] : loadedAssetBundleContainer)
        if (ex->Bundle()) ex->Bundle()->Unload(false);
    loadedAssetBundleContainer.clear();
    if (mManifestBundle) mManifestBundle->Unload(false);
    mManifestBundle.reset();
}

}  // namespace poke
