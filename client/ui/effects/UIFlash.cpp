/*
 * Builds and tears down the looping slide: wait, move, wait, as one sequence. Each build first
 * removes the old sequence, so at most one drives the object.
 */
#include "client/ui/effects/UIFlash.h"

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void UIFlash::PlaceAt(glm::vec3 p) {
    ENGINE_SLOT(UIFlash, PlaceAt, p);
    if (auto* rt = gameObject() ? gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        rt->SetLocalPosition(p);
}

void UIFlash::CreateTween() {
    ENGINE_SLOT(UIFlash, CreateTween);
    RemoveTween();
    auto* rt = gameObject() ? gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    PlaceAt(posBegin);
    mTween_ = engine::Tweens::NewSequence();
    // The move below holds a raw RectTransform pointer, so the sequence is linked to the object
    // that owns it.
    mTween_.SetLink(gameObject());
    auto move = engine::Tweens::To([rt] { return rt->localPosition(); },
                                   [rt](glm::vec3 v) { rt->SetLocalPosition(v); }, posEnd, mTime);
    move.SetEase(mEasy);
    mTween_.AppendInterval(beginWaitTime).Append(move).AppendInterval(endWaitTime);
    mTween_.SetLoops(loopTime, mLoopType);
    mHasTween = true;
}

// May be called with no sequence running; it still puts the object back at posBegin, so a slide
// stopped halfway leaves no offset.
void UIFlash::RemoveTween() {
    ENGINE_SLOT(UIFlash, RemoveTween);
    if (mHasTween && mTween_.IsActive()) mTween_.Kill();
    mHasTween = false;
    PlaceAt(posBegin);
}

void UIFlash::ReBegin() {
    ENGINE_SLOT(UIFlash, ReBegin);
    RemoveTween();
    CreateTween();
}

}  // namespace poke
