#pragma once

#include <any>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace poke {

struct ThreadPara;

// One registered worker thread.
struct ThreadData {
    using Start = std::function<void(const ThreadPara&)>;

    uint64_t mThreadID = 0;
    std::thread mThread;  // not running until ThreadMgr::StartThread
    Start mStart;

    ThreadData() = default;
    ThreadData(const ThreadData&) = delete;
    ThreadData& operator=(const ThreadData&) = delete;
    // Joins a finished thread; a thread that drops its own last reference detaches.
    ~ThreadData();

    // The routine has returned: the thread touches the registry no more.
    bool Finished() const {
        ENGINE_SLOT(ThreadData, Finished);
        return mFinished.load();
    }

private:
    friend class ThreadMgr;
    std::atomic<bool> mFinished{false};
};

// The start parameter handed to a thread's routine.
struct ThreadPara {
    std::shared_ptr<ThreadData> mThreadData;
    std::any mOther;
};

// The registry of worker threads: ids from 101 and cooperative stop flags
// that the threads' loops poll. Survives logout. Create and abort on the main
// thread; IsNeedBreak and SleepFor from the workers. It keeps every thread it
// started until that thread is joined, and is not freed under a worker still
// polling it: its end tells all to stop and joins them.
class ThreadMgr : public Singleton<ThreadMgr> {
    friend class Singleton<ThreadMgr>;

public:
    // Registers a thread for `start` (not started) and returns its record.
    std::shared_ptr<ThreadData> CreateThread(ThreadData::Start start);
    // Starts the recorded thread at the highest priority the process may set.
    void StartThread(const std::shared_ptr<ThreadData>& th, std::any other = {});

    bool IsNeedBreak(const ThreadData& th);
    bool IsNeedBreak(uint64_t threadId);
    // None is ignored. The thread ends at its next poll; the registry joins it
    // once it has (at a later call, or at its own end).
    void AbortThread(const std::shared_ptr<ThreadData>& th);

    // A worker's wait: `seconds` of engine clock time, cut short when the
    // thread is told to stop. True when the time ran out.
    bool SleepFor(const ThreadData& th, double seconds);

    // The end of the application: every thread is told to stop.
    void ClearAll();

    // How long the registry's end waits for its threads to return.
    static constexpr std::chrono::seconds kEndWait{5};
    ~ThreadMgr() override;

    size_t LiveCount();

    bool IsRelease() override {
        ENGINE_SLOT_OVERRIDE(ThreadMgr, poke::Singleton<poke::ThreadMgr>, IsRelease);
        return false;
    }
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(ThreadMgr, poke::Singleton<poke::ThreadMgr>, ReleaseIns);
    }
    void Init() override;

    // Tests: the next id is 101 again.
    static void ResetIdsForTest();

private:
    // Where a returning thread says so; shared, since the thread outlives its
    // routine by the unwinding of its start.
    struct Ends {
        std::mutex mutex;
        std::condition_variable cv;
    };

    ThreadMgr();
    // Joins and drops the started threads whose routines have returned. Main thread.
    void JoinFinished();

    static inline uint64_t mThreadId_ = 100;
    std::recursive_mutex mLock;
    std::unordered_map<uint64_t, std::shared_ptr<ThreadData>> mThreadData;
    std::unordered_map<uint64_t, bool> mDic;
    // Started and not yet joined, live or told to stop. Main thread only.
    std::vector<std::shared_ptr<ThreadData>> mStarted;
    std::shared_ptr<Ends> mEnds = std::make_shared<Ends>();
};

}  // namespace poke
