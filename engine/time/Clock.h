#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace engine {

// The one time source of the process. Every timer of the client, the waits of
// worker threads included, reads it, so a test can switch it to manual mode
// and step through time-outs without waiting in real time.
class Clock {
public:
    static Clock& Instance();

    // Manual mode: time stands still until Advance(). Real mode: steady clock.
    void SetManual(bool manual);
    bool IsManual() const;

    // Seconds since the clock was created (or since the last Reset in manual mode).
    double Now() const;
    // UTC wall clock in milliseconds since the epoch; in manual mode a fixed
    // base (settable) plus the manual offset.
    int64_t UtcNowMs() const;
    void SetManualUtcBaseMs(int64_t ms);

    // Manual mode only: moves time forward and wakes every waiter whose
    // deadline has passed.
    void Advance(double seconds);
    // Manual mode only: back to zero with no waiters expected.
    void Reset();

    // Blocks the calling (worker) thread until `seconds` of clock time have
    // passed or `stop()` turns true (checked on every wake-up). Returns true
    // when the time ran out, false when stopped.
    bool SleepFor(double seconds, const std::function<bool()>& stop = {});

    // Blocks until `ready()` turns true or `seconds` of clock time pass;
    // NotifyAll() must be called by whoever changes what `ready` reads.
    // Returns the last value of `ready()`.
    bool WaitUntil(double seconds, const std::function<bool()>& ready);
    void NotifyAll();

    // Number of threads blocked in SleepFor/WaitUntil; lets tests step time
    // only once a worker is really waiting.
    int Waiters() const;

private:
    Clock();
    mutable std::mutex mMutex;
    std::condition_variable mCv;
    bool mManual = false;
    double mManualNow = 0.0;
    int64_t mManualUtcBaseMs = 1767225600000;  // 2026-01-01T00:00:00Z
    int mWaiters = 0;
    std::chrono::steady_clock::time_point mStart;
    double NowLocked() const;
};

}  // namespace engine
