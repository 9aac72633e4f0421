/*
 * Builds a replay script and a text log from live traffic and leaves the slow work to one writer
 * thread per recorder. A received message is added under mMutex, then Hand queues a job that Run
 * logs and, for the save message, writes to disk. mMutex guards the record, mJobMutex the queue
 * and its flags, and a process-wide counter serves FlushAll. No two of these locks are held at
 * once, so they cannot deadlock on their order.
 */
#include "client/localserver/LocalServerRecorder.h"

#include <chrono>
#include <cstdio>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/net/protocol/MsgIdTable.h"

namespace poke {

namespace {

// An id without a name in the table is logged as its number.
std::string NameOf(eMsgId id) {
    std::string_view name = MsgIdTable::Name(static_cast<int>(id));
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

std::string StampText(double v) {
    // Fifteen significant digits keep the first stamp, a 13-digit count of milliseconds since
    // 1970, exact to the hundredth.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// Jobs handed to any recorder's writer and not yet done, for `FlushAll`.
struct Pending {
    std::mutex mutex;
    std::condition_variable cv;
    long count = 0;
};

Pending& AllPending() {
    static Pending pending;
    return pending;
}

void Done(long n) {
    Pending& all = AllPending();
    std::lock_guard lock(all.mutex);
    all.count -= n;
    // Only the step to zero can satisfy a waiter in FlushAll, so only then is anyone woken.
    if (all.count == 0) all.cv.notify_all();
}

}  // namespace

LocalServerRecorder::LocalServerRecorder(std::string fileName, eMsgId saveMsg)
    : mFileName(std::move(fileName)), mSaveMsg(saveMsg) {
    ENGINE_SLOT_CTOR(LocalServerRecorder, mFileName, saveMsg);
    mMsgs.reserve(100);
    // Started last, when the fields Run uses are already initialised.
    mWriter = std::thread([this] { Run(); });
}

LocalServerRecorder::~LocalServerRecorder() {
    {
        // Setting the flag under the lock keeps the writer from missing it between testing its
        // condition and going to sleep. Run leaves only once the queue is empty, so the join also
        // waits for pending saves.
        std::lock_guard lock(mJobMutex);
        mStop = true;
    }
    mJobCv.notify_all();
    if (mWriter.joinable()) mWriter.join();
}

// The caller must hold mMutex, since each call moves mPre. The clock is the wall clock, so a gap
// turns negative when the system time is set back.
double LocalServerRecorder::Stamp() {
    ENGINE_SLOT(LocalServerRecorder, Stamp);
    const double now = std::chrono::duration<double, std::milli>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const double gap = now - mPre;
    mPre = now;
    return gap;
}

void LocalServerRecorder::OnReceive(const S2CMsgData& frame) {
    ENGINE_SLOT(LocalServerRecorder, OnReceive, frame);
    Job job;
    {
        std::lock_guard lock(mMutex);
        mMsStr += NameOf(frame.ms) + "-----------------------" + StampText(Stamp()) + "\n";
        // This message appears in the log text but becomes no item and no job, so it triggers no
        // save even when it equals mSaveMsg.
        if (frame.ms == eMsgId::CMD_S2C_GAME_UPLOAD_CARD) return;
        mMsgs.push_back(LocalServerUtil::ToMsgData(frame));
        job.line = NameOf(frame.ms) + "................................";
        // The job gets copies, so recording can go on while the writer saves. Nothing is cleared,
        // and a later save therefore holds everything since the start.
        if (frame.ms == mSaveMsg) {
            job.items = mMsgs;
            job.log = mMsStr;
        }
    }
    Hand(std::move(job));
}

void LocalServerRecorder::OnSend(eMsgId ms) {
    ENGINE_SLOT(LocalServerRecorder, OnSend, ms);
    const std::string name = NameOf(ms);
    // Leaving before Stamp keeps the skipped message out of the timing: the next gap still counts
    // from the last logged message.
    if (name.find("KEEPALIVE") != std::string::npos) return;
    std::lock_guard lock(mMutex);
    mMsStr += "\n" + name + "++++++++++++++++++++++++" + StampText(Stamp()) + "\n";
}

void LocalServerRecorder::Hand(Job job) {
    ENGINE_NO_SLOT("the hand-over to the writer thread, on the receive thread");
    {
        // Counted before it is queued; otherwise the writer could finish the job first and take
        // the count to -1, or FlushAll could see zero with a job waiting.
        Pending& all = AllPending();
        std::lock_guard lock(all.mutex);
        ++all.count;
    }
    {
        std::lock_guard lock(mJobMutex);
        mJobs.push_back(std::move(job));
    }
    mJobCv.notify_all();
}

void LocalServerRecorder::Run() {
    ENGINE_NO_SLOT("the writer thread's loop");
    std::unique_lock lock(mJobMutex);
    for (;;) {
        mJobCv.wait(lock, [this] { return mStop || !mJobs.empty(); });
        if (mJobs.empty()) return;  // stopped, nothing left
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        // Set while the lock is still held: the queue may now be empty although the job is
        // unfinished, and Flush would otherwise return too early.
        mBusy = true;
        lock.unlock();
        CustomDebug::LogError(job.line);
        if (job.items) Write(*job.items, job.log);
        Done(1);
        lock.lock();
        mBusy = false;
        // Flush sleeps on the same condition variable as the writer, so all waiters are woken to
        // test their own conditions.
        mJobCv.notify_all();
    }
}

void LocalServerRecorder::Write(const std::vector<MsgData>& items, const std::string& log) {
    ENGINE_SLOT(LocalServerRecorder, Write, items, log);
    // The writer must go on whatever the files do.
    GuardedCall(CaughtAs::Error, "save the replay recording", [&] {
        LocalServerUtil::SaveMsgs(items, mFileName);
        LocalServerUtil::SaveMessageLog(log);
    });
}

void LocalServerRecorder::Flush() {
    ENGINE_SLOT(LocalServerRecorder, Flush);
    std::unique_lock lock(mJobMutex);
    mJobCv.wait(lock, [this] { return mJobs.empty() && !mBusy; });
}

void LocalServerRecorder::FlushAll() {
    ENGINE_SLOT_STATIC(LocalServerRecorder, FlushAll);
    Pending& all = AllPending();
    std::unique_lock lock(all.mutex);
    all.cv.wait(lock, [&all] { return all.count == 0; });
}

std::string LocalServerRecorder::MessageLog() const {
    ENGINE_SLOT(LocalServerRecorder, MessageLog);
    std::lock_guard lock(mMutex);
    return mMsStr;
}

std::vector<MsgData> LocalServerRecorder::Items() const {
    ENGINE_SLOT(LocalServerRecorder, Items);
    std::lock_guard lock(mMutex);
    return mMsgs;
}

}  // namespace poke
