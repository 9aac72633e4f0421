/*
 * Passes control between nested coroutines and decides when each wait is over. The outermost
 * promise holds the state of the whole nest: its leaf is the coroutine to resume next, which
 * becomes the child on a nested await and the parent again when the child finishes. Waits note
 * their starting frame on suspension, and IsReady compares against it.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/routine/Routines.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {
int64_t CurrentFrame() { return Time::frameCount(); }
}  // namespace detail

namespace {
constexpr double kEpsilon = 1e-9;  // sums of frame deltas are not exact
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // After a failure the parent must not go on, so control returns to whoever resumed the nest.
    if (p.parent && !p.root->failed) {
        p.root->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    root->failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Exception("routine failed: unknown exception");
    }
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.promise();
    // Taking the parent's root rather than the parent keeps one shared state at any depth.
    cp.root = parent.promise().root;
    cp.parent = parent;
    cp.root->leaf = child;
    return child;
}

void RoutineWait::Began() {
    mStartFrame = Time::frameCount();
    mStartedAtEnd = Routines::InEndOfFramePass();
}

bool NextFrame::IsReady() const { return Time::frameCount() > mStartFrame; }

void WaitSeconds::await_suspend(Routine::Handle h) noexcept {
    // Registers this wait with the root; without it the runner would find no wait and stop the
    // routine.
    RoutineAwaiter::await_suspend(h);
    mDeadline = Time::time() + mSeconds;
}

bool WaitSeconds::IsReady() const {
    // At time 10, a wait of 0.5 gives a deadline of 10.5; with 0, the frame test alone delays it
    // to the next frame.
    return Time::frameCount() > mStartFrame && Time::time() + kEpsilon >= mDeadline;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) noexcept {
    RoutineAwaiter::await_suspend(h);
    mDeadline = Time::realtimeSinceStartup() + mSeconds;
}

bool WaitRealSeconds::IsReady() const {
    return Time::frameCount() > mStartFrame && Time::realtimeSinceStartup() + kEpsilon >= mDeadline;
}

bool EndOfFrame::IsReady() const { return !mStartedAtEnd || Time::frameCount() > mStartFrame; }

bool WaitFor::IsReady() const {
    // A null operation counts as done from the next frame on.
    return Time::frameCount() > mStartFrame && (!mOperation || mOperation->isDone());
}

}  // namespace engine
