#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/core/LogType.h"
#include "client/core/Singleton.h"
#include "engine/http/HttpRequest.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"

namespace engine {
class HttpClient;
}

namespace poke {

// Captures every line of the engine's log, from any thread, into a daily log
// file under the persistent data folder and a ring of the 60 latest lines;
// uploads the ring once per run when a line mentions an exception, and whole
// log files when the lobby server asks. Survives logout.
class CustomDebugWriter : public Singleton<CustomDebugWriter> {
    friend class Singleton<CustomDebugWriter>;

public:
    static constexpr int maxLogCount_ = 30;
    static constexpr int kRingSize = 60;
    // Lines kept while the file cannot be written; older ones are dropped.
    static constexpr size_t kMaxBufferedLines = 10000;

    ~CustomDebugWriter() override;

    void Init() override;
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(CustomDebugWriter, poke::Singleton<poke::CustomDebugWriter>, ReleaseIns);
    }

    // Deletes log files more than 5 calendar days old (UTC+8 dates).
    void DelatePreLogFile();
    // Uploads "log_<roleId>_<date>.txt", then "log_000_<date>.txt".
    void UploadLogFile(const std::string& roleId, const std::string& date);
    // Uploads one file of the log folder.
    void SendFile(const std::string& fileName);

    // The capture registered with the engine's log.
    void LogCallBack(const std::string& condition, const std::string& stackTrace, LogType type);

    // Writes the buffered lines now (also at quit).
    void Write2Tex();

    // The role id of the logged-in player, or empty before the role login.
    // Thread-safe; the role-login step sets it.
    void SetRoleId(const std::string& roleId);

    // The name of the current log file.
    std::string saveFile();
    std::string GetErroFileName();
    const std::string& SaveDir() const {
        ENGINE_SLOT(CustomDebugWriter, SaveDir);
        return mSaveDir;
    }

    static bool ContainSpecialContent(const std::vector<std::string>& special, const std::string& content);
    // A role id as it may stand in a file name: [A-Za-z0-9-], anything else "-".
    static std::string FileRoleId(const std::string& roleId);
    // UTC+8, no daylight saving: milliseconds since the epoch, shifted.
    static int64_t GetBeiJingTimeMs();
    // Patterns of "yyyy", "yy", "MM", "dd", "HH", "mm", "ss"; other characters kept.
    static std::string FormatBeiJing(int64_t beijingMs, const std::string& pattern);
    // The log line as captured.
    static std::string BuildLine(int64_t beijingMs, const std::string& condition, const std::string& stackTrace,
                                 LogType type);
    // The multipart request of an upload.
    static engine::HttpRequest BuildUploadRequest(const std::string& url, const std::string& fileName,
                                                  const std::string& content);
    // "http://<log.uploadHost>:<log.uploadPort><log.uploadPath>".
    static std::string UploadUrl();

    // Tests: the buffered lines and the ring as they stand.
    std::vector<std::string> BufferedLines();
    bool ErrorUploadStarted();
    // Tests: runs in SendFile after the lock is released, before the file is
    // read; gets the path and the length that will be read.
    void SetSendFileReadHook(std::function<void(const std::string&, uint64_t)> hook);

private:
    CustomDebugWriter() = default;

    void AddErrorLog(const std::string& content, std::string& uploadText);
    std::string SendErrorLog(const std::array<std::string, kRingSize>& logs, int idx);
    std::string SaveFileLocked(int64_t beijingMs) const;
    // Leaves the engine's log and the quit listeners and writes what is
    // buffered; once only (at exit, or when the instance goes).
    void Detach();
    // Appends a line, dropping the oldest beyond kMaxBufferedLines. Lock held.
    void BufferLocked(std::string line);
    static std::string DroppedNotice(uint64_t count);
    // Appends the buffer; returns the failure text, empty on success. Lock held.
    std::string WriteLocked();
    void StartUpload(std::string fileName, std::string content);
    static engine::Routine SendContent(std::shared_ptr<engine::HttpClient> client, std::string url,
                                       std::string fileName, std::string content);

    std::mutex writeSynchro;
    bool isWriteError_ = false;
    std::deque<std::string> mLogs_;
    uint64_t mDroppedLines = 0;  // since the last write that succeeded
    bool mDetached = false;
    std::function<void(const std::string&, uint64_t)> mSendFileReadHook;
    std::array<std::string, kRingSize> mErrorUpdateLogs_;
    int mErrorIdx_ = -1;
    double mNowTime = 0;  // engine clock seconds of the last write
    std::string mSaveDir;
    std::string mRoleId;
    bool mAppendFailing = false;
    int mCaptureId = 0;
    int mQuitListener = 0;
    std::shared_ptr<engine::HttpClient> mHttp;

    const std::vector<std::string> mNotContainString{"Firebase", "java.net.ConnectException"};
    const std::vector<std::string> mExceptionString{"Exception", "TweenCallbackError"};
};

}  // namespace poke
