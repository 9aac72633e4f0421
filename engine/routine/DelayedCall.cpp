/*
 * Keeps pending calls in one vector, in the order they were scheduled, and RunPass runs those that
 * are due. An empty callback marks a slot as finished, whether it ran, was killed or lost its
 * owner; the slots themselves are erased at the end of a pass. Ids go on counting after Clear, so
 * an old id does not match a newer call.
 */
#include "engine/routine/DelayedCall.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Frame times are sums of doubles: ten steps of 0.1 give 0.9999999999999999, which must still
// reach a deadline of 1.0.
constexpr double kEpsilon = 1e-9;

struct Call {
    DelayedCall::Id id;
    double deadline;
    int64_t frame;  // scheduled in this frame
    bool unscaled;
    bool hasOwner;
    Handle<GameObject> owner;
    std::function<void()> callback;  // empty once run or killed
};

struct Calls {
    std::vector<Call> calls;
    // Starts at 1 because Schedule answers 0 for an empty callback.
    DelayedCall::Id nextId = 1;
    bool running = false;

    Calls() {
        auto& engine = Engine::Instance();
        // Before the tween engine, which registers in the same phase later.
        engine.AddSystemHook(FramePhase::Tweens, [] { DelayedCall::RunPass(); }, -100);
        engine.AddResetHandler([] { DelayedCall::Clear(); });
    }
};

Calls& TheCalls() {
    static Calls calls;
    return calls;
}

// Empties the slot before running, so a callback that kills its own id finds nothing, and the
// local copy stays valid if scheduling moves the vector.
void Invoke(std::function<void()>& callback) {
    auto run = std::move(callback);
    callback = nullptr;
    try {
        run();
    } catch (const std::exception& e) {
        Log::Exception(std::string("delayed call failed: ") + e.what());
    } catch (...) {
        Log::Exception("delayed call failed: unknown exception");
    }
}

Call* Find(DelayedCall::Id id) {
    for (auto& c : TheCalls().calls)
        if (c.id == id && c.callback) return &c;
    return nullptr;
}

// The flag tells a call without an owner, which stays, from one whose owner has died.
bool OwnerGone(const Call& c) { return c.hasOwner && !c.owner.IsAlive(); }

}  // namespace

DelayedCall::Id DelayedCall::Schedule(double seconds, std::function<void()> callback, bool ignoreTimeScale,
                                      Handle<GameObject> owner) {
    if (!callback) return 0;
    auto& state = TheCalls();
    const Id id = state.nextId++;
    const double now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    state.calls.push_back(Call{id, now + std::max(0.0, seconds), Time::frameCount(), ignoreTimeScale,
                               owner.Id() != 0, owner, std::move(callback)});
    return id;
}

bool DelayedCall::Kill(Id id, bool complete) {
    Call* call = Find(id);
    // The callback of a dead owner does not run, even with complete.
    if (!call || OwnerGone(*call)) return false;
    if (complete)
        Invoke(call->callback);
    else
        call->callback = nullptr;
    return true;
}

bool DelayedCall::IsActive(Id id) {
    const Call* call = Find(id);
    return call && !OwnerGone(*call);
}

size_t DelayedCall::Count() {
    size_t n = 0;
    for (auto& c : TheCalls().calls)
        if (c.callback && !OwnerGone(c)) ++n;
    return n;
}

void DelayedCall::Clear() {
    auto& state = TheCalls();
    // RunPass is walking the vector by index up to a fixed count, so the slots are emptied but
    // stay in place until it ends.
    if (state.running) {
        for (auto& c : state.calls) c.callback = nullptr;
        return;
    }
    state.calls.clear();
}

void DelayedCall::RunPass() {
    auto& state = TheCalls();
    state.running = true;
    const size_t count = state.calls.size();  // calls scheduled now wait for a later frame
    const int64_t frame = Time::frameCount();
    for (size_t i = 0; i < count; ++i) {
        Call& c = state.calls[i];
        if (!c.callback) continue;
        if (OwnerGone(c)) {
            c.callback = nullptr;
            continue;
        }
        const double now = c.unscaled ? Time::unscaledTime() : Time::time();
        // A zero delay scheduled in frame 8 is due at once by time; the frame test holds it until
        // frame 9.
        if (c.frame >= frame || now + kEpsilon < c.deadline) continue;
        // Moved out first: the callback may schedule and grow the vector.
        auto run = std::move(c.callback);
        c.callback = nullptr;
        Invoke(run);
    }
    state.running = false;
    std::erase_if(state.calls, [](const Call& c) { return !c.callback; });
}

}  // namespace engine
