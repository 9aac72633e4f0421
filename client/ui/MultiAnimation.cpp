#include "client/ui/MultiAnimation.h"

#include "client/ui/SingleAnimation.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

MultiAnimation* MultiAnimation::Get(engine::GameObject* ob) {
    ENGINE_PATCH("MultiAnimation.Get",
                 ([](engine::GameObject* a0_) -> decltype(auto) { return poke::MultiAnimation::Get(a0_); }),
                 ob);
    if (!ob) return nullptr;
    for (auto* single : ob->GetComponents<SingleAnimation>()) {
        if (single->IsDestroying()) continue;
        single->ClearAni(false);
        engine::World::Instance().Destroy(single);
    }
    for (auto* multi : ob->GetComponents<MultiAnimation>())
        if (!multi->IsDestroying()) return multi;
    return ob->AddComponent<MultiAnimation>();
}

void MultiAnimation::ShowAni(engine::Tween t, bool p1_) {
    ENGINE_PATCH("MultiAnimation.ShowAni(Tween,bool)",
                 ([](poke::MultiAnimation& s_, engine::Tween a0_, bool a1_) -> decltype(auto) {
                     return s_.poke::MultiAnimation::ShowAni(std::move(a0_), a1_);
                 }),
                 *this, t, p1_);
    mAnis_.push_back(t);
}

void MultiAnimation::ShowAni(engine::Routine ani) {
    ENGINE_PATCH("MultiAnimation.ShowAni(Routine)",
                 ([](poke::MultiAnimation& s_, engine::Routine a0_) -> decltype(auto) {
                     return s_.poke::MultiAnimation::ShowAni(std::move(a0_));
                 }),
                 *this, ani);
    if (ani.valid()) engine::Routines::Start(*this, std::move(ani));
}

void MultiAnimation::ClearAni(bool needComplate) {
    ENGINE_PATCH("MultiAnimation.ClearAni", ([](poke::MultiAnimation& s_, bool a0_) -> decltype(auto) {
                     return s_.poke::MultiAnimation::ClearAni(a0_);
                 }),
                 *this, needComplate);
    // The count is read afresh: completion callbacks may hand over more tweens.
    for (size_t i = 0; i < mAnis_.size(); ++i) {
        engine::Tween t = mAnis_[i];
        if (needComplate) t.Complete(true);
        t.Kill(false);
    }
    mAnis_.clear();
}

void MultiAnimation::OnDestroy() {
    ENGINE_PATCH_OVERRIDE(
        "MultiAnimation.OnDestroy",
        ([](poke::MultiAnimation& s_) -> decltype(auto) { return s_.poke::MultiAnimation::OnDestroy(); }),
        ([](poke::MultiAnimation& s_) -> decltype(auto) { return s_.engine::Component::OnDestroy(); }),
        *this);
    ClearAni(false);
}

}  // namespace poke
