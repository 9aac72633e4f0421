/*
 * Ties a settings switch to a getter and a setter and animates its knob. Init finds the parts,
 * places the knob and installs the click; a click runs Use, which reports it, flips the value and
 * slides the knob. The setting is not stored here: the getter is asked again at each click.
 */
#include "client/ui/widgets/SwitchBtn.h"

#include "client/core/CustomDebug.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace poke {

void SwitchBtn::FindChild() {
    ENGINE_SLOT(SwitchBtn, FindChild);
    mRoot = engine::RectTransform::Of(gameObject());
    engine::GameObject* knob = gameObject()->Find("dropdown_purple");
    mTopImg = knob ? knob->GetComponent<engine::Image>() : nullptr;
}

void SwitchBtn::Init(std::function<bool()> get, std::function<void(bool)> set, int32_t type, int touchSound) {
    ENGINE_SLOT(SwitchBtn, Init, get, set, type, touchSound);
    mGet_ = std::move(get);
    mSet_ = std::move(set);
    mType_ = type;
    FindChild();
    // The click is installed only below, so a call that fails here adds no handler.
    if (!mRoot || !mTopImg || !mGet_ || !mSet_) {
        CustomDebug::LogError("failed to set up a switch: its rect, knob or setting is missing");
        return;
    }
    // Placed at once, without a slide: x is 24 when on and -25 when off.
    if (auto* rt = mTopImg->rectTransform()) rt->SetLocalPosition({mGet_() ? mXRight_ : mXLeft_, -0.6f, 0.f});
    // The click captures a handle and tests it each time, so it does not rely on the component
    // still existing.
    engine::Handle<SwitchBtn> self(this);
    ButtonWarp::Get(gameObject(), touchSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
        if (auto* s = self.Get()) s->Use();
    });
}

void SwitchBtn::Use() {
    ENGINE_SLOT(SwitchBtn, Use);
    if (sReporter) sReporter(mType_);
    bool v = mGet_();
    mSet_(!v);
    // v was read before the setter ran: a switch that was on is now set to false and slides to
    // -25.
    Slide(v ? mXLeft_ : mXRight_);
}

void SwitchBtn::Slide(float x) {
    ENGINE_SLOT(SwitchBtn, Slide, x);
    engine::RectTransform* knob = mTopImg ? mTopImg->rectTransform() : nullptr;
    if (!knob) return;
    // A slide still running stops where it stands; the new one starts from there.
    if (mSlide_ != 0) engine::Tweens::Kill(mSlide_, false);
    engine::Handle<engine::RectTransform> h(knob);
    auto tween = engine::Tweens::To([h] { return h ? h->localPosition().x : 0.f; },
                                    [h](float nx) {
                                        if (auto* rt = h.Get()) {
                                            auto p = rt->localPosition();
                                            // Only x is animated; y and z are read afresh at each
                                            // step and kept.
                                            rt->SetLocalPosition({nx, p.y, p.z});
                                        }
                                    },
                                    x, 0.2)
                     .SetEase(engine::Ease::OutCubic)
                     .SetLink(knob->gameObject());
    mSlide_ = tween.id();
}

void SwitchBtn::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(SwitchBtn, engine::Component, OnDestroy);
    // The tween is linked to the knob's object, not to this component, so the switch ends it
    // itself. An id of 0 means no slide was started.
    if (mSlide_ != 0) engine::Tweens::Kill(mSlide_, false);
    mSlide_ = 0;
}

}  // namespace poke
