/*
 * Drives the billing plug-in and turns its text answers into bus messages and recharge reports.
 * Requests carry the name of the method that is to take the answer; Receive compares that name and
 * dispatches. Prices go out as eFreshStore, purchases from Buy and from SelfCheck both end in
 * ConsumeToken, and a failed connect schedules another. Init must come before Buy, because it is
 * what tells the plug-in where purchase answers go.
 */
#include "client/store/GoogleIAP.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/store/PurchaseMgr.h"
#include "engine/device/Billing.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tweens.h"
#include "role.pb.h"

namespace poke {
namespace {

// A function-local static, so the slot is built on first use and does not depend on the order of
// static initialisation.
std::shared_ptr<GoogleIAP>& SharedSlot() {
    static std::shared_ptr<GoogleIAP> shared;
    return shared;
}

// Always returns at least one part, and text ending in the separator gives an empty last part. For
// "p1X-X5X-X" the cuts are at 2 and 6, `from` ends at 9, the text's length, and the result is
// "p1", "5", "".
std::vector<std::string> Split(const std::string& text) {
    const std::string sep = PurchaseMgr::kSeparator;
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + sep.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

constexpr int kMaxConnectWait = 20;

}  // namespace

std::shared_ptr<GoogleIAP> GoogleIAP::Shared() {
    ENGINE_SLOT_STATIC(GoogleIAP, Shared);
    auto& shared = SharedSlot();
    if (!shared) {
        shared = std::make_shared<GoogleIAP>();
        // Start is separate from the constructor because weak_from_this gives an empty pointer
        // until a shared_ptr owns the object.
        shared->Start();
    }
    return shared;
}

void GoogleIAP::DropForTests() {
    // The receiver is cleared only if a channel was made, since only Start sets it.
    if (SharedSlot()) engine::Billing::SetReceiver(kReceiverName, {});
    SharedSlot().reset();
}

bool GoogleIAP::ReconnectWaiting() {
    ENGINE_SLOT_STATIC(GoogleIAP, ReconnectWaiting);
    const auto& shared = SharedSlot();
    // mReconnect keeps its id after the timer has fired, so a non-zero id alone does not mean
    // waiting; IsActive tells the two apart.
    return shared && shared->mReconnect && engine::Tweens::IsActive(shared->mReconnect);
}

void GoogleIAP::Start() {
    ENGINE_SLOT(GoogleIAP, Start);
    mReceiverName = kReceiverName;
    // A weak pointer keeps the plug-in's callback from holding the channel alive; answers after
    // its end are dropped.
    std::weak_ptr<GoogleIAP> weak = weak_from_this();
    engine::Billing::SetReceiver(mReceiverName, [weak](const std::string& method, const std::string& text) {
        if (auto self = weak.lock()) self->Receive(method, text);
    });
    mGoodsContent = PurchaseMgr::Instance().GetGoodsContent(false);
}

void GoogleIAP::Init() {
    ENGINE_SLOT(GoogleIAP, Init);
    // Buy passes no method name of its own: its answers come under the one handed over here.
    engine::Billing::Init(PurchaseMgr::kSeparator, mReceiverName, mBuyMethod);
    Connect();
}

void GoogleIAP::GetGoods() {
    ENGINE_SLOT(GoogleIAP, GetGoods);
    engine::Billing::GetGoods(mGoodsContent, mGetGoodsMethod);
}

void GoogleIAP::Connect() {
    ENGINE_SLOT(GoogleIAP, Connect);
    engine::Billing::Connect(mConnectMethod);
}

void GoogleIAP::Consume(const std::string& purchaseToken) {
    ENGINE_SLOT(GoogleIAP, Consume, purchaseToken);
    engine::Billing::Consume(purchaseToken, mConsumeMethod);
}

void GoogleIAP::SelfCheck() {
    ENGINE_SLOT(GoogleIAP, SelfCheck);
    engine::Billing::CheckConsume(mSelfCheckMethod);
}

void GoogleIAP::Buy(const std::string& accountId, const std::string& goodsId) {
    ENGINE_SLOT(GoogleIAP, Buy, accountId, goodsId);
    engine::Billing::Buy(accountId, goodsId);
}

void GoogleIAP::Receive(const std::string& method, const std::string& info) {
    ENGINE_SLOT(GoogleIAP, Receive, method, info);
    if (method == mConnectMethod) return ConnectMothod(info);
    if (method == mGetGoodsMethod) return GetGoodsMethod(info);
    if (method == mBuyMethod) return BuyMethod(info);
    if (method == mSelfCheckMethod) return SelfCheckMethod(info);
    if (method == mConsumeMethod) return ConsumeMethod(info);
    CustomDebug::LogWarning("billing answer to an unknown method dropped: " + method);
}

// Only "0" means failure; other answers need no action. The wait grows by a second per failure: 1
// s after the first, 2 s after the second, 20 s from the twentieth on.
void GoogleIAP::ConnectMothod(const std::string& info) {
    ENGINE_SLOT(GoogleIAP, ConnectMothod, info);
    if (info != "0") return;
    CustomDebug::LogWarning("google iap 连接失败");
    // The count is never reset: a later failure waits as long as the run's
    // failures so far give, at most 20 s.
    mConnectFailTime = std::min(kMaxConnectWait, mConnectFailTime + 1);
    std::weak_ptr<GoogleIAP> weak = weak_from_this();
    mReconnect = engine::Tweens::DelayedCall(mConnectFailTime, [weak] {
        if (auto self = weak.lock()) self->Connect();
    });
}

void GoogleIAP::GetGoodsMethod(const std::string& info) {
    ENGINE_SLOT(GoogleIAP, GetGoodsMethod, info);
    CustomDebug::Log("google get goods info :" + info);
    // A failed query still refreshes the store, with the default prices, so listeners get an
    // answer either way.
    if (info == "0") {
        CustomDebug::LogWarning("get goods fail!");
        const StorePrices prices = PurchaseMgr::Instance().mDefaultPrice();
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshStore, prices);
        return;
    }
    // Pairs of id and price; the separator that ends the list leaves an
    // empty id, which ends the reading, as does an id with no price after it.
    const std::vector<std::string> parts = Split(info);
    StorePrices prices;
    // With parts p1, 5, p2, 7 and an empty end, i takes 0 and 2 and stops at 4, since 5 < 5 fails.
    // A repeated id keeps its last price, and an empty answer sends an empty map.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty()) break;
        prices[parts[i]] = parts[i + 1];
    }
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshStore, prices);
}

void GoogleIAP::BuyMethod(const std::string& info) {
    ENGINE_SLOT(GoogleIAP, BuyMethod, info);
    // A purchase that did not go through: nothing to report.
    if (info == "0") return;
    ConsumeToken(info);
}

void GoogleIAP::SelfCheckMethod(const std::string& info) {
    ENGINE_SLOT(GoogleIAP, SelfCheckMethod, info);
    // Needs no check for "0": such text splits into one part, which ConsumeToken ignores.
    ConsumeToken(info);
}

void GoogleIAP::ConsumeMethod(const std::string& info) {
    ENGINE_SLOT(GoogleIAP, ConsumeMethod, info);
    (void)info;
}

// Shared end of a new purchase and of one found by SelfCheck. It only reports to the lobby;
// consuming on the platform is the separate call Consume.
void GoogleIAP::ConsumeToken(const std::string& info) {
    ENGINE_SLOT(GoogleIAP, ConsumeToken, info);
    // The record and the token are the player's purchase: never logged.
    const std::vector<std::string> parts = Split(info);
    // Both record and token are needed; parts after the second are ignored.
    if (parts.size() < 2) return;
    role::GameRecharge recharge;
    recharge.set_token(parts[1]);
    recharge.set_resultjson(parts[0]);
    CustomDebug::Log("send consume");
    if (const auto host = PurchaseMgr::Host())
        host->SendLobbyMsg(eMsgId::CMD_C2S_ROLE_RECHARGE_TOKEN, &recharge);
    MsgMgr::Instance().SendMsg(0, eMsg::eChargeSuc);
}

}  // namespace poke
