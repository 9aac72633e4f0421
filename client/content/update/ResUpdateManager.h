#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/content/update/ResUpdateStageItem.h"
#include "client/content/update/StaticErrorType.h"
#include "client/content/update/loading_view.h"
#include "engine/assets/VersionFile.h"
#include "engine/http/HttpClient.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace poke {

// Brings the bundle folder of the persistent data folder up to date before
// the client proper starts: the first copy of the shipped bundles, the
// version check against the content server when the stored flag asks for it,
// the download of changed bundles, then the hand-over to start-up. Every
// failure ends in one of the update prompts.
class ResUpdateManager : public engine::Component {
public:
    enum class downloadTaskType { Res = 0, Scene = 1, Other = 2 };

    // One fetch of a file by address; shared with the HTTP callbacks.
    struct Fetch {
        bool done = false;
        float progress = 0;
        std::string error;  // empty on success
        engine::HttpFailure failure = engine::HttpFailure::None;
        std::string body;
        std::string file;  // where the body went, for a fetch streamed to disk
        engine::HttpClient::RequestId id = 0;
    };

    // One bundle download of a batch.
    class downloadItem {
    public:
        downloadItem(std::string name, downloadTaskType type) : mName(std::move(name)), mTaskType(type) {
            ENGINE_SLOT_CTOR(ResUpdateManager::downloadItem, mName, type);
        }

        // Begins the GET of the bundle and waits for it.
        static engine::Routine Start(std::shared_ptr<downloadItem> self, ResUpdateManager& owner);
        bool IsStart() const {
            ENGINE_SLOT(ResUpdateManager::downloadItem, IsStart);
            return isStart;
        }
        bool IsFinish() const {
            ENGINE_SLOT(ResUpdateManager::downloadItem, IsFinish);
            return request && request->done;
        }
        float GetProgress() const {
            ENGINE_SLOT(ResUpdateManager::downloadItem, GetProgress);
            return request ? request->progress : 0.0f;
        }
        std::string GetErrorInfo() const {
            ENGINE_SLOT(ResUpdateManager::downloadItem, GetErrorInfo);
            return IsFinish() ? request->error : std::string();
        }
        void Release() {
            ENGINE_SLOT(ResUpdateManager::downloadItem, Release);
            request.reset();
        }
        // The temporary file the bundle streams to, beside its place in the bundle folder.
        std::string TemporaryFile() const;

        std::string mName;
        bool mIsRes = true;
        downloadTaskType mTaskType;
        std::shared_ptr<Fetch> request;
        bool isStart = false;
    };

    // The one updater, on an object named "ResUpdateManager" kept across scene loads.
    static ResUpdateManager& Instance();
    // What runs at the end of the chain (the start-up object's UpdateDown).
    static void SetUpdateDownHook(std::function<void()> hook);

    void Initialize();
    void CheckFirstBegin();
    bool IsNeedUnzip();
    bool IsNeedUpdate();
    void UnzipCheck(bool _isUnzip, bool _isUpdate);
    void CheckBigVerUpdate(bool _isUpdate, std::function<void(bool)> _callback);
    void CheckUpdateLaunch(bool _isUpdate);
    void EndUpdate();

    // Which parts of "v.<logic>.<config>.<res>" the server's version file moved.
    struct VersionChange {
        bool text = false;  // the version texts differ at all
        bool logic = false;
        bool config = false;
        bool res = false;
        bool PartChanged() const {
            ENGINE_SLOT(ResUpdateManager::VersionChange, PartChanged);
            return logic || config || res;
        }
    };
    // The bundles of one download batch, in download order, and what the
    // progress bar shares between them.
    struct DownloadPlan {
        std::vector<std::shared_ptr<downloadItem>> items;
        std::vector<bool> verified;  // by item: its bytes matched their hash
        bool hasRes = false;
        bool hasScene = false;
        int others = 0;  // items that are neither of the two big bundles
    };
    // One frame of a batch.
    struct DownloadStep {
        bool failed = false;  // a prompt is up; the chain stops
        bool finished = true;
        float progress = 0;  // of the download stage, 0..1
    };

    static VersionChange CompareVersions(const engine::VersionFile& remote, const engine::VersionFile& local);
    // A changed logic or configuration part brings its bundle, a changed
    // resource part those of res_bundle and scene_bundle whose hash moved;
    // any change brings the manifest bundle last. Nothing for equal texts.
    static DownloadPlan PlanDownloads(const VersionChange& change, const engine::VersionFile& remote,
                                      const engine::VersionFile& local);
    static bool IsChange(const std::string& bundleName,
                         const std::vector<engine::BundleHashItem>& _oldHashList,
                         const std::vector<engine::BundleHashItem>& _newHashList);
    float CalcDownloadWeight(downloadTaskType _type, bool _isContainRes, bool _isContainScene,
                             int _otherFileNum) const;
    static void SetUpdateFlag(bool _isupdate);
    // Removes the temporaries that a killed copy or download left in the
    // bundle folder and the persistent data folder; called once at start.
    static void RemoveStaleTemporaries();

    engine::Routine UnzipBundleToLocal(bool _isUzip, std::string _bundlePath, std::function<void()> _callback);
    engine::Routine CheckUpdate(bool _isUpdate, std::function<void(bool)> _callback);
    engine::Routine CompareAndDownLoadRes();

    // Starts a fetch of `url` (network address, "file://" address or bare
    // path) of at most `maxBytes`, into memory or, with `bodyFile`, into that file.
    std::shared_ptr<Fetch> BeginFetch(const std::string& url, uint64_t maxBytes, const std::string& bodyFile = {});
    // The largest bundle file taken: its listed size and a margin when the
    // listing gives one, else the setting "content.bundleMaxBytes".
    static uint64_t BundleCap(const engine::VersionFile* listing, const std::string& name);

    // Lower-case hex SHA-256 of the bytes.
    static std::string Sha256Hex(const std::string& bytes);

    const std::vector<engine::VersionFile>& Versions() const {
        ENGINE_SLOT(ResUpdateManager, Versions);
        return mVersions;
    }
    int BigVerNum() const {
        ENGINE_SLOT(ResUpdateManager, BigVerNum);
        return mBigVerNum;
    }
    int LocalBigVerNum() const {
        ENGINE_SLOT(ResUpdateManager, LocalBigVerNum);
        return mLocalBigVerNum;
    }

    void Update() override;
    void OnDestroy() override;

private:
    // Starts the downloads not begun yet, checks each finished one once.
    DownloadStep AdvanceDownloads(DownloadPlan& plan, const engine::VersionFile& remote);
    // A finished download is used only when it arrived and is the file the
    // version file names; otherwise its prompt is shown.
    static bool VerifyDownload(const downloadItem& item, const engine::VersionFile& remote);
    // Writes the batch's bundles, then (`writeVersion`) the server's version
    // file; false with a prompt shown when a write fails.
    bool InstallDownloads(DownloadPlan& plan, bool writeVersion);
    // Drops a failed batch: its transfers are cancelled and its temporaries removed.
    void DiscardDownloads(DownloadPlan& plan);
    void Report(ResUpdateStage stage, int count, const std::shared_ptr<StageItem>& item);
    // Logs why the chain stops and shows that prompt.
    static void ShowPrompt(StaticErrorType kind, const std::string& why);
    static std::string VersionFilePath();

    engine::Handle<loading_view> mLoadingView;
    float _downloadTaskWeight = 50;
    std::string mVersionContent;
    std::string mRemoteVersionContent;
    std::vector<engine::VersionFile> mVersions;
    int mBigVerNum = -1;
    int mLocalBigVerNum = -1;
    std::unique_ptr<engine::HttpClient> mHttp;

    static inline engine::Handle<ResUpdateManager> sInstance;
    static inline std::function<void()> sUpdateDown;
};

}  // namespace poke
