/*
 * Builds the ready-made tweens (paths, jumps, typed text, delayed calls) and passes operations by
 * id or target on to the one TweenManager. Value tweens go through MakeValue, which has the
 * manager make a node and returns its id for a Tween handle to wrap. Path, Jump and Text each
 * animate a progress from 0 to 1 and turn it into the real value inside the setter. Their getters
 * and setters are owned by those closures, so whatever the closures refer to must outlive the
 * tween.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <memory>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/TweenManager.h"

namespace engine {

uint64_t Tweens::MakeValue(int components, ValueGetter getter, ValueSetter setter, const TweenValues& end,
                           double duration, int mode, int vibrato, double parameter, bool fadeOut) {
    auto& manager = TweenManager::Instance();
    const uint64_t id = manager.CreateValue(components, std::move(getter), std::move(setter), end, duration);
    if (mode != 0) {
        // Punch and shake share the lerp's node and differ only in these fields, so they are set
        // right after creation, before a frame can advance the tween. A lerp keeps the node's
        // defaults, and the last four arguments are ignored for it.
        TweenNode* n = manager.Find(id);
        n->mode = mode == 1 ? TweenNode::Mode::Punch : TweenNode::Mode::Shake;
        n->vibrato = vibrato;
        n->elasticity = parameter;
        n->fadeOut = fadeOut;
    }
    return id;
}

Tween Tweens::Path(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                   std::vector<glm::vec3> waypoints, double duration, int samplesPerSegment) {
    struct State {
        std::function<glm::vec3()> getter;
        std::function<void(glm::vec3)> setter;
        std::vector<glm::vec3> waypoints;
        int samples;
        std::optional<CatmullRomPath> path;
    };
    // Shared because std::function may copy the step; all copies then use the one curve laid out
    // at the first step.
    auto state = std::make_shared<State>(
        State{std::move(getter), std::move(setter), std::move(waypoints), samplesPerSegment, std::nullopt});
    // Progress 0..1 drives the curve, which is laid out at the first step
    // from the value as it is then.
    auto step = [state](const TweenValues& v) {
        // Laid out once and kept, so later loops follow the same curve even if the value has moved
        // since. Without a getter the curve begins at the origin.
        if (!state->path) {
            std::vector<glm::vec3> points;
            points.reserve(state->waypoints.size() + 1);
            points.push_back(state->getter ? state->getter() : glm::vec3{0.f});
            points.insert(points.end(), state->waypoints.begin(), state->waypoints.end());
            state->path.emplace(std::move(points), state->samples);
        }
        if (state->setter) state->setter(state->path->At(static_cast<float>(v[0])));
    };
    Tween t(MakeValue(1, {}, std::move(step), TweenValues{1, 0, 0, 0}, duration, 0, 0, 0, false));
    // There is no getter to read a start from, so the progress is given its start of 0 here.
    t.From(0.0);
    return t;
}

Sequence Tweens::Jump(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
                      double height, int jumps, double duration, bool snapping) {
    jumps = std::max(1, jumps);
    // An infinite or NaN height becomes a flat move instead of spreading into y.
    const float h = std::isfinite(height) ? static_cast<float>(height) : 0.f;
    // One tween carries the ground in x, y, z and the progress in w, so each
    // step sets the value once, with ground and hop from the same moment. The
    // getter runs when the jump starts: a jump placed after other moves takes
    // off from where they left the value.
    auto ground = To([g = std::move(getter)] { return glm::vec4(g ? g() : glm::vec3(0.f), 0.f); },
                     [s = std::move(setter), h, jumps, snapping](glm::vec4 v) {
                         const float along = std::clamp(v.w, 0.f, 1.f) * static_cast<float>(jumps);
                         // The cap keeps the final moment inside the last hop. With 2 jumps,
                         // progress 0.75 gives along 1.5, hop 1 and u 0.5, the top of the second
                         // hop; progress 1 gives along 2, hop still 1 and u 1, where the lift is
                         // back to 0.
                         const float hop = std::min(along, static_cast<float>(jumps) - 1.f);
                         const float u = along - std::floor(hop);
                         const float lift = u < 0.5f ? h * EvaluateEase(Ease::OutQuad, 2.f * u)
                                                     : h * (1.f - EvaluateEase(Ease::InQuad, 2.f * u - 1.f));
                         glm::vec3 out = glm::vec3(v) + glm::vec3(0.f, lift, 0.f);
                         // Rounds after the lift is added, so the hop snaps too while the progress
                         // in w stays fractional.
                         if (snapping) out = glm::round(out);
                         if (s) s(out);
                     },
                     glm::vec4(end, 1.f), duration);
    // Keeps the hops evenly timed; an ease set on the returned sequence then shapes the jump as a
    // whole.
    ground.SetEase(Ease::Linear);
    Sequence seq = NewSequence();
    seq.Append(ground);
    return seq;
}

Tween Tweens::Text(std::function<void(const std::string&)> setter, std::string text, double duration,
                   bool richText) {
    struct State {
        std::function<void(const std::string&)> setter;
        std::string text;
        bool richText;
        size_t length = 0;
        // No real count equals this value, so the first step reaches the setter even with zero
        // characters and clears old text.
        size_t shown = static_cast<size_t>(-1);
    };
    auto state = std::make_shared<State>(State{std::move(setter), std::move(text), richText});
    state->length = TextTyping::Length(state->text, richText);
    return Value<float>(0.f, 1.f, duration, [state](float progress) {
        // With 5 characters, progress 0.5 gives 2.5 and shows 2.
        const double exact = static_cast<double>(std::clamp(progress, 0.f, 1.f)) * state->length;
        // The small allowance lets a full step count despite float rounding.
        const size_t count = std::min(state->length, static_cast<size_t>(std::floor(exact + 1e-4)));
        if (count == state->shown) return;
        state->shown = count;
        if (state->setter) state->setter(TextTyping::Prefix(state->text, count, state->richText));
    });
}

Sequence Tweens::NewSequence() { return Sequence(TweenManager::Instance().CreateSequence()); }

Tween Tweens::Empty(double duration) { return Tween(TweenManager::Instance().CreateEmpty(duration)); }

uint64_t Tweens::DelayedCall(double seconds, std::function<void()> callback, bool ignoreTimeScale,
                             Handle<GameObject> owner) {
    // MakeId never yields 0, so 0 can stand for no call made.
    if (!callback) return 0;
    Tween timer = Empty(seconds);
    timer.SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
    // Tests whether an owner was given, not whether it still lives, so a dead owner is linked as
    // well.
    if (owner.Id() != 0) {
        // An owner already gone drops the call at the first frame.
        TweenNode* n = TweenManager::Instance().Find(timer.id());
        n->hasLink = true;
        n->link = owner;
        // Lets KillAll and the other operations by target reach this call through its owner's
        // address.
        n->target = TargetOf(owner.Get());
    }
    return timer.id();
}

bool Tweens::Kill(uint64_t id, bool complete) {
    auto& manager = TweenManager::Instance();
    // Checked here because the owner may have died since the last frame pass; completing now would
    // run the callback for a destroyed object. The result is false although a node was found.
    if (const TweenNode* n = manager.Find(id); n && n->hasLink && !n->link.IsAlive()) {
        // Its owner is gone: the call is dropped, never run.
        manager.Kill(id, false);
        return false;
    }
    return manager.Kill(id, complete);
}

bool Tweens::IsActive(uint64_t id) {
    const TweenNode* n = TweenManager::Instance().Find(id);
    // A finished tween kept alive without auto-kill counts as inactive, while a paused one still
    // counts as active.
    if (!n || n->complete) return false;
    return !(n->hasLink && !n->link.IsAlive());
}

int Tweens::KillAll(uint64_t target, bool complete) { return TweenManager::Instance().KillAll(target, complete); }

int Tweens::CompleteAll(uint64_t target, bool withCallbacks) {
    return TweenManager::Instance().CompleteAll(target, withCallbacks);
}

int Tweens::PauseAll(uint64_t target) { return TweenManager::Instance().SetPlayingAll(target, false); }

int Tweens::PlayAll(uint64_t target) { return TweenManager::Instance().SetPlayingAll(target, true); }

bool Tweens::IsTweening(uint64_t target) { return TweenManager::Instance().IsTweening(target); }

int Tweens::KillEverything(bool complete) { return TweenManager::Instance().KillEverything(complete); }

size_t Tweens::ActiveCount() { return TweenManager::Instance().ActiveCount(); }

}  // namespace engine
