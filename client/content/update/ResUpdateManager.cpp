#include "client/content/update/ResUpdateManager.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>


#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/AssetManager.h"
#include "client/content/assets/ResUtil.h"
#include "client/content/update/VersionManager.h"
#include "client/content/update/globalTipsNode.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Sha256.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

namespace {

// Waits frame by frame for a fetch, feeding its progress to the stage item.
engine::Routine FeedUntilDone(std::shared_ptr<ResUpdateManager::Fetch> fetch, std::shared_ptr<StageItem> item) {
    while (!fetch->done) {
        if (item) item->SetProgress(fetch->progress);
        co_await engine::NextFrame{};
    }
    if (item) item->SetProgress(1.0f);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t begin = 0;
    while (true) {
        size_t at = text.find(separator, begin);
        parts.push_back(text.substr(begin, at == std::string::npos ? std::string::npos : at - begin));
        if (at == std::string::npos) break;
        begin = at + 1;
    }
    return parts;
}

const engine::BundleHashItem* Find(const std::vector<engine::BundleHashItem>& list, const std::string& name) {
    for (const auto& item : list)
        if (item.bundleName == name) return &item;
    return nullptr;
}

// Replaces the file whole, so a failed write leaves the earlier one.
engine::AssetResult<void> WriteReplacing(const std::string& path, const std::string& bytes) {
    return engine::AssetFiles::WriteFileAtomic(path, bytes);
}

}  // namespace

// ---- downloadItem ----

engine::Routine ResUpdateManager::downloadItem::Start(std::shared_ptr<downloadItem> self, ResUpdateManager& owner) {
    ENGINE_SLOT_ROUTINE_STATIC(ResUpdateManager::downloadItem, Start, self, owner);
    self->isStart = true;
    const engine::VersionFile* remote = owner.mVersions.empty() ? nullptr : &owner.mVersions[0];
    self->request = owner.BeginFetch(ResUtil::remoteUrlPath() + self->mName, BundleCap(remote, self->mName),
                                     self->TemporaryFile());
    auto request = self->request;
    while (!request->done) co_await engine::NextFrame{};
}

std::string ResUpdateManager::downloadItem::TemporaryFile() const {
    ENGINE_SLOT(ResUpdateManager::downloadItem, TemporaryFile);
    return engine::AssetFiles::TemporaryPathFor(ResUtil::bundleReadPath() + "/" + mName);
}

// ---- the updater ----

ResUpdateManager& ResUpdateManager::Instance() {
    ENGINE_SLOT_STATIC(ResUpdateManager, Instance);
    ResUpdateManager* live = sInstance.Get();
    if (!live || live->IsDestroying()) {
        auto& world = engine::World::Instance();
        engine::GameObject* object = world.CreateObject("ResUpdateManager");
        world.DontDestroyOnLoad(object);
        live = object->AddComponent<ResUpdateManager>();
        sInstance = engine::Handle<ResUpdateManager>(live);
    }
    return *live;
}

void ResUpdateManager::SetUpdateDownHook(std::function<void()> hook) {
    ENGINE_SLOT_STATIC(ResUpdateManager, SetUpdateDownHook, hook);
    sUpdateDown = std::move(hook);
}

std::string ResUpdateManager::VersionFilePath() {
    ENGINE_SLOT_STATIC(ResUpdateManager, VersionFilePath);
    return engine::Paths::PersistentDataPath() + "/" + ResUtil::versionName_1;
}

void ResUpdateManager::Update() {
    ENGINE_SLOT_OVERRIDE(ResUpdateManager, engine::Component, Update);
    if (mHttp) mHttp->Poll();
}

void ResUpdateManager::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(ResUpdateManager, engine::Component, OnDestroy);
    mHttp.reset();
}

uint64_t ResUpdateManager::BundleCap(const engine::VersionFile* listing, const std::string& name) {
    ENGINE_SLOT_STATIC(ResUpdateManager, BundleCap, listing, name);
    // What a server may add around the file it listed, e.g. a trailing newline.
    constexpr uint64_t kMargin = 64 * 1024;
    if (listing) {
        if (const engine::BundleHashItem* item = Find(listing->mBundlesHashItemList, name); item && item->size)
            return *item->size + kMargin;
    }
    const int setting = engine::Config::GetInt("content.bundleMaxBytes", 256 << 20);
    return setting > 0 ? static_cast<uint64_t>(setting) : uint64_t{0};
}

std::shared_ptr<ResUpdateManager::Fetch> ResUpdateManager::BeginFetch(const std::string& url, uint64_t maxBytes,
                                                                      const std::string& bodyFile) {
    ENGINE_SLOT(ResUpdateManager, BeginFetch, url, maxBytes, bodyFile);
    if (!mHttp) mHttp = std::make_unique<engine::HttpClient>();
    auto fetch = std::make_shared<Fetch>();
    fetch->file = bodyFile;
    auto request =
        engine::HttpRequest::Get(url, static_cast<double>(engine::Config::GetInt("content.downloadTimeout", 120)));
    // A server that stops sending is found long before the whole-transfer limit.
    request.stallSeconds = engine::Config::GetInt("content.stallTimeoutMs", 20000) / 1000.0;
    request.maxBodyBytes = maxBytes;
    request.bodyFile = bodyFile;
    request.onProgress = [fetch](const engine::HttpProgress& progress) {
        fetch->progress = static_cast<float>(progress.Fraction());
    };
    fetch->id = mHttp->Send(std::move(request), [fetch, url](engine::HttpResult result) {
        if (result.HasError()) {
            fetch->error = result.error.empty() ? "request failed" : result.error;
            fetch->failure = result.failure;
        } else if (!result.Succeeded()) {
            fetch->error = "status " + std::to_string(result.status);
        } else {
            fetch->body = std::move(result.body);
            fetch->progress = 1.0f;
        }
        if (!fetch->error.empty()) engine::Log::Warning("failed to fetch " + url + ": " + fetch->error);
        fetch->done = true;
    });
    return fetch;
}

void ResUpdateManager::Report(ResUpdateStage stage, int count, const std::shared_ptr<StageItem>& item) {
    ENGINE_SLOT(ResUpdateManager, Report, stage, count, item);
    if (loading_view* view = mLoadingView.Get(); view && !view->IsDestroying())
        view->UpdateProgress(ResUpdateStageItem(stage, count, item));
}

void ResUpdateManager::ShowPrompt(StaticErrorType kind, const std::string& why) {
    ENGINE_SLOT_STATIC(ResUpdateManager, ShowPrompt, kind, why);
    engine::Log::Warning("update stopped: " + why);
    globalTipsNode* tips = globalTipsNode::Instance();
    if (!tips) {
        engine::Log::Error("failed to show the update prompt: no prompt exists");
        return;
    }
    switch (kind) {
        case StaticErrorType::NetError: tips->ShowNetErrorTips(); break;
        case StaticErrorType::NeedUpdate: tips->ShowBigVerTips(); break;
        case StaticErrorType::DownloadError: tips->ShowDownloadResErrorTips(); break;
    }
}

void ResUpdateManager::Initialize() {
    ENGINE_SLOT(ResUpdateManager, Initialize);
    // A restart drops whatever the previous run left going.
    engine::Routines::StopAll(*this);
    mHttp.reset();
    mLoadingView = engine::Handle<loading_view>(loading_view::Instance());
    CheckFirstBegin();
}

void ResUpdateManager::CheckFirstBegin() {
    ENGINE_SLOT(ResUpdateManager, CheckFirstBegin);
    const bool isUnzip = IsNeedUnzip();
    const bool isUpdate = IsNeedUpdate();
    if (loading_view* view = mLoadingView.Get(); view && !view->IsDestroying()) view->InitWightData(isUnzip, isUpdate);
    UnzipCheck(isUnzip, isUpdate);
}

bool ResUpdateManager::IsNeedUnzip() {
    ENGINE_SLOT(ResUpdateManager, IsNeedUnzip);
    auto text = AssetManager::BuiltinRes().LoadText(ResUtil::bigVerFileReadPath);
    std::string trimmed = text ? *text : std::string();
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.pop_back();
    size_t start = 0;
    while (start < trimmed.size() && std::isspace(static_cast<unsigned char>(trimmed[start]))) ++start;
    int value = 0;
    auto [end, ec] = std::from_chars(trimmed.data() + start, trimmed.data() + trimmed.size(), value);
    if (text && ec == std::errc() && end == trimmed.data() + trimmed.size() && start < trimmed.size())
        mLocalBigVerNum = value;
    else
        engine::Log::Warning("failed to read the package's major version: " +
                             std::string(text ? "not a number" : "missing"));
    return !engine::Settings::HasKey(ResUtil::unzipKey) || engine::Settings::GetInt(ResUtil::unzipKey) < mLocalBigVerNum;
}

bool ResUpdateManager::IsNeedUpdate() {
    ENGINE_SLOT(ResUpdateManager, IsNeedUpdate);
    return engine::Settings::HasKey(ResUtil::updateLaunchKey) && engine::Settings::GetInt(ResUtil::updateLaunchKey) != 0;
}

void ResUpdateManager::UnzipCheck(bool _isUnzip, bool _isUpdate) {
    ENGINE_SLOT(ResUpdateManager, UnzipCheck, _isUnzip, _isUpdate);
    engine::Handle<ResUpdateManager> self(this);
    engine::Routines::Start(*this, UnzipBundleToLocal(_isUnzip, ResUtil::androidBundleExportPath(), [self, _isUpdate] {
        ResUpdateManager* updater = self.Get();
        if (!updater) return;
        engine::Routines::Start(*updater, updater->CheckUpdate(_isUpdate, [self](bool isUpdate) {
            ResUpdateManager* inner = self.Get();
            if (!inner) return;
            inner->CheckBigVerUpdate(isUpdate, [self](bool update) {
                if (ResUpdateManager* last = self.Get()) last->CheckUpdateLaunch(update);
            });
        }));
    }));
}

void ResUpdateManager::CheckBigVerUpdate(bool _isUpdate, std::function<void(bool)> _callback) {
    ENGINE_SLOT(ResUpdateManager, CheckBigVerUpdate, _isUpdate, _callback);
    if (_isUpdate && mLocalBigVerNum < mBigVerNum) {
        ShowPrompt(StaticErrorType::NeedUpdate, "the content needs a newer package");
        return;
    }
    _callback(_isUpdate);
}

void ResUpdateManager::CheckUpdateLaunch(bool _isUpdate) {
    ENGINE_SLOT(ResUpdateManager, CheckUpdateLaunch, _isUpdate);
    if (_isUpdate)
        engine::Routines::Start(*this, CompareAndDownLoadRes());
    else
        EndUpdate();
}

void ResUpdateManager::EndUpdate() {
    ENGINE_SLOT(ResUpdateManager, EndUpdate);
    if (sUpdateDown)
        sUpdateDown();
    else
        engine::Log::Warning("update chain ended with no start-up to hand over to");
}

bool ResUpdateManager::IsChange(const std::string& bundleName,
                                const std::vector<engine::BundleHashItem>& _oldHashList,
                                const std::vector<engine::BundleHashItem>& _newHashList) {
    ENGINE_SLOT_STATIC(ResUpdateManager, IsChange, bundleName, _oldHashList, _newHashList);
    const engine::BundleHashItem* old = Find(_oldHashList, bundleName);
    const std::string oldHash = old ? old->hashCode : std::string();
    if (const engine::BundleHashItem* now = Find(_newHashList, bundleName)) return now->hashCode != oldHash;
    return !oldHash.empty();
}

float ResUpdateManager::CalcDownloadWeight(downloadTaskType _type, bool _isContainRes, bool _isContainScene,
                                           int _otherFileNum) const {
    ENGINE_SLOT(ResUpdateManager, CalcDownloadWeight, _type, _isContainRes, _isContainScene, _otherFileNum);
    float res = 0, scene = 0, other = 1.0f;
    if (_isContainRes && _isContainScene) res = 0.6f, scene = 0.3f, other = 0.1f;
    else if (_isContainRes) res = 0.9f, other = 0.1f;
    else if (_isContainScene) scene = 0.8f, other = 0.2f;
    switch (_type) {
        case downloadTaskType::Res: return res * _downloadTaskWeight;
        case downloadTaskType::Scene: return scene * _downloadTaskWeight;
        case downloadTaskType::Other:
            return _otherFileNum > 0 ? other * _downloadTaskWeight / static_cast<float>(_otherFileNum) : 0.0f;
    }
    return 0;
}

void ResUpdateManager::SetUpdateFlag(bool _isupdate) {
    ENGINE_SLOT_STATIC(ResUpdateManager, SetUpdateFlag, _isupdate);
    engine::Settings::SetInt(ResUtil::updateLaunchKey, _isupdate ? 1 : 0);
}

void ResUpdateManager::RemoveStaleTemporaries() {
    ENGINE_SLOT_STATIC(ResUpdateManager, RemoveStaleTemporaries);
    for (const std::string& folder : {ResUtil::bundleReadPath(), engine::Paths::PersistentDataPath()}) {
        if (const size_t removed = engine::AssetFiles::RemoveStaleTemporaries(folder))
            engine::Log::Info("removed " + std::to_string(removed) + " stale temporary files from " + folder);
    }
}

std::string ResUpdateManager::Sha256Hex(const std::string& bytes) {
    ENGINE_NO_SLOT("the digest a downloaded bundle is checked against");
    return engine::Sha256Hex(bytes);
}

engine::Routine ResUpdateManager::UnzipBundleToLocal(bool _isUzip, std::string _bundlePath,
                                                     std::function<void()> _callback) {
    ENGINE_SLOT_ROUTINE(ResUpdateManager, UnzipBundleToLocal, _isUzip, _bundlePath, _callback);
    if (!_isUzip) {
        _callback();
        co_return;
    }
    const std::string readPath = ResUtil::bundleReadPath();
    std::error_code ec;
    std::filesystem::create_directories(readPath, ec);

    const std::vector<std::string> names = {ResUtil::DependenceBundleName, ResUtil::configBundleName,
                                            ResUtil::resBundleName, ResUtil::sceneBundleName,
                                            ResUtil::delBundleName};
    const int count = static_cast<int>(names.size()) + 1;

    auto versionItem = std::make_shared<StageItem>();
    auto version = BeginFetch(ResUtil::wwwStreamPath() + "/" + ResUtil::versionName_1, engine::VersionFile::kMaxTextSize);
    Report(ResUpdateStage::FirstUnzip, count, versionItem);
    co_await FeedUntilDone(version, versionItem);
    if (!version->error.empty()) {
        // Start-up goes on with whatever the folder holds; the copy is tried again next time.
        if (auto written = WriteReplacing(VersionFilePath(), VersionManager::CreateNullVersionFile()); !written)
            engine::Log::Error("failed to write the empty version record: " + written.error().message);
        _callback();
        co_return;
    }

    // Every packaged file is copied to its temporary before any is renamed
    // into place, so a package that cannot be read leaves the folder as it was.
    const auto packagedListing = engine::VersionFile::Parse(version->body);
    std::vector<std::string> temporaries;
    auto dropTemporaries = [&temporaries] {
        for (const auto& temp : temporaries) std::remove(temp.c_str());
    };
    for (const auto& name : names) {
        auto item = std::make_shared<StageItem>();
        const std::string temp = engine::AssetFiles::TemporaryPathFor(readPath + "/" + name);
        auto fetch = BeginFetch(_bundlePath + "/" + name, BundleCap(packagedListing ? &*packagedListing : nullptr, name),
                                temp);
        Report(ResUpdateStage::FirstUnzip, count, item);
        co_await FeedUntilDone(fetch, item);
        if (!fetch->error.empty()) {
            dropTemporaries();
            ShowPrompt(StaticErrorType::DownloadError, "cannot read the packaged bundle " + name + ": " + fetch->error);
            co_return;
        }
        temporaries.push_back(temp);
    }
    // The version file goes last and the copy is marked done after it: a cut
    // in between leaves "unzipKey" unset and the next start copies again.
    for (size_t i = 0; i < names.size(); ++i) {
        if (auto moved = engine::AssetFiles::CommitTemporary(temporaries[i], readPath + "/" + names[i]); !moved) {
            temporaries.erase(temporaries.begin(), temporaries.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            dropTemporaries();
            ShowPrompt(StaticErrorType::DownloadError, "failed to write " + names[i] + ": " + moved.error().message);
            co_return;
        }
    }
    if (auto written = WriteReplacing(VersionFilePath(), version->body); !written) {
        ShowPrompt(StaticErrorType::DownloadError, "failed to write the version file: " + written.error().message);
        co_return;
    }
    engine::Settings::SetInt(ResUtil::unzipKey, mLocalBigVerNum);
    _callback();
}

engine::Routine ResUpdateManager::CheckUpdate(bool _isUpdate, std::function<void(bool)> _callback) {
    ENGINE_SLOT_ROUTINE(ResUpdateManager, CheckUpdate, _isUpdate, _callback);
    if (!_isUpdate) {
        _callback(false);
        co_return;
    }
    mVersions.clear();
    const std::string addresses[2] = {ResUtil::remoteUrlPath() + ResUtil::versionName_1, ResUtil::versionFileReadPath()};
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_shared<StageItem>();
        auto fetch = BeginFetch(addresses[i], engine::VersionFile::kMaxTextSize);
        Report(ResUpdateStage::UpdateCheck, 2, item);
        co_await FeedUntilDone(fetch, item);
        const bool remote = i == 0;
        if (!fetch->error.empty() && remote) {
            ShowPrompt(StaticErrorType::NetError, "cannot fetch the server's version file");
            co_return;
        }
        if (remote) {
            auto parsed = engine::VersionFile::Parse(fetch->body);
            if (!parsed) {
                ShowPrompt(StaticErrorType::NetError,
                           "the server's version file is damaged: " + parsed.error().message);
                co_return;
            }
            mVersionContent = fetch->body;
            mRemoteVersionContent = fetch->body;
            mBigVerNum = parsed->mBigVerionNum;
            mVersions.push_back(std::move(*parsed));
        } else {
            // A missing or damaged local file reads as the empty record, so
            // the download below repairs it.
            mVersionContent = fetch->body;
            mVersions.push_back(VersionManager::ReadOrNull(fetch->error.empty() ? fetch->body : std::string()));
        }
    }
    _callback(_isUpdate);
}

ResUpdateManager::VersionChange ResUpdateManager::CompareVersions(const engine::VersionFile& remote,
                                                                  const engine::VersionFile& local) {
    ENGINE_SLOT_STATIC(ResUpdateManager, CompareVersions, remote, local);
    VersionChange change;
    if (remote.mVersionNum == local.mVersionNum) return change;
    change.text = true;
    const auto remoteParts = Split(remote.mVersionNum, '.');
    const auto localParts = Split(local.mVersionNum, '.');
    bool* const flags[] = {&change.logic, &change.config, &change.res};
    for (size_t i = 1; i < localParts.size(); ++i) {
        const std::string remotePart = i < remoteParts.size() ? remoteParts[i] : std::string();
        if (remotePart != localParts[i] && i <= 3) *flags[i - 1] = true;
    }
    return change;
}

ResUpdateManager::DownloadPlan ResUpdateManager::PlanDownloads(const VersionChange& change,
                                                               const engine::VersionFile& remote,
                                                               const engine::VersionFile& local) {
    ENGINE_SLOT_STATIC(ResUpdateManager, PlanDownloads, change, remote, local);
    DownloadPlan plan;
    if (!change.text) return plan;
    auto add = [&](const char* name, downloadTaskType type) {
        plan.items.push_back(std::make_shared<downloadItem>(name, type));
    };
    if (change.logic) add(ResUtil::delBundleName, downloadTaskType::Other);
    if (change.config) add(ResUtil::configBundleName, downloadTaskType::Other);
    if (change.res) {
        // The resource part covers two bundles; only those whose hash moved come.
        if (IsChange(ResUtil::resBundleName, local.mBundlesHashItemList, remote.mBundlesHashItemList))
            add(ResUtil::resBundleName, downloadTaskType::Res);
        if (IsChange(ResUtil::sceneBundleName, local.mBundlesHashItemList, remote.mBundlesHashItemList))
            add(ResUtil::sceneBundleName, downloadTaskType::Scene);
    }
    add(ResUtil::DependenceBundleName, downloadTaskType::Other);
    for (const auto& d : plan.items) {
        if (d->mName == ResUtil::resBundleName)
            plan.hasRes = true;
        else if (d->mName == ResUtil::sceneBundleName)
            plan.hasScene = true;
        else
            ++plan.others;
    }
    plan.verified.assign(plan.items.size(), false);
    return plan;
}

bool ResUpdateManager::VerifyDownload(const downloadItem& item, const engine::VersionFile& remote) {
    ENGINE_NO_SLOT("the check a downloaded bundle passes before it is used");
    if (const std::string error = item.GetErrorInfo(); !error.empty()) {
        // A reply over its cap is a damaged file; a stall or a lost connection is the network's.
        const bool tooLarge = item.request->failure == engine::HttpFailure::TooLarge;
        ShowPrompt(tooLarge ? StaticErrorType::DownloadError : StaticErrorType::NetError,
                   "cannot download " + item.mName + ": " + error);
        return false;
    }
    // Downloaded code is used only when it is the file the version file names.
    const engine::BundleHashItem* expected = Find(remote.mBundlesHashItemList, item.mName);
    if (!expected || expected->hashCode.empty()) {
        ShowPrompt(StaticErrorType::DownloadError, "no hash for " + item.mName + " in the version file");
        return false;
    }
    if (AssetBundleManager::Sha256OfFile(item.request->file) != expected->hashCode) {
        ShowPrompt(StaticErrorType::DownloadError, item.mName + " does not match its hash");
        return false;
    }
    return true;
}

ResUpdateManager::DownloadStep ResUpdateManager::AdvanceDownloads(DownloadPlan& plan,
                                                                  const engine::VersionFile& remote) {
    ENGINE_SLOT(ResUpdateManager, AdvanceDownloads, plan, remote);
    DownloadStep step;
    float sum = 0;
    for (size_t i = 0; i < plan.items.size(); ++i) {
        auto& d = plan.items[i];
        const float weight = CalcDownloadWeight(d->mTaskType, plan.hasRes, plan.hasScene, plan.others);
        if (d->IsFinish()) {
            if (!plan.verified[i]) {
                if (!VerifyDownload(*d, remote)) {
                    DiscardDownloads(plan);
                    step.failed = true;
                    return step;
                }
                plan.verified[i] = true;
            }
            sum += weight;
        } else {
            if (!d->IsStart()) engine::Routines::Start(*this, downloadItem::Start(d, *this));
            sum += weight * d->GetProgress();
            step.finished = false;
        }
    }
    step.progress = _downloadTaskWeight > 0 ? sum / _downloadTaskWeight : 1.0f;
    return step;
}

bool ResUpdateManager::InstallDownloads(DownloadPlan& plan, bool writeVersion) {
    ENGINE_SLOT(ResUpdateManager, InstallDownloads, plan, writeVersion);
    // The version file is renamed into place after every bundle: a cut in
    // between keeps the old version file, so the next start fetches again.
    const std::string readPath = ResUtil::bundleReadPath();
    for (auto& d : plan.items) {
        if (auto moved = engine::AssetFiles::CommitTemporary(d->TemporaryFile(), readPath + "/" + d->mName); !moved) {
            DiscardDownloads(plan);
            ShowPrompt(StaticErrorType::DownloadError, "failed to write " + d->mName + ": " + moved.error().message);
            return false;
        }
        d->Release();
    }
    plan.items.clear();
    if (writeVersion) {
        if (auto written = WriteReplacing(VersionFilePath(), mRemoteVersionContent); !written) {
            ShowPrompt(StaticErrorType::DownloadError,
                       "failed to write the version file: " + written.error().message);
            return false;
        }
    }
    return true;
}

void ResUpdateManager::DiscardDownloads(DownloadPlan& plan) {
    ENGINE_SLOT(ResUpdateManager, DiscardDownloads, plan);
    for (auto& d : plan.items) {
        if (!d->request) continue;
        if (!d->request->done) {
            // A cancelled transfer removes its own file and never calls
            // back: its waiting routine is let go here.
            if (mHttp) mHttp->Cancel(d->request->id);
            d->request->error = "cancelled";
            d->request->done = true;
        }
        std::remove(d->TemporaryFile().c_str());
        d->Release();
    }
}

engine::Routine ResUpdateManager::CompareAndDownLoadRes() {
    ENGINE_SLOT_ROUTINE(ResUpdateManager, CompareAndDownLoadRes);
    std::error_code ec;
    std::filesystem::create_directories(ResUtil::bundleReadPath(), ec);
    if (mVersions.size() < 2) {
        ShowPrompt(StaticErrorType::NetError, "no version check before the download");
        co_return;
    }
    const engine::VersionFile remote = mVersions[0];
    const engine::VersionFile local = mVersions[1];
    const VersionChange change = CompareVersions(remote, local);
    DownloadPlan plan = PlanDownloads(change, remote, local);

    auto stageItem = std::make_shared<StageItem>();
    Report(ResUpdateStage::DownloadRes, 1, stageItem);
    co_await engine::NextFrame{};

    while (true) {
        const DownloadStep step = AdvanceDownloads(plan, remote);
        if (step.failed) co_return;
        stageItem->SetProgress(step.progress);
        if (step.finished) break;
        co_await engine::NextFrame{};
    }

    if (!InstallDownloads(plan, change.PartChanged())) co_return;
    co_await engine::NextFrame{};
    EndUpdate();
}

}  // namespace poke
