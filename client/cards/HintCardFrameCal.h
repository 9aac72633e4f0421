#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/cards/IHintCal.h"
#include "client/cards/SingleHintCalc.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace poke {

// Drives one hint search, one step a frame, keeping unique results until the
// cap is reached or the steps run out, then calls back. The caller's result
// list is shared with the driver; the next search takes its lists back.
class HintCardFrameCal : public engine::Component {
public:
    HintCardFrameCal();

    // A new scene object "calc_hint" carrying a driver; each caller keeps its own.
    static engine::Handle<HintCardFrameCal> GetCalc();

    // A search still running is dropped without callback.
    void InitCalc(std::unique_ptr<IHintCal> cal);
    void Calc(const std::vector<int32_t>& skin, std::shared_ptr<CardLists> res,
              std::weak_ptr<LinkSlots> links, int32_t resMaxCount, std::function<void()> callBack,
              const std::vector<int32_t>& obs = {});
    // One frame's step of the running search; nothing when idle.
    void Step();
    void EndCalc();

    bool IsCalculating() const {
        ENGINE_SLOT(HintCardFrameCal, IsCalculating);
        return static_cast<bool>(mCalc_);
    }
    const std::unordered_map<uint64_t, int32_t>& SingleHintDic() const {
        ENGINE_SLOT(HintCardFrameCal, SingleHintDic);
        return mSingleGet_.GetSingleDic();
    }

    void Update() override {
        ENGINE_SLOT_OVERRIDE(HintCardFrameCal, engine::Component, Update);
        Step();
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
