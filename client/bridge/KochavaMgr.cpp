/*
 * Accepts the attribution reports and drops their arguments, so callers need no platform check of
 * their own before reporting.
 */
#include "client/bridge/KochavaMgr.h"

namespace poke {

void KochavaMgr::SendMsg(const std::string& eventId, const std::string& text) {
    ENGINE_SLOT(KochavaMgr, SendMsg, eventId, text);
}

void KochavaMgr::SendPriceMsg(const std::string& productName, float price) {
    ENGINE_SLOT(KochavaMgr, SendPriceMsg, productName, price);
}

void KochavaMgr::SendPrice(const role::ResultRecharge& result) {
    ENGINE_SLOT(KochavaMgr, SendPrice, result);
}

}  // namespace poke
