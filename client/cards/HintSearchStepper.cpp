#include "client/cards/HintSearchStepper.h"

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

HintSearchStepper::HintSearchStepper() {
    ENGINE_PATCH_CTOR("HintSearchStepper.ctor", *this);
    mHintListTmp_.reserve(10);
}

void HintSearchStepper::InitCalc(std::unique_ptr<IHintCal> cal) {
    ENGINE_PATCH("HintSearchStepper.InitCalc",
                 ([](poke::HintSearchStepper& s_, std::unique_ptr<IHintCal> a0_) -> decltype(auto) {
                     return s_.poke::HintSearchStepper::InitCalc(std::move(a0_));
                 }),
                 *this, cal);
    // The running steps belong to the old algorithm.
    mCalc_ = nullptr;
    mHint_ = std::move(cal);
}

void HintSearchStepper::Calc(const std::vector<int32_t>& skin, std::shared_ptr<CardLists> res,
                             std::weak_ptr<LinkSlots> links, int32_t resMaxCount,
                             std::function<void()> callBack, const std::vector<int32_t>& obs) {
    ENGINE_PATCH("HintSearchStepper.Calc",
                 ([](poke::HintSearchStepper& s_, const std::vector<int32_t>& a0_,
                     std::shared_ptr<CardLists> a1_, std::weak_ptr<LinkSlots> a2_, int32_t a3_,
                     std::function<void()> a4_, const std::vector<int32_t>& a5_) -> decltype(auto) {
                     return s_.poke::HintSearchStepper::Calc(a0_, std::move(a1_), std::move(a2_), a3_,
                                                             std::move(a4_), a5_);
                 }),
                 *this, skin, res, links, resMaxCount, callBack, obs);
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
    ENGINE_PATCH("HintSearchStepper.Step", ([](poke::HintSearchStepper& s_) -> decltype(auto) {
                     return s_.poke::HintSearchStepper::Step();
                 }),
                 *this);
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
    ENGINE_PATCH("HintSearchStepper.EndCalc", ([](poke::HintSearchStepper& s_) -> decltype(auto) {
                     return s_.poke::HintSearchStepper::EndCalc();
                 }),
                 *this);
    mCalc_ = nullptr;
    // The callback may start the next search on this driver.
    std::function<void()> callBack = mCallBack_;
    if (callBack) {
        callBack();
    }
}

}  // namespace poke
