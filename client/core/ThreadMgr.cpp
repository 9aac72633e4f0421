#include "client/core/ThreadMgr.h"

#include <pthread.h>
#include <sched.h>

#include "client/core/CoroutineUtil.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace poke {

namespace {

std::mutex& IdLock() {
    static std::mutex m;
    return m;
}

// Tells the registry when its object goes, that is when the application ends.
class ThreadMgrWatch : public engine::Component {
public:
    void OnDestroy() override {
        if (ThreadMgr::HasInstance()) ThreadMgr::Instance().ClearAll();
    }
};

engine::Routine MakeWatch() {
    co_await engine::NextFrame{};
    auto& world = engine::World::Instance();
    engine::GameObject* ob = world.CreateObject("ThreadMgr");
    world.DontDestroyOnLoad(ob);
    ob->AddComponent<ThreadMgrWatch>();
}

}  // namespace

ThreadData::~ThreadData() {
    if (!mThread.joinable()) return;
    if (mThread.get_id() == std::this_thread::get_id()) {
        mThread.detach();
    } else {
        mThread.join();
    }
}

ThreadMgr::ThreadMgr() {
    ENGINE_PATCH_CTOR("ThreadMgr.ctor", *this);
    mThreadData.reserve(20);
    mDic.reserve(20);
}

void ThreadMgr::Init() {
    ENGINE_PATCH_OVERRIDE(
        "ThreadMgr.Init", ([](poke::ThreadMgr& s_) -> decltype(auto) { return s_.poke::ThreadMgr::Init(); }),
        ([](poke::ThreadMgr& s_) -> decltype(auto) { return s_.poke::SingleBase::Init(); }), *this);
    engine::Routines::Start(CoroutineUtil::Instance(), MakeWatch());
}

std::shared_ptr<ThreadData> ThreadMgr::CreateThread(ThreadData::Start start) {
    ENGINE_PATCH("ThreadMgr.CreateThread", ([](poke::ThreadMgr& s_, ThreadData::Start a0_) -> decltype(auto) {
                     return s_.poke::ThreadMgr::CreateThread(std::move(a0_));
                 }),
                 *this, start);
    std::lock_guard lock(mLock);
    auto th = std::make_shared<ThreadData>();
    {
        std::lock_guard idLock(IdLock());
        th->mThreadID = ++mThreadId_;
    }
    th->mStart = std::move(start);
    mThreadData[th->mThreadID] = th;
    mDic[th->mThreadID] = false;
    return th;
}

void ThreadMgr::StartThread(const std::shared_ptr<ThreadData>& th, std::any other) {
    ENGINE_PATCH(
        "ThreadMgr.StartThread",
        ([](poke::ThreadMgr& s_, const std::shared_ptr<ThreadData>& a0_, std::any a1_) -> decltype(auto) {
            return s_.poke::ThreadMgr::StartThread(a0_, std::move(a1_));
        }),
        *this, th, other);
    if (!th || th->mThread.joinable() || !th->mStart) return;
    ThreadPara para{th, std::move(other)};
    th->mThread = std::thread([para = std::move(para)]() mutable {
        // Best effort: without privileges the default priority stays.
        sched_param param{};
        param.sched_priority = sched_get_priority_max(SCHED_RR);
        (void)pthread_setschedparam(pthread_self(), SCHED_RR, &param);
        ThreadData::Start start = para.mThreadData->mStart;
        start(para);
    });
}

bool ThreadMgr::IsNeedBreak(const ThreadData& th) {
    ENGINE_PATCH("ThreadMgr.IsNeedBreak(ThreadData)",
                 ([](poke::ThreadMgr& s_, const poke::ThreadData& a0_) -> decltype(auto) {
                     return s_.poke::ThreadMgr::IsNeedBreak(a0_);
                 }),
                 *this, th);
    return IsNeedBreak(th.mThreadID);
}

bool ThreadMgr::IsNeedBreak(uint64_t threadId) {
    ENGINE_PATCH("ThreadMgr.IsNeedBreak(uint64_t)", ([](poke::ThreadMgr& s_, uint64_t a0_) -> decltype(auto) {
                     return s_.poke::ThreadMgr::IsNeedBreak(a0_);
                 }),
                 *this, threadId);
    std::lock_guard lock(mLock);
    if (mDic.empty()) return true;
    auto it = mDic.find(threadId);
    return it == mDic.end() || it->second;
}

void ThreadMgr::AbortThread(const std::shared_ptr<ThreadData>& th) {
    ENGINE_PATCH("ThreadMgr.AbortThread",
                 ([](poke::ThreadMgr& s_, const std::shared_ptr<ThreadData>& a0_) -> decltype(auto) {
                     return s_.poke::ThreadMgr::AbortThread(a0_);
                 }),
                 *this, th);
    if (!th) return;
    std::shared_ptr<ThreadData> dropped;
    {
        std::lock_guard lock(mLock);
        mDic[th->mThreadID] = true;
        auto it = mThreadData.find(th->mThreadID);
        if (it != mThreadData.end()) {
            dropped = std::move(it->second);
            mThreadData.erase(it);
        }
    }
    // Wakes a sleeping worker so it sees its flag.
    engine::Clock::Instance().NotifyAll();
}

bool ThreadMgr::SleepFor(const ThreadData& th, double seconds) {
    ENGINE_PATCH("ThreadMgr.SleepFor",
                 ([](poke::ThreadMgr& s_, const poke::ThreadData& a0_, double a1_) -> decltype(auto) {
                     return s_.poke::ThreadMgr::SleepFor(a0_, a1_);
                 }),
                 *this, th, seconds);
    const uint64_t id = th.mThreadID;
    return engine::Clock::Instance().SleepFor(seconds, [this, id] { return IsNeedBreak(id); });
}

void ThreadMgr::ClearAll() {
    ENGINE_PATCH("ThreadMgr.ClearAll",
                 ([](poke::ThreadMgr& s_) -> decltype(auto) { return s_.poke::ThreadMgr::ClearAll(); }),
                 *this);
    std::unordered_map<uint64_t, std::shared_ptr<ThreadData>> dropped;
    {
        std::lock_guard lock(mLock);
        dropped.swap(mThreadData);
        mDic.clear();
    }
    engine::Clock::Instance().NotifyAll();
}

size_t ThreadMgr::LiveCount() {
    ENGINE_PATCH("ThreadMgr.LiveCount",
                 ([](poke::ThreadMgr& s_) -> decltype(auto) { return s_.poke::ThreadMgr::LiveCount(); }),
                 *this);
    std::lock_guard lock(mLock);
    return mThreadData.size();
}

void ThreadMgr::ResetIdsForTest() {
    ENGINE_PATCH("ThreadMgr.ResetIdsForTest",
                 ([]() -> decltype(auto) { return poke::ThreadMgr::ResetIdsForTest(); }));
    std::lock_guard idLock(IdLock());
    mThreadId_ = 100;
}

}  // namespace poke
