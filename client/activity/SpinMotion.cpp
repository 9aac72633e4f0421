/*
 * Builds tweens for a part's position, scale, opacity and tilt, and offers setters that apply such
 * values at once. The builders only return a tween; `Run` hands it to the part's animation holder.
 * Moves to a target read their start from the part, while `Fade` and `Tilt` are given both ends.
 * The tween callbacks hold handles instead of raw pointers and check them at each use, so a part
 * destroyed in mid-move is skipped. A null node is accepted throughout and changes nothing.
 */
#include "client/activity/SpinMotion.h"

#include <glm/gtc/quaternion.hpp>

#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

using RectRef = engine::Handle<engine::RectTransform>;

// A null node gives an empty handle, which the getters and setters below test for.
RectRef Ref(engine::GameObject* node) { return RectRef(node ? engine::RectTransform::Of(node) : nullptr); }

// Ties the tween's life to the node. With a null node there is nothing to tie to, and the tween
// comes back unlinked.
engine::Tween Linked(engine::Tween tween, engine::GameObject* node) {
    if (node) tween.SetLink(node);
    return tween;
}

}  // namespace

namespace SpinMotion {

// Writes x alone, so a change made to y while the move runs is kept.
engine::Tween AnchorX(engine::GameObject* node, float x, double seconds) {
    ENGINE_SLOT_STATIC(SpinMotion, AnchorX, node, x, seconds);
    RectRef r = Ref(node);
    return Linked(engine::Tweens::To([r] { return r ? r.Get()->anchoredPosition.x : 0.f; },
                                     [r](float v) {
                                         // Looked up anew on every step, because the transform may
                                         // go away between two steps.
                                         if (auto* t = r.Get()) t->anchoredPosition.x = v;
                                     },
                                     x, seconds),
                  node);
}

// The counterpart of AnchorX: x is left as it stands.
engine::Tween AnchorY(engine::GameObject* node, float y, double seconds) {
    ENGINE_SLOT_STATIC(SpinMotion, AnchorY, node, y, seconds);
    RectRef r = Ref(node);
    return Linked(engine::Tweens::To([r] { return r ? r.Get()->anchoredPosition.y : 0.f; },
                                     [r](float v) {
                                         if (auto* t = r.Get()) t->anchoredPosition.y = v;
                                     },
                                     y, seconds),
                  node);
}

// Writes both coordinates at each step, so it would overwrite an AnchorX or AnchorY move running
// on the same part.
engine::Tween MoveTo(engine::GameObject* node, glm::vec2 at, double seconds) {
    ENGINE_SLOT_STATIC(SpinMotion, MoveTo, node, at, seconds);
    RectRef r = Ref(node);
    return Linked(engine::Tweens::To([r] { return r ? r.Get()->anchoredPosition : glm::vec2(0.f); },
                                     [r](glm::vec2 v) {
                                         if (auto* t = r.Get()) t->anchoredPosition = v;
                                     },
                                     at, seconds),
                  node);
}

// The one factor goes to all three axes, so a part with uneven scale ends up even: (2, 1, 1)
// scaled to 1.5 ends at (1.5, 1.5, 1.5).
engine::Tween ScaleTo(engine::GameObject* node, float scale, double seconds) {
    ENGINE_SLOT_STATIC(SpinMotion, ScaleTo, node, scale, seconds);
    RectRef r = Ref(node);
    return Linked(engine::Tweens::To([r] { return r ? r.Get()->localScale : glm::vec3(1.f); },
                                     [r](glm::vec3 v) {
                                         if (auto* t = r.Get()) t->localScale = v;
                                     },
                                     glm::vec3(scale), seconds),
                  node);
}

engine::Tween Fade(engine::GameObject* node, float from, float to, double seconds) {
    ENGINE_SLOT_STATIC(SpinMotion, Fade, node, from, to, seconds);
    engine::Handle<engine::CanvasGroup> group;
    if (node) {
        auto* g = node->GetComponent<engine::CanvasGroup>();
        group = engine::Handle<engine::CanvasGroup>(g ? g : node->AddComponent<engine::CanvasGroup>());
        // Set when the tween is built, not when it first plays, so the part already shows `from`
        // while the tween waits its turn. If several fades are built for one part in advance, the
        // `from` of the last one built is what shows.
        group.Get()->alpha = from;
    }
    return Linked(engine::Tweens::Value(from, to, seconds,
                                        [group](float v) {
                                            if (auto* g = group.Get()) g->alpha = v;
                                        }),
                  node);
}

// Runs on the angle as a plain number, so 0 to 720 makes two full turns, where blending two
// rotations would see no difference between the ends. Each step replaces the whole rotation,
// dropping any turn about the other axes.
engine::Tween Tilt(engine::GameObject* node, float from, float to, double seconds) {
    ENGINE_SLOT_STATIC(SpinMotion, Tilt, node, from, to, seconds);
    RectRef r = Ref(node);
    return Linked(engine::Tweens::Value(from, to, seconds,
                                        [r](float v) {
                                            if (auto* t = r.Get())
                                                t->localRotation = glm::angleAxis(glm::radians(v), glm::vec3(0.f, 0.f, 1.f));
                                        }),
                  node);
}

// The holder is fetched from the node, so a null node has to stop here; the tween is then not
// handed on.
void Run(engine::GameObject* node, const engine::Tween& tween) {
    ENGINE_SLOT_STATIC(SpinMotion, Run, node, tween);
    if (node) SingleAnimation::Get(node).ShowAni(tween, false);
}

// Does not stop a move in progress: a running AnchorX or MoveTo on this part writes over the value
// at its next step.
void SetAnchorX(engine::GameObject* node, float x) {
    ENGINE_SLOT_STATIC(SpinMotion, SetAnchorX, node, x);
    if (auto* r = node ? engine::RectTransform::Of(node) : nullptr) r->anchoredPosition.x = x;
}

void SetAnchorY(engine::GameObject* node, float y) {
    ENGINE_SLOT_STATIC(SpinMotion, SetAnchorY, node, y);
    if (auto* r = node ? engine::RectTransform::Of(node) : nullptr) r->anchoredPosition.y = y;
}

// Uses the same rotation as `Tilt`, so setting 30 here matches a tilt that ends at 30, and a tilt
// starting from 30 begins without a jump.
void SetTilt(engine::GameObject* node, float degrees) {
    ENGINE_SLOT_STATIC(SpinMotion, SetTilt, node, degrees);
    if (auto* r = node ? engine::RectTransform::Of(node) : nullptr)
        r->localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 0.f, 1.f));
}

void Show(engine::GameObject* node, bool shown) {
    ENGINE_SLOT_STATIC(SpinMotion, Show, node, shown);
    if (node) node->SetActive(shown);
}

}  // namespace SpinMotion

}  // namespace poke
