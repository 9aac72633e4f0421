/*
 * Plays the pot payout as one tween sequence: the desk moves to the winner's seat if there is one,
 * then fades to nothing, then a closing step marks the effect finished and runs the caller's
 * action. The constructor binds the desk and its alpha group from the view, and Begin works from
 * those handles. End kills the sequence and runs the action itself when the closing step has not
 * been reached.
 */
#include "client/teenpatti/TeenPattiEffect_Settlement.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiEffectUtil.h"
#include "client/teenpatti/teenPatti_view.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr int kPotSound = 53;
constexpr double kFlyTime = 0.4;
constexpr double kFadeTime = 0.5;

}  // namespace

TeenPattiEffect_Settlement::TeenPattiEffect_Settlement() {
    ENGINE_SLOT_CTOR(TeenPattiEffect_Settlement);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    teenPatti_view* view = data ? data->mView.Get() : nullptr;
    engine::RectTransform* desk = view ? view->deskChips_tr : nullptr;
    mDesk = engine::Handle<engine::RectTransform>(desk);
    if (desk) mCnvsGrp = engine::Handle<engine::CanvasGroup>(TeenPattiEffectUtil::AlphaGroup(desk->gameObject()));
}

// The closing step captures `this`, so the sequence must not outlive the effect.
TeenPattiEffect_Settlement::~TeenPattiEffect_Settlement() { mTween.Kill(); }

void TeenPattiEffect_Settlement::Begin(std::function<void()> callback) {
    ENGINE_SLOT(TeenPattiEffect_Settlement, Begin, callback);
    mCallback = std::move(callback);
    AudioMgr::Instance().PlayOneShot(kPotSound);
    TeenPattiData* data = TeenPattiDataUtil::mData();
    // The tween lambdas hold these handle copies and test them at each step, so a desk destroyed
    // in mid-flight is skipped.
    engine::Handle<engine::RectTransform> desk = mDesk;
    engine::Handle<engine::CanvasGroup> fade = mCnvsGrp;
    const int32_t seat = data ? data->getPosIndex(data->mWinnerId) : -1;
    const bool seated = desk && TeenPattiEffectUtil::SeatPos(seat, mTargetPos);
    mTween = engine::Tweens::NewSequence();
    if (seated) {
        mTween.Append(engine::Tweens::To([desk] { return desk ? desk->localPosition() : glm::vec3(0.f); },
                                         [desk](glm::vec3 v) {
                                             if (desk) desk->SetLocalPosition(v);
                                         },
                                         mTargetPos, kFlyTime)
                          .SetEase(engine::Ease::InOutSine));
    } else {
        CustomDebug::LogError("failed to pay the pot to its winner: " + (data ? data->mWinnerId : std::string()) +
                              " has no seat");
    }
    // Appended, so the fade starts after the move: 0.4 + 0.5 = 0.9 s with a seat, 0.5 s without
    // one.
    mTween.Append(engine::Tweens::To([fade] { return fade ? fade->alpha : 0.f; },
                                     [fade](float a) {
                                         if (fade) fade->alpha = a;
                                     },
                                     0.f, kFadeTime));
    mTween.AppendCallback([this] {
        // Set before the action runs, so an End called from inside it returns without running it
        // again.
        mIsFinish = true;
        if (mCallback) {
            // The local copy keeps the action alive even if running it destroys this effect and
            // mCallback with it.
            std::function<void()> run = mCallback;
            run();
        }
    });
    if (desk) mTween.SetLink(desk->gameObject());
}

void TeenPattiEffect_Settlement::End() {
    ENGINE_SLOT(TeenPattiEffect_Settlement, End);
    mTween.Kill();
    if (mIsFinish || !mCallback) return;
    std::function<void()> run = mCallback;
    run();
}

bool TeenPattiEffect_Settlement::IsFinish() {
    ENGINE_SLOT(TeenPattiEffect_Settlement, IsFinish);
    return mIsFinish;
}

}  // namespace poke
