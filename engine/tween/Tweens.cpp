#include "engine/tween/Tweens.h"

#include <memory>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenManager.h"

namespace engine {

uint64_t Tweens::MakeValue(int components, ValueGetter getter, ValueSetter setter, const TweenValues& end,
                           double duration, int mode, int vibrato, double parameter, bool fadeOut) {
    auto& manager = TweenManager::Instance();
    const uint64_t id = manager.CreateValue(components, std::move(getter), std::move(setter), end, duration);
    if (mode != 0) {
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
    auto state = std::make_shared<State>(
        State{std::move(getter), std::move(setter), std::move(waypoints), samplesPerSegment, std::nullopt});
    // Progress 0..1 drives the curve, which is laid out at the first step
    // from the value as it is then.
    auto step = [state](const TweenValues& v) {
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
    t.From(0.0);
    return t;
}

Sequence Tweens::NewSequence() { return Sequence(TweenManager::Instance().CreateSequence()); }

Tween Tweens::Empty(double duration) { return Tween(TweenManager::Instance().CreateEmpty(duration)); }

uint64_t Tweens::DelayedCall(double seconds, std::function<void()> callback, bool ignoreTimeScale,
                             Handle<GameObject> owner) {
    if (!callback) return 0;
    Tween timer = Empty(seconds);
    timer.SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
    if (owner.Id() != 0) {
        // An owner already gone drops the call at the first frame.
        TweenNode* n = TweenManager::Instance().Find(timer.id());
        n->hasLink = true;
        n->link = owner;
        n->target = TargetOf(owner.Get());
    }
    return timer.id();
}

bool Tweens::Kill(uint64_t id, bool complete) {
    auto& manager = TweenManager::Instance();
    if (const TweenNode* n = manager.Find(id); n && n->hasLink && !n->link.IsAlive()) {
        // Its owner is gone: the call is dropped, never run.
        manager.Kill(id, false);
        return false;
    }
    return manager.Kill(id, complete);
}

bool Tweens::IsActive(uint64_t id) {
    const TweenNode* n = TweenManager::Instance().Find(id);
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
