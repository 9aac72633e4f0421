/*
 * Plays a frame animation by scaling a node's children between 0 and 1. Play starts an endless
 * sequence whose single callback, Step, hides the previous child and shows the next; Kill stops it
 * and hides the child on show. The sequence calls back into this object, so the destructor has to
 * end it.
 */
#include "client/texas/TexasFlameFrameAni.h"

#include "client/core/CustomDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

void ScaleTo(engine::GameObject* ob, float scale) {
    if (auto* rt = ob ? engine::RectTransform::Of(ob) : nullptr) rt->localScale = glm::vec3(scale);
}

}  // namespace

TexasFlameFrameAni::TexasFlameFrameAni(engine::GameObject* tr) : mTr(tr) {
    ENGINE_SLOT_CTOR_AFTER(TexasFlameFrameAni, tr);
    }

TexasFlameFrameAni::~TexasFlameFrameAni() {
    if (mSeq.IsActive()) mSeq.Kill(false);
}

std::shared_ptr<TexasFlameFrameAni> TexasFlameFrameAni::GetAni(engine::GameObject* tr) {
    ENGINE_SLOT_STATIC(TexasFlameFrameAni, GetAni, tr);
    return std::make_shared<TexasFlameFrameAni>(tr);
}

TexasFlameFrameAni& TexasFlameFrameAni::Play(float time) {
    ENGINE_SLOT(TexasFlameFrameAni, Play, time);
    if (mSeq.IsActive()) mSeq.Kill(false);
    mIndex = 0;
    mPre = {};
    mCount = mTr ? mTr->childCount() : 0;
    // Without frames the frame time and index would divide by zero.
    if (mCount == 0) {
        CustomDebug::LogWarning("failed to play the flame: the node has no frames");
        return *this;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    if (!(time > 0.f)) {
        CustomDebug::LogWarning("failed to play the flame: its cycle is not positive");
        return *this;
    }
    mSeq = engine::Tweens::NewSequence();
    // The callback sits at the end of the loop and so sets its length: 4 frames with time 1 give a
    // step every 0.25 s.
    mSeq.InsertCallback(time / static_cast<float>(mCount), [this] { Step(); });
    mSeq.SetLoops(-1);
    if (mTr) mSeq.SetLink(mTr.Get());
    return *this;
}

void TexasFlameFrameAni::Step() {
    ENGINE_SLOT(TexasFlameFrameAni, Step);
    if (!mTr || mCount == 0) return;
    // Hiding comes before showing: with a single frame both are the same child, and the reverse
    // order would leave it at scale 0.
    if (mPre) ScaleTo(mPre.Get(), 0.f);
    // Children may have been removed since Play counted them: with mCount 4 and 3 children left,
    // index 3 goes back to 0.
    if (mIndex >= mTr->childCount()) mIndex = 0;
    engine::GameObject* frame = mTr->GetChild(mIndex);
    ScaleTo(frame, 1.f);
    mPre = engine::Handle<engine::GameObject>(frame);
    mIndex = (mIndex + 1) % mCount;
}

void TexasFlameFrameAni::Kill() {
    ENGINE_SLOT(TexasFlameFrameAni, Kill);
    if (mSeq.IsActive()) mSeq.Kill(false);
    if (mPre) ScaleTo(mPre.Get(), 0.f);
}

bool TexasFlameFrameAni::IsPlaying() const {
    ENGINE_SLOT(TexasFlameFrameAni, IsPlaying);
    return mSeq.IsActive();
}

}  // namespace poke
