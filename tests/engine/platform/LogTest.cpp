/*
 * Registers captures with the log and checks which lines reach them, on which thread and in which
 * order. A written line is handed to the captures on the thread that wrote it, and a capture may
 * write lines of its own down to a fixed depth. Captures and the echo switch are shared by the
 * whole process, so each test clears the captures and turns the echo off first, and turns it on
 * again at the end.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(LogCapture, EveryLineReachesEveryCaptureOnItsWritersThread) {
    engine::Log::ClearCaptures();
    engine::Log::SetEcho(false);
    std::mutex mutex;
    std::map<std::thread::id, int> perThread;
    // Atomic because the captures run on several writer threads at once; the map of counts has the
    // mutex instead.
    std::atomic<int> wrongThread{0};
    std::atomic<int> second{0};
    const int a = engine::Log::AddCapture([&](const engine::LogEntry& e) {
        // The writer puts its own thread id in the message.
        std::ostringstream self;
        self << std::this_thread::get_id();
        if (e.message != self.str()) ++wrongThread;
        std::lock_guard lock(mutex);
        ++perThread[std::this_thread::get_id()];
    });
    constexpr int kThreads = 4, kLines = 200;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([] {
            // The text is made on the writer's thread, so a capture called from another thread
            // would see an id that differs from its own.
            std::ostringstream self;
            self << std::this_thread::get_id();
            for (int i = 0; i < kLines; ++i) engine::Log::Write(engine::LogType::Warning, self.str(), "trace");
        });
    // Registering while others write is safe; this capture sees some lines.
    const int b = engine::Log::AddCapture([&](const engine::LogEntry&) { ++second; });
    // Once the writers are joined, the map can be read below without the mutex.
    for (auto& w : writers) w.join();
    engine::Log::RemoveCapture(a);
    engine::Log::RemoveCapture(b);
    // If `a` still received this line, its text would count as a wrong thread and the main thread
    // would add a fifth entry to the map.
    engine::Log::Warning("after removal");

    EXPECT_EQ(wrongThread, 0);
    EXPECT_EQ(perThread.size(), static_cast<size_t>(kThreads));
    for (auto& [id, n] : perThread) EXPECT_EQ(n, kLines);
    // `b` may be registered after any number of lines has gone by, so only the upper limit of 4 *
    // 200 = 800 is certain.
    EXPECT_LE(second, kThreads * kLines);
    engine::Log::SetEcho(true);
}

TEST(LogCapture, LevelTraceAndFailTextArePassedOn) {
    engine::Log::ClearCaptures();
    engine::Log::SetEcho(false);
    std::vector<engine::LogEntry> seen;
    engine::Log::AddCapture([&](const engine::LogEntry& e) { seen.push_back(e); });
    engine::Log::Exception("boom", "at frame 1");
    engine::Log::Fail("read the file", "it is empty");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, engine::LogType::Exception);
    EXPECT_EQ(seen[0].stackTrace, "at frame 1");
    EXPECT_EQ(seen[1].type, engine::LogType::Error);
    EXPECT_EQ(seen[1].message, "failed to read the file: it is empty");
    // The platform's numbering of levels.
    EXPECT_EQ(static_cast<int>(engine::LogType::Error), 0);
    EXPECT_EQ(static_cast<int>(engine::LogType::Exception), 4);
    EXPECT_STREQ(engine::LogTypeName(engine::LogType::Warning), "Warning");
    // The capture refers to the local `seen`, so it has to be gone before the test returns.
    engine::Log::ClearCaptures();
    engine::Log::SetEcho(true);
}

TEST(LogCapture, ACapturesOwnLineIsCapturedButRecursionIsBounded) {
    engine::Log::ClearCaptures();
    engine::Log::SetEcho(false);
    std::vector<std::string> seen;
    engine::Log::AddCapture([&](const engine::LogEntry& e) {
        seen.push_back(e.message);
        // A writer reporting its own failure logs from inside the capture.
        if (e.message == "line") engine::Log::Warning("append failed");
    });
    engine::Log::Info("line");
    // The outer line is stored before the nested one is written, which fixes this order. The
    // nested text is not "line", so it starts no further write.
    EXPECT_EQ(seen, (std::vector<std::string>{"line", "append failed"}));

    int calls = 0;
    engine::Log::ClearCaptures();
    engine::Log::AddCapture([&](const engine::LogEntry&) {
        ++calls;
        engine::Log::Warning("again");  // would never end without the bound
    });
    engine::Log::Info("start");
    // "start" causes the first call and each call writes one more line, so the count of calls
    // equals the depth at which nesting is cut off.
    EXPECT_EQ(calls, engine::Log::kMaxCaptureDepth);
    engine::Log::ClearCaptures();
    engine::Log::SetEcho(true);
}

TEST(LogCapture, RemovalWaitsForACallRunningOnAnotherThread) {
    engine::Log::ClearCaptures();
    engine::Log::SetEcho(false);
    std::atomic<bool> entered{false}, release{false}, finished{false};
    const int id = engine::Log::AddCapture([&](const engine::LogEntry&) {
        entered = true;
        while (!release) std::this_thread::yield();
        finished = true;
    });
    std::thread writer([] { engine::Log::Info("held"); });
    while (!entered) std::this_thread::yield();
    // A plain bool is enough: the remover writes it and the test reads it only after joining that
    // thread.
    bool finishedAtReturn = false;
    std::thread remover([&] {
        engine::Log::RemoveCapture(id);
        finishedAtReturn = finished.load();
    });
    // Gives the remover time to enter `RemoveCapture` while the capture is still held. A removal
    // that did not wait could then return with `finished` still false.
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    release = true;
    remover.join();
    writer.join();
    EXPECT_TRUE(finishedAtReturn) << "the capture's owner may free it once removal returns";
    engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
