/*
 * Turns the calls on a tween handle into reads and writes of the node its id names. Each operation
 * looks the node up afresh, so a handle to a dead tween reads zeros or false and its settings are
 * dropped. Settings are written straight into the node and read later by the manager's frame pass,
 * which is why some stop mattering once the tween has started. Playback control goes through the
 * manager, since it can run callbacks and kill the node.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

TweenNode* Live(uint64_t id) { return TweenManager::Instance().Find(id); }

// Timing that a sequence has already laid out stays as it is.
TweenNode* Unnested(uint64_t id) {
    // A sequence copies a child's delay and total length into its timeline entry when the child is
    // added, so later changes to either would disagree with that entry.
    TweenNode* n = Live(id);
    return n && !n->nested ? n : nullptr;
}

}  // namespace

bool TweenBase::IsActive() const { return Live(mId) != nullptr; }

bool TweenBase::IsPlaying() const {
    const TweenNode* n = Live(mId);
    return n && n->playing && !n->complete;
}

bool TweenBase::IsComplete() const {
    const TweenNode* n = Live(mId);
    return n && n->complete;
}

bool TweenBase::Kill(bool complete) const { return TweenManager::Instance().Kill(mId, complete); }

bool TweenBase::Complete(bool withCallbacks) const { return TweenManager::Instance().Complete(mId, withCallbacks); }

void TweenBase::Pause() const { TweenManager::Instance().SetPlaying(mId, false); }

void TweenBase::Play() const { TweenManager::Instance().SetPlaying(mId, true); }

bool TweenBase::Goto(double position, bool andPlay) const {
    return TweenManager::Instance().Goto(mId, position, andPlay);
}

double TweenBase::Elapsed(bool includeLoops) const {
    const TweenNode* n = Live(mId);
    if (!n) return 0;
    if (includeLoops || n->duration <= 0) return n->elapsed;
    // The loop count is capped at loops - 1 so that a finished tween reports a full loop, not 0:
    // duration 2, 3 loops, elapsed 6 gives 6 - 2 * 2 = 2.
    return std::max(0.0, n->elapsed - n->duration * std::min(n->currentLoop, n->loops < 0 ? n->currentLoop : n->loops - 1));
}

double TweenBase::Duration(bool includeLoops) const {
    const TweenNode* n = Live(mId);
    if (!n) return 0;
    if (!includeLoops) return n->duration;
    return n->loops < 0 ? std::numeric_limits<double>::infinity() : n->duration * n->loops;
}

int TweenBase::CompletedLoops() const {
    const TweenNode* n = Live(mId);
    if (!n) return 0;
    // currentLoop stays at the last loop's index when a tween completes, so 3 finished loops would
    // otherwise read as 2.
    return n->complete ? std::max(1, n->loops) : n->currentLoop;
}

void TweenBase::DoSetEase(Ease ease, float overshoot, float period) const {
    if (TweenNode* n = Live(mId)) {
        // Custom has no meaning without a curve, so here it falls back to Unset.
        n->ease = ease == Ease::Custom ? Ease::Unset : ease;
        n->easeParams = EaseParams{overshoot, period};
        n->customEase = nullptr;
    }
}

void TweenBase::DoSetCustomEase(std::function<float(float)> curve) const {
    if (TweenNode* n = Live(mId)) {
        // Tested before the move below empties the argument. An empty function brings back the
        // default ease.
        n->ease = curve ? Ease::Custom : Ease::Unset;
        n->customEase = std::move(curve);
    }
}

void TweenBase::DoSetLoops(int loops, LoopType type) const {
    if (TweenNode* n = Unnested(mId)) {
        n->loops = loops < 0 ? -1 : std::max(1, loops);
        n->loopType = type;
    }
}

void TweenBase::DoSetDelay(double seconds) const {
    if (TweenNode* n = Unnested(mId)) n->delay = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
}

void TweenBase::DoSetAutoKill(bool autoKill) const {
    if (TweenNode* n = Live(mId)) n->autoKill = autoKill;
}

void TweenBase::DoSetUpdate(bool unscaled) const {
    if (TweenNode* n = Live(mId)) n->unscaled = unscaled;
}

void TweenBase::DoSetTimeScale(double scale) const {
    // The scale multiplies the frame delta before the delay is counted, so 2 halves the wait too,
    // and 0 freezes the tween.
    if (TweenNode* n = Live(mId)) n->timeScale = std::isfinite(scale) ? std::max(0.0, scale) : 1.0;
}

void TweenBase::DoSetRelative(bool relative) const {
    // Read once, when the tween starts and its change is worked out; setting it later has no
    // effect.
    if (TweenNode* n = Live(mId)) n->relative = relative;
}

void TweenBase::DoSetSnapping(bool snapping) const {
    if (TweenNode* n = Live(mId)) n->snapping = snapping;
}

void TweenBase::DoSetTarget(uint64_t target) const {
    if (TweenNode* n = Live(mId)) n->target = target;
}

void TweenBase::DoSetLink(GameObject* owner) const {
    if (TweenNode* n = Live(mId)) {
        n->hasLink = true;
        n->link = Handle<GameObject>(owner);
        // A target set earlier is kept, and one set later replaces this one.
        if (n->target == 0) n->target = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(owner));
    }
}

void TweenBase::DoSetFrom(const TweenValues& from) const {
    // Start values are fixed when the tween starts, so a later From is ignored.
    if (TweenNode* n = Live(mId); n && !n->started) {
        n->hasFrom = true;
        n->fromValue = from;
    }
}

void TweenBase::DoOn(Callback which, std::function<void()> callback) const {
    TweenNode* n = Live(mId);
    if (!n) return;
    switch (which) {
        case Callback::Start: n->onStart = std::move(callback); break;
        case Callback::Update: n->onUpdate = std::move(callback); break;
        case Callback::StepComplete: n->onStepComplete = std::move(callback); break;
        case Callback::Complete: n->onComplete = std::move(callback); break;
        case Callback::Kill: n->onKill = std::move(callback); break;
    }
}

}  // namespace engine
