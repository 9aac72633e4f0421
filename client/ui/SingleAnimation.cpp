/*
 * Keeps one tween or routine per object by ending what is held before taking the next. Get finds
 * or adds the holder, the ShowAni calls go through ClearAni and then store the new animation, and
 * destruction clears it too. The `needComplate` flag decides whether a replaced tween is completed
 * or just killed.
 */
#include "client/ui/SingleAnimation.h"

#include "client/core/CustomDebug.h"
#include "client/ui/MultiAnimation.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

namespace {

// Skips holders already marked for destruction, which can still be listed on the object.
template <class T>
T* LiveHolder(engine::GameObject* ob) {
    for (auto* h : ob->GetComponents<T>())
        if (!h->IsDestroying()) return h;
    return nullptr;
}

}  // namespace

SingleAnimation& SingleAnimation::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(SingleAnimation, Get, ob);
    if (!ob) {
        CustomDebug::LogError("failed to get an animation holder: no object");
        // Never attached and never freed, so nothing it is handed runs.
        static SingleAnimation* inert = [] {
            auto* h = new SingleAnimation();
            h->mInert = true;
            return h;
        }();
        return *inert;
    }
    if (auto* multi = LiveHolder<MultiAnimation>(ob)) {
        // Its animations are stopped right here, before the destroy request, so they do not run
        // beside the one this holder is about to get.
        multi->ClearAni(false);
        engine::World::Instance().Destroy(multi);
    }
    if (auto* single = LiveHolder<SingleAnimation>(ob)) return *single;
    return *ob->AddComponent<SingleAnimation>();
}

void SingleAnimation::ShowAni(engine::Tween t, bool needComplate) {
    ENGINE_SLOT_OVERLOAD(SingleAnimation, ShowAni, "(Tween,bool)", t, needComplate);
    if (mInert) {
        t.Kill(false);
        return;
    }
    // Clearing has to come before the assignment, or it would end the new tween instead of the old
    // one.
    ClearAni(needComplate);
    mTween_ = t;
}

void SingleAnimation::ShowAni(engine::Routine ani, bool needComplate) {
    ENGINE_SLOT_OVERLOAD(SingleAnimation, ShowAni, "(Routine,bool)", ani, needComplate);
    if (mInert) return;  // the routine is dropped unstarted
    // Runs before the validity check, so handing over an invalid routine still stops the current
    // animation.
    ClearAni(needComplate);
    if (!ani.valid() || !gameObject()) return;
    gameObject()->SetActive(true);
    mAni_ = engine::Routines::Start(*this, std::move(ani));
}

void SingleAnimation::ClearAni(bool needComplate) {
    ENGINE_SLOT(SingleAnimation, ClearAni, needComplate);
    if (!mInert) engine::Routines::StopAll(*this);
    mAni_ = 0;
    // Forgotten first: a completion callback may hand this holder a new tween.
    engine::Tween held = mTween_;
    mTween_ = engine::Tween();
    if (held.IsActive()) {
        // Completing lets the old tween's callbacks run; a tween they store in `mTween_` survives,
        // because the kill below acts on the local copy.
        if (needComplate) held.Complete(true);
        held.Kill(false);
    }
}

void SingleAnimation::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(SingleAnimation, engine::Component, OnDestroy);
    // Ends without completing, so no completion is forced while the object is being torn down.
    ClearAni(false);
}

}  // namespace poke
