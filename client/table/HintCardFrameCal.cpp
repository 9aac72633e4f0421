#include "client/table/HintCardFrameCal.h"

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

HintCardFrameCal::HintCardFrameCal() {
    ENGINE_PATCH_CTOR("HintCardFrameCal.ctor", *this);
}

engine::Handle<HintCardFrameCal> HintCardFrameCal::GetCalc() {
    ENGINE_PATCH("HintCardFrameCal.GetCalc",
                 ([]() -> decltype(auto) { return poke::HintCardFrameCal::GetCalc(); }));
    engine::GameObject* object = engine::World::Instance().CreateObject("calc_hint");
    return engine::Handle<HintCardFrameCal>(object->AddComponent<HintCardFrameCal>());
}

void HintCardFrameCal::InitCalc(std::unique_ptr<IHintCal> cal) {
    ENGINE_PATCH("HintCardFrameCal.InitCalc",
                 ([](poke::HintCardFrameCal& s_, std::unique_ptr<IHintCal> a0_) -> decltype(auto) {
                     return s_.poke::HintCardFrameCal::InitCalc(std::move(a0_));
                 }),
                 *this, cal);
    mSearch_.InitCalc(std::move(cal));
}

void HintCardFrameCal::Calc(const std::vector<int32_t>& skin, std::shared_ptr<CardLists> res,
                            std::weak_ptr<LinkSlots> links, int32_t resMaxCount,
                            std::function<void()> callBack, const std::vector<int32_t>& obs) {
    ENGINE_PATCH("HintCardFrameCal.Calc",
                 ([](poke::HintCardFrameCal& s_, const std::vector<int32_t>& a0_,
                     std::shared_ptr<CardLists> a1_, std::weak_ptr<LinkSlots> a2_, int32_t a3_,
                     std::function<void()> a4_, const std::vector<int32_t>& a5_) -> decltype(auto) {
                     return s_.poke::HintCardFrameCal::Calc(a0_, std::move(a1_), std::move(a2_), a3_,
                                                            std::move(a4_), a5_);
                 }),
                 *this, skin, res, links, resMaxCount, callBack, obs);
    mSearch_.Calc(skin, std::move(res), std::move(links), resMaxCount, std::move(callBack), obs);
}

void HintCardFrameCal::Step() {
    ENGINE_PATCH("HintCardFrameCal.Step", ([](poke::HintCardFrameCal& s_) -> decltype(auto) {
                     return s_.poke::HintCardFrameCal::Step();
                 }),
                 *this);
    mSearch_.Step();
}

void HintCardFrameCal::EndCalc() {
    ENGINE_PATCH("HintCardFrameCal.EndCalc", ([](poke::HintCardFrameCal& s_) -> decltype(auto) {
                     return s_.poke::HintCardFrameCal::EndCalc();
                 }),
                 *this);
    mSearch_.EndCalc();
}

}  // namespace poke
