#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "client/core/CustomDebugWriter.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/ThreadMgr.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "tests/core/WrittenLog.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

void Frame() { engine::Engine::Instance().Step(1.0 / 30); }

// Bounded real wait for a worker to reach a state.
template <typename Pred>
bool Eventually(Pred pred) {
    for (int i = 0; i < 2000; ++i) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

TEST(ThreadMgr, IdsFrom101AndStopFlags) {
    auto& mgr = ThreadMgr::Instance();
    auto a = mgr.CreateThread([](const ThreadPara&) {});
    auto b = mgr.CreateThread([](const ThreadPara&) {});
    EXPECT_EQ(a->mThreadID, 101u);
    EXPECT_EQ(b->mThreadID, 102u);
    EXPECT_FALSE(mgr.IsNeedBreak(*a));
    mgr.AbortThread(a);
    EXPECT_TRUE(mgr.IsNeedBreak(*a));
    mgr.AbortThread(a);  // again: only the flag
    mgr.AbortThread(nullptr);
    EXPECT_FALSE(mgr.IsNeedBreak(*b));
    EXPECT_EQ(mgr.LiveCount(), 1u);
    mgr.ClearAll();
    EXPECT_TRUE(mgr.IsNeedBreak(*b));
    EXPECT_TRUE(mgr.IsNeedBreak(999));
    // Survives logout.
    SingleBase::ReleaseAll();
    EXPECT_EQ(&ThreadMgr::Instance(), &mgr);
}

TEST(ThreadMgr, SleepingWorkerStopsWhenAbortedAndStepsWithTheClock) {
    auto& mgr = ThreadMgr::Instance();
    std::atomic<int> passes{0};
    std::promise<void> ended;
    auto th = mgr.CreateThread([&](const ThreadPara& p) {
        while (!ThreadMgr::Instance().IsNeedBreak(*p.mThreadData)) {
            if (!ThreadMgr::Instance().SleepFor(*p.mThreadData, 10.0)) break;
            ++passes;
        }
        ended.set_value();
    });
    mgr.StartThread(th);
    ASSERT_TRUE(Eventually([] { return engine::Clock::Instance().Waiters() == 1; }));
    engine::Clock::Instance().Advance(10.0);
    ASSERT_TRUE(Eventually([&] { return passes.load() == 1 && engine::Clock::Instance().Waiters() == 1; }));
    mgr.AbortThread(th);
    EXPECT_EQ(ended.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(passes.load(), 1);
    // Once the routine has returned, the registry's next call joins the thread and lets go of its record.
    ASSERT_TRUE(Eventually([&] { return th->Finished(); }));
    mgr.CreateThread([](const ThreadPara&) {});
    EXPECT_FALSE(th->mThread.joinable());
    EXPECT_EQ(th.use_count(), 1);
}

// The test reset and the application's end free the registry while workers
// may still poll it: it tells them to stop and waits for them first, whether
// they were aborted just before or are still live.
TEST(ThreadMgr, FreeingTheRegistryWaitsForItsWorkersToReturn) {
    for (const bool abortFirst : {true, false}) {
        SCOPED_TRACE(abortFirst ? "aborted, then freed at once" : "freed while live");
        auto& mgr = ThreadMgr::Instance();
        std::atomic<bool> returned{false};
        auto th = mgr.CreateThread([&mgr, &returned](const ThreadPara& p) {
            while (!mgr.IsNeedBreak(*p.mThreadData)) mgr.SleepFor(*p.mThreadData, 10.0);
            // On its way out a worker may read the registry once more.
            (void)mgr.LiveCount();
            returned = true;
        });
        mgr.StartThread(th);
        ASSERT_TRUE(Eventually([] { return engine::Clock::Instance().Waiters() == 1; }));
        if (abortFirst) mgr.AbortThread(th);
        SingleBase::DropAll();
        EXPECT_TRUE(returned.load()) << "the registry went while its worker still polled it";
        EXPECT_TRUE(th->Finished());
        EXPECT_FALSE(th->mThread.joinable()) << "the registry joins what it started";
        EXPECT_FALSE(ThreadMgr::HasInstance());
    }
}

TEST(ThreadMgr, ObjectDestroyedAtTheEndStopsEveryThread) {
    auto& mgr = ThreadMgr::Instance();
    auto th = mgr.CreateThread([](const ThreadPara&) {});
    Frame();  // the watch object appears one frame after creation
    Frame();
    engine::GameObject* watch = engine::World::Instance().FindByName("ThreadMgr");
    ASSERT_NE(watch, nullptr);
    EXPECT_FALSE(mgr.IsNeedBreak(*th));
    engine::World::Instance().Destroy(watch);
    EXPECT_TRUE(mgr.IsNeedBreak(*th));
}

TEST(MainThreadActionHandle, WorkerActionsRunInOrderOnTheNextFrame) {
    MainThreadActionHandle::Instance();
    Frame();  // the drain starts a frame after the queue appears
    std::vector<std::string> ran;
    const auto mainId = std::this_thread::get_id();
    std::atomic<bool> offMain{false};
    std::thread worker([&] {
        for (const char* n : {"A", "B", "C"}) {
            MainThreadActionHandle::AddAction([&ran, &offMain, mainId, n] {
                if (std::this_thread::get_id() != mainId) offMain = true;
                ran.push_back(n);
                if (std::string(n) == "A") MainThreadActionHandle::AddAction([&ran] { ran.push_back("D"); });
            });
        }
        MainThreadActionHandle::AddAction(nullptr);
    });
    worker.join();
    EXPECT_EQ(MainThreadActionHandle::PendingCount(), 3u);
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_FALSE(offMain.load());
    EXPECT_EQ(MainThreadActionHandle::PendingCount(), 0u);
}

TEST(MainThreadActionHandle, AThrowingActionIsAnErrorWrittenAtOnceAndThePassGoesOn) {
    test::LogCapture log;
    CustomDebugWriter::Instance();
    MainThreadActionHandle::Instance();
    Frame();
    std::vector<std::string> ran;
    MainThreadActionHandle::AddAction([&] { ran.push_back("before"); });
    MainThreadActionHandle::AddAction([] { throw std::runtime_error("action broke"); });
    MainThreadActionHandle::AddAction([&] { ran.push_back("after"); });
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "failed to run a main-thread action: action broke"), 1);
    EXPECT_TRUE(test::WrittenErrorLine("failed to run a main-thread action: action broke"));
    EXPECT_EQ(MainThreadActionHandle::PendingCount(), 0u);
}

TEST(MainThreadActionHandle, ManyPostersWhileFramesRun) {
    MainThreadActionHandle::Instance();
    Frame();
    std::atomic<int> done{0};
    int ran = 0;  // main thread only
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 200; ++i) MainThreadActionHandle::AddAction([&ran] { ++ran; });
            ++done;
        });
    }
    while (done.load() < 4) Frame();
    for (auto& w : workers) w.join();
    Frame();
    EXPECT_EQ(ran, 800);
}

// Main-thread posts made inside a pass join its running list, behind what it
// already holds, however deep the chain; a drain called from an action is
// no second pass.
TEST(MainThreadActionHandle, AnActionPostedByAnActionRunsInTheSamePassAfterIt) {
    MainThreadActionHandle::Instance();
    Frame();
    std::vector<std::string> ran;
    size_t pendingInPass = 0;
    MainThreadActionHandle::AddAction([&] {
        ran.push_back("A");
        MainThreadActionHandle::AddAction([&] {
            ran.push_back("A1");
            MainThreadActionHandle::AddAction([&] { ran.push_back("A2"); });
        });
        MainThreadActionHandle::Drain();
        pendingInPass = MainThreadActionHandle::PendingCount();
    });
    MainThreadActionHandle::AddAction([&] { ran.push_back("B"); });
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "A1", "A2"}));
    EXPECT_EQ(pendingInPass, 2u);  // B and A1
    EXPECT_EQ(MainThreadActionHandle::PendingCount(), 0u);
}

// A worker's posts made while a pass runs wait for no pass and run, in their
// order, in the next one; posts made between passes keep the order they were
// made in, whichever thread made them.
TEST(MainThreadActionHandle, WorkerPostsDuringAPassKeepTheirOrderAndRunNextPass) {
    MainThreadActionHandle::Instance();
    Frame();
    std::vector<std::string> ran;
    auto post = [&ran](std::string n) { MainThreadActionHandle::AddAction([&ran, n] { ran.push_back(n); }); };
    std::thread([&] { post("W0"); }).join();
    post("M0");
    MainThreadActionHandle::AddAction([&] {
        ran.push_back("A");
        std::thread worker([&] {
            for (const char* n : {"W1", "W2", "W3"}) post(n);
        });
        worker.join();  // returns: the worker never waited for this pass
        post("M1");
    });
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"W0", "M0", "A", "M1"}));
    EXPECT_EQ(MainThreadActionHandle::PendingCount(), 3u);
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"W0", "M0", "A", "M1", "W1", "W2", "W3"}));
}

// The heartbeat's shape: a worker that keeps posting, stopped and joined by a
// queued action. The action first sees the worker finish posts during the
// pass; a post that waited for the pass would hang it here.
TEST(MainThreadActionHandle, AnActionStopsAndJoinsAWorkerThatKeepsPosting) {
    MainThreadActionHandle::Instance();
    Frame();
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    int ranPosts = 0;  // main thread only
    bool joined = false;
    std::thread worker;
    MainThreadActionHandle::AddAction([&] {
        for (int i = 0; i < 3; ++i) {
            const int seen = posted.load();
            posted.wait(seen);
        }
        stop = true;
        worker.join();
        joined = true;
    });
    worker = std::thread([&] {
        while (!stop.load()) {
            MainThreadActionHandle::AddAction([&ranPosts] { ++ranPosts; });
            posted.fetch_add(1);
            posted.notify_all();
        }
    });
    Frame();
    if (worker.joinable()) {  // only when the action did not run
        stop = true;
        worker.join();
    }
    EXPECT_TRUE(joined);
    Frame();
    EXPECT_EQ(ranPosts, posted.load());
    EXPECT_EQ(MainThreadActionHandle::PendingCount(), 0u);
}

}  // namespace
}  // namespace poke
