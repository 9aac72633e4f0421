/*
 * Drives a turn timer with one tween sequence per ring: the fill runs from 1 to 0 over the turn's
 * seconds, with the start colour set at 0 and the warning posted part of the way through. The
 * sequence is held by the SingleAnimation of the image's object, which is where Dispose clears it.
 * The grouped variant hands the work to an inner plain ring and records that ring in the shared
 * data, so that the next SetData in the group can dispose it first.
 */
#include "client/table/HeadTimeShow.h"

#include <utility>

#include "client/core/MsgMgr.h"
#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

void HeadTimeShow::SetData(const data& d, bool _ownTurn) {
    ENGINE_SLOT(HeadTimeShow, SetData, d, _ownTurn);
    _curData = d;
    mRing_ = engine::Handle<engine::Image>(d.mImg);
    if (!_ownTurn) {
        Dispose();
        return;
    }
    // Written as a negation so that a NaN time is turned away as well.
    if (!(d.mTime > 0) || !d.mImg) return;
    engine::Image* img = d.mImg;
    engine::GameObject* ob = img->gameObject();
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.InsertCallback(0, [img] { img->SetColor(kStartColor); });
    seq.Insert(0, engine::Tweens::Value(1.f, 0.f, d.mTime, [img](float v) { img->SetFillAmount(v); })
                      .SetEase(engine::Ease::Linear));
    // For a turn of 10 seconds this runs at second 8, when the linear fill is down to 0.2.
    seq.InsertCallback(kWarnAt * d.mTime, [img] {
        MsgMgr::Instance().SendMsg(0, eMsg::eTurnTimeWarn);
        img->SetColor(kWarnColor);
    });
    seq.SetLink(ob);
    SingleAnimation::Get(ob).ShowAni(engine::Tween(seq.id()), false);
}

void HeadTimeShow::Dispose() {
    ENGINE_SLOT(HeadTimeShow, Dispose);
    // The ring's image may be gone with its head.
    engine::Image* img = mRing_.Get();
    if (!img) return;
    // Cleared before the fill is set, so that the running sequence does not write over the 0.
    SingleAnimation::Get(img->gameObject()).ClearAni(false);
    img->SetFillAmount(0);
}

HeadTimeSingleShow::HeadTimeSingleShow(std::shared_ptr<commonData> common) : mCommonData_(std::move(common)) {
    ENGINE_SLOT_CTOR(HeadTimeSingleShow, common);
    // A ring given no group gets one of its own; SetData relies on mCommonData_ being set.
    if (!mCommonData_) mCommonData_ = std::make_shared<commonData>();
}

HeadTimeSingleShow::~HeadTimeSingleShow() {
    // The group must not keep a ring that is gone.
    if (mCommonData_ && mCommonData_->mCurrentShow == &mHeadTime_) mCommonData_->mCurrentShow = nullptr;
}

void HeadTimeSingleShow::SetData(const data& d, bool _ownTurn) {
    ENGINE_SLOT_OVERRIDE(HeadTimeSingleShow, poke::HeadTimeShow, SetData, d, _ownTurn);
    _curData = d;
    mRing_ = engine::Handle<engine::Image>(d.mImg);
    if (mCommonData_->mCurrentShow) mCommonData_->mCurrentShow->Dispose();
    mHeadTime_.SetData(d, _ownTurn);
    mCommonData_->mCurrentShow = &mHeadTime_;
}

void HeadTimeSingleShow::Dispose() {
    ENGINE_SLOT_OVERRIDE(HeadTimeSingleShow, poke::HeadTimeShow, Dispose);
    mHeadTime_.Dispose();
}

}  // namespace poke
