// Faults the shop replies fuzzer found, each held where it was found.
#include <gtest/gtest.h>

#include <string>

#include "client/net/NetMgr.h"
#include "client/store/views/doky_view.h"
#include "client/store/views/withdraw_view.h"
#include "client/ui/MsgHideView.h"
#include "tests/store/views/WalletScreensScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using ShopRepliesFaults = test::WalletScreensScene;

// The printed answer went through the message's complete form, which stops on a missing required
// field: the handler broke off with the wait still shown.
// An answer without its required code is printed, clears the wait and shows no result: it must not read as paid.
TEST_F(ShopRepliesFaults, AWithdrawalAnswerWithoutItsCodeIsPrintedAndClearsTheWait) {
    UseLimits(100000, 10000000);
    auto* view = Open<withdraw_view>(withdraw_view::kName);
    ASSERT_NE(view, nullptr);
    Enter(view->mInputAmount_, "120");
    view->SubmitBtnOnClick();
    ASSERT_TRUE(MsgHideView::AnyWants());
    role::ResponsePayOut partial;
    partial.set_tradno("TR-4471");
    test::LogCapture log;
    NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_REQUEST_PAY, partial));
    EXPECT_FALSE(MsgHideView::AnyWants());
    EXPECT_GE(log.Count("TR-4471"), 1);
    EXPECT_EQ(log.Count("failed to handle a server message"), 0);
    EXPECT_FALSE(view->warning_tr->activeSelf());
}

// Closed outside a frame a view's object goes at once, the view with it: the wallet's screens let go
// of their handlers and subscriptions before that, not after.
TEST_F(ShopRepliesFaults, TheWalletsScreensClosedOutsideAFrameLetGoOfTheirHandlers) {
    bareViews.erase(doky_view::kName);
    UIManager::RegisterView<doky_view>(doky_view::kName);
    for (const char* name : {"wallet_view", "moneyshow_view", "kyc_view"}) ASSERT_TRUE(UI().OpenView(name)) << name;
    doky_view::url = "https://pay.example.invalid/page/1";
    ASSERT_TRUE(UI().OpenView(doky_view::kName));
    Run(0.2);
    ASSERT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_GET_RARCHARGE_URL), 1u);
    ASSERT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_CHANGE_PHONE_MAIL), 1u);
    UI().CloseAll();
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_GET_RARCHARGE_URL), 0u);
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_CHANGE_PHONE_MAIL), 0u);
    // A credited deposit reaches no page that is gone.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshStoreWhenRechargeGem, int64_t{5});
    Run(0.2);
    doky_view::url.clear();
}

}  // namespace
}  // namespace poke
