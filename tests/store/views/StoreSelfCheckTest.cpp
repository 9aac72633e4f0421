/*
 * Follows one purchase from the tap to its consumption, with the purchase manager and the lobby
 * joined by two small hosts and a scripted billing service underneath. The tap asks the lobby for
 * a token, the token's arrival leads to a platform purchase, and that purchase is reported to the
 * server. It stays unconsumed until the server's credit arrives, so a store opened in between
 * reports it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/lobby/LobbyHosts.h"
#include "client/net/NetMgr.h"
#include "client/store/GoogleIAP.h"
#include "client/store/IPurchaseHost.h"
#include "client/store/views/StoreItems.h"
#include "engine/device/Billing.h"
#include "tests/store/views/StoreViewsScene.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

using engine::Billing;

// Initialising this constant registers the reset as the program starts. Without it the billing
// object and the host set by one test would still be there in the next.
const bool kReset = test::AlsoResetBetweenTests([] {
    GoogleIAP::DropForTests();
    PurchaseMgr::SetHost(nullptr);
});

// The purchase manager's and the lobby's hosts wired as the app wires them.
struct AppPurchaseHost : IPurchaseHost {
    int CurrentLoginType() override { return 2; }
    void SendLobbyMsg(eMsgId id, const google::protobuf::Message* body) override {
        GameLobby::Instance().SendNetMsg(id, body);
    }
};
struct AppLobbyPurchase : ILobbyPurchase {
    void SetCurrentPurchase() override { PurchaseMgr::Instance().SetCurrentPurchase(); }
    void Buy(const std::string& token, const std::string& produceId) override {
        // Without a current store the call is dropped silently, here and in Consume.
        if (const auto store = PurchaseMgr::Instance().mCurrentStore()) store->Buy(token, produceId);
    }
    void Consume(const std::string& orderId) override {
        if (const auto store = PurchaseMgr::Instance().mCurrentStore()) store->Consume(orderId);
    }
};

struct StoreSelfCheck : test::StoreViewsScene {
    void SetUp() override {
        StoreViewsScene::SetUp();
        // The script, the price and both hosts are in place before SetCurrentPurchase runs, so
        // whatever it starts already finds them.
        Billing::UseScript(Billing::Script::Available);
        Billing::SetPrice("gold_2", "₹ 449.00");
        PurchaseMgr::SetHost(std::make_shared<AppPurchaseHost>());
        LobbyHosts::SetPurchase(std::make_shared<AppLobbyPurchase>());
        PurchaseMgr::Instance().SetCurrentPurchase();
        Frame();
    }
    // Counts the reports sent since the test began, across all its stores: 1 after the purchase, 2
    // after the second opening, still 2 after the third.
    std::vector<role::GameRecharge> Reports() const {
        return SentOf<role::GameRecharge>(eMsgId::CMD_C2S_ROLE_RECHARGE_TOKEN);
    }
    void CloseStore() {
        UI().CloseView(store_view::kName);
        Frame();
    }
};

TEST_F(StoreSelfCheck, APurchaseWhoseReportGotNoAnswerIsReportedAgainByTheNextStoreThenConsumed) {
    // Capturing starts before the store opens, so the search for the two tokens at the end covers
    // the whole purchase.
    test::LogCapture log;
    store_view* view = OpenStore();
    ASSERT_NE(view, nullptr);
    Frame();
    EXPECT_EQ(view->goldsItemList[1]->payTxt->text(), "₹ 449.00") << "the platform's price";
    Run(2.0);
    Tap(view->goldsItemList[1]->btnPurchase);
    ASSERT_EQ(ProductsAsked(), std::vector<std::string>{"gold_2"});

    role::ResultBuyToken token;
    token.set_produceid("gold_2");
    token.set_token("lobby-token-42");
    NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_RESULT_BUY_TOKEN, token));
    Frame();
    ASSERT_EQ(Billing::Unconsumed().size(), 1u);
    // A copy, because the list it comes from is empty once the purchase is consumed, while its
    // token is still needed for the last checks.
    const Billing::Purchase paid = Billing::Unconsumed()[0];
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].token(), paid.token);
    // The report's answer never comes; the player leaves the store.
    Run(6.0);
    CloseStore();

    ASSERT_NE(OpenStore(), nullptr);
    Frame();
    ASSERT_EQ(Reports().size(), 2u) << "the next store's self check reports it again";
    EXPECT_EQ(Reports()[1].token(), paid.token);
    EXPECT_EQ(Reports()[1].resultjson(), paid.record);

    role::ResultRecharge credited;
    credited.set_result(0);
    // The order id ties the credit to the purchase that is to be consumed; the report before it
    // carried the token and the record instead.
    credited.set_orderid(paid.orderId);
    credited.set_product_id("gold_2");
    credited.set_product_type("gold");
    credited.set_amount(55000);
    NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, credited));
    Frame();
    EXPECT_TRUE(Billing::Unconsumed().empty()) << "consumed on the server's word";
    ASSERT_NE(Award(), nullptr);
    EXPECT_EQ(Award()->coin_txt->text(), "55,000");
    CloseStore();

    ASSERT_NE(OpenStore(), nullptr);
    Frame();
    EXPECT_EQ(Reports().size(), 2u) << "nothing is left to report";
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(paid.token), std::string::npos) << line;
        EXPECT_EQ(line.find("lobby-token-42"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace poke
