#include "client/ui/widgets/SwitchBtn.h"

#include "client/core/CustomDebug.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace poke {

void SwitchBtn::FindChild() {
    ENGINE_PATCH("SwitchBtn.FindChild",
                 ([](poke::SwitchBtn& s_) -> decltype(auto) { return s_.poke::SwitchBtn::FindChild(); }),
                 *this);
    mRoot = engine::RectTransform::Of(gameObject());
    engine::GameObject* knob = gameObject()->Find("dropdown_purple");
    mTopImg = knob ? knob->GetComponent<engine::Image>() : nullptr;
}

void SwitchBtn::Init(std::function<bool()> get, std::function<void(bool)> set, int32_t type, int touchSound) {
    ENGINE_PATCH("SwitchBtn.Init",
                 ([](poke::SwitchBtn& s_, std::function<bool()> a0_, std::function<void(bool)> a1_,
                     int32_t a2_, int a3_) -> decltype(auto) {
                     return s_.poke::SwitchBtn::Init(std::move(a0_), std::move(a1_), a2_, a3_);
                 }),
                 *this, get, set, type, touchSound);
    mGet_ = std::move(get);
    mSet_ = std::move(set);
    mType_ = type;
    FindChild();
    if (!mRoot || !mTopImg || !mGet_ || !mSet_) {
        CustomDebug::LogError("failed to set up a switch: its rect, knob or setting is missing");
        return;
    }
    if (auto* rt = mTopImg->rectTransform()) rt->SetLocalPosition({mGet_() ? mXRight_ : mXLeft_, -0.6f, 0.f});
    engine::Handle<SwitchBtn> self(this);
    ButtonWarp::Get(gameObject(), touchSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
        if (auto* s = self.Get()) s->Use();
    });
}

void SwitchBtn::Use() {
    ENGINE_PATCH("SwitchBtn.Use",
                 ([](poke::SwitchBtn& s_) -> decltype(auto) { return s_.poke::SwitchBtn::Use(); }), *this);
    if (sReporter) sReporter(mType_);
    bool v = mGet_();
    mSet_(!v);
    Slide(v ? mXLeft_ : mXRight_);
}

void SwitchBtn::Slide(float x) {
    ENGINE_PATCH("SwitchBtn.Slide", ([](poke::SwitchBtn& s_, float a0_) -> decltype(auto) {
                     return s_.poke::SwitchBtn::Slide(a0_);
                 }),
                 *this, x);
    engine::RectTransform* knob = mTopImg ? mTopImg->rectTransform() : nullptr;
    if (!knob) return;
    // A slide still running stops where it stands; the new one starts from there.
    if (mSlide_ != 0) engine::Tweens::Kill(mSlide_, false);
    engine::Handle<engine::RectTransform> h(knob);
    auto tween = engine::Tweens::To([h] { return h ? h->localPosition().x : 0.f; },
                                    [h](float nx) {
                                        if (auto* rt = h.Get()) {
                                            auto p = rt->localPosition();
                                            rt->SetLocalPosition({nx, p.y, p.z});
                                        }
                                    },
                                    x, 0.2)
                     .SetEase(engine::Ease::OutCubic)
                     .SetLink(knob->gameObject());
    mSlide_ = tween.id();
}

void SwitchBtn::OnDestroy() {
    ENGINE_PATCH_OVERRIDE(
        "SwitchBtn.OnDestroy",
        ([](poke::SwitchBtn& s_) -> decltype(auto) { return s_.poke::SwitchBtn::OnDestroy(); }),
        ([](poke::SwitchBtn& s_) -> decltype(auto) { return s_.engine::Component::OnDestroy(); }), *this);
    if (mSlide_ != 0) engine::Tweens::Kill(mSlide_, false);
    mSlide_ = 0;
}

}  // namespace poke
