#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/cards/HintSearchStepper.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace poke {

// The table's hint search on the frame loop: a scene component that moves
// its card engine's search one step each frame.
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
        return mSearch_.IsCalculating();
    }
    const std::unordered_map<uint64_t, int32_t>& SingleHintDic() const {
        ENGINE_SLOT(HintCardFrameCal, SingleHintDic);
        return mSearch_.SingleHintDic();
    }

    void Update() override {
        ENGINE_SLOT_OVERRIDE(HintCardFrameCal, engine::Component, Update);
        Step();
    }

private:
    HintSearchStepper mSearch_;
};

}  // namespace poke
