#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/routine/AsyncOperation.h"

namespace engine {

// What a suspended routine waits for. The awaitables below derive from it and
// live in the routine's own frame while it waits, so waiting allocates nothing.
class RoutineWait {
public:
    virtual bool IsReady() const = 0;
    // Waits that are checked in the end-of-frame pass instead of the routine pass.
    virtual bool AtEndOfFrame() const { return false; }

    virtual ~RoutineWait() = default;

protected:
    void Began();  // records the frame (and pass) in which the wait began
    int64_t mStartFrame = 0;
    bool mStartedAtEnd = false;
};

// A per-frame routine: a C++20 coroutine that returns Routine and awaits the
// waits below. Start it with Routines::Start on a component or object; it is
// resumed by the frame loop and dies with its owner (destroyed or
// deactivated). A routine may `co_await` another Routine: the inner one runs
// in place and the outer one goes on when it finishes. An exception that
// leaves a routine is logged (level Exception) and ends the whole routine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        promise_type* root = this;      // the outermost routine of a nest
        Handle leaf;                    // root only: the innermost routine to resume
        Handle parent;                  // nested only: the routine awaiting this one
        RoutineWait* wait = nullptr;    // root only: what the leaf waits for
        bool failed = false;            // root only: an exception ended the nest

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (mHandle) mHandle.destroy();
            mHandle = std::exchange(other.mHandle, {});
        }
        return *this;
    }
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

    bool valid() const { return static_cast<bool>(mHandle); }
    // Hands the frame over (the runner owns it from then on).
    Handle Release() { return std::exchange(mHandle, {}); }

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    // Runs this routine nested inside the awaiting one.
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{mHandle}; }

private:
    explicit Routine(Handle h) : mHandle(h) {}
    Handle mHandle;
};

// Base of the awaitables: remembers itself as the routine's current wait.
struct RoutineAwaiter : RoutineWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        Began();
        auto* root = h.promise().root;
        root->wait = this;
        root->leaf = h;
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine pass.
struct NextFrame : RoutineAwaiter {
    bool IsReady() const override;
};

// Resumes once `seconds` of scaled frame time have passed (never in the same frame).
struct WaitSeconds : RoutineAwaiter {
    explicit WaitSeconds(double seconds) : mSeconds(seconds) {}
    void await_suspend(Routine::Handle h) noexcept;
    bool IsReady() const override;
    double mSeconds;
    double mDeadline = 0;
};

// As WaitSeconds, on real time (Time::realtimeSinceStartup), not slowed by the time scale.
struct WaitRealSeconds : RoutineAwaiter {
    explicit WaitRealSeconds(double seconds) : mSeconds(seconds) {}
    void await_suspend(Routine::Handle h) noexcept;
    bool IsReady() const override;
    double mSeconds;
    double mDeadline = 0;
};

// Resumes at the end of the frame, after rendering (the current frame, or the
// next one when awaited from the end-of-frame pass itself).
struct EndOfFrame : RoutineAwaiter {
    bool IsReady() const override;
    bool AtEndOfFrame() const override { return true; }
};

// Resumes in the first routine pass after the start in which `predicate()` is true.
// GCC 12 destroys a temporary awaiter of a co_await expression twice, so an
// awaiter that owns something (a predicate capturing a shared_ptr, the
// shared_ptr form of WaitFor) must be a named local:
//     auto wait = WaitUntil([state] { return state->done; });
//     co_await wait;
template <class Predicate>
struct WaitUntil : RoutineAwaiter {
    explicit WaitUntil(Predicate predicate) : mPredicate(std::move(predicate)) {}
    bool IsReady() const override { return Later() && static_cast<bool>(mPredicate()); }
    bool Later() const;
    mutable Predicate mPredicate;
};

// Resumes once the operation is done. The operation must outlive the wait;
// the shared_ptr form keeps it alive itself (await it as a named local, see
// WaitUntil).
struct WaitFor : RoutineAwaiter {
    explicit WaitFor(const AsyncOperation& operation) : mOperation(&operation) {}
    explicit WaitFor(std::shared_ptr<const AsyncOperation> operation)
        : mOperation(operation.get()), mKeep(std::move(operation)) {}
    bool IsReady() const override;
    const AsyncOperation* mOperation;
    std::shared_ptr<const AsyncOperation> mKeep;
};
inline WaitFor operator co_await(const AsyncOperation& operation) { return WaitFor(operation); }

namespace detail {
int64_t CurrentFrame();
}

template <class Predicate>
bool WaitUntil<Predicate>::Later() const {
    return detail::CurrentFrame() > mStartFrame;
}

}  // namespace engine
