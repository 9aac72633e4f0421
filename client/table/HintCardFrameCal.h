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
        ENGINE_PATCH("HintCardFrameCal.IsCalculating",
                     ([](const poke::HintCardFrameCal& s_) -> decltype(auto) {
                         return s_.poke::HintCardFrameCal::IsCalculating();
                     }),
                     *this);
        return mSearch_.IsCalculating();
    }
    const std::unordered_map<uint64_t, int32_t>& SingleHintDic() const {
        ENGINE_PATCH("HintCardFrameCal.SingleHintDic",
                     ([](const poke::HintCardFrameCal& s_) -> decltype(auto) {
                         return s_.poke::HintCardFrameCal::SingleHintDic();
                     }),
                     *this);
        return mSearch_.SingleHintDic();
    }

    void Update() override {
        ENGINE_PATCH_OVERRIDE(
            "HintCardFrameCal.Update", ([](poke::HintCardFrameCal& s_) -> decltype(auto) {
                return s_.poke::HintCardFrameCal::Update();
            }),
            ([](poke::HintCardFrameCal& s_) -> decltype(auto) { return s_.engine::Component::Update(); }),
            *this);
        Step();
    }

private:
    HintSearchStepper mSearch_;
};

}  // namespace poke
