#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/cards/IHintCal.h"
#include "client/cards/SingleHintCalc.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Runs one hint search a step at a time, keeping unique results until the
// cap is reached or the steps run out, then calls back. The caller's result
// list is shared with the stepper; the next search takes its lists back.
// Knows nothing of frames: whoever owns it calls Step.
class HintSearchStepper {
public:
    HintSearchStepper();

    // A search still running is dropped without callback.
    void InitCalc(std::unique_ptr<IHintCal> cal);
    void Calc(const std::vector<int32_t>& skin, std::shared_ptr<CardLists> res,
              std::weak_ptr<LinkSlots> links, int32_t resMaxCount, std::function<void()> callBack,
              const std::vector<int32_t>& obs = {});
    // One step of the running search; nothing when idle.
    void Step();
    void EndCalc();

    bool IsCalculating() const {
        ENGINE_SLOT(HintSearchStepper, IsCalculating);
        return static_cast<bool>(mCalc_);
    }
    const std::unordered_map<uint64_t, int32_t>& SingleHintDic() const {
        ENGINE_SLOT(HintSearchStepper, SingleHintDic);
        return mSingleGet_.GetSingleDic();
    }

private:
    std::unique_ptr<IHintCal> mHint_;
    HintSteps mCalc_;
    std::shared_ptr<CardLists> mOuterHintList_;
    CardLists mHintListTmp_;
    SingleHintCalc mSingleGet_;
    int32_t mResMaxCount_ = 0;
    std::function<void()> mCallBack_;
};

}  // namespace poke
