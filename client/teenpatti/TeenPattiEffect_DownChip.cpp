/*
 * Flies a single bet chip from a seat to the desk and reports its landing. Begin takes the chip
 * from the pool and builds one sequence of flight, landing callback and fade; both the landing and
 * End lead to Finish, which returns the chip and runs the callback. mIsFinish keeps those two
 * paths from finishing the same bet twice.
 */
#include "client/teenpatti/TeenPattiEffect_DownChip.h"

#include <utility>

#include "client/teenpatti/TeenPattiEffectUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace poke {

TeenPattiEffect_DownChip::TeenPattiEffect_DownChip(int32_t seat, engine::GameObject* orgParent,
                                                   engine::GameObject* desParent, int64_t amount)
    : mDesParent(desParent), mOrgParent(orgParent), posIndex(seat), coinsNum(amount) {
    ENGINE_SLOT_CTOR(TeenPattiEffect_DownChip, seat, orgParent, desParent, amount);
}

// The landing step calls back into this object, so the sequence must stop with it.
TeenPattiEffect_DownChip::~TeenPattiEffect_DownChip() { mTween.Kill(); }

void TeenPattiEffect_DownChip::Begin(std::function<void()> callback) {
    ENGINE_SLOT(TeenPattiEffect_DownChip, Begin, callback);
    mCallback = std::move(callback);
    engine::GameObject* chip = TeenPattiEffectUtil::TakeChip(mOrgParent.Get(), posIndex);
    mCom = engine::Handle<engine::GameObject>(chip);
    // In this case the callback runs before Begin returns, so the caller must be ready for it by
    // then.
    if (!chip) {
        // Nothing to fly: the bet still counts as landed.
        Finish();
        return;
    }
    TeenPattiEffectUtil::SetChipText(chip, coinsNum);
    engine::CanvasGroup* group = TeenPattiEffectUtil::AlphaGroup(chip);
    mComAlpha = engine::Handle<engine::CanvasGroup>(group);
    chip->SetActive(true);
    group->alpha = 1.f;
    TeenPattiEffectUtil::ParentKeepingPlace(chip, mDesParent.Get());
    auto* rt = engine::RectTransform::Of(chip);
    if (rt) {
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        // Read after the move to the desk, so it is the start of the flight in the desk's own
        // space.
        mInitPos = rt->localPosition();
    }
    engine::Handle<engine::RectTransform> move(rt);
    engine::Handle<engine::CanvasGroup> fade(group);
    mTween = engine::Tweens::NewSequence();
    mTween.Append(engine::Tweens::To([move] { return move ? move->localPosition() : glm::vec3(0.f); },
                                     [move](glm::vec3 v) {
                                         if (move) move->SetLocalPosition(v);
                                     },
                                     glm::vec3(0.f), _firstTime)
                      .SetEase(engine::Ease::InOutSine));
    // Runs at 0.4 s, between flight and fade. Finish hides the chip there, so the fade that
    // follows works on a chip already back in the pool.
    mTween.AppendCallback([this] {
        if (!mIsFinish) Finish();
    });
    mTween.Append(engine::Tweens::To([fade] { return fade ? fade->alpha : 0.f; },
                                     [fade](float a) {
                                         if (fade) fade->alpha = a;
                                     },
                                     0.f, _secondTime));
    mTween.SetLink(chip).SetTarget(chip);
}

void TeenPattiEffect_DownChip::Finish() {
    ENGINE_SLOT(TeenPattiEffect_DownChip, Finish);
    // The chip goes back before the callback runs, so a new bet started from the callback can use
    // it again.
    TeenPattiEffectUtil::ReturnChip(mCom.Get(), mOrgParent.Get());
    mIsFinish = true;
    if (mCallback) {
        std::function<void()> callback = mCallback;
        callback();
    }
}

void TeenPattiEffect_DownChip::End() {
    ENGINE_SLOT(TeenPattiEffect_DownChip, End);
    // Stopped first, so the chip no longer moves once Finish has put it back. A bet that has
    // already landed gets no second callback.
    mTween.Kill();
    if (!mIsFinish) Finish();
}

bool TeenPattiEffect_DownChip::IsFinish() {
    ENGINE_SLOT(TeenPattiEffect_DownChip, IsFinish);
    return mIsFinish;
}

}  // namespace poke
