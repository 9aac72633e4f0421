/*
 * Forwards Init and GetGoods to a wrapped store and swallows the other operations. Answers do not
 * pass through here: the wrapped store sends them itself.
 */
#include "client/store/GetGoodsDumbIAP.h"

#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

GetGoodsDumbIAP::GetGoodsDumbIAP(std::shared_ptr<IStore> inner) : mInner_(std::move(inner)) {
    ENGINE_SLOT_CTOR(GetGoodsDumbIAP, inner);
}

void GetGoodsDumbIAP::Init() {
    ENGINE_SLOT(GetGoodsDumbIAP, Init);
    // The wrapped channel may still connect: GoogleIAP::Init calls its own Connect, not the empty
    // one here. Without a wrapped channel nothing happens.
    if (mInner_) mInner_->Init();
}

void GetGoodsDumbIAP::GetGoods() {
    ENGINE_SLOT(GetGoodsDumbIAP, GetGoods);
    if (mInner_) mInner_->GetGoods();
}

void GetGoodsDumbIAP::Connect() {
    ENGINE_SLOT(GetGoodsDumbIAP, Connect);
}

void GetGoodsDumbIAP::Consume(const std::string& purchaseToken) {
    ENGINE_SLOT(GetGoodsDumbIAP, Consume, purchaseToken);
}

void GetGoodsDumbIAP::SelfCheck() {
    ENGINE_SLOT(GetGoodsDumbIAP, SelfCheck);
}

void GetGoodsDumbIAP::Buy(const std::string& accountId, const std::string& goodsId) {
    ENGINE_SLOT(GetGoodsDumbIAP, Buy, accountId, goodsId);
}

}  // namespace poke
