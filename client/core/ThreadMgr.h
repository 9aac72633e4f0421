#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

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
};

// The start parameter handed to a thread's routine.
struct ThreadPara {
    std::shared_ptr<ThreadData> mThreadData;
    std::any mOther;
};

// The registry of worker threads: ids from 101 and cooperative stop flags
// that the threads' loops poll. Survives logout. Create and abort on the main
// thread; IsNeedBreak and SleepFor from the workers.
class ThreadMgr : public Singleton<ThreadMgr> {
    friend class Singleton<ThreadMgr>;

public:
    // Registers a thread for `start` (not started) and returns its record.
    std::shared_ptr<ThreadData> CreateThread(ThreadData::Start start);
    // Starts the recorded thread at the highest priority the process may set.
    void StartThread(const std::shared_ptr<ThreadData>& th, std::any other = {});

    bool IsNeedBreak(const ThreadData& th);
    bool IsNeedBreak(uint64_t threadId);
    // None is ignored. The thread ends at its next poll; nobody waits for it.
    void AbortThread(const std::shared_ptr<ThreadData>& th);

    // A worker's wait: `seconds` of engine clock time, cut short when the
    // thread is told to stop. True when the time ran out.
    bool SleepFor(const ThreadData& th, double seconds);

    // The end of the application: every thread is told to stop.
    void ClearAll();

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
    ThreadMgr();
    static inline uint64_t mThreadId_ = 100;
    std::recursive_mutex mLock;
    std::unordered_map<uint64_t, std::shared_ptr<ThreadData>> mThreadData;
    std::unordered_map<uint64_t, bool> mDic;
};

}  // namespace poke
