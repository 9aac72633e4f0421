/*
 * Runs worker threads that are stopped by agreement, not by force. CreateThread records an id with
 * a false stop flag, StartThread launches the routine, and the routine polls IsNeedBreak or waits
 * in SleepFor. A stop sets the flag or removes it, then wakes sleepers through the clock. Threads
 * that have returned are joined later by JoinFinished or by the destructor. mLock guards the two
 * maps, while the mutex in Ends guards the signal that a routine has returned.
 */
#include "client/core/ThreadMgr.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>

#include "client/core/CoroutineUtil.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routines.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace poke {

namespace {

// The id counter is static and outlasts any one registry, so it needs a lock that does not belong
// to an instance.
std::mutex& IdLock() {
    static std::mutex m;
    return m;
}

// Tells the registry when its object goes, that is when the application ends.
class ThreadMgrWatch : public engine::Component {
public:
    void OnDestroy() override {
        // Without the HasInstance test, Instance would build a new registry while the application
        // is ending.
        if (ThreadMgr::HasInstance()) ThreadMgr::Instance().ClearAll();
    }
};

engine::Routine MakeWatch() {
    co_await engine::NextFrame{};
    auto& world = engine::World::Instance();
    engine::GameObject* ob = world.CreateObject("ThreadMgr");
    // The watch has to survive scene loads, or its OnDestroy would stop all threads at a scene
    // change.
    world.DontDestroyOnLoad(ob);
    ob->AddComponent<ThreadMgrWatch>();
}

}  // namespace

ThreadData::~ThreadData() {
    if (!mThread.joinable()) return;
    // The running thread holds a share of its own record, so the last share may be dropped on that
    // thread. It cannot join itself, and destroying a std::thread that is still joinable would end
    // the process, hence the detach.
    if (mThread.get_id() == std::this_thread::get_id()) {
        mThread.detach();
    } else {
        mThread.join();
    }
}

ThreadMgr::ThreadMgr() {
    ENGINE_SLOT_CTOR(ThreadMgr);
    mThreadData.reserve(20);
    mDic.reserve(20);
}

void ThreadMgr::Init() {
    ENGINE_SLOT_OVERRIDE(ThreadMgr, poke::SingleBase, Init);
    engine::Routines::Start(CoroutineUtil::Instance(), MakeWatch());
}

ThreadMgr::~ThreadMgr() {
    {
        std::lock_guard lock(mLock);
        // With the map empty, IsNeedBreak answers true for every id. The lock is given up before
        // the wait below, since workers need it to poll.
        mDic.clear();
    }
    engine::Clock::Instance().NotifyAll();
    // The workers poll this object: it may not go before they have returned.
    const auto deadline = std::chrono::steady_clock::now() + kEndWait;
    std::unique_lock ends(mEnds->mutex);
    const bool returned = mEnds->cv.wait_until(ends, deadline, [this] {
        return std::all_of(mStarted.begin(), mStarted.end(),
                           [](const std::shared_ptr<ThreadData>& th) { return th->Finished(); });
    });
    ends.unlock();
    for (const auto& th : mStarted) {
        if (!th->mThread.joinable() || th->mThread.get_id() == std::this_thread::get_id()) continue;
        // A thread still running at the deadline is detached, because joining it could block
        // without limit. Either way the handle is no longer joinable, so ~ThreadData has nothing
        // left to wait for.
        if (th->Finished()) {
            th->mThread.join();
        } else {
            th->mThread.detach();
        }
    }
    if (!returned) engine::Log::Fail("stop the worker threads", "some did not end within 5 s");
}

// Joins only threads whose routine has returned, so the caller never waits for a running routine.
void ThreadMgr::JoinFinished() {
    ENGINE_SLOT(ThreadMgr, JoinFinished);
    std::erase_if(mStarted, [](const std::shared_ptr<ThreadData>& th) {
        if (!th->Finished()) return false;
        if (th->mThread.joinable() && th->mThread.get_id() != std::this_thread::get_id()) th->mThread.join();
        return true;
    });
}

std::shared_ptr<ThreadData> ThreadMgr::CreateThread(ThreadData::Start start) {
    ENGINE_SLOT(ThreadMgr, CreateThread, start);
    JoinFinished();
    std::lock_guard lock(mLock);
    auto th = std::make_shared<ThreadData>();
    {
        std::lock_guard idLock(IdLock());
        // The counter starts at 100 and is raised before use, so the first id is 101.
        th->mThreadID = ++mThreadId_;
    }
    th->mStart = std::move(start);
    mThreadData[th->mThreadID] = th;
    // False means the thread may go on. The entry must exist before the start, because a missing
    // id counts as a stop.
    mDic[th->mThreadID] = false;
    return th;
}

void ThreadMgr::StartThread(const std::shared_ptr<ThreadData>& th, std::any other) {
    ENGINE_SLOT(ThreadMgr, StartThread, th, other);
    // Ignores an empty record, a thread that is already started and a record without a routine.
    if (!th || th->mThread.joinable() || !th->mStart) return;
    JoinFinished();
    // The lambda owns a share of the record and of `ends`, so both outlive the routine even if the
    // registry lets go of them first.
    ThreadPara para{th, std::move(other)};
    th->mThread = std::thread([para = std::move(para), ends = mEnds]() mutable {
        // Best effort: without privileges the default priority stays.
        sched_param param{};
        param.sched_priority = sched_get_priority_max(SCHED_RR);
        (void)pthread_setschedparam(pthread_self(), SCHED_RR, &param);
        ThreadData::Start start = para.mThreadData->mStart;
        // An exception that leaves the routine would call std::terminate, so routines must handle
        // their own.
        start(para);
        {
            // The flag is set under the mutex the destructor waits with. Otherwise the
            // notification could fall between its check and its sleep and be lost.
            std::lock_guard lock(ends->mutex);
            para.mThreadData->mFinished = true;
        }
        ends->cv.notify_all();
    });
    // This share stays after AbortThread or ClearAll drops the record from mThreadData, so the
    // thread can still be joined.
    mStarted.push_back(th);
}

bool ThreadMgr::IsNeedBreak(const ThreadData& th) {
    ENGINE_SLOT_OVERLOAD(ThreadMgr, IsNeedBreak, "(ThreadData)", th);
    return IsNeedBreak(th.mThreadID);
}

// Unknown ids are told to stop. With 101 set to false and 102 to true, 101 goes on while 102 and
// an unregistered 103 stop; after ClearAll all three stop.
bool ThreadMgr::IsNeedBreak(uint64_t threadId) {
    ENGINE_SLOT_OVERLOAD(ThreadMgr, IsNeedBreak, "(uint64_t)", threadId);
    std::lock_guard lock(mLock);
    if (mDic.empty()) return true;
    auto it = mDic.find(threadId);
    return it == mDic.end() || it->second;
}

void ThreadMgr::AbortThread(const std::shared_ptr<ThreadData>& th) {
    ENGINE_SLOT(ThreadMgr, AbortThread, th);
    if (!th) return;
    std::shared_ptr<ThreadData> dropped;
    {
        std::lock_guard lock(mLock);
        // The flag stays in mDic as true while the record leaves mThreadData, so the thread no
        // longer counts as live but still finds its order to stop.
        mDic[th->mThreadID] = true;
        auto it = mThreadData.find(th->mThreadID);
        if (it != mThreadData.end()) {
            dropped = std::move(it->second);
            mThreadData.erase(it);
        }
    }
    // Wakes a sleeping worker so it sees its flag.
    engine::Clock::Instance().NotifyAll();
    JoinFinished();
}

bool ThreadMgr::SleepFor(const ThreadData& th, double seconds) {
    ENGINE_SLOT(ThreadMgr, SleepFor, th, seconds);
    const uint64_t id = th.mThreadID;
    // The wait ends early through this predicate, which takes mLock. Code that changes a flag
    // therefore releases mLock and then calls NotifyAll.
    return engine::Clock::Instance().SleepFor(seconds, [this, id] { return IsNeedBreak(id); });
}

void ThreadMgr::ClearAll() {
    ENGINE_SLOT(ThreadMgr, ClearAll);
    // Takes the records out of the map so that no ThreadData destructor runs while mLock is held.
    std::unordered_map<uint64_t, std::shared_ptr<ThreadData>> dropped;
    {
        std::lock_guard lock(mLock);
        dropped.swap(mThreadData);
        mDic.clear();
    }
    engine::Clock::Instance().NotifyAll();
    JoinFinished();
}

// Counts records not yet aborted or cleared, including threads never started and threads whose
// routine has already returned.
size_t ThreadMgr::LiveCount() {
    ENGINE_SLOT(ThreadMgr, LiveCount);
    std::lock_guard lock(mLock);
    return mThreadData.size();
}

// Use it with no records left: a repeated id 101 would replace the entry of the earlier thread
// 101.
void ThreadMgr::ResetIdsForTest() {
    std::lock_guard idLock(IdLock());
    mThreadId_ = 100;
}

}  // namespace poke
