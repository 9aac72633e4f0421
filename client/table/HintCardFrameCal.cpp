/*
 * Puts a hint search on the frame loop by forwarding to the HintSearchStepper it holds. GetCalc
 * makes the scene object with its component, InitCalc hands over the card engine, Calc starts a
 * search, and Update moves it on through Step.
 */
#include "client/table/HintCardFrameCal.h"

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

HintCardFrameCal::HintCardFrameCal() {
    ENGINE_SLOT_CTOR(HintCardFrameCal);
}

engine::Handle<HintCardFrameCal> HintCardFrameCal::GetCalc() {
    ENGINE_SLOT_STATIC(HintCardFrameCal, GetCalc);
    engine::GameObject* object = engine::World::Instance().CreateObject("calc_hint");
    return engine::Handle<HintCardFrameCal>(object->AddComponent<HintCardFrameCal>());
}

void HintCardFrameCal::InitCalc(std::unique_ptr<IHintCal> cal) {
    ENGINE_SLOT(HintCardFrameCal, InitCalc, cal);
    // Ownership of the card engine passes to the stepper; cal is empty after this.
    mSearch_.InitCalc(std::move(cal));
}

void HintCardFrameCal::Calc(const std::vector<int32_t>& skin, std::shared_ptr<CardLists> res,
                            std::weak_ptr<LinkSlots> links, int32_t resMaxCount,
                            std::function<void()> callBack, const std::vector<int32_t>& obs) {
    ENGINE_SLOT(HintCardFrameCal, Calc, skin, res, links, resMaxCount, callBack, obs);
    // The result, links and callback are moved on and must not be used below this call.
    mSearch_.Calc(skin, std::move(res), std::move(links), resMaxCount, std::move(callBack), obs);
}

void HintCardFrameCal::Step() {
    ENGINE_SLOT(HintCardFrameCal, Step);
    mSearch_.Step();
}

void HintCardFrameCal::EndCalc() {
    ENGINE_SLOT(HintCardFrameCal, EndCalc);
    mSearch_.EndCalc();
}

}  // namespace poke
