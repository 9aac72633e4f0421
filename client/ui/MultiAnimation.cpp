/*
 * Collects an object's tweens in a list so that one call ends them all, and starts routines on the
 * component itself. Get is the way in: it retires any SingleAnimation on the object, then reuses
 * or adds the holder.
 */
#include "client/ui/MultiAnimation.h"

#include "client/ui/SingleAnimation.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

MultiAnimation* MultiAnimation::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(MultiAnimation, Get, ob);
    if (!ob) return nullptr;
    for (auto* single : ob->GetComponents<SingleAnimation>()) {
        // A component on its way out can still be listed, so both loops skip those.
        if (single->IsDestroying()) continue;
        single->ClearAni(false);
        engine::World::Instance().Destroy(single);
    }
    for (auto* multi : ob->GetComponents<MultiAnimation>())
        if (!multi->IsDestroying()) return multi;
    return ob->AddComponent<MultiAnimation>();
}

void MultiAnimation::ShowAni(engine::Tween t, bool p1_) {
    ENGINE_SLOT_OVERLOAD(MultiAnimation, ShowAni, "(Tween,bool)", t, p1_);
    mAnis_.push_back(t);
}

// Routines do not enter the tween list, so ClearAni and HeldCount do not cover them.
void MultiAnimation::ShowAni(engine::Routine ani) {
    ENGINE_SLOT_OVERLOAD(MultiAnimation, ShowAni, "(Routine)", ani);
    if (ani.valid()) engine::Routines::Start(*this, std::move(ani));
}

void MultiAnimation::ClearAni(bool needComplate) {
    ENGINE_SLOT(MultiAnimation, ClearAni, needComplate);
    // The count is read afresh: completion callbacks may hand over more tweens.
    for (size_t i = 0; i < mAnis_.size(); ++i) {
        // Copied out, since a callback that adds a tween may reallocate the vector and leave a
        // reference dangling.
        engine::Tween t = mAnis_[i];
        if (needComplate) t.Complete(true);
        t.Kill(false);
    }
    mAnis_.clear();
}

void MultiAnimation::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(MultiAnimation, engine::Component, OnDestroy);
    ClearAni(false);
}

}  // namespace poke
