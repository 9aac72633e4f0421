/*
 * Hands out table card objects by card value and resets the ones that come back.
 * TableCardSingleGet is the shared front: it forwards each request to the provider it owns and
 * empties that provider on two bus events.
 */
#include "client/table/TableCardSingleGet.h"

#include "client/core/MsgMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

engine::GameObject* RummyCardSingleGet::GetSingleCard(int32_t v, InitAction ac) {
    ENGINE_SLOT_OVERRIDE(RummyCardSingleGet, poke::CardSingleGet<poke::RummyCardSingleGet>, GetSingleCard, v, ac);
    // Keeps the low nine bits: 549 (512 + 37) becomes 37. ReleaseCard must mask the same way, or a
    // card fetched as 549 would be released under another value.
    return CardSingleGet<RummyCardSingleGet>::GetSingleCard(v & kPlainMask, std::move(ac));
}

engine::GameObject* RummyCardSingleGet::GetCard(int32_t v) {
    ENGINE_SLOT_OVERRIDE(RummyCardSingleGet, poke::CardSingleGet<poke::RummyCardSingleGet>, GetCard, v);
    engine::GameObject* ob = CardSingleGet<RummyCardSingleGet>::GetCard(v);
    // `v` is not masked here, so any higher bits reach both the base and the card face as given.
    InitProviderCard(ob, "Card", v);
    return ob;
}

void RummyCardSingleGet::ReleaseCard(int32_t v) {
    ENGINE_SLOT_OVERRIDE(RummyCardSingleGet, poke::CardSingleGet<poke::RummyCardSingleGet>, ReleaseCard, v);
    CardSingleGet<RummyCardSingleGet>::ReleaseCard(v & kPlainMask);
}

void RummyCardSingleGet::ResetOb(engine::GameObject* ob) {
    ENGINE_SLOT_OVERRIDE(RummyCardSingleGet, poke::CardSingleGet<poke::RummyCardSingleGet>, ResetOb, ob);
    if (!ob) return;
    ResetLooks(ob);
    if (engine::GameObject* face = ob->Find("Card"))
        if (auto* image = face->GetComponent<engine::Image>()) image->raycastTarget = true;
}

void RummyCardSingleGet::ResetLooks(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(RummyCardSingleGet, ResetLooks, ob);
    if (!ob) return;
    // Motions end before the colour, anchor and size are set, so what EndAni leaves behind is
    // overwritten by the reset.
    for (engine::Component* c : ob->components())
        if (auto* motion = dynamic_cast<ICardMotion*>(c)) motion->EndAni();
    if (engine::GameObject* face = ob->Find("Card"))
        if (auto* image = face->GetComponent<engine::Image>()) image->SetColor(engine::Color{1.f, 1.f, 1.f, 1.f});
    ResetProviderAnchor(ob);
    if (auto* rt = engine::RectTransform::Of(ob)) rt->sizeDelta = {kWidth, kHeight};
}

// The provider is built before the subscriptions below, so a clearing event finds it in place.
TableCardSingleGet::TableCardSingleGet() : mGet_(std::make_unique<RummyCardSingleGet>()) {
    ENGINE_SLOT_CTOR(TableCardSingleGet);
    MsgMgr::Instance().Regist(eMsg::eClearOldData, this);
    MsgMgr::Instance().Regist(eMsg::eGameViewClose, this);
}

TableCardSingleGet::~TableCardSingleGet() {
    // At shutdown the bus may be gone already, and then there is nothing to unsubscribe from.
    if (MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eClearOldData, this);
        MsgMgr::Instance().UnRegist(eMsg::eGameViewClose, this);
    }
}

engine::GameObject* TableCardSingleGet::GetSingleCard(int32_t v, InitAction ac) {
    ENGINE_SLOT(TableCardSingleGet, GetSingleCard, v, ac);
    return mGet_->GetSingleCard(v, std::move(ac));
}

void TableCardSingleGet::ReleaseCard(int32_t v) {
    ENGINE_SLOT(TableCardSingleGet, ReleaseCard, v);
    mGet_->ReleaseCard(v);
}

void TableCardSingleGet::ReleaseAllCard() {
    ENGINE_SLOT(TableCardSingleGet, ReleaseAllCard);
    mGet_->ReleaseAllCard();
}

bool TableCardSingleGet::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TableCardSingleGet, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eClearOldData || ms == eMsg::eGameViewClose) ReleaseAllCard();
    // Not consumed, so later subscribers get the event as well.
    return false;
}

}  // namespace poke
