#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class GameObject;

// A handle to a tween or sequence of the tween engine. Copies are cheap and
// all name the same tween; once it is killed (or recycled) every operation
// on the handle does nothing and the queries answer as for a dead tween.
class TweenBase {
public:
    TweenBase() = default;
    explicit TweenBase(uint64_t id) : mId(id) {}

    uint64_t id() const { return mId; }
    // Not killed (a completed tween that is not auto-killed stays active).
    bool IsActive() const;
    // Active, not paused, not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // With `complete`, it first jumps to its end and runs its completion
    // callbacks. OnKill runs either way. False for a dead or nested tween.
    bool Kill(bool complete = false) const;
    // Jumps to the end (an endless tween: the end of its current loop).
    bool Complete(bool withCallbacks = true) const;
    void Pause() const;
    void Play() const;
    // To `position` seconds after the delay (loops included), no callbacks;
    // paused there unless `andPlay`.
    bool Goto(double position, bool andPlay = false) const;
    // Seconds played since the delay ended.
    double Elapsed(bool includeLoops = true) const;
    // Length of one loop, or of all (infinity when endless).
    double Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    friend bool operator==(const TweenBase& a, const TweenBase& b) { return a.mId == b.mId; }

protected:
    enum class Callback { Start, Update, StepComplete, Complete, Kill };
    void DoSetEase(Ease ease, float overshoot, float period) const;
    void DoSetCustomEase(std::function<float(float)> curve) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetDelay(double seconds) const;
    void DoSetAutoKill(bool autoKill) const;
    void DoSetUpdate(bool unscaled) const;
    void DoSetTimeScale(double scale) const;
    void DoSetRelative(bool relative) const;
    void DoSetSnapping(bool snapping) const;
    void DoSetTarget(uint64_t target) const;
    void DoSetLink(GameObject* owner) const;
    void DoSetFrom(const TweenValues& from) const;
    void DoOn(Callback which, std::function<void()> callback) const;

    uint64_t mId = 0;
};

// The chainable settings of tweens and sequences.
template <class Self>
class TweenSettings : public TweenBase {
public:
    using TweenBase::TweenBase;

    // NaN parameters take the curve's defaults.
    Self& SetEase(Ease ease, float overshoot = NAN, float period = NAN) {
        DoSetEase(ease, overshoot, period);
        return Me();
    }
    // A curve of the caller's own over [0, 1].
    Self& SetEase(std::function<float(float)> curve) {
        DoSetCustomEase(std::move(curve));
        return Me();
    }
    // 0 and 1 play once, -1 (any negative) is endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        DoSetLoops(loops, type);
        return Me();
    }
    Self& SetDelay(double seconds) {
        DoSetDelay(seconds);
        return Me();
    }
    // True by default: killed (and recycled) once complete.
    Self& SetAutoKill(bool autoKill) {
        DoSetAutoKill(autoKill);
        return Me();
    }
    // True: runs on unscaled time, ignoring the time scale.
    Self& SetUpdate(bool unscaled) {
        DoSetUpdate(unscaled);
        return Me();
    }
    Self& SetTimeScale(double scale) {
        DoSetTimeScale(scale);
        return Me();
    }
    // The end value is taken as an offset from the start value.
    Self& SetRelative(bool relative = true) {
        DoSetRelative(relative);
        return Me();
    }
    // Values are rounded to whole units at every step.
    Self& SetSnapping(bool snapping = true) {
        DoSetSnapping(snapping);
        return Me();
    }
    Self& SetTarget(uint64_t target) {
        DoSetTarget(target);
        return Me();
    }
    Self& SetTarget(const void* target) {
        DoSetTarget(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(target)));
        return Me();
    }
    // Killed (OnKill runs, OnComplete never) once `owner` is destroyed; also
    // its target when it has none.
    Self& SetLink(GameObject* owner) {
        DoSetLink(owner);
        return Me();
    }
    Self& OnStart(std::function<void()> callback) {
        DoOn(Callback::Start, std::move(callback));
        return Me();
    }
    Self& OnUpdate(std::function<void()> callback) {
        DoOn(Callback::Update, std::move(callback));
        return Me();
    }
    Self& OnStepComplete(std::function<void()> callback) {
        DoOn(Callback::StepComplete, std::move(callback));
        return Me();
    }
    Self& OnComplete(std::function<void()> callback) {
        DoOn(Callback::Complete, std::move(callback));
        return Me();
    }
    Self& OnKill(std::function<void()> callback) {
        DoOn(Callback::Kill, std::move(callback));
        return Me();
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A tween of one value (through a getter and a setter), or an empty timer.
class Tween : public TweenSettings<Tween> {
public:
    using TweenSettings<Tween>::TweenSettings;

    // Starts from `value` instead of what the getter reads at the start.
    template <class T>
    Tween& From(const T& value) {
        TweenValues v{};
        TweenValueTraits<T>::Put(value, v);
        DoSetFrom(v);
        return *this;
    }
};

}  // namespace engine
