#include "client/cards/HintSearchStepper.h"

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

HintSearchStepper::HintSearchStepper() {
    ENGINE_SLOT_CTOR(HintSearchStepper);
    mHintListTmp_.reserve(10);
}

void HintSearchStepper::InitCalc(std::unique_ptr<IHintCal> cal) {
    ENGINE_SLOT(HintSearchStepper, InitCalc, cal);
    // The running steps belong to the old algorithm.
    mCalc_ = nullptr;
    mHint_ = std::move(cal);
}

void HintSearchStepper::Calc(const std::vector<int32_t>& skin, std::shared_ptr<CardLists> res,
                             std::weak_ptr<LinkSlots> links, int32_t resMaxCount,
                             std::function<void()> callBack, const std::vector<int32_t>& obs) {
    ENGINE_SLOT(HintSearchStepper, Calc, skin, res, links, resMaxCount, callBack, obs);
    mCalc_ = nullptr;
    mOuterHintList_ = res ? std::move(res) : std::make_shared<CardLists>();
    mResMaxCount_ = resMaxCount;
    mCallBack_ = std::move(callBack);
    // The lists of the previous search go back to the pool.
    mOuterHintList_->clear();
    mSingleGet_.Clear();
    mHintListTmp_.clear();
    if (!mHint_) {
        CustomDebug::LogError("failed to start a hint search: no algorithm installed");
        return;
    }
    mCalc_ = mHint_->Calc(skin, mHintListTmp_, std::move(links), obs);
}

void HintSearchStepper::Step() {
    ENGINE_SLOT(HintSearchStepper, Step);
    if (!mCalc_) {
        return;
    }
    if (!mCalc_()) {
        EndCalc();
        return;
    }
    mSingleGet_.CalcSingle(mHintListTmp_, *mOuterHintList_);
    mHintListTmp_.clear();
    // A whole step moves at once, so the list can end above the cap.
    if (static_cast<int64_t>(mOuterHintList_->size()) >= mResMaxCount_) {
        EndCalc();
    }
}

void HintSearchStepper::EndCalc() {
    ENGINE_SLOT(HintSearchStepper, EndCalc);
    mCalc_ = nullptr;
    // The callback may start the next search on this driver.
    std::function<void()> callBack = mCallBack_;
    if (callBack) {
        callBack();
    }
}

}  // namespace poke
