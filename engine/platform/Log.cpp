#include "engine/platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct CaptureSlot {
    int id;
    Log::Capture capture;
    std::atomic<int> inFlight{0};
    std::atomic<bool> removed{false};
};
using CaptureList = std::vector<std::shared_ptr<CaptureSlot>>;

struct LogState {
    std::mutex mutex;
    // Copy on write: writers take a snapshot and call outside the lock, so a
    // capture may log, register or remove captures without deadlock.
    std::shared_ptr<const CaptureList> captures = std::make_shared<CaptureList>();
    int nextId = 1;
    std::atomic<bool> echo{true};
};

// Never destroyed: objects of static storage (singletons among them) may log
// or remove their captures from their destructors, in any order at exit.
LogState& State() {
    static LogState* const state = new LogState;
    return *state;
}

thread_local int tCaptureDepth = 0;
// The captures running on this thread, innermost last. Plain data, so it is
// still sound after the thread's own objects are torn down at exit. A call
// runs captures only below kMaxCaptureDepth, which bounds its depth.
thread_local const CaptureSlot* tRunning[Log::kMaxCaptureDepth];
thread_local int tRunningCount = 0;

// Returns once no other thread runs `slot`; calls of it further up this
// thread's own stack are left to finish after the removal.
void WaitUntilIdle(const CaptureSlot& slot) {
    const auto own = static_cast<int>(std::count(tRunning, tRunning + tRunningCount, &slot));
    while (slot.inFlight.load() > own) std::this_thread::yield();
}

void Unlist(const std::function<bool(const CaptureSlot&)>& which) {
    auto& state = State();
    CaptureList gone;
    {
        std::lock_guard lock(state.mutex);
        auto next = std::make_shared<CaptureList>();
        for (const auto& slot : *state.captures) (which(*slot) ? gone : *next).push_back(slot);
        state.captures = std::move(next);
    }
    for (const auto& slot : gone) {
        slot->removed = true;
        WaitUntilIdle(*slot);
    }
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    auto& state = State();
    const bool severe = type == LogType::Error || type == LogType::Exception;
    if (severe && state.echo.load()) {
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()),
                     message.data());
    }
    if (tCaptureDepth >= Log::kMaxCaptureDepth) return;
    std::shared_ptr<const CaptureList> captures;
    {
        std::lock_guard lock(state.mutex);
        captures = state.captures;
    }
    if (captures->empty()) return;
    LogEntry entry{type, std::string(message), std::string(stackTrace)};
    ++tCaptureDepth;
    for (const auto& slot : *captures) {
        // Counted in before the removal check: a removal either is seen here
        // or waits for this call to end.
        ++slot->inFlight;
        if (!slot->removed) {
            tRunning[tRunningCount++] = slot.get();
            try {
                slot->capture(entry);
            } catch (...) {
                // A broken capture must not take the writer down with it.
            }
            --tRunningCount;
        }
        --slot->inFlight;
    }
    --tCaptureDepth;
}

void Log::Fail(std::string_view what, std::string_view why) {
    std::string line = "failed to ";
    line.append(what).append(": ").append(why);
    Write(LogType::Error, line);
}

int Log::AddCapture(Capture capture) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto next = std::make_shared<CaptureList>(*state.captures);
    const int id = state.nextId++;
    auto slot = std::make_shared<CaptureSlot>();
    slot->id = id;
    slot->capture = std::move(capture);
    next->push_back(std::move(slot));
    state.captures = std::move(next);
    return id;
}

void Log::RemoveCapture(int id) {
    Unlist([id](const CaptureSlot& s) { return s.id == id; });
}

void Log::ClearCaptures() {
    Unlist([](const CaptureSlot&) { return true; });
}

void Log::SetEcho(bool on) { State().echo = on; }

bool Log::EchoEnabled() { return State().echo.load(); }

}  // namespace engine
