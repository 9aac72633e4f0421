#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenLog.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class GameObject;

// The tween engine's entry points: makers of tweens and sequences and the
// operations on many at once. Every tween runs in the frame loop's Tweens
// phase. Main thread only.
//
// Shortcuts for transforms, widgets and the like are one-liners on top:
//   Tweens::To([t] { return t->localScale; }, [t](glm::vec3 v) { t->localScale = v; }, end, 0.25)
//       .SetLink(t->gameObject());
class Tweens {
public:
    // A tween of the value behind `getter`/`setter` to `end`. The value type
    // is the getter's result (float, double, int, glm::vec2/3/4, or any type
    // with TweenValueTraits).
    template <class G, class S, class T = std::decay_t<std::invoke_result_t<G&>>>
    static Tween To(G getter, S setter, const std::type_identity_t<T>& end, double duration) {
        using Traits = TweenValueTraits<T>;
        TweenValues e{};
        Traits::Put(end, e);
        return Tween(MakeValue(
            Traits::kComponents, [g = std::move(getter)](TweenValues& out) { Traits::Put(g(), out); },
            [s = std::move(setter)](const TweenValues& in) { s(Traits::Take(in)); }, e, duration, 0, 0, 0, false));
    }

    // A value tween with no getter: from `from` to `to`, each step handed to `setter`.
    template <class T, class S>
    static Tween Value(const T& from, const T& to, double duration, S setter) {
        using Traits = TweenValueTraits<T>;
        TweenValues e{};
        Traits::Put(to, e);
        Tween t(MakeValue(
            Traits::kComponents, {}, [s = std::move(setter)](const TweenValues& in) { s(Traits::Take(in)); }, e,
            duration, 0, 0, 0, false));
        t.From(from);
        return t;
    }

    // Swings the value away along `punch` and back, `vibrato` times, the
    // backward swings scaled by `elasticity` (0..1); ends where it began.
    template <class G, class S, class T = std::decay_t<std::invoke_result_t<G&>>>
    static Tween Punch(G getter, S setter, const std::type_identity_t<T>& punch, double duration, int vibrato = 10,
                       double elasticity = 1) {
        using Traits = TweenValueTraits<T>;
        TweenValues p{};
        Traits::Put(punch, p);
        return Tween(MakeValue(
            Traits::kComponents, [g = std::move(getter)](TweenValues& out) { Traits::Put(g(), out); },
            [s = std::move(setter)](const TweenValues& in) { s(Traits::Take(in)); }, p, duration, 1, vibrato,
            elasticity, false));
    }

    // A decaying vibration of the value within `strength` (per component),
    // `vibrato` points a second, each turned by half a turn give or take
    // `randomness` degrees; ends where it began.
    template <class G, class S, class T = std::decay_t<std::invoke_result_t<G&>>>
    static Tween Shake(G getter, S setter, double duration, const std::type_identity_t<T>& strength, int vibrato = 10,
                       double randomness = 90, bool fadeOut = true) {
        using Traits = TweenValueTraits<T>;
        TweenValues p{};
        Traits::Put(strength, p);
        return Tween(MakeValue(
            Traits::kComponents, [g = std::move(getter)](TweenValues& out) { Traits::Put(g(), out); },
            [s = std::move(setter)](const TweenValues& in) { s(Traits::Take(in)); }, p, duration, 2, vibrato,
            randomness, fadeOut));
    }

    // A move from where the value is when it starts through `waypoints` on a
    // Catmull-Rom curve at constant speed (the ease warps the speed).
    static Tween Path(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                      std::vector<glm::vec3> waypoints, double duration, int samplesPerSegment = 10);

    // A jump from where the value is when the jump starts to `end`: the
    // ground moves there in a straight line while `jumps` hops of `height`
    // along +y ride on top of it, each eased out going up and in coming
    // down. It is a sequence, so its own ease and loops shape the whole jump.
    // `snapping` rounds the value at every step.
    static Sequence Jump(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         glm::vec3 end, double height, int jumps, double duration, bool snapping = false);

    // Types `text` out through `setter`: from nothing to the whole text, a
    // character at a time as TextTyping counts them (mark-up honoured with
    // `richText`). The setter runs only when the part shown changes.
    static Tween Text(std::function<void(const std::string&)> setter, std::string text, double duration,
                      bool richText = true);

    // An empty sequence; it starts with the first frame after it is made.
    static Sequence NewSequence();
    // A tween that only takes time (a timer for callbacks and sequences).
    static Tween Empty(double duration);

    // One-shot delayed call, a stand-in for engine::DelayedCall::Schedule:
    // runs `callback` once `seconds` of frame time (scaled, or unscaled when
    // `ignoreTimeScale`) have passed, never in the frame it was made in;
    // with an owner it is dropped (without running) once the owner is
    // destroyed. The id works with Kill and IsActive.
    static uint64_t DelayedCall(double seconds, std::function<void()> callback, bool ignoreTimeScale = false,
                                Handle<GameObject> owner = {});
    // The delayed call (or any tween) by id; with `complete` it runs its
    // completion callbacks now. False when it had already run or been killed.
    static bool Kill(uint64_t id, bool complete = false);
    static bool IsActive(uint64_t id);

    // Target keys: a tween's target is what SetTarget/SetLink gave it.
    static uint64_t TargetOf(const void* object) { return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object)); }
    static int KillAll(uint64_t target, bool complete = false);
    static int KillAll(const void* target, bool complete = false) { return KillAll(TargetOf(target), complete); }
    static int CompleteAll(uint64_t target, bool withCallbacks = true);
    static int CompleteAll(const void* target, bool withCallbacks = true) {
        return CompleteAll(TargetOf(target), withCallbacks);
    }
    static int PauseAll(uint64_t target);
    static int PauseAll(const void* target) { return PauseAll(TargetOf(target)); }
    static int PlayAll(uint64_t target);
    static int PlayAll(const void* target) { return PlayAll(TargetOf(target)); }
    // Some tween of the target is playing.
    static bool IsTweening(uint64_t target);
    static bool IsTweening(const void* target) { return IsTweening(TargetOf(target)); }
    // Every tween and sequence.
    static int KillEverything(bool complete = false);
    static size_t ActiveCount();

private:
    // mode: 0 lerp, 1 punch, 2 shake.
    static uint64_t MakeValue(int components, ValueGetter getter, ValueSetter setter, const TweenValues& end,
                              double duration, int mode, int vibrato, double parameter, bool fadeOut);
};

}  // namespace engine
