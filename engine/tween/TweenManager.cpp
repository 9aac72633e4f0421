/*
 * Owns the tweens as nodes in a pool and moves the running ones once a frame. RunPass gives an
 * unnested tween its time delta; Update spends the delay, Start captures the start values, Advance
 * turns elapsed time into a loop and a position, and RenderLoop eases that and writes it through
 * the setter or, for a sequence, drives the children through Advance again. User code may re-enter
 * during these steps, so their bool results say whether the node is still alive, and dead nodes
 * are recycled only once no pass or scope is open.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/platform/Log.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenLog.h"
#include "engine/tween/Vibration.h"

namespace engine {
namespace {

// Frame deltas are sums of doubles: 3 × (1/30) must reach 0.1.
constexpr double kEpsilon = 1e-9;

// Infinity for an endless tween lets callers compare and clamp against the total without a special
// case.
double LoopsLength(const TweenNode& n) {
    return n.loops < 0 ? std::numeric_limits<double>::infinity() : n.duration * n.loops;
}

}  // namespace

// The outermost scope to close recycles the dead nodes, so node references held by the calls
// inside it stay usable even after a callback has killed the tween.
TweenManager::Scope::~Scope() {
    if (--mManager.mScopes == 0 && !mManager.mInPass) mManager.FlushRecycled();
}

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

TweenManager::TweenManager() {
    auto& engine = Engine::Instance();
    // After the one-off delayed calls, which run first in this phase.
    engine.AddSystemHook(FramePhase::Tweens, [this] { RunPass(); }, 0);
    engine.AddResetHandler([this] { Clear(); });
    mActive.reserve(256);
    mRecycle.reserve(256);
}

// Takes a free slot or grows the pool. Nodes are held by pointer, so growth caused by a callback
// leaves references to other nodes valid. mActive may still list the slot under an earlier
// generation; walks over it tell the entries apart by that number.
uint32_t TweenManager::Allocate(TweenNode::Kind kind) {
    uint32_t slot;
    if (!mFree.empty()) {
        slot = mFree.back();
        mFree.pop_back();
    } else {
        slot = static_cast<uint32_t>(mNodes.size());
        mNodes.push_back(std::make_unique<TweenNode>());
        mNodes.back()->generation = 1;
    }
    TweenNode& n = *mNodes[slot];
    // Fresh state, but the sequence item buffer keeps its capacity.
    auto items = std::move(n.items);
    items.clear();
    // The generation must outlive the reset, or ids of the slot's earlier tweens would match the
    // new one.
    const uint32_t generation = n.generation;
    n = TweenNode{};
    n.items = std::move(items);
    n.slot = slot;
    n.generation = generation;
    n.inUse = true;
    n.alive = true;
    n.kind = kind;
    n.createdFrame = Time::frameCount();
    n.seed = ++mSeeds;
    mActive.emplace_back(slot, generation);
    return slot;
}

TweenManager::Id TweenManager::CreateValue(int components, ValueGetter getter, ValueSetter setter,
                                           const TweenValues& end, double duration) {
    const uint32_t slot = Allocate(TweenNode::Kind::Value);
    TweenNode& n = *mNodes[slot];
    // The count bounds loops over four-element values, so it is held within 1 to 4.
    n.components = std::clamp(components, 1, 4);
    n.getter = std::move(getter);
    n.setter = std::move(setter);
    n.endValue = end;
    // A negative, infinite or NaN duration becomes 0, which Advance handles apart because it
    // divides by the duration elsewhere.
    n.duration = std::isfinite(duration) ? std::max(0.0, duration) : 0.0;
    return MakeId(slot, n.generation);
}

TweenManager::Id TweenManager::CreateSequence() {
    const uint32_t slot = Allocate(TweenNode::Kind::Sequence);
    return MakeId(slot, mNodes[slot]->generation);
}

TweenManager::Id TweenManager::CreateEmpty(double duration) {
    const uint32_t slot = Allocate(TweenNode::Kind::Empty);
    TweenNode& n = *mNodes[slot];
    n.duration = std::isfinite(duration) ? std::max(0.0, duration) : 0.0;
    return MakeId(slot, n.generation);
}

// An id holds slot + 1 in its low 32 bits and the generation in the high ones: 0x0000000200000005
// is slot 4, generation 2. Low bits of 0 wrap to a huge slot and fail the size check.
TweenNode* TweenManager::Find(Id id) {
    if (id == 0) return nullptr;
    const uint64_t slot = (id & 0xffffffffu) - 1;
    const uint32_t generation = static_cast<uint32_t>(id >> 32);
    if (slot >= mNodes.size()) return nullptr;
    TweenNode& n = *mNodes[slot];
    if (!n.inUse || n.generation != generation || !n.alive) return nullptr;
    return &n;
}

// Calls that kill, complete, move or pause go through here, so they ignore a nested tween: its
// sequence alone drives it.
TweenNode* TweenManager::FindTop(Id id) {
    TweenNode* n = Find(id);
    return n && !n->nested ? n : nullptr;
}

TweenNode& TweenManager::RootOf(TweenNode& n) {
    TweenNode* at = &n;
    while (at->parent != TweenNode::kNoParent) at = mNodes[at->parent].get();
    return *at;
}

void TweenManager::Retire(TweenNode& n) { mRecycle.push_back(n.slot); }

void TweenManager::FlushRecycled() {
    // Recycling may run callbacks' destructors, which may kill more tweens.
    while (!mRecycle.empty()) {
        const uint32_t slot = mRecycle.back();
        mRecycle.pop_back();
        TweenNode& n = *mNodes[slot];
        // A slot can be queued twice, for instance when Clear finds a node that was already
        // retired. The second entry must not put it on the free list again.
        if (!n.inUse) continue;
        n.inUse = false;
        n.alive = false;
        // From here on, ids handed out for the old tween no longer match.
        ++n.generation;
        n.getter = nullptr;
        n.setter = nullptr;
        n.customEase = nullptr;
        n.onStart = n.onUpdate = n.onStepComplete = n.onComplete = n.onKill = nullptr;
        n.items.clear();
        n.link.Reset();
        // Freed last: a destructor run by the lines above may create a tween, which must not be
        // given a node that is still being emptied.
        mFree.push_back(slot);
    }
}

// --- lifecycle ---------------------------------------------------------------

void TweenManager::KillNode(TweenNode& n, bool runOnKill) {
    // A node dies once, so OnKill cannot run twice even when kills overlap.
    if (!n.alive) return;
    // Marked dead before any callback runs, so that OnKill sees an inactive tween and code further
    // up the call stack stops working on it.
    n.alive = false;
    n.playing = false;
    for (auto& item : n.items)
        if (item.slot != TweenNode::kNoParent) {
            TweenNode& child = *mNodes[item.slot];
            // Children go down with their sequence without running their own OnKill.
            if (child.inUse && child.generation == item.generation) KillNode(child, false);
        }
    Retire(n);
    if (runOnKill) Fire(n, n.onKill, "OnKill");
}

bool TweenManager::Kill(Id id, bool complete) {
    Scope scope(*this);
    TweenNode* n = FindTop(id);
    if (!n) return false;
    if (complete && !n->complete) {
        if (n->busy > 0) {
            // Asked from its own callback: finished once that callback returns.
            n->pendingComplete = 2;
            // Auto-kill is forced on so that the postponed completion ends in a kill, even for a
            // tween that was told to stay.
            n->autoKill = true;
            return true;
        }
        CompleteNode(*n, true);
    }
    // If completing has already killed the node, this returns at once.
    KillNode(*n, true);
    return true;
}

bool TweenManager::Complete(Id id, bool withCallbacks) {
    Scope scope(*this);
    TweenNode* n = FindTop(id);
    if (!n || n->complete) return false;
    if (n->busy > 0) {
        // 2 asks for a completion with callbacks, 1 for a silent one. The call reports true
        // although the jump is still to come.
        n->pendingComplete = withCallbacks ? 2 : 1;
        return true;
    }
    CompleteNode(*n, withCallbacks);
    return true;
}

// Skips what is left of the delay, starts the tween if needed and advances it to its full length.
// An endless tween in loop 3 gets loops = 4 and is finite from then on.
void TweenManager::CompleteNode(TweenNode& n, bool withCallbacks) {
    ++n.busy;
    n.delayElapsed = n.delay;
    bool alive = true;
    if (!n.started) {
        Start(n, withCallbacks);
        alive = n.alive;
    }
    // OnStart or a failing getter may have killed the node by now.
    if (alive) {
        // An endless tween ends at the end of the loop it is in.
        if (n.loops < 0) n.loops = n.currentLoop + 1;
        Advance(n, LoopsLength(n), withCallbacks);
    }
    --n.busy;
    // Requests made by callbacks during the jump are met by it.
    n.pendingComplete = 0;
    if (n.alive && n.complete && n.autoKill) KillNode(n, true);
}

// Carries out what callbacks asked for while the node was busy, then applies auto-kill. Nothing
// happens while an outer call still has the node busy; the request stays pending.
void TweenManager::AfterBusy(TweenNode& n) {
    if (n.busy > 0 || !n.alive) return;
    if (n.pendingComplete != 0) {
        const bool withCallbacks = n.pendingComplete == 2;
        n.pendingComplete = 0;
        if (!n.complete) CompleteNode(n, withCallbacks);
    }
    if (n.alive && n.complete && n.autoKill) KillNode(n, true);
}

bool TweenManager::Goto(Id id, double position, bool andPlay) {
    Scope scope(*this);
    TweenNode* n = FindTop(id);
    if (!n) return false;
    if (n->busy > 0) {
        Log::Fail("move a tween", "it is running its own callback");
        return false;
    }
    ++n->busy;
    n->delayElapsed = n->delay;
    // Starting silently uses up the start: OnStart will not run when the tween plays on later.
    if (!n->started) Start(*n, false);
    // The upper bound is infinite for an endless tween, so any finite position is accepted; a NaN
    // or infinite one goes to 0.
    if (n->alive) Advance(*n, std::clamp(std::isfinite(position) ? position : 0.0, 0.0, LoopsLength(*n)), false);
    --n->busy;
    if (n->alive) n->playing = andPlay;
    return true;
}

bool TweenManager::SetPlaying(Id id, bool playing) {
    TweenNode* n = FindTop(id);
    if (!n) return false;
    n->playing = playing;
    return true;
}

// --- frame pass --------------------------------------------------------------

void TweenManager::RunPass() {
    // A pass asked for from inside a callback is ignored.
    if (mInPass) return;
    Scope scope(*this);
    mInPass = true;
    const int64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens made during the pass are appended and wait for the next frame.
    const size_t count = mActive.size();
    // (A Clear from a callback empties the list: hence the size check.)
    for (size_t i = 0; i < count && i < mActive.size(); ++i) {
        // Copied, not referenced: a callback may create tweens, and the growing list could move
        // its entries.
        const auto [slot, generation] = mActive[i];
        TweenNode& n = *mNodes[slot];
        if (!n.inUse || n.generation != generation || !n.alive || n.nested) continue;
        // Checked before the pause test, so a paused tween also dies with its owner.
        if (n.hasLink && !n.link.IsAlive()) {
            KillNode(n, true);
            continue;
        }
        // A completed tween that was kept is killed here if auto-kill is turned on later.
        if (n.complete) {
            if (n.autoKill) KillNode(n, true);
            continue;
        }
        // A tween made earlier in this same frame waits for the next one, so its first delta
        // covers time it has lived through.
        if (!n.playing || n.createdFrame >= frame) continue;
        Update(n, (n.unscaled ? unscaled : scaled) * n.timeScale);
    }
    mInPass = false;
    // Nested tweens leave the list too, since their sequence reaches them through its items. The
    // scope is still open here, so dead nodes have not been recycled yet.
    std::erase_if(mActive, [this](const std::pair<uint32_t, uint32_t>& e) {
        const TweenNode& n = *mNodes[e.first];
        return !n.inUse || n.generation != e.second || !n.alive || n.nested;
    });
}

void TweenManager::Update(TweenNode& n, double dt) {
    ++n.busy;
    bool go = true;
    if (n.delayElapsed < n.delay) {
        n.delayElapsed += dt;
        if (n.delayElapsed + kEpsilon < n.delay) {
            go = false;
        } else {
            // The part of the frame beyond the delay is played at once: delay 0.5, 0.45 waited, dt
            // 0.1 leaves 0.05 to play. Dropping it would make tweens end late by up to a frame.
            dt = std::max(0.0, n.delayElapsed - n.delay);
            n.delayElapsed = n.delay;
        }
    }
    if (go && !n.started) {
        Start(n, true);
        go = n.alive;
    }
    if (go) Advance(n, n.elapsed + dt, true);
    --n.busy;
    // Runs after the count is released, as requests made by callbacks wait for exactly that.
    AfterBusy(n);
}

// Fixes the start values and the change from them, once per tween. A failing getter kills the
// tween and returns before OnStart.
void TweenManager::Start(TweenNode& n, bool fire) {
    // Set before any user code runs, so the getter and OnStart can no longer add entries to a
    // sequence.
    n.started = true;
    if (n.kind == TweenNode::Kind::Value) {
        if (n.hasFrom) {
            n.startValue = n.fromValue;
        } else {
            n.startValue = {0, 0, 0, 0};
            if (n.getter) {
                try {
                    n.getter(n.startValue);
                } catch (const std::exception& e) {
                    Failed(n, "getter", e.what());
                    return;
                } catch (...) {
                    Failed(n, "getter", "unknown exception");
                    return;
                }
            }
        }
        // For a plain tween from 2 to 10 the change is 8; a relative one takes 10 as the change
        // itself. Punch and shake also keep the end value as given, since for them it is a
        // strength and not a destination.
        for (int i = 0; i < 4; ++i) {
            if (n.mode != TweenNode::Mode::Lerp || n.relative)
                n.change[i] = n.endValue[i];
            else
                n.change[i] = n.endValue[i] - n.startValue[i];
        }
    }
    if (fire) Fire(n, n.onStart, "OnStart");
}

// Moves the node to `target` seconds, counted over all loops, forwards or backwards. With duration
// 2 and 4 loops, target 5 is loop 2 at position 1. False means the node died on the way, and the
// caller must stop.
bool TweenManager::Advance(TweenNode& n, double target, bool fire) {
    ++n.busy;
    struct Unbusy {
        TweenNode& n;
        ~Unbusy() { --n.busy; }
    } unbusy{n};

    const bool endless = n.loops < 0;
    if (n.duration <= kEpsilon) {
        // Zero-length loops: an endless one ticks once a frame; a counted one
        // completes at once.
        const int last = endless ? n.currentLoop : n.loops - 1;
        // Children of a zero-length sequence must go back to their start before another tick. On
        // the first tick there is nothing to rewind.
        if (endless && n.kind == TweenNode::Kind::Sequence && n.loopType != LoopType::Yoyo && n.started &&
            n.lastPosition >= 0)
            RewindSequence(n);
        if (!RenderLoop(n, n.duration, last, fire)) return false;
        // Kept at 0 so that an enclosing sequence, which compares this with a local time of 0,
        // does not render the tween again.
        n.elapsed = 0;
        if (endless) {
            ++n.currentLoop;
            if (fire && !Fire(n, n.onStepComplete, "OnStepComplete")) return false;
            return !fire || Fire(n, n.onUpdate, "OnUpdate");
        }
        n.currentLoop = last;
        if (fire && !Fire(n, n.onUpdate, "OnUpdate")) return false;
        if (!n.complete) {
            n.complete = true;
            if (fire && !Fire(n, n.onStepComplete, "OnStepComplete")) return false;
            if (fire && !Fire(n, n.onComplete, "OnComplete")) return false;
        }
        return n.alive;
    }

    const double d = n.duration;
    // Written this way round so that NaN becomes 0 as well.
    if (!(target > 0)) target = 0;
    const bool reachEnd = !endless && target + kEpsilon >= LoopsLength(n);
    int loop;
    double position;
    // The end belongs to the last loop at full position; plain division would give a loop that
    // does not exist: 6 / 2 = 3 for loops 0 to 2.
    if (reachEnd) {
        loop = n.loops - 1;
        position = d;
        target = LoopsLength(n);
    } else {
        const double loops = std::floor((target + kEpsilon) / d);
        // Capped before the cast, as a larger double would not fit an int.
        loop = loops > 2e9 ? 2000000000 : static_cast<int>(loops);
        // The tolerance can round the loop up just before its boundary: 1.9999999999 with duration
        // 2 is loop 1, and the tiny negative remainder becomes 0.
        position = std::max(0.0, target - loop * d);
    }

    bool stepFired = false;
    // However many loops one step crosses, the old loop is finished and OnStepComplete runs once.
    // From loop 0 to loop 2, loop 1 is not rendered.
    if (loop > n.currentLoop) {
        // Finish the loop it was in, then start the one it is in now.
        if (!RenderLoop(n, d, n.currentLoop, fire)) return false;
        n.currentLoop = loop;
        if (fire) {
            stepFired = true;
            if (!Fire(n, n.onStepComplete, "OnStepComplete")) return false;
        }
        // A yoyo sequence is not rewound, because its next loop plays back from where this one
        // ended.
        if (n.kind == TweenNode::Kind::Sequence && n.loopType != LoopType::Yoyo) RewindSequence(n);
        if (!n.alive) return false;
    } else if (loop < n.currentLoop) {
        // Reached by a jump back, or when the enclosing sequence runs backwards or rewinds.
        n.currentLoop = loop;
        if (n.kind == TweenNode::Kind::Sequence && n.loopType != LoopType::Yoyo) RewindSequence(n);
    }
    n.elapsed = target;
    if (!RenderLoop(n, position, loop, fire)) return false;
    if (fire && !Fire(n, n.onUpdate, "OnUpdate")) return false;
    if (reachEnd) {
        if (!n.complete) {
            n.complete = true;
            // If this same step has crossed a loop boundary, OnStepComplete has already run and is
            // not repeated for the end.
            if (fire && !stepFired && !Fire(n, n.onStepComplete, "OnStepComplete")) return false;
            if (fire && !Fire(n, n.onComplete, "OnComplete")) return false;
        }
    } else {
        // Moving back from the end makes a completed tween playable again.
        n.complete = false;
    }
    return n.alive;
}

// Shows one moment of one loop: position to progress, progress through the ease, then the result
// to the setter or the children. Exceptions from the curve or setter end the whole tween tree
// through Failed.
bool TweenManager::RenderLoop(TweenNode& n, double position, int loop, bool fire) {
    const double d = n.duration;
    // Odd yoyo loops run backwards: position 0.5 of duration 2 is read as 1.5, progress 0.75.
    const bool backwards = n.loopType == LoopType::Yoyo && loop % 2 == 1;
    const double at = backwards ? d - position : position;
    // Without a length there is no ratio, so the loop shows its end: 1, or 0 when it runs
    // backwards.
    const float t = d > 0 ? static_cast<float>(std::clamp(at / d, 0.0, 1.0)) : (backwards ? 0.f : 1.f);

    if (n.kind == TweenNode::Kind::Empty) return n.alive;

    float eased = t;
    try {
        if (n.ease == Ease::Custom && n.customEase)
            eased = n.customEase(t);
        else if (n.kind == TweenNode::Kind::Value || n.ease != Ease::Unset)
            eased = EvaluateEase(n.ease, t, n.easeParams);
    } catch (const std::exception& e) {
        Failed(n, "ease", e.what());
        return false;
    } catch (...) {
        Failed(n, "ease", "unknown exception");
        return false;
    }

    // The ease bends the sequence's own time, so its children see an eased playhead. An unset ease
    // leaves that time linear.
    if (n.kind == TweenNode::Kind::Sequence) return RenderSequence(n, d * eased, fire);

    TweenValues value{};
    if (n.mode == TweenNode::Mode::Lerp) {
        // Each incremental loop begins where the one before ended: start 0, change 10, loop 2 at
        // half progress gives 0 + 10 * 2.5 = 25.
        const double base = n.loopType == LoopType::Incremental ? loop : 0;
        for (int i = 0; i < n.components; ++i) value[i] = n.startValue[i] + n.change[i] * (base + eased);
    } else {
        TweenValues offset{};
        if (n.mode == TweenNode::Mode::Punch)
            Vibration::Punch(n.change, n.components, n.vibrato, n.elasticity, eased, offset);
        else
            Vibration::Shake(n.change, n.components, n.vibrato, d, n.elasticity, n.fadeOut, n.seed, eased, offset);
        // Punch and shake values are offsets around the start value.
        for (int i = 0; i < n.components; ++i) value[i] = n.startValue[i] + offset[i];
    }
    if (n.snapping)
        for (int i = 0; i < n.components; ++i) value[i] = std::round(value[i]);
    if (!n.setter) return n.alive;
    try {
        n.setter(value);
    } catch (const std::exception& e) {
        Failed(n, "setter", e.what());
        return false;
    } catch (...) {
        Failed(n, "setter", "unknown exception");
        return false;
    }
    return n.alive;
}

// Moves the playhead from lastPosition to `position`, taking entries in timeline order going
// forwards and in reverse going back. Callbacks run if the move passes them; children are set to
// their local time.
bool TweenManager::RenderSequence(TweenNode& n, double position, bool fire) {
    const double old = n.lastPosition;
    n.lastPosition = position;
    if (position >= old) {
        for (size_t i = 0; i < n.items.size(); ++i) {
            TweenNode::Item& item = n.items[i];
            if (item.slot == TweenNode::kNoParent) {
                // The old position is excluded and the new one included, so a callback at 0.5 runs
                // on the step from 0.4 to 0.5 and not again on the next. A last position of -1
                // lets one at 0 run.
                if (item.start > old + kEpsilon && item.start <= position + kEpsilon && fire &&
                    !Fire(n, item.callback, "sequence"))
                    return false;
                continue;
            }
            TweenNode& child = *mNodes[item.slot];
            if (!child.alive || child.generation != item.generation) continue;
            if (child.hasLink && !child.link.IsAlive()) continue;
            // A child starts when the playhead reaches it, so its getter reads the value that
            // earlier entries have left behind.
            if (!child.started && position + kEpsilon < item.start) continue;
            // The clamp makes a child finish exactly even when the step overshoots it: start 1,
            // length 2, playhead 3.4 gives 2, not 2.4.
            const double local = std::clamp(position - item.start, 0.0, item.length);
            if (!child.started) {
                Start(child, fire);
                if (!n.alive) return false;
                if (child.alive) Advance(child, local, fire);
            } else if (local != child.elapsed) {
                Advance(child, local, fire);
            }
            // A child's callback may have killed the whole sequence.
            if (!n.alive) return false;
        }
    } else {
        // In reverse, so that of two tweens on the same value the earlier one writes last.
        for (size_t i = n.items.size(); i-- > 0;) {
            TweenNode::Item& item = n.items[i];
            if (item.slot == TweenNode::kNoParent) {
                // The mirror of the forward test: the new position is included, the old one is
                // not.
                if (item.start + kEpsilon < old && item.start >= position - kEpsilon && fire &&
                    !Fire(n, item.callback, "sequence"))
                    return false;
                continue;
            }
            TweenNode& child = *mNodes[item.slot];
            if (!child.alive || child.generation != item.generation || !child.started) continue;
            if (child.hasLink && !child.link.IsAlive()) continue;
            const double local = std::clamp(position - item.start, 0.0, item.length);
            if (local != child.elapsed) Advance(child, local, fire);
            if (!n.alive) return false;
        }
    }
    return n.alive;
}

void TweenManager::RewindSequence(TweenNode& n) {
    // Back to the start values, latest entries first, without callbacks.
    for (size_t i = n.items.size(); i-- > 0;) {
        const TweenNode::Item& item = n.items[i];
        if (item.slot == TweenNode::kNoParent) continue;
        TweenNode& child = *mNodes[item.slot];
        if (!child.alive || child.generation != item.generation || !child.started) continue;
        if (child.hasLink && !child.link.IsAlive()) continue;
        // Children stay started, so the next loop replays from the start values captured the first
        // time.
        Advance(child, 0, false);
        // The advance has just left the playhead at 0, which would keep a callback at 0 from
        // running in the next loop.
        if (child.kind == TweenNode::Kind::Sequence) child.lastPosition = -1;
    }
    n.lastPosition = -1;
}

// Runs one user callback and reports whether the tween outlived it. An exception stops here and
// kills the tween.
bool TweenManager::Fire(TweenNode& n, std::function<void()>& callback, std::string_view which) {
    if (!callback) return n.alive;
    // Moved out while it runs: the callback may replace itself.
    auto run = std::move(callback);
    callback = nullptr;
    bool failed = false;
    std::string why;
    try {
        run();
    } catch (const std::exception& e) {
        failed = true;
        why = e.what();
    } catch (...) {
        failed = true;
        why = "unknown exception";
    }
    // Put back for the next loop or frame, unless the callback has set a new one or the node has
    // been recycled meanwhile.
    if (!callback && n.inUse) callback = std::move(run);
    if (failed) {
        Failed(n, which, why);
        return false;
    }
    return n.alive;
}

// An error in a nested tween kills the outermost sequence, and its OnKill is the one that runs.
void TweenManager::Failed(TweenNode& n, std::string_view which, std::string_view what) {
    Log::Exception(std::string(kTweenCallbackErrorMarker) + ": failed to run a tween's " + std::string(which) +
                   " callback: " + std::string(what));
    TweenNode& root = RootOf(n);
    KillNode(root, true);
    // Covers the case where the root was dead already and KillNode returned without reaching this
    // node.
    n.alive = false;
}

// --- sequences ---------------------------------------------------------------

bool TweenManager::AddItem(Id sequence, TweenNode::Item item, Id childId) {
    TweenNode* seq = Find(sequence);
    if (!seq || seq->kind != TweenNode::Kind::Sequence) {
        Log::Fail("add to a sequence", "it is not a live sequence");
        return false;
    }
    if (seq->started) {
        Log::Fail("add to a sequence", "it has already started");
        return false;
    }
    // Negative or non-finite times are moved to the start of the timeline.
    if (!std::isfinite(item.start) || item.start < 0) item.start = 0;
    const double at = item.start;
    if (childId != 0) {
        TweenNode* child = Find(childId);
        if (!child || child->nested || child->started) {
            Log::Fail("add to a sequence", "the tween is killed, started or already in a sequence");
            return false;
        }
        // Walks from the sequence up through its parents, since a loop in that chain would make
        // RootOf and rendering run forever.
        for (TweenNode* up = seq; up; up = up->parent == TweenNode::kNoParent ? nullptr : mNodes[up->parent].get())
            if (up == child) {
                Log::Fail("add to a sequence", "a sequence cannot hold itself");
                return false;
            }
        // Endless loops cannot end inside a timeline: one loop.
        if (child->loops < 0) child->loops = 1;
        // The delay moves into the entry and is then cleared, so it is not waited for twice.
        // Inserted at 1 with delay 0.5, duration 2 and 2 loops, the child starts at 1.5, lasts 4
        // and ends at 5.5.
        item.start = at + child->delay;
        item.length = LoopsLength(*child);
        item.slot = child->slot;
        item.generation = child->generation;
        child->delay = 0;
        child->delayElapsed = 0;
        child->nested = true;
        child->parent = seq->slot;
        // A child paused before it was added runs with the timeline.
        child->playing = true;
    }
    // Without the delay, so a joined tween lines up with where the last entry was put, not where
    // it begins to move.
    seq->lastStart = at;
    seq->duration = std::max(seq->duration, item.start + item.length);
    const double start = item.start;
    // Entries are kept sorted by start, and equal starts keep the order they were added in, which
    // is also the order they run in.
    auto where = std::upper_bound(seq->items.begin(), seq->items.end(), start,
                                  [](double s, const TweenNode::Item& e) { return s < e.start; });
    seq->items.insert(where, std::move(item));
    return true;
}

bool TweenManager::Insert(Id sequence, Id child, double at) {
    TweenNode::Item item;
    item.start = at;
    return AddItem(sequence, std::move(item), child);
}

bool TweenManager::Append(Id sequence, Id child) {
    TweenNode* seq = Find(sequence);
    // For a dead sequence the 0 does not matter: AddItem refuses and logs it.
    return Insert(sequence, child, seq ? seq->duration : 0);
}

bool TweenManager::Join(Id sequence, Id child) {
    TweenNode* seq = Find(sequence);
    return Insert(sequence, child, seq ? seq->lastStart : 0);
}

bool TweenManager::InsertCallback(Id sequence, double at, std::function<void()> callback) {
    if (!callback) return false;
    TweenNode::Item item;
    item.start = at;
    item.callback = std::move(callback);
    // Child id 0 marks the entry as a callback with no tween behind it.
    return AddItem(sequence, std::move(item), 0);
}

bool TweenManager::AppendCallback(Id sequence, std::function<void()> callback) {
    TweenNode* seq = Find(sequence);
    return InsertCallback(sequence, seq ? seq->duration : 0, std::move(callback));
}

bool TweenManager::AppendInterval(Id sequence, double interval) {
    TweenNode* seq = Find(sequence);
    if (!seq || seq->kind != TweenNode::Kind::Sequence || seq->started) {
        Log::Fail("add an interval to a sequence", "it is not a live sequence that has not started");
        return false;
    }
    // An interval is no entry, just a later end for the next Append; a Join after it still goes to
    // the last entry's start. A zero, negative or non-finite interval changes nothing yet returns
    // true.
    if (std::isfinite(interval) && interval > 0) seq->duration += interval;
    return true;
}

// --- by target ---------------------------------------------------------------

int TweenManager::KillAll(uint64_t target, bool complete) {
    if (target == 0) return 0;  // no target: never "every tween without one"
    Scope scope(*this);
    int count = 0;
    // The size is read again on each turn because callbacks may add tweens, which are then reached
    // too, or clear the list.
    for (size_t i = 0; i < mActive.size(); ++i) {
        const auto [slot, generation] = mActive[i];
        TweenNode& n = *mNodes[slot];
        if (!n.inUse || n.generation != generation || !n.alive || n.nested || n.target != target) continue;
        // Looked up again by id, with a postponed kill counted as done.
        if (Kill(MakeId(slot, generation), complete)) ++count;
    }
    return count;
}

int TweenManager::CompleteAll(uint64_t target, bool withCallbacks) {
    if (target == 0) return 0;  // no target: never "every tween without one"
    Scope scope(*this);
    int count = 0;
    for (size_t i = 0; i < mActive.size(); ++i) {
        const auto [slot, generation] = mActive[i];
        TweenNode& n = *mNodes[slot];
        if (!n.inUse || n.generation != generation || !n.alive || n.nested || n.target != target) continue;
        // Tweens that are already complete are not counted.
        if (Complete(MakeId(slot, generation), withCallbacks)) ++count;
    }
    return count;
}

int TweenManager::SetPlayingAll(uint64_t target, bool playing) {
    if (target == 0) return 0;  // no target: never "every tween without one"
    int count = 0;
    // No user code runs in this loop, so the list cannot change under it.
    for (const auto& [slot, generation] : mActive) {
        TweenNode& n = *mNodes[slot];
        if (!n.inUse || n.generation != generation || !n.alive || n.nested || n.target != target) continue;
        n.playing = playing;
        ++count;
    }
    return count;
}

int TweenManager::KillEverything(bool complete) {
    Scope scope(*this);
    int count = 0;
    for (size_t i = 0; i < mActive.size(); ++i) {
        const auto [slot, generation] = mActive[i];
        // Stale and nested entries need no test here, because the lookup inside Kill turns them
        // away.
        if (Kill(MakeId(slot, generation), complete)) ++count;
    }
    return count;
}

bool TweenManager::IsTweening(uint64_t target) {
    if (target == 0) return false;
    for (const auto& [slot, generation] : mActive) {
        const TweenNode& n = *mNodes[slot];
        // A tween still waiting out its delay counts as tweening; a paused one does not.
        if (n.inUse && n.generation == generation && n.alive && !n.nested && n.target == target && n.playing &&
            !n.complete)
            return true;
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (const auto& [slot, generation] : mActive) {
        const TweenNode& n = *mNodes[slot];
        // The list is pruned at the end of a pass, so in between it can hold dead, nested or
        // reused slots.
        if (n.inUse && n.generation == generation && n.alive && !n.nested) ++count;
    }
    return count;
}

void TweenManager::Clear() {
    for (auto& node : mNodes)
        if (node->inUse) {
            // Dropped without running OnKill. Nodes that are only waiting to be recycled are
            // queued again, which FlushRecycled tolerates.
            node->alive = false;
            mRecycle.push_back(node->slot);
        }
    mActive.clear();
    // Called from within a callback, the recycling waits for the outermost scope, as the nodes up
    // the call stack are still in use.
    if (mScopes == 0 && !mInPass) FlushRecycled();
}

}  // namespace engine
