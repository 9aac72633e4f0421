/*
 * Captures the engine's log lines, buffers them and appends them to a text file per role and
 * Beijing day. Init hooks the writer to the log, and each line then passes through LogCallBack
 * into the buffer and into a small ring of recent lines. A line that matches the special strings
 * turns the ring into an upload, and whole log files can be sent on request. Lines may arrive on
 * any thread, so writeSynchro guards the buffer, the ring, the role id and the file appends, while
 * uploads run as routines on the main thread. Detach unhooks the writer and writes what is left.
 */
#include "client/core/CustomDebugWriter.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/core/CoroutineUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/MainThreadActionHandle.h"
#include "engine/http/HttpClient.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/routine/Routines.h"
#include "engine/time/Clock.h"

namespace poke {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// Beijing is UTC+8 with no daylight saving, so a fixed 28,800,000 ms is enough.
constexpr int64_t kBeiJingOffsetMs = 8LL * 3600 * 1000;
constexpr double kWriteAfterSeconds = 10 * 60;

// A file name's date part as a calendar day; nothing when it is no valid date.
std::optional<sys_days> ParseDay(const std::string& digits) {
    // The length and digit checks come first so that the std::stoi calls below cannot throw.
    if (digits.size() != 8) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    int y = std::stoi(digits.substr(0, 4));
    unsigned m = static_cast<unsigned>(std::stoi(digits.substr(4, 2)));
    unsigned d = static_cast<unsigned>(std::stoi(digits.substr(6, 2)));
    year_month_day ymd{year{y}, month{m}, day{d}};
    // Refuses impossible dates: "20240230" has eight digits but names no day.
    if (!ymd.ok()) return std::nullopt;
    return sys_days{ymd};
}

// Keeps ASCII digits and '-', so no slash or dot gets into a file name: "2024/03/05" becomes
// "20240305".
std::string Digits(const std::string& text) {
    std::string out;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '-') out += c;
    }
    return out;
}

}  // namespace

CustomDebugWriter::~CustomDebugWriter() { Detach(); }

// Runs once; mDetached turns later calls, such as the destructor's after the exit handler, into
// no-ops. The capture goes first so that no new line arrives behind the final write.
void CustomDebugWriter::Detach() {
    ENGINE_SLOT(CustomDebugWriter, Detach);
    if (mDetached) return;
    mDetached = true;
    if (mCaptureId) engine::Log::RemoveCapture(mCaptureId);
    if (mQuitListener) engine::Application::RemoveListener(mQuitListener);
    mCaptureId = 0;
    mQuitListener = 0;
    Write2Tex();
}

void CustomDebugWriter::Init() {
    ENGINE_SLOT_OVERRIDE(CustomDebugWriter, poke::SingleBase, Init);
    Singleton::Init();
    // The folder and the start time must be set before the capture is added, because LogCallBack
    // may run from then on and uses both.
    mSaveDir = engine::Paths::PersistentDataPath() + "/Log/";
    mNowTime = engine::Clock::Instance().Now();
    std::error_code ec;
    fs::create_directories(mSaveDir, ec);
    if (ec) engine::Log::Warning("failed to create the log folder: " + ec.message());
    mCaptureId = engine::Log::AddCapture(
        [this](const engine::LogEntry& e) { LogCallBack(e.message, e.stackTrace, FromEngine(e.type)); });
    // Lines still buffered when the application quits go to the file.
    mQuitListener = engine::Application::AddQuitListener([this] { Write2Tex(); });
    // The instance's holder is a static made before the clock, the quit
    // listeners and the log, so it would be destroyed after them. A handler
    // registered after those exist runs before they go: the writer leaves
    // them there, and its destructor later has nothing left to touch.
    static bool exitHandler = false;
    // Registered once per process, however often an instance is initialised. The handler captures
    // nothing and looks up whichever instance exists at exit, if there is one.
    if (!exitHandler) {
        exitHandler = true;
        std::atexit([] {
            if (HasInstance()) Instance().Detach();
        });
    }
}

// The result is shifted, not a true UTC instant: read as if it were UTC, it gives Beijing's
// calendar fields. 18:00 UTC on 1 January reads as 02:00 on 2 January. Pass it only to code that
// expects the shift.
int64_t CustomDebugWriter::GetBeiJingTimeMs() {
    ENGINE_SLOT_STATIC(CustomDebugWriter, GetBeiJingTimeMs);
    return engine::Clock::Instance().UtcNowMs() + kBeiJingOffsetMs;
}

// Replaces date tokens and copies every other character. Tokens are case-sensitive, MM being the
// month and mm the minutes. For 5 March 2024, "yyyyMMdd" gives "20240305".
std::string CustomDebugWriter::FormatBeiJing(int64_t beijingMs, const std::string& pattern) {
    ENGINE_SLOT_STATIC(CustomDebugWriter, FormatBeiJing, beijingMs, pattern);
    sys_time<milliseconds> tp{milliseconds{beijingMs}};
    // Rounding down to the day keeps the remainder between 0 and 24 hours, also for times before
    // 1970.
    sys_days dayPoint = floor<days>(tp);
    year_month_day ymd{dayPoint};
    hh_mm_ss<milliseconds> hms{tp - dayPoint};
    auto two = [](long v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        auto at = [&](const char* token) { return pattern.compare(i, std::char_traits<char>::length(token), token) == 0; };
        // Must be tested before "yy", which would otherwise match twice and print the short year
        // two times.
        if (at("yyyy")) {
            out += std::to_string(static_cast<int>(ymd.year()));
            i += 4;
        } else if (at("yy")) {
            out += two(static_cast<int>(ymd.year()) % 100);
            i += 2;
        } else if (at("MM")) {
            out += two(static_cast<unsigned>(ymd.month()));
            i += 2;
        } else if (at("dd")) {
            out += two(static_cast<unsigned>(ymd.day()));
            i += 2;
        } else if (at("HH")) {
            out += two(hms.hours().count());
            i += 2;
        } else if (at("mm")) {
            out += two(hms.minutes().count());
            i += 2;
        } else if (at("ss")) {
            out += two(static_cast<long>(hms.seconds().count()));
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::string CustomDebugWriter::BuildLine(int64_t beijingMs, const std::string& condition,
                                         const std::string& stackTrace, LogType type) {
    ENGINE_SLOT_STATIC(CustomDebugWriter, BuildLine, beijingMs, condition, stackTrace, type);
    std::string line = "[" + FormatBeiJing(beijingMs, "yy/MM/dd  HH:mm:ss") + "]\t";
    line += LogTypeName(type);
    line += ':';
    line += condition;
    // Only these three types carry their stack trace; for the others the line ends with the
    // message.
    if (type == LogType::Error || type == LogType::Warning || type == LogType::Exception) {
        line += '\n';
        line += stackTrace;
    }
    return line;
}

// A plain, case-sensitive substring search in which one hit is enough; an empty list matches
// nothing.
bool CustomDebugWriter::ContainSpecialContent(const std::vector<std::string>& special, const std::string& content) {
    ENGINE_SLOT_STATIC(CustomDebugWriter, ContainSpecialContent, special, content);
    for (const std::string& s : special) {
        if (content.find(s) != std::string::npos) return true;
    }
    return false;
}

// Replaces each byte other than an ASCII letter, digit or '-' by '-', so "a_b/7" becomes "a-b-7".
// Turning '_' into '-' matters beyond path safety: DelatePreLogFile splits names at '_' and
// expects exactly three parts.
std::string CustomDebugWriter::FileRoleId(const std::string& roleId) {
    ENGINE_SLOT_STATIC(CustomDebugWriter, FileRoleId, roleId);
    std::string out = roleId;
    for (char& c : out) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) c = '-';
    }
    return out;
}

void CustomDebugWriter::SetRoleId(const std::string& roleId) {
    ENGINE_SLOT(CustomDebugWriter, SetRoleId, roleId);
    // Logging threads read the role id under this lock when they build a file name. Lines still in
    // the buffer go to the new role's file, since the name is made at write time.
    std::lock_guard lock(writeSynchro);
    mRoleId = roleId;
}

// The caller holds writeSynchro, as mRoleId is read here. Before a role is known the name uses
// "000", for example "log_000_20240305.txt". The date is that of the write, so a line buffered
// before midnight can land in the next day's file.
std::string CustomDebugWriter::SaveFileLocked(int64_t beijingMs) const {
    ENGINE_SLOT(CustomDebugWriter, SaveFileLocked, beijingMs);
    const std::string role = mRoleId.empty() ? "000" : FileRoleId(mRoleId);
    return "log_" + role + "_" + FormatBeiJing(beijingMs, "yyyyMMdd") + ".txt";
}

std::string CustomDebugWriter::saveFile() {
    ENGINE_SLOT(CustomDebugWriter, saveFile);
    std::lock_guard lock(writeSynchro);
    return SaveFileLocked(GetBeiJingTimeMs());
}

std::string CustomDebugWriter::GetErroFileName() {
    ENGINE_SLOT(CustomDebugWriter, GetErroFileName);
    std::lock_guard lock(writeSynchro);
    const std::string role = mRoleId.empty() ? "000" : FileRoleId(mRoleId);
    // The pattern already ends in '_' and another follows, so names have a double underscore:
    // "20240305070809__000.txt".
    return FormatBeiJing(GetBeiJingTimeMs(), "yyyyMMddHHmmss_") + "_" + role + ".txt";
}

// Runs for every captured line, on the thread that logged it. Under the lock it only buffers,
// checks for an upload and perhaps writes; the warning and the upload wait until the lock is
// released.
void CustomDebugWriter::LogCallBack(const std::string& condition, const std::string& stackTrace, LogType type) {
    ENGINE_SLOT(CustomDebugWriter, LogCallBack, condition, stackTrace, type);
    const std::string line = BuildLine(GetBeiJingTimeMs(), condition, stackTrace, type);
    std::string uploadText;
    std::string failure;
    bool warn = false;
    {
        std::lock_guard lock(writeSynchro);
        // The line is buffered before the write is decided, so an error line is part of the write
        // it forces.
        BufferLocked(line);
        AddErrorLog(line, uploadText);
        const double now = engine::Clock::Instance().Now();
        // An Error is written at once; other lines wait until the buffer exceeds maxLogCount_ or
        // more than 600 seconds have passed since the last attempt.
        if (type == LogType::Error || static_cast<int>(mLogs_.size()) > maxLogCount_ ||
            now - mNowTime > kWriteAfterSeconds) {
            // Reset even when the write then fails, so the ten-minute condition counts from the
            // last attempt.
            mNowTime = now;
            failure = WriteLocked();
            // Uses the previous state of mAppendFailing, so it must come before the next line
            // updates it. A run of failures warns once: fail, fail, success, fail gives two
            // warnings.
            warn = !failure.empty() && !mAppendFailing;
            mAppendFailing = !failure.empty();
        }
    }
    // The engine's log does not take lines written from inside its capture,
    // so the warning goes out from the main-thread queue; it comes back here
    // as a line of its own.
    if (warn) {
        MainThreadActionHandle::AddAction(
            [text = "failed to append the log file: " + failure] { engine::Log::Warning(text); });
    }
    // Outside the block because GetErroFileName takes writeSynchro itself.
    if (!uploadText.empty()) StartUpload(GetErroFileName(), std::move(uploadText));
}

// Expects writeSynchro to be held. uploadText is filled only when the line contains a special
// string and none of the excluding ones; otherwise it stays as passed in.
void CustomDebugWriter::AddErrorLog(const std::string& content, std::string& uploadText) {
    ENGINE_SLOT(CustomDebugWriter, AddErrorLog, content, uploadText);
    // Advancing first leaves mErrorIdx_ on the newest line; after slot kRingSize - 1 it returns to
    // 0 and overwrites the oldest.
    mErrorIdx_ = (mErrorIdx_ + 1) % kRingSize;
    mErrorUpdateLogs_[static_cast<size_t>(mErrorIdx_)] = content;
    if (ContainSpecialContent(mExceptionString, content) && !ContainSpecialContent(mNotContainString, content)) {
        uploadText = SendErrorLog(mErrorUpdateLogs_, mErrorIdx_);
    }
}

std::string CustomDebugWriter::SendErrorLog(const std::array<std::string, kRingSize>& logs, int idx) {
    ENGINE_SLOT(CustomDebugWriter, SendErrorLog, logs, idx);
    std::string text;
    // Newest first from the line before the trigger, wrapping round, the trigger last.
    for (int step = 1; step <= kRingSize; ++step) {
        // Adding kRingSize keeps the index from going negative, as % does in C++ for a negative
        // left side. With idx 2, the steps visit 1, 0, then kRingSize - 1, and the last step comes
        // back to 2.
        int pos = ((idx - step) % kRingSize + kRingSize) % kRingSize;
        const std::string& entry = logs[static_cast<size_t>(pos)];
        if (!entry.empty()) {
            text += '\n';
            text += entry;
        }
    }
    // Once the flag is set, further matches yield no text, so an error that keeps repeating does
    // not start an upload each time. It is set when the text is handed over, before the request is
    // known to succeed.
    if (text.empty() || isWriteError_) return {};
    isWriteError_ = true;
    return text;
}

std::string CustomDebugWriter::DroppedNotice(uint64_t count) {
    ENGINE_SLOT_STATIC(CustomDebugWriter, DroppedNotice, count);
    return "dropped " + std::to_string(count) + " log lines: the log file could not be written";
}

// Caps memory while the file cannot be written: the oldest lines go first and are counted, so that
// the next successful write can report the gap. Expects writeSynchro to be held.
void CustomDebugWriter::BufferLocked(std::string line) {
    ENGINE_SLOT(CustomDebugWriter, BufferLocked, line);
    mLogs_.push_back(std::move(line));
    while (mLogs_.size() > kMaxBufferedLines) {
        mLogs_.pop_front();
        ++mDroppedLines;
    }
}

// Returns an empty string on success or when there is nothing to write, otherwise the reason. On
// failure the buffer and the dropped count stay for the next attempt. Expects writeSynchro to be
// held.
std::string CustomDebugWriter::WriteLocked() {
    ENGINE_SLOT(CustomDebugWriter, WriteLocked);
    if (mLogs_.empty()) return {};
    const std::string path = mSaveDir + SaveFileLocked(GetBeiJingTimeMs());
    // Opened first: while it keeps failing, each line costs no copy of the buffer.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return "cannot open " + path;
    std::string text;
    // The notice stands ahead of the buffered lines because the dropped ones were older than all
    // of them. It bears the time of this write, not that of the loss.
    if (mDroppedLines) {
        text += BuildLine(GetBeiJingTimeMs(), DroppedNotice(mDroppedLines), "", LogType::Log);
        text += "\n\n";
    }
    for (const std::string& l : mLogs_) {
        text += l;
        text += "\n\n";
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing lets a disk error show in the stream's state before the buffer is cleared below.
    out.flush();
    if (!out) return "cannot write " + path;
    mLogs_.clear();
    mDroppedLines = 0;
    return {};
}

// Writes the buffer now, whatever its size or age. LogCallBack shares mAppendFailing with it, so a
// failure already reported there is not reported again here.
void CustomDebugWriter::Write2Tex() {
    ENGINE_SLOT(CustomDebugWriter, Write2Tex);
    std::string failure;
    bool warn = false;
    {
        std::lock_guard lock(writeSynchro);
        mNowTime = engine::Clock::Instance().Now();
        if (mLogs_.empty()) return;  // nothing tried: the failure state stands
        failure = WriteLocked();
        warn = !failure.empty() && !mAppendFailing;
        mAppendFailing = !failure.empty();
    }
    // Logged after the lock is released, since the warning can come back through the capture into
    // LogCallBack, which takes the lock.
    if (warn) engine::Log::Warning("failed to append the log file: " + failure);
}

// Returns a copy, so the caller can read it without the lock. When lines were dropped, the first
// entry is the notice, here without time or type.
std::vector<std::string> CustomDebugWriter::BufferedLines() {
    ENGINE_SLOT(CustomDebugWriter, BufferedLines);
    std::lock_guard lock(writeSynchro);
    std::vector<std::string> lines;
    if (mDroppedLines) lines.push_back(DroppedNotice(mDroppedLines));
    lines.insert(lines.end(), mLogs_.begin(), mLogs_.end());
    return lines;
}

// The hook runs in SendFile between taking the length and opening the file, outside the lock, so
// it can append to the file at that very point.
void CustomDebugWriter::SetSendFileReadHook(std::function<void(const std::string&, uint64_t)> hook) {
    ENGINE_SLOT(CustomDebugWriter, SetSendFileReadHook, hook);
    mSendFileReadHook = std::move(hook);
}

bool CustomDebugWriter::ErrorUploadStarted() {
    ENGINE_SLOT(CustomDebugWriter, ErrorUploadStarted);
    std::lock_guard lock(writeSynchro);
    return isWriteError_;
}

std::string CustomDebugWriter::UploadUrl() {
    ENGINE_SLOT_STATIC(CustomDebugWriter, UploadUrl);
    const std::string host = engine::Config::GetString("log.uploadHost", "127.0.0.1");
    const int port = engine::Config::GetInt("log.uploadPort", 18091);
    const std::string path = engine::Config::GetString("log.uploadPath", "/api/upload/real");
    // Nothing is put between port and path, so a configured path must start with '/'.
    return "http://" + host + ":" + std::to_string(port) + path;
}

engine::HttpRequest CustomDebugWriter::BuildUploadRequest(const std::string& url, const std::string& fileName,
                                                          const std::string& content) {
    ENGINE_SLOT_STATIC(CustomDebugWriter, BuildUploadRequest, url, fileName, content);
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    // Both form parts are named "file": the first is a plain field whose value is the word "file",
    // the second carries the log text under its file name.
    request.formParts.push_back({"file", "", "", "file"});
    request.formParts.push_back({"file", fileName, "application/octet-stream", content});
    return request;
}

void CustomDebugWriter::StartUpload(std::string fileName, std::string content) {
    ENGINE_SLOT(CustomDebugWriter, StartUpload, fileName, content);
    // Uploads run on the main thread; the line that asks may come from any.
    MainThreadActionHandle::AddAction([fileName = std::move(fileName), content = std::move(content)]() mutable {
        // The instance may have gone between queuing and running, so it is looked up again instead
        // of capturing this.
        if (!HasInstance()) return;
        CustomDebugWriter& self = Instance();
        if (!self.mHttp) self.mHttp = std::make_shared<engine::HttpClient>();
        engine::Routines::Start(CoroutineUtil::Instance(),
                                SendContent(self.mHttp, UploadUrl(), std::move(fileName), std::move(content)));
    });
}

// Everything is taken by value because the routine outlives the call that starts it. Being static,
// it does not depend on the writer staying alive; its own reference keeps the client.
engine::Routine CustomDebugWriter::SendContent(std::shared_ptr<engine::HttpClient> client, std::string url,
                                               std::string fileName, std::string content) {
    ENGINE_SLOT_ROUTINE_STATIC(CustomDebugWriter, SendContent, client, url, fileName, content);
    // Also the quiet end for a file that SendFile could not read, as that arrives here with empty
    // content.
    if (fileName.empty() || content.empty()) co_return;
    struct State {
        bool done = false;
        engine::HttpResult result;
    };
    // Shared with the callback, so the result has a valid place to go even if the routine's frame
    // is gone.
    auto state = std::make_shared<State>();
    const auto id = client->Send(BuildUploadRequest(url, fileName, content), [state](engine::HttpResult r) {
        state->result = std::move(r);
        state->done = true;
    });
    // The request goes with the routine, also when the routine is stopped early.
    struct Release {
        std::shared_ptr<engine::HttpClient> client;
        engine::HttpClient::RequestId id;
        ~Release() { client->Cancel(id); }
    } release{client, id};
    // Gives the client one poll per frame until the callback sets done, without blocking the main
    // thread.
    while (!state->done) {
        co_await engine::NextFrame{};
        client->Poll();
    }
    if (!state->result.Succeeded()) {
        std::string why = state->result.error;
        if (why.empty()) why = "HTTP status " + std::to_string(state->result.status);
        // This line passes through the capture like any other. For a ring upload isWriteError_ is
        // already set, so the failure report cannot start another one.
        CustomDebug::LogError("failed to upload " + fileName + ": " + why);
    }
}

// Sends two files for the day: the role's own, and the "000" file with lines written before a role
// id was set.
void CustomDebugWriter::UploadLogFile(const std::string& roleId, const std::string& date) {
    ENGINE_SLOT(CustomDebugWriter, UploadLogFile, roleId, date);
    // Server text never moves a path: the same role-id mapping as the file
    // names, and the date keeps its digits only.
    const std::string day = Digits(date);
    SendFile("log_" + FileRoleId(roleId) + "_" + day + ".txt");
    SendFile("log_000_" + day + ".txt");
}

// Reads the whole log file into memory and uploads it from a routine. A missing file is only
// logged, while a read failure is logged as an error and sends nothing.
void CustomDebugWriter::SendFile(const std::string& fileName) {
    ENGINE_SLOT(CustomDebugWriter, SendFile, fileName);
    const std::string path = engine::Paths::PersistentDataPath() + "/Log/" + fileName;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        CustomDebug::Log("没有log文件：" + fileName);
        return;
    }
    std::string bytes;
    std::string failure;
    uint64_t length = 0;
    {
        // The file is only appended to, and whole writes under this lock: the
        // bytes up to this length are final and can be read without it.
        std::lock_guard lock(writeSynchro);
        length = fs::file_size(path, ec);
        if (ec) failure = "cannot size " + path + ": " + ec.message();
    }
    if (failure.empty()) {
        if (mSendFileReadHook) mSendFileReadHook(path, length);
        std::ifstream in(path, std::ios::binary);
        // Reads exactly the length taken under the lock: if that was 1000 bytes and the file has
        // since grown to 1200, the last 200 are left out. A shorter file makes the read fail.
        bytes.resize(static_cast<size_t>(length));
        if (!in) {
            failure = "cannot open " + path;
        } else if (!in.read(bytes.data(), static_cast<std::streamsize>(length))) {
            failure = "cannot read " + path;
        }
    }
    if (!failure.empty()) {
        CustomDebug::LogError("read file failed:" + failure);
        bytes.clear();
    }
    if (!mHttp) mHttp = std::make_shared<engine::HttpClient>();
    engine::Routines::Start(CoroutineUtil::Instance(), SendContent(mHttp, UploadUrl(), fileName, std::move(bytes)));
}

// Deletes log files dated more than five days before today in Beijing. On 10 March, a file of 5
// March stays and one of 4 March goes; future dates give a negative difference and stay.
void CustomDebugWriter::DelatePreLogFile() {
    ENGINE_SLOT(CustomDebugWriter, DelatePreLogFile);
    std::error_code ec;
    if (!fs::is_directory(mSaveDir, ec)) return;
    const std::optional<sys_days> today = ParseDay(FormatBeiJing(GetBeiJingTimeMs(), "yyyyMMdd"));
    if (!today) return;
    // Collected first and removed after the loop, because the standard leaves open what a
    // directory iterator sees when entries vanish during the walk.
    std::vector<fs::path> old;
    for (const fs::directory_entry& entry : fs::directory_iterator(mSaveDir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string stem = entry.path().stem().string();
        std::vector<std::string> parts;
        std::string part;
        std::istringstream ss(stem);
        while (std::getline(ss, part, '_')) parts.push_back(part);
        // std::getline yields no piece after a final '_', so the empty one is added by hand.
        // Without it "log_000_20240305_" would count as three parts and be taken for a log file.
        if (!stem.empty() && stem.back() == '_') parts.emplace_back();
        // Only the number of parts and the date are checked, not the "log" prefix, so any file
        // here named in that shape is subject to deletion.
        if (parts.size() != 3) continue;
        // Calendar days: a name whose date is no valid date is left alone.
        const std::optional<sys_days> day = ParseDay(parts[2]);
        if (!day) continue;
        if ((*today - *day).count() > 5) old.push_back(entry.path());
    }
    for (const fs::path& p : old) {
        fs::remove(p, ec);
        // A failed removal is reported and the loop goes on with the remaining files.
        if (ec) engine::Log::Warning("failed to delete an old log file: " + ec.message());
    }
}

}  // namespace poke
