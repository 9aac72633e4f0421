#include "client/ui/effects/TweenEx.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {
constexpr int kMaxEase = 35;
}

engine::RectTransform* TweenEx::Rect() const {
    return gameObject() ? gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

engine::Tween TweenEx::Own(engine::Tween tween) {
    // Tied to the object, so no step runs on a destroyed object.
    tween.SetLink(gameObject());
    tween.SetTarget(Rect());
    return tween;
}

TweenEx& TweenEx::Play(int index) {
    const int count = SlotCount();
    if (index == count + 1) {
        temSeq = engine::Tweens::NewSequence();
        temSeq.SetLink(gameObject());
        listSeq.push_back(temSeq);
        hasOpen = true;
    } else if (index >= 1 && index <= count) {
        // Any live sequence of the slot goes, not only a playing one: a paused
        // one would otherwise be left behind with nobody to stop it.
        if (listSeq[index - 1].IsActive()) listSeq[index - 1].Kill();
        temSeq = engine::Tweens::NewSequence();
        temSeq.SetLink(gameObject());
        listSeq[index - 1] = temSeq;
        hasOpen = true;
    }
    return *this;
}

void TweenEx::Stop(int index) {
    if (index < 1 || index > SlotCount()) return;
    if (listSeq[index - 1].IsActive()) listSeq[index - 1].Kill();
}

void TweenEx::StopAll() {
    for (auto& seq : listSeq)
        if (seq.IsActive()) seq.Kill();
    listSeq.clear();
}

void TweenEx::SetTween(const engine::Tween& tween) {
    if (hasOpen && temSeq.IsActive()) temSeq.Append(tween);
}

void TweenEx::SetSequence(const engine::Sequence& sequence) {
    if (hasOpen && temSeq.IsActive()) temSeq.Append(sequence);
    temSeq = sequence;
    hasOpen = true;
}

TweenEx& TweenEx::SetLoops(int count, int type) {
    if (hasOpen) temSeq.SetLoops(count, static_cast<engine::LoopType>(type >= 0 && type <= 2 ? type : 0));
    return *this;
}
TweenEx& TweenEx::SetUpdate(bool b) {
    if (hasOpen) temSeq.SetUpdate(b);
    return *this;
}
TweenEx& TweenEx::SetEase(int ease) {
    if (hasOpen) temSeq.SetEase(static_cast<engine::Ease>(ease >= 0 && ease <= kMaxEase ? ease : 0));
    return *this;
}
TweenEx& TweenEx::SetRelative() {
    if (hasOpen) temSeq.SetRelative(true);
    return *this;
}
TweenEx& TweenEx::SetAutoKill(bool b) {
    if (hasOpen) temSeq.SetAutoKill(b);
    return *this;
}
TweenEx& TweenEx::SetDelay(float time) {
    if (hasOpen) temSeq.SetDelay(time);
    return *this;
}
TweenEx& TweenEx::OnStepComplete(std::function<void()> cb) {
    if (hasOpen && cb) temSeq.OnStepComplete(std::move(cb));
    return *this;
}
TweenEx& TweenEx::OnComplete(std::function<void()> cb) {
    if (hasOpen && cb) temSeq.OnComplete(std::move(cb));
    return *this;
}
TweenEx& TweenEx::OnUpdate(std::function<void()> cb) {
    if (hasOpen && cb) temSeq.OnUpdate(std::move(cb));
    return *this;
}
TweenEx& TweenEx::DOComplete() {
    if (auto* rt = Rect()) engine::Tweens::CompleteAll(rt, false);
    return *this;
}

TweenEx& TweenEx::LocalAxis(int axis, float value, float time, bool b) {
    auto* rt = Rect();
    if (!rt) return *this;
    auto tween = engine::Tweens::To([rt, axis] { return rt->localPosition()[axis]; },
                                    [rt, axis](float v) {
                                        auto p = rt->localPosition();
                                        p[axis] = v;
                                        rt->SetLocalPosition(p);
                                    },
                                    value, time);
    tween.SetSnapping(b);
    SetTween(Own(tween));
    return *this;
}

TweenEx& TweenEx::WorldAxis(int axis, float value, float time, bool b) {
    auto* rt = Rect();
    if (!rt) return *this;
    auto tween = engine::Tweens::To([rt, axis] { return rt->position()[axis]; },
                                    [rt, axis](float v) {
                                        auto p = rt->position();
                                        p[axis] = v;
                                        rt->SetPosition(p);
                                    },
                                    value, time);
    tween.SetSnapping(b);
    SetTween(Own(tween));
    return *this;
}

TweenEx& TweenEx::DOMoveX(float x, float time, bool b) {
    return WorldAxis(0, x, time, b);
}
TweenEx& TweenEx::DOMoveY(float y, float time, bool b) {
    return WorldAxis(1, y, time, b);
}
TweenEx& TweenEx::DOMoveZ(float z, float time, bool b) {
    return WorldAxis(2, z, time, b);
}

TweenEx& TweenEx::DOMove(glm::vec3 pos, float time, bool b) {
    auto* rt = Rect();
    if (!rt) return *this;
    auto tween = engine::Tweens::To([rt] { return rt->position(); },
                                    [rt](glm::vec3 v) { rt->SetPosition(v); }, pos, time);
    tween.SetSnapping(b);
    SetTween(Own(tween));
    return *this;
}

TweenEx& TweenEx::DoPath(const std::vector<glm::vec3>& path, float time) {
    auto* rt = Rect();
    if (!rt || path.empty()) return *this;
    SetTween(Own(engine::Tweens::Path([rt] { return rt->position(); },
                                      [rt](glm::vec3 v) { rt->SetPosition(v); }, path, time, 10)));
    return *this;
}

TweenEx& TweenEx::DoLocalRotate(glm::vec3 value, float time) {
    auto* rt = Rect();
    if (!rt) return *this;
    // Spherical interpolation takes the shortest way.
    const glm::quat end(glm::radians(value));
    auto start = std::make_shared<glm::quat>(rt->localRotation);
    auto tween = engine::Tweens::Value<float>(
        0.f, 1.f, time, [rt, start, end](float k) { rt->localRotation = glm::slerp(*start, end, k); });
    tween.OnStart([rt, start] { *start = rt->localRotation; });
    SetTween(Own(tween));
    return *this;
}

TweenEx& TweenEx::DoRotate(glm::vec3 value, float time) {
    auto* rt = Rect();
    if (!rt) return *this;
    auto* parent = rt->parentRect();
    glm::quat parentWorld =
        parent ? glm::quat_cast(parent->localToWorldMatrix()) : glm::quat(1.f, 0.f, 0.f, 0.f);
    glm::vec3 local =
        glm::degrees(glm::eulerAngles(glm::inverse(parentWorld) * glm::quat(glm::radians(value))));
    return DoLocalRotate(local, time);
}

TweenEx& TweenEx::ShakeTrans(engine::RectTransform* trans, float duration, glm::vec3 qiangdu) {
    if (!trans) return *this;
    engine::Handle<engine::RectTransform> h(trans);
    auto base = std::make_shared<glm::vec3>(glm::degrees(glm::eulerAngles(trans->localRotation)));
    auto offset = std::make_shared<glm::vec3>(0.f);
    auto tween = engine::Tweens::Shake([offset] { return *offset; },
                                       [h, base, offset](glm::vec3 v) {
                                           *offset = v;
                                           if (auto* t = h.Get())
                                               t->localRotation = glm::quat(glm::radians(*base + v));
                                       },
                                       duration, qiangdu, 10, 90, true);
    tween.SetLink(trans->gameObject());
    SetTween(tween);
    return *this;
}

TweenEx& TweenEx::DOLocalMoveX(float x, float time, bool b) {
    return LocalAxis(0, x, time, b);
}
TweenEx& TweenEx::DOLocalMoveY(float y, float time, bool b) {
    return LocalAxis(1, y, time, b);
}
TweenEx& TweenEx::DOLocalMoveZ(float z, float time, bool b) {
    return LocalAxis(2, z, time, b);
}

TweenEx& TweenEx::DOLocalMove(glm::vec3 pos, float time, bool b) {
    auto* rt = Rect();
    if (!rt) return *this;
    auto tween = engine::Tweens::To([rt] { return rt->localPosition(); },
                                    [rt](glm::vec3 v) { rt->SetLocalPosition(v); }, pos, time);
    tween.SetSnapping(b);
    SetTween(Own(tween));
    return *this;
}

TweenEx& TweenEx::DOAnchorPos(glm::vec2 pos, float time, bool b) {
    auto* rt = Rect();
    if (!rt) return *this;
    auto tween = engine::Tweens::To([rt] { return rt->anchoredPosition; },
                                    [rt](glm::vec2 v) { rt->anchoredPosition = v; }, pos, time);
    tween.SetSnapping(b);
    SetTween(Own(tween));
    return *this;
}

TweenEx& TweenEx::DOLocalJump(glm::vec3 pos, float time, bool b, float jumpPower, int jumps) {
    auto* rt = Rect();
    if (!rt) return *this;
    if (jumps < 1) jumps = 1;
    auto seq = engine::Tweens::NewSequence();
    seq.SetLink(gameObject());
    seq.SetTarget(rt);
    // The ground line moves straight to the end; the height rides on top of it.
    auto base = std::make_shared<glm::vec3>(rt->localPosition());
    auto lift = std::make_shared<float>(0.f);
    auto apply = [rt, base, lift] { rt->SetLocalPosition(*base + glm::vec3(0.f, *lift, 0.f)); };
    auto ground = engine::Tweens::Value<glm::vec3>(*base, pos, time, [base, apply](glm::vec3 v) {
        *base = v;
        apply();
    });
    ground.SetEase(engine::Ease::Linear).SetSnapping(b);
    seq.Append(ground);
    const double half = time / (2.0 * jumps);
    for (int i = 0; i < jumps; ++i) {
        auto up = engine::Tweens::Value<float>(0.f, jumpPower, half, [lift, apply](float v) {
            *lift = v;
            apply();
        });
        up.SetEase(engine::Ease::OutQuad);
        auto down = engine::Tweens::Value<float>(jumpPower, 0.f, half, [lift, apply](float v) {
            *lift = v;
            apply();
        });
        down.SetEase(engine::Ease::InQuad);
        seq.Insert(half * 2 * i, up);
        seq.Insert(half * (2 * i + 1), down);
    }
    SetSequence(seq);
    return *this;
}

TweenEx& TweenEx::ScaleTo(glm::vec3 end, float time) {
    auto* rt = Rect();
    if (!rt) return *this;
    SetTween(Own(engine::Tweens::To([rt] { return rt->localScale; },
                                    [rt](glm::vec3 v) { rt->localScale = v; }, end, time)));
    return *this;
}

TweenEx& TweenEx::DoScale(float value, float time) {
    return ScaleTo(glm::vec3(value), time);
}
TweenEx& TweenEx::DOScaleX(float x, float time) {
    auto* rt = Rect();
    return rt ? ScaleTo({x, rt->localScale.y, rt->localScale.z}, time) : *this;
}
TweenEx& TweenEx::DOScaleY(float y, float time) {
    auto* rt = Rect();
    return rt ? ScaleTo({rt->localScale.x, y, rt->localScale.z}, time) : *this;
}
TweenEx& TweenEx::DOScaleZ(float z, float time) {
    auto* rt = Rect();
    return rt ? ScaleTo({rt->localScale.x, rt->localScale.y, z}, time) : *this;
}

TweenEx& TweenEx::DOSizeDelta(glm::vec2 value, float time) {
    auto* rt = Rect();
    if (!rt) return *this;
    SetTween(Own(engine::Tweens::To([rt] { return rt->sizeDelta; }, [rt](glm::vec2 v) { rt->sizeDelta = v; },
                                    value, time)));
    return *this;
}

TweenEx& TweenEx::FadeGraphic(bool text, float a, float time) {
    engine::Graphic* g = nullptr;
    if (gameObject()) {
        if (text)
            g = gameObject()->GetComponent<engine::Text>();
        else
            g = gameObject()->GetComponent<engine::Image>();
    }
    if (!g) return *this;
    SetTween(Own(engine::Tweens::To([g] { return g->color().a; },
                                    [g](float v) {
                                        auto c = g->color();
                                        c.a = v;
                                        g->SetColor(c);
                                    },
                                    a, time)));
    return *this;
}

TweenEx& TweenEx::DoImgFade(float a, float time) {
    return FadeGraphic(false, a, time);
}
TweenEx& TweenEx::DoTextFade(float a, float time) {
    return FadeGraphic(true, a, time);
}

TweenEx& TweenEx::DoParentFade(float a, float time) {
    auto* group = gameObject() ? gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return *this;
    SetTween(Own(engine::Tweens::To([group] { return group->alpha; }, [group](float v) { group->alpha = v; },
                                    a, time)));
    return *this;
}

TweenEx& TweenEx::DOToRiseNum(int initnum, int endnum, float time, std::function<void(int)> cb) {
    struct State {
        int number;
        int endnum;
        bool over = false;
    };
    auto state = std::make_shared<State>(State{initnum, endnum});
    auto tween = engine::Tweens::To([state] { return state->number; },
                                    [state, cb](int x) {
                                        state->number = x;
                                        if (!state->over && cb) cb(x);
                                        if (x == state->endnum && !state->over) {
                                            // The end value is reported a second time to mark the end.
                                            state->over = true;
                                            if (cb) cb(x);
                                        }
                                    },
                                    endnum, time);
    SetTween(Own(tween));
    return *this;
}

TweenEx& TweenEx::DOSliderMove(float start, float over, float time, std::function<void(float)> cb) {
    auto* slider = gameObject() ? gameObject()->GetComponent<engine::Slider>() : nullptr;
    if (!slider) return *this;
    auto tween = engine::Tweens::Value<float>(start, over, time, [slider, over, cb](float x) {
        slider->SetValue(x / 100.f);
        if (x >= over && cb) cb(over);
    });
    tween.SetLink(gameObject());
    return *this;
}

}  // namespace poke
