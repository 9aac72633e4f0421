/*
 * Builds chained animations for one UI object. Play opens a numbered sequence, the animation
 * methods make tweens and append them to it, and the setters in between configure that sequence as
 * a whole. The open sequence is held in temSeq and flagged by hasOpen, while listSeq keeps one
 * sequence per slot so that it can be stopped or replaced later. Most tweens pass through Own,
 * which ties them to the object, and then SetTween, which appends them. A method whose component
 * is missing adds nothing and still returns the object, so a chain never breaks.
 */
#include "client/ui/effects/TweenEx.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <memory>
#include <optional>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// From the rotations alone: a scaled parent's matrix is no rotation.
glm::quat WorldRotation(const engine::RectTransform* rt) {
    // Multiplies the local rotations from the object up to its root, each parent on the left. A
    // child turned 30 degrees about z under a parent turned 90 about z comes out at 120.
    glm::quat q = rt->localRotation;
    for (auto* p = rt->parentRect(); p; p = p->parentRect()) q = p->localRotation * q;
    return q;
}

// One axis of the local scale; the others stay wherever other tweens put them.
engine::Tween ScaleAxis(engine::RectTransform* rt, int axis, float value, float time) {
    // Reads and writes the single component on each step, so tweens of x, y and z can run side by
    // side in different sequences.
    return engine::Tweens::To([rt, axis] { return rt->localScale[axis]; },
                              [rt, axis](float v) { rt->localScale[axis] = v; }, value, time);
}
}  // namespace

engine::RectTransform* TweenEx::Rect() const {
    ENGINE_SLOT(TweenEx, Rect);
    return gameObject() ? gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Gives a tween its link and its default target, the transform. Callers that animate something
// else call SetTarget again on the result, so that call has to come after this one.
engine::Tween TweenEx::Own(engine::Tween tween) {
    ENGINE_SLOT(TweenEx, Own, tween);
    // Tied to the object, so no step runs on a destroyed object.
    tween.SetLink(gameObject());
    // DOComplete finds tweens by this target.
    tween.SetTarget(Rect());
    return tween;
}

// Slots count from 1. With two slots, Play(3) adds a third, Play(1) replaces the first, and
// Play(5) changes nothing, so what follows still goes to the sequence opened before.
TweenEx& TweenEx::Play(int index) {
    ENGINE_SLOT(TweenEx, Play, index);
    const int count = SlotCount();
    if (index == count + 1) {
        temSeq = engine::Tweens::NewSequence();
        temSeq.SetLink(gameObject());
        // temSeq and the list entry stand for the same sequence: tweens are appended through the
        // one and stopped through the other.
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

// The slot stays in the list after its sequence is killed, so the numbers of later slots don't
// shift and Play can fill it again. A number out of range is ignored.
void TweenEx::Stop(int index) {
    ENGINE_SLOT(TweenEx, Stop, index);
    if (index < 1 || index > SlotCount()) return;
    if (listSeq[index - 1].IsActive()) listSeq[index - 1].Kill();
}

void TweenEx::StopAll() {
    ENGINE_SLOT(TweenEx, StopAll);
    for (auto& seq : listSeq)
        if (seq.IsActive()) seq.Kill();
    // Unlike Stop, this drops the slots as well, so numbering begins again at 1.
    listSeq.clear();
}

// The single way into the open sequence for ordinary tweens. Appending puts them one after
// another, in the order of the calls. A sequence that has been killed takes no more, hence the
// test for IsActive on top of hasOpen.
void TweenEx::SetTween(const engine::Tween& tween) {
    ENGINE_SLOT(TweenEx, SetTween, tween);
    if (hasOpen && temSeq.IsActive()) temSeq.Append(tween);
}

// For an animation that is a sequence itself, such as a jump. It is appended to the open one and
// then takes its place in temSeq, so setters chained after it act on the jump and not on the outer
// sequence. The list is not touched: Stop still works on the outer one.
void TweenEx::SetSequence(const engine::Sequence& sequence) {
    ENGINE_SLOT(TweenEx, SetSequence, sequence);
    if (hasOpen && temSeq.IsActive()) temSeq.Append(sequence);
    temSeq = sequence;
    hasOpen = true;
}

// Like the setters below, applies to the whole open sequence and not to the tween added last, and
// does nothing before one has been opened. A type outside 0 to 2 counts as 0, so 5 becomes 0.
TweenEx& TweenEx::SetLoops(int count, int type) {
    ENGINE_SLOT(TweenEx, SetLoops, count, type);
    if (hasOpen) temSeq.SetLoops(count, static_cast<engine::LoopType>(type >= 0 && type <= 2 ? type : 0));
    return *this;
}
TweenEx& TweenEx::SetUpdate(bool b) {
    ENGINE_SLOT(TweenEx, SetUpdate, b);
    if (hasOpen) temSeq.SetUpdate(b);
    return *this;
}
// The ease comes in as a number and is translated by EaseFromNumber.
TweenEx& TweenEx::SetEase(int ease) {
    ENGINE_SLOT(TweenEx, SetEase, ease);
    if (hasOpen) temSeq.SetEase(engine::EaseFromNumber(ease));
    return *this;
}
TweenEx& TweenEx::SetRelative() {
    ENGINE_SLOT(TweenEx, SetRelative);
    if (hasOpen) temSeq.SetRelative(true);
    return *this;
}
TweenEx& TweenEx::SetAutoKill(bool b) {
    ENGINE_SLOT(TweenEx, SetAutoKill, b);
    if (hasOpen) temSeq.SetAutoKill(b);
    return *this;
}
TweenEx& TweenEx::SetDelay(float time) {
    ENGINE_SLOT(TweenEx, SetDelay, time);
    if (hasOpen) temSeq.SetDelay(time);
    return *this;
}
// An empty function is not passed on, so it can't replace a callback set earlier. The same goes
// for the two callbacks below.
TweenEx& TweenEx::OnStepComplete(std::function<void()> cb) {
    ENGINE_SLOT(TweenEx, OnStepComplete, cb);
    if (hasOpen && cb) temSeq.OnStepComplete(std::move(cb));
    return *this;
}
TweenEx& TweenEx::OnComplete(std::function<void()> cb) {
    ENGINE_SLOT(TweenEx, OnComplete, cb);
    if (hasOpen && cb) temSeq.OnComplete(std::move(cb));
    return *this;
}
TweenEx& TweenEx::OnUpdate(std::function<void()> cb) {
    ENGINE_SLOT(TweenEx, OnUpdate, cb);
    if (hasOpen && cb) temSeq.OnUpdate(std::move(cb));
    return *this;
}
// Works on the tweens whose target is the transform, whichever slot they belong to, and not on the
// open sequence as such.
TweenEx& TweenEx::DOComplete() {
    ENGINE_SLOT(TweenEx, DOComplete);
    if (auto* rt = Rect()) engine::Tweens::CompleteAll(rt, false);
    return *this;
}

// Moves one component of the local position, with axis 0, 1 or 2 for x, y or z. The lambdas hold a
// plain pointer and depend on the link that Own sets.
TweenEx& TweenEx::LocalAxis(int axis, float value, float time, bool b) {
    ENGINE_SLOT(TweenEx, LocalAxis, axis, value, time, b);
    auto* rt = Rect();
    if (!rt) return *this;
    auto tween = engine::Tweens::To([rt, axis] { return rt->localPosition()[axis]; },
                                    [rt, axis](float v) {
                                        // The position is read again on each step, so the other
                                        // two axes keep whatever else has been written to them
                                        // meanwhile.
                                        auto p = rt->localPosition();
                                        p[axis] = v;
                                        rt->SetLocalPosition(p);
                                    },
                                    value, time);
    tween.SetSnapping(b);
    SetTween(Own(tween));
    return *this;
}

// The counterpart of LocalAxis in world space: the value is a world coordinate, and the setter
// goes through SetPosition.
TweenEx& TweenEx::WorldAxis(int axis, float value, float time, bool b) {
    ENGINE_SLOT(TweenEx, WorldAxis, axis, value, time, b);
    auto* rt = Rect();
    if (!rt) return *this;
    auto tween = engine::Tweens::To([rt, axis] { return rt->position()[axis]; },
                                    [rt, axis](float v) {
                                        // Changing one world axis this way can alter several local
                                        // ones when a parent is rotated.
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
    ENGINE_SLOT(TweenEx, DOMoveX, x, time, b);
    return WorldAxis(0, x, time, b);
}
TweenEx& TweenEx::DOMoveY(float y, float time, bool b) {
    ENGINE_SLOT(TweenEx, DOMoveY, y, time, b);
    return WorldAxis(1, y, time, b);
}
TweenEx& TweenEx::DOMoveZ(float z, float time, bool b) {
    ENGINE_SLOT(TweenEx, DOMoveZ, z, time, b);
    return WorldAxis(2, z, time, b);
}

// Writes all three components on each step, so unlike WorldAxis it overrides a single-axis tween
// running in another slot.
TweenEx& TweenEx::DOMove(glm::vec3 pos, float time, bool b) {
    ENGINE_SLOT(TweenEx, DOMove, pos, time, b);
    auto* rt = Rect();
    if (!rt) return *this;
    auto tween = engine::Tweens::To([rt] { return rt->position(); },
                                    [rt](glm::vec3 v) { rt->SetPosition(v); }, pos, time);
    tween.SetSnapping(b);
    SetTween(Own(tween));
    return *this;
}

// Moves through world positions. An empty path adds nothing, as there is no point to travel to.
TweenEx& TweenEx::DoPath(const std::vector<glm::vec3>& path, float time) {
    ENGINE_SLOT(TweenEx, DoPath, path, time);
    auto* rt = Rect();
    if (!rt || path.empty()) return *this;
    SetTween(Own(engine::Tweens::Path([rt] { return rt->position(); },
                                      [rt](glm::vec3 v) { rt->SetPosition(v); }, path, time, 10)));
    return *this;
}

// Blends between two quaternions with a factor from 0 to 1 and not between angles, so a target of
// 270 degrees about one axis is reached from 0 by turning 90 the other way.
TweenEx& TweenEx::DoLocalRotate(glm::vec3 value, float time) {
    ENGINE_SLOT(TweenEx, DoLocalRotate, value, time);
    auto* rt = Rect();
    if (!rt) return *this;
    // Spherical interpolation takes the shortest way.
    const glm::quat end = engine::QuatFromEuler(value);
    // Shared by the step and the start callback. The value read here is only provisional.
    auto start = std::make_shared<glm::quat>(rt->localRotation);
    auto tween = engine::Tweens::Value<float>(
        0.f, 1.f, time, [rt, start, end](float k) { rt->localRotation = glm::slerp(*start, end, k); });
    // In a sequence the tween may start long after this call, when earlier tweens have turned the
    // object, so the start rotation is taken again then. Otherwise the object would jump back to
    // its old rotation.
    tween.OnStart([rt, start] { *start = rt->localRotation; });
    SetTween(Own(tween));
    return *this;
}

// Takes a world rotation and turns it into a local one for DoLocalRotate by removing the parent's
// rotation. With the parent at 90 degrees about z and a target of 120, the local target is 30.
TweenEx& TweenEx::DoRotate(glm::vec3 value, float time) {
    ENGINE_SLOT(TweenEx, DoRotate, value, time);
    auto* rt = Rect();
    if (!rt) return *this;
    auto* parent = rt->parentRect();
    // Read at the time of the call: if a parent turns before the tween starts, the local target
    // doesn't follow. Without a parent the identity leaves the value unchanged.
    glm::quat parentWorld = parent ? WorldRotation(parent) : glm::quat(1.f, 0.f, 0.f, 0.f);
    glm::vec3 local =
        engine::EulerFromQuat(glm::inverse(parentWorld) * engine::QuatFromEuler(value));
    return DoLocalRotate(local, time);
}

// Shakes the rotation of the given transform, which may belong to another object. So the tween is
// linked to that object and doesn't go through Own, though it still takes its place in this
// object's open sequence.
TweenEx& TweenEx::ShakeTrans(engine::RectTransform* trans, float duration, glm::vec3 qiangdu) {
    ENGINE_SLOT(TweenEx, ShakeTrans, trans, duration, qiangdu);
    if (!trans) return *this;
    // The sequence belongs to this object and the transform may not, so each step asks the handle
    // whether it still exists.
    engine::Handle<engine::RectTransform> h(trans);
    // The rotation it shakes about is the one it has when the shake starts.
    auto base = std::make_shared<glm::quat>(trans->localRotation);
    // The shake runs around zero, so v is an offset in Euler angles that is put on top of the base
    // rotation.
    auto tween = engine::Tweens::Shake([] { return glm::vec3(0.f); },
                                       [h, base](glm::vec3 v) {
                                           if (auto* t = h.Get())
                                               t->localRotation = *base * engine::QuatFromEuler(v);
                                       },
                                       duration, qiangdu, 10, 90, true);
    tween.OnStart([h, base] {
        if (auto* t = h.Get()) *base = t->localRotation;
    });
    tween.SetLink(trans->gameObject());
    SetTween(tween);
    return *this;
}

TweenEx& TweenEx::DOLocalMoveX(float x, float time, bool b) {
    ENGINE_SLOT(TweenEx, DOLocalMoveX, x, time, b);
    return LocalAxis(0, x, time, b);
}
TweenEx& TweenEx::DOLocalMoveY(float y, float time, bool b) {
    ENGINE_SLOT(TweenEx, DOLocalMoveY, y, time, b);
    return LocalAxis(1, y, time, b);
}
TweenEx& TweenEx::DOLocalMoveZ(float z, float time, bool b) {
    ENGINE_SLOT(TweenEx, DOLocalMoveZ, z, time, b);
    return LocalAxis(2, z, time, b);
}

// Drives the whole local position at once, where LocalAxis leaves two components alone.
TweenEx& TweenEx::DOLocalMove(glm::vec3 pos, float time, bool b) {
    ENGINE_SLOT(TweenEx, DOLocalMove, pos, time, b);
    auto* rt = Rect();
    if (!rt) return *this;
    auto tween = engine::Tweens::To([rt] { return rt->localPosition(); },
                                    [rt](glm::vec3 v) { rt->SetLocalPosition(v); }, pos, time);
    tween.SetSnapping(b);
    SetTween(Own(tween));
    return *this;
}

TweenEx& TweenEx::DOAnchorPos(glm::vec2 pos, float time, bool b) {
    ENGINE_SLOT(TweenEx, DOAnchorPos, pos, time, b);
    auto* rt = Rect();
    if (!rt) return *this;
    auto tween = engine::Tweens::To([rt] { return rt->anchoredPosition; },
                                    [rt](glm::vec2 v) { rt->anchoredPosition = v; }, pos, time);
    tween.SetSnapping(b);
    SetTween(Own(tween));
    return *this;
}

// Shared by the world and the local jump. The flag is captured by getter and setter alike, so
// start, path and end are all in the same space.
TweenEx& TweenEx::Jump(bool world, glm::vec3 pos, float time, bool b, float jumpPower, int jumps) {
    ENGINE_SLOT(TweenEx, Jump, world, pos, time, b, jumpPower, jumps);
    auto* rt = Rect();
    if (!rt) return *this;
    engine::Handle<engine::RectTransform> h(rt);
    auto getter = [h, world] {
        auto* t = h.Get();
        return t ? (world ? t->position() : t->localPosition()) : glm::vec3(0.f);
    };
    auto setter = [h, world](glm::vec3 v) {
        if (auto* t = h.Get()) world ? t->SetPosition(v) : t->SetLocalPosition(v);
    };
    // The result is a sequence and not a single tween, so link and target are set here by hand and
    // it goes to SetSequence instead of SetTween.
    auto seq = engine::Tweens::Jump(getter, setter, pos, jumpPower, jumps, time, b);
    seq.SetLink(gameObject());
    seq.SetTarget(rt);
    SetSequence(seq);
    return *this;
}

TweenEx& TweenEx::DoJump(glm::vec3 pos, float time, bool b, float jumpPower, int jumps) {
    ENGINE_SLOT(TweenEx, DoJump, pos, time, b, jumpPower, jumps);
    return Jump(true, pos, time, b, jumpPower, jumps);
}

TweenEx& TweenEx::DOLocalJump(glm::vec3 pos, float time, bool b, float jumpPower, int jumps) {
    ENGINE_SLOT(TweenEx, DOLocalJump, pos, time, b, jumpPower, jumps);
    return Jump(false, pos, time, b, jumpPower, jumps);
}

// Replaces the scale on all three axes. DoScale passes one number for all of them, so 2 becomes
// (2, 2, 2).
TweenEx& TweenEx::ScaleTo(glm::vec3 end, float time) {
    ENGINE_SLOT(TweenEx, ScaleTo, end, time);
    auto* rt = Rect();
    if (!rt) return *this;
    SetTween(Own(engine::Tweens::To([rt] { return rt->localScale; },
                                    [rt](glm::vec3 v) { rt->localScale = v; }, end, time)));
    return *this;
}

TweenEx& TweenEx::DoScale(float value, float time) {
    ENGINE_SLOT(TweenEx, DoScale, value, time);
    return ScaleTo(glm::vec3(value), time);
}
TweenEx& TweenEx::DOScaleX(float x, float time) {
    ENGINE_SLOT(TweenEx, DOScaleX, x, time);
    if (auto* rt = Rect()) SetTween(Own(ScaleAxis(rt, 0, x, time)));
    return *this;
}
TweenEx& TweenEx::DOScaleY(float y, float time) {
    ENGINE_SLOT(TweenEx, DOScaleY, y, time);
    if (auto* rt = Rect()) SetTween(Own(ScaleAxis(rt, 1, y, time)));
    return *this;
}
TweenEx& TweenEx::DOScaleZ(float z, float time) {
    ENGINE_SLOT(TweenEx, DOScaleZ, z, time);
    if (auto* rt = Rect()) SetTween(Own(ScaleAxis(rt, 2, z, time)));
    return *this;
}

TweenEx& TweenEx::DOSizeDelta(glm::vec2 value, float time) {
    ENGINE_SLOT(TweenEx, DOSizeDelta, value, time);
    auto* rt = Rect();
    if (!rt) return *this;
    SetTween(Own(engine::Tweens::To([rt] { return rt->sizeDelta; }, [rt](glm::vec2 v) { rt->sizeDelta = v; },
                                    value, time)));
    return *this;
}

// Fades the alpha of the Text or the Image on this very object; children are not searched. Without
// the wanted component nothing is added.
TweenEx& TweenEx::FadeGraphic(bool text, float a, float time) {
    ENGINE_SLOT(TweenEx, FadeGraphic, text, a, time);
    engine::Graphic* g = nullptr;
    if (gameObject()) {
        if (text)
            g = gameObject()->GetComponent<engine::Text>();
        else
            g = gameObject()->GetComponent<engine::Image>();
    }
    if (!g) return *this;
    // The graphic may go before its object does.
    engine::Handle<engine::Graphic> h(g);
    auto tween = engine::Tweens::To([h] { return h ? h->color().a : 0.f; },
                                    [h](float v) {
                                        auto* graphic = h.Get();
                                        if (!graphic) return;
                                        // Colour is read anew on each step and only alpha is
                                        // replaced, so a change of tint during the fade survives.
                                        auto c = graphic->color();
                                        c.a = v;
                                        graphic->SetColor(c);
                                    },
                                    a, time);
    // A fade is the graphic's tween, not the transform's: DOComplete leaves it.
    SetTween(Own(tween).SetTarget(g));
    return *this;
}

TweenEx& TweenEx::DoImgFade(float a, float time) {
    ENGINE_SLOT(TweenEx, DoImgFade, a, time);
    return FadeGraphic(false, a, time);
}
TweenEx& TweenEx::DoTextFade(float a, float time) {
    ENGINE_SLOT(TweenEx, DoTextFade, a, time);
    return FadeGraphic(true, a, time);
}

// Fades the alpha of the object's CanvasGroup, leaving the colours of the single graphics as they
// are.
TweenEx& TweenEx::DoParentFade(float a, float time) {
    ENGINE_SLOT(TweenEx, DoParentFade, a, time);
    auto* group = gameObject() ? gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return *this;
    engine::Handle<engine::CanvasGroup> h(group);
    auto tween = engine::Tweens::To([h] { return h ? h->alpha : 0.f; },
                                    [h](float v) {
                                        if (auto* g = h.Get()) g->alpha = v;
                                    },
                                    a, time);
    // The group replaces the transform as target, so DOComplete passes this fade by as well.
    SetTween(Own(tween).SetTarget(group));
    return *this;
}

// Takes the same path as DoImgFade: it fades the object's Image.
TweenEx& TweenEx::DoSprFade(float a, float time) {
    ENGINE_SLOT(TweenEx, DoSprFade, a, time);
    return FadeGraphic(false, a, time);
}

// Fades the alpha of the material colour named by key. Without a mesh given, a Graphic on the
// object or below it is used.
TweenEx& TweenEx::DoMeshMaterialFade(engine::Graphic* mesh, float a, float time, const std::string& key) {
    ENGINE_SLOT(TweenEx, DoMeshMaterialFade, mesh, a, time, key);
    if (!mesh && gameObject()) mesh = gameObject()->GetComponentInChildren<engine::Graphic>();
    if (!mesh) return *this;
    // A graphic without a material of its own draws with the shared default
    // one; it gets its own copy so the fade touches nothing else.
    if (!mesh->hasCustomMaterial())
        mesh->SetMaterial(std::make_shared<engine::Material>(*engine::Material::Default()));
    // The lambdas share ownership of the material, so it lives as long as the tween does and no
    // handle is needed. If the graphic is given another material meanwhile, the fade goes on in
    // this one.
    std::shared_ptr<engine::Material> material = mesh->material();
    auto tween =
        engine::Tweens::To([material, key] { return material->GetColor(key).value_or(engine::Color{}).a; },
                           [material, key](float v) {
                               // A key the material doesn't have starts from the default Color,
                               // and the first step then writes that colour with the faded alpha.
                               auto c = material->GetColor(key).value_or(engine::Color{});
                               c.a = v;
                               material->SetColor(key, c);
                           },
                           a, time);
    SetTween(Own(tween).SetTarget(material.get()));
    return *this;
}

namespace {

// The rotation whose forward (+z) is `dir` and whose up leans to `up`.
std::optional<glm::quat> LookRotation(glm::vec3 dir, glm::vec3 up) {
    // Below this length a vector has no usable direction, and normalizing it would divide by
    // almost zero.
    constexpr float kTiny = 1e-6f;
    if (glm::length(dir) < kTiny) return std::nullopt;
    const glm::vec3 f = glm::normalize(dir);
    // A zero up vector means the y axis.
    if (glm::length(up) < kTiny) up = {0.f, 1.f, 0.f};
    // Right is up cross forward. For dir (0, 0, 5) and up (0, 1, 0) it is (1, 0, 0), the up
    // computed below is (0, 1, 0), and the rotation is the identity.
    glm::vec3 r = glm::cross(up, f);
    // Up along the direction says nothing about the roll: any other axis will do.
    if (glm::length(r) < kTiny)
        r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0.f, 1.f, 0.f) : glm::vec3(1.f, 0.f, 0.f), f);
    // The cross product is shorter than 1 unless up is a unit vector at right angles to f, and the
    // matrix needs unit columns. u needs no such step, being the product of two perpendicular unit
    // vectors.
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

}  // namespace

// Turns the object until its forward axis points at pos. Despite its name, targetpos serves as the
// up direction and is not a place.
TweenEx& TweenEx::DOLookAt(glm::vec3 pos, float time, int flags, glm::vec3 targetpos) {
    ENGINE_SLOT(TweenEx, DOLookAt, pos, time, flags, targetpos);
    auto* rt = Rect();
    if (!rt) return *this;
    engine::Handle<engine::RectTransform> h(rt);
    struct Turn {
        glm::quat from{1.f, 0.f, 0.f, 0.f};
        glm::quat to{1.f, 0.f, 0.f, 0.f};
    };
    // Filled in by the start callback and read by the steps, hence shared between the two.
    auto turn = std::make_shared<Turn>();
    auto tween = engine::Tweens::Value<float>(0.f, 1.f, time, [h, turn](float k) {
        if (auto* t = h.Get()) t->localRotation = glm::slerp(turn->from, turn->to, k);
    });
    // Aimed when it starts, from wherever earlier tweens left the object.
    tween.OnStart([h, turn, pos, flags, targetpos] {
        auto* t = h.Get();
        if (!t) return;
        // Both ends begin as the current rotation, so when there is no direction to look along the
        // steps hold the object still instead of turning it to the identity.
        turn->from = turn->to = t->localRotation;
        glm::vec3 dir = pos - t->position();
        // The bits 2, 4 and 8 each drop one world axis from the direction. With flags 4, an offset
        // of (3, 5, 4) becomes (3, 0, 4), so the difference in height is ignored. Bits can be
        // combined: 6 drops x and y.
        if (flags & 2) dir.x = 0.f;
        if (flags & 4) dir.y = 0.f;
        if (flags & 8) dir.z = 0.f;
        const auto world = LookRotation(dir, targetpos);
        if (!world) return;  // already there: nothing to look along
        auto* parent = t->parentRect();
        // The steps write a local rotation, so the parent's world rotation is taken out.
        // Normalizing removes the rounding error that the chain of products leaves.
        turn->to = glm::normalize(parent ? glm::inverse(WorldRotation(parent)) * *world : *world);
    });
    SetTween(Own(tween));
    return *this;
}

// The tween works out the string to show at each step, and the setter hands it to the Text
// component.
TweenEx& TweenEx::DoText(const std::string& endtext, float dur) {
    ENGINE_SLOT(TweenEx, DoText, endtext, dur);
    auto* text = gameObject() ? gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!text) return *this;
    engine::Handle<engine::Text> h(text);
    auto tween = engine::Tweens::Text(
        [h](const std::string& shown) {
            if (auto* t = h.Get()) t->SetText(shown);
        },
        endtext, dur, true);
    SetTween(Own(tween).SetTarget(text));
    return *this;
}

// Here the shake starts from the camera's own position, so v is a full position to set and not an
// offset as in ShadeRotation. An object without a Camera is left alone.
TweenEx& TweenEx::ShakePosition(float dur, float strength, int vibrato, float randomness, bool fadeout) {
    ENGINE_SLOT(TweenEx, ShakePosition, dur, strength, vibrato, randomness, fadeout);
    auto* camera = gameObject() ? gameObject()->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return *this;
    engine::Handle<engine::Camera> h(camera);
    // Along the view axis a shake would only zoom.
    auto tween = engine::Tweens::Shake([h] { return h ? h->position() : glm::vec3(0.f); },
                                       [h](glm::vec3 v) {
                                           if (auto* c = h.Get()) c->SetPosition(v);
                                       },
                                       dur, glm::vec3(strength, strength, 0.f), vibrato, randomness, fadeout);
    SetTween(Own(tween).SetTarget(camera));
    return *this;
}

// Shakes about all three axes. v is an offset around zero, applied on top of the base rotation.
TweenEx& TweenEx::ShadeRotation(float dur, float strength, int vibrato, float randomness, bool fadeout) {
    ENGINE_SLOT(TweenEx, ShadeRotation, dur, strength, vibrato, randomness, fadeout);
    auto* camera = gameObject() ? gameObject()->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return *this;
    engine::Handle<engine::Camera> h(camera);
    auto base = std::make_shared<glm::quat>(camera->rotation());
    auto tween = engine::Tweens::Shake([] { return glm::vec3(0.f); },
                                       [h, base](glm::vec3 v) {
                                           if (auto* c = h.Get())
                                               c->SetRotation(*base * engine::QuatFromEuler(v));
                                       },
                                       dur, glm::vec3(strength), vibrato, randomness, fadeout);
    // Taken again at the start, so that the shake is centred on where the camera looks by then.
    tween.OnStart([h, base] {
        if (auto* c = h.Get()) *base = c->rotation();
    });
    SetTween(Own(tween).SetTarget(camera));
    return *this;
}

// Scrolls to a normalized position within half a second. The tween is linked to the scroll view's
// object and is not appended to the open sequence, so setters, Stop and StopAll don't reach it.
TweenEx& TweenEx::DOScrollRectMove(engine::ScrollRect* scrollRect, glm::vec2 pos) {
    ENGINE_SLOT(TweenEx, DOScrollRectMove, scrollRect, pos);
    if (!scrollRect) return *this;
    engine::Handle<engine::ScrollRect> h(scrollRect);
    auto tween = engine::Tweens::To([h] { return h ? h->normalizedPosition() : glm::vec2(0.f); },
                                    [h](glm::vec2 v) {
                                        if (auto* s = h.Get()) s->SetNormalizedPosition(v);
                                    },
                                    pos, 0.5);
    tween.SetLink(scrollRect->gameObject());
    return *this;
}

// Counts from initnum to endnum and reports each step to cb. Counting to 3 ends with cb(3) twice,
// and after that cb stays silent.
TweenEx& TweenEx::DOToRiseNum(int initnum, int endnum, float time, std::function<void(int)> cb) {
    ENGINE_SLOT(TweenEx, DOToRiseNum, initnum, endnum, time, cb);
    struct State {
        int number;
        int endnum;
        bool over = false;
    };
    // The tween reads its start from this state and writes each value back, so the number lives as
    // long as the lambdas do.
    auto state = std::make_shared<State>(State{initnum, endnum});
    auto tween = engine::Tweens::To([state] { return state->number; },
                                    [state, cb](int x) {
                                        state->number = x;
                                        // Once the end has been reported, over blocks further
                                        // calls, even if more steps arrive, as they do when the
                                        // sequence loops.
                                        if (!state->over && cb) cb(x);
                                        if (x == state->endnum && !state->over) {
                                            // The end value is reported a second time to mark the end.
                                            state->over = true;
                                            if (cb) cb(x);
                                        }
                                    },
                                    endnum, time);
    // A plain number: no transform's tween.
    SetTween(Own(tween).SetTarget(nullptr));
    return *this;
}

// Moves the object's Slider between two values given in percent: 50 puts it at 0.5. The callback
// gets the end value, still in percent, when a step reaches it.
TweenEx& TweenEx::DOSliderMove(float start, float over, float time, std::function<void(float)> cb) {
    ENGINE_SLOT(TweenEx, DOSliderMove, start, over, time, cb);
    auto* slider = gameObject() ? gameObject()->GetComponent<engine::Slider>() : nullptr;
    if (!slider) return *this;
    engine::Handle<engine::Slider> h(slider);
    auto tween = engine::Tweens::Value<float>(start, over, time, [h, over, cb](float x) {
        if (auto* s = h.Get()) s->SetValue(x / 100.f);
        if (x >= over && cb) cb(over);
    });
    // Linked to the object but not appended to the open sequence, so it runs apart from the slots.
    tween.SetLink(gameObject());
    return *this;
}

}  // namespace poke
