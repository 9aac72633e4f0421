/*
 * Answers a price request with the default prices and leaves the other store operations empty.
 * GetGoods sends eFreshStore during the call itself, so listeners must be registered before it is
 * made.
 */
#include "client/store/DumbIAP.h"

#include "client/core/MsgMgr.h"
#include "client/store/PurchaseMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void DumbIAP::Init() {
    ENGINE_SLOT(DumbIAP, Init);
}

void DumbIAP::GetGoods() {
    ENGINE_SLOT(DumbIAP, GetGoods);
    // The first read builds the product tables.
    const StorePrices prices = PurchaseMgr::Instance().mDefaultPrice();
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshStore, prices);
}

void DumbIAP::Connect() {
    ENGINE_SLOT(DumbIAP, Connect);
}

void DumbIAP::Consume(const std::string& purchaseToken) {
    ENGINE_SLOT(DumbIAP, Consume, purchaseToken);
}

void DumbIAP::SelfCheck() {
    ENGINE_SLOT(DumbIAP, SelfCheck);
}

void DumbIAP::Buy(const std::string& accountId, const std::string& goodsId) {
    ENGINE_SLOT(DumbIAP, Buy, accountId, goodsId);
}

}  // namespace poke
