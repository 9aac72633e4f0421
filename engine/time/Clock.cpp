/*
 * Keeps one process-wide time, either the steady clock or a counter moved by hand, and lets
 * threads block on it. One mutex guards the mode, the manual time and the waiter count. Both
 * waiting methods run the same loop: callback without the lock, deadline test under it, then a
 * short sleep on the condition variable.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

Clock& Clock::Instance() {
    static Clock clock;
    return clock;
}

Clock::Clock() : mStart(std::chrono::steady_clock::now()) {}

void Clock::SetManual(bool manual) {
    std::lock_guard lock(mMutex);
    // Manual time starts at the present reading, so Now() doesn't jump. Switching back does not
    // carry it over: Now() is again the steady time since construction.
    if (manual && !mManual) mManualNow = NowLocked();
    mManual = manual;
    mCv.notify_all();
}

bool Clock::IsManual() const {
    std::lock_guard lock(mMutex);
    return mManual;
}

// The caller must hold mMutex. It isn't recursive, so calling Now() there instead would deadlock.
double Clock::NowLocked() const {
    if (mManual) return mManualNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
}

double Clock::Now() const {
    std::lock_guard lock(mMutex);
    return NowLocked();
}

int64_t Clock::UtcNowMs() const {
    std::lock_guard lock(mMutex);
    if (mManual) return mManualUtcBaseMs + static_cast<int64_t>(mManualNow * 1000.0);
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Clock::SetManualUtcBaseMs(int64_t ms) {
    std::lock_guard lock(mMutex);
    mManualUtcBaseMs = ms;
}

void Clock::Advance(double seconds) {
    std::lock_guard lock(mMutex);
    if (!mManual || seconds <= 0) return;
    mManualNow += seconds;
    mCv.notify_all();
}

void Clock::Reset() {
    std::lock_guard lock(mMutex);
    // A thread already waiting keeps its old deadline: one due at 12 needs 12 more seconds after
    // this.
    mManualNow = 0.0;
    mCv.notify_all();
}

bool Clock::SleepFor(double seconds, const std::function<bool()>& stop) {
    std::unique_lock lock(mMutex);
    const double deadline = NowLocked() + seconds;
    ++mWaiters;
    bool timedOut = false;
    for (;;) {
        // The callback runs unlocked, so it may call this clock's own methods.
        lock.unlock();
        const bool stopped = stop && stop();
        lock.lock();
        if (stopped) break;
        const double now = NowLocked();
        if (now >= deadline) {
            timedOut = true;
            break;
        }
        // Wake now and then so a stop flag set without a notify is seen.
        const double slice = mManual ? 0.01 : std::min(deadline - now, 0.05);
        // This slice is real time even in manual mode, and the wait releases the mutex so another
        // thread can get in to call Advance().
        mCv.wait_for(lock, std::chrono::duration<double>(slice));
    }
    --mWaiters;
    return timedOut;
}

bool Clock::WaitUntil(double seconds, const std::function<bool()>& ready) {
    std::unique_lock lock(mMutex);
    const double deadline = NowLocked() + seconds;
    ++mWaiters;
    bool result = false;
    for (;;) {
        lock.unlock();
        result = ready();
        lock.lock();
        if (result || NowLocked() >= deadline) break;
        const double slice = mManual ? 0.01 : std::min(deadline - NowLocked(), 0.05);
        mCv.wait_for(lock, std::chrono::duration<double>(slice));
    }
    --mWaiters;
    return result;
}

void Clock::NotifyAll() {
    std::lock_guard lock(mMutex);
    mCv.notify_all();
}

int Clock::Waiters() const {
    std::lock_guard lock(mMutex);
    return mWaiters;
}

}  // namespace engine
