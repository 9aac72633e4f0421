/*
 * Drives the withdrawal screen inside a scene with a stored account, a balance and payout limits,
 * then reads back its labels, warnings, toasts and outgoing messages. Money is held in
 * thousandths, so 150500 stands for 150.50, and the screen shows two decimals. Typed text is
 * filtered as it goes in, rewritten when the edit ends, checked against balance and limits, and on
 * submit sent as one request that puts up a wait. The tests hand the server's answer straight to
 * the view, which lifts the wait and, if the answer can be read, opens the result panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/CompositeFormat.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/store/views/kyc_view.h"
#include "client/store/views/withdraw_view.h"
#include "client/ui/effects/HyperLinkText.h"
#include "tests/store/views/WalletScreensScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// The whole part and the fraction come back separately, the fraction in thousandths: "12.5" gives
// 12 and 500, "0.05" gives 0 and 50.
TEST(WithdrawAmount, TheParseTakesTenDigitsAndTwoDecimalsAndIgnoresTheRest) {
    struct Case {
        const char* text;
        int64_t noFrag, frag;
    };
    // A third decimal is cut, so "1.234" ends as 230, and a second point ends the parse, so
    // "1.2.3" keeps only 1.2. A leading sign or letter yields zero instead of being skipped. Of
    // eleven digits the last is dropped, not the first.
    const Case cases[] = {
        {"12", 12, 0},          {"12.5", 12, 500},      {"0.05", 0, 50},          {"12.50", 12, 500},
        {".5", 0, 500},         {"1.234", 1, 230},      {"1.2.3", 1, 200},        {"12.", 12, 0},
        {"", 0, 0},             {"abc", 0, 0},          {"-5", 0, 0},             {"9999999999", 9999999999, 0},
        {"12345678901", 1234567890, 0},                 {"007.07", 7, 70},
    };
    for (const Case& c : cases) {
        const withdraw_view::Amount a = withdraw_view::GetTextNumbers(c.text);
        EXPECT_EQ(a.noFrag, c.noFrag) << c.text;
        EXPECT_EQ(a.frag, c.frag) << c.text;
    }
}

// The default limits are 100.00 and 10,000.00, written in thousandths. The view pointer stays null
// until OpenScreen, which tests assert on before they touch the screen.
struct Withdraw : test::WalletScreensScene {
    withdraw_view* view = nullptr;
    void SetUp() override {
        WalletScreensScene::SetUp();
        UseLimits(100000, 10000000);
    }
    withdraw_view* OpenScreen() {
        view = Open<withdraw_view>(withdraw_view::kName);
        return view;
    }
    // Calls the view's handler directly, so OpenScreen must have run first. An empty errMsg leaves
    // the field unset in the message rather than set to an empty string.
    void Answer(int retCode, const std::string& errMsg = "") {
        role::ResponsePayOut ret;
        ret.set_retcode(retCode);
        ret.set_tradno("T-1");
        ret.set_payamount(150500);
        if (!errMsg.empty()) ret.set_errmsg(errMsg);
        view->PayOutResult(test::Received(eMsgId::CMD_S2C_ROLE_REQUEST_PAY, ret));
    }
};

TEST_F(Withdraw, ShowsTheBalanceTheMinimumInWholeUnitsAndTheStoredDetails) {
    // The minimum has a fraction on purpose: 100500 is 100.50, and the label must read 100, which
    // shows that the fraction is cut.
    UseLimits(100500, 10000000);
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_EQ(view->haveMoney_txt->text(), "Rs250.00");
    EXPECT_EQ(view->minTip_txt->text(), "eng:REAL_WALLET_WITHDRAW_31 100");
    EXPECT_EQ(view->phone_txt->text(), "9876543210");
    EXPECT_EQ(view->email_txt->text(), "priya@example.in");
    EXPECT_EQ(view->banknum_txt->text(), "123456789012");
    EXPECT_EQ(view->bankInfoname_txt->text(), "Priya Sharma");
    EXPECT_EQ(view->bankInfocode_txt->text(), "SBIN0001234");
    EXPECT_FALSE(view->warning_tr->activeSelf());
    EXPECT_EQ(view->mHyperText_->text(), "eng:REAL_WALLET_WITHDRAW_35");

    // A refresh of the player's money (the server pushes one after every answered withdrawal) fills the amounts
    // again and leaves the result panel standing.
    view->warning_tr->SetActive(true);
    // 1234567 is 1,234.567. The expected 1,234.56 shows that the balance is cut and not rounded up
    // to 1,234.57.
    GameLobby::Instance().Player()->set_extractablegem(1234567);
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshHeadInfo);
    EXPECT_EQ(view->haveMoney_txt->text(), "Rs1,234.56");
    EXPECT_TRUE(view->warning_tr->activeSelf());
}

TEST_F(Withdraw, TheAmountInputTakesDigitsAndOnePointOnlyNineAtMost) {
    ASSERT_NE(OpenScreen(), nullptr);
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Refused characters are dropped while the rest of the typing still counts: "1.2.3" becomes
    // "1.23", where the parse alone would have stopped at 1.2. A third decimal is still accepted
    // here; it goes when the edit ends.
    const Case cases[] = {
        {"-12", "12"}, {"1.2.3", "1.23"}, {"1a+b2e3", "123"}, {"1234567890123", "123456789"}, {"1.234", "1.234"},
    };
    for (const Case& c : cases) {
        view->mInputAmount_->SetText("");
        Type(view->mInputAmount_, c.typed);
        EXPECT_EQ(view->mInputAmount_->text(), c.kept) << c.typed;
        // Takes the selection off the field so that the next case does not start in the middle of
        // this one's edit.
        events->SetSelectedGameObject(nullptr);
    }
}

TEST_F(Withdraw, TheEndOfAnEditRewritesTheAmountWithTwoDecimals) {
    ASSERT_NE(OpenScreen(), nullptr);
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The rewrite also normalises the whole part: ".5" gains a leading zero, while "0150." loses
    // one along with its bare point.
    const Case cases[] = {
        {"150", "150.00"}, {"150.5", "150.50"}, {"0.05", "0.05"}, {".5", "0.50"},  {"1.234", "1.23"},
        {"0", ""},         {"00", ""},          {"0.0", ""},      {"0.00", ""},    {"0150.", "150.00"},
    };
    // With nothing to withdraw, each nonzero amount fails the balance check, so the warning's
    // alpha tells whether the check ran.
    GameLobby::Instance().Player()->set_extractablegem(0);
    for (const Case& c : cases) {
        // Leaves time for the previous warning to go, because the "0" case expects alpha 0 right
        // after "1.234" has raised one.
        Run(2.1);
        Enter(view->mInputAmount_, c.typed);
        EXPECT_EQ(view->mInputAmount_->text(), c.shown) << c.typed;
        // A zero is cleared without a warning; anything else is checked (here: more than the balance).
        EXPECT_FLOAT_EQ(Alpha(view->errorTip_txt), *c.shown ? 1.f : 0.f) << c.typed;
    }
}

TEST_F(Withdraw, TheCheckOrderIsBalanceThenTheSmallestThenTheLargest) {
    ASSERT_NE(OpenScreen(), nullptr);
    struct Case {
        int64_t balance;
        int64_t amount;
        int code;
    };
    // Both limits are inclusive: 100000 and 10000000 pass, while 99990 gives 6 and 10000010 gives
    // 7. A balance of 50000 with 99990 breaks two rules and gives 4, so the balance is checked
    // first. The last amount does not fit in 32 bits and must still compare as larger than the
    // balance.
    const Case cases[] = {
        {250000, 250000, 0},         {250000, 250010, 4},        {250000, 100000, 0},
        {250000, 99990, 6},          {50000, 99990, 4},          {20000000, 10000000, 0},
        {20000000, 10000010, 7},     {2147483647, 10000010, 7},  {250000, 9999999999010, 4},
    };
    for (const Case& c : cases) {
        // The cast loses nothing: the largest balance in the table, 2147483647, is the int32_t
        // maximum.
        GameLobby::Instance().Player()->set_extractablegem(static_cast<int32_t>(c.balance));
        EXPECT_EQ(withdraw_view::CheckNumberIsRight(c.amount), c.code) << c.balance << " " << c.amount;
    }
    // Through the input: one hundredth under the smallest.
    Enter(view->mInputAmount_, "99.99");
    EXPECT_EQ(view->errorTip_txt->text(), "eng:REAL_WALLET_TIPS_6 100.00");
}

TEST_F(Withdraw, EachResultCodeHasItsText) {
    // Codes 6 to 9 each print one of these four limits, in this order and divided by 1000. Four
    // different values reveal a mix-up between them.
    UseLimits(100000, 10000000, 20000000, 50000000);
    struct Case {
        int code;
        const char* extra;
        std::string text;
    };
    // Only code 10 appends the extra text, after a colon and with its tags untouched; code 11 is
    // given one and leaves it out.
    const Case cases[] = {
        {1, "", "eng:REAL_WALLET_TIPS_1"},
        {2, "", "eng:REAL_WALLET_TIPS_2"},
        {3, "", "eng:REAL_WALLET_TIPS_3"},
        {4, "", "eng:REAL_WALLET_TIPS_4"},
        {5, "", "eng:REAL_WALLET_TIPS_5"},
        {6, "", "eng:REAL_WALLET_TIPS_6 100.00"},
        {7, "", "eng:REAL_WALLET_TIPS_7 10,000.00"},
        {8, "", "eng:REAL_WALLET_TIPS_8 20,000.00"},
        {9, "", "eng:REAL_WALLET_TIPS_9 50,000.00"},
        {10, "bank <b>down</b>", "eng:REAL_GV_0310:bank <b>down</b>"},
        {11, "ignored", "eng:REAL_GV_0311"},
    };
    for (const Case& c : cases) EXPECT_EQ(withdraw_view::GetShowText(c.code, c.extra), c.text) << c.code;
}

TEST_F(Withdraw, SubmitSendsThousandthsWithTheStoredPhoneAndMail) {
    ASSERT_NE(OpenScreen(), nullptr);
    Enter(view->mInputAmount_, "150.5");
    EXPECT_EQ(view->mInputAmount_->text(), "150.50");
    // Capturing starts before the submit, so lines written while the request is built and sent are
    // searched too.
    test::LogCapture log;
    view->SubmitBtnOnClick();
    auto sent = SentOf<role::RequestPayOut>(eMsgId::CMD_C2S_ROLE_REQUEST_PAY);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payamount(), 150500);
    EXPECT_EQ(sent[0].phonenumber(), "9876543210");
    EXPECT_EQ(sent[0].email(), "priya@example.in");
    EXPECT_TRUE(Waiting(withdraw_view::hideId));

    Answer(0);
    EXPECT_FALSE(MsgHideView::AnyWants());
    EXPECT_TRUE(view->warning_tr->activeSelf());
    EXPECT_EQ(view->title_txt->text(), "eng:REAL_ADDMONEY_1");
    EXPECT_EQ(view->min_txt->text(), "eng:REAL_TIPS_WITHDRAW_01");
    // The request's details reach no log line; the answer is printed.
    for (const std::string& line : log.Texts())
        for (const char* detail : {"9876543210", "priya@example.in"}) EXPECT_EQ(line.find(detail), std::string::npos) << line;
    EXPECT_GE(log.Count("T-1"), 1);

    // The server's own words show as plain text.
    Answer(10, "<color=red>bank</color> down");
    EXPECT_EQ(view->title_txt->text(), "eng:REAL_TIPS_1");
    EXPECT_EQ(view->min_txt->text(), "eng:REAL_GV_0310:<color=red>bank</color> down");
    EXPECT_FALSE(view->min_txt->supportRichText());
}

TEST_F(Withdraw, AnEmptyMailIsSentEmpty) {
    Stored().clear_mail();
    ASSERT_NE(OpenScreen(), nullptr);
    // 100 is exactly the smallest amount allowed, so it passes the check and goes out as 100000.
    Enter(view->mInputAmount_, "100");
    view->SubmitBtnOnClick();
    auto sent = SentOf<role::RequestPayOut>(eMsgId::CMD_C2S_ROLE_REQUEST_PAY);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].email(), "");
    EXPECT_EQ(sent[0].payamount(), 100000);
}

TEST_F(Withdraw, ASecondSubmitWithinTwoSecondsOnlyToasts) {
    ASSERT_NE(OpenScreen(), nullptr);
    view->SubmitBtnOnClick();  // empty: a warning, and the guard is set all the same
    EXPECT_EQ(view->errorTip_txt->text(), "eng:REAL_WALLET_ADDCASH_11");
    Enter(view->mInputAmount_, "120");
    Run(1.0);
    view->SubmitBtnOnClick();
    EXPECT_EQ(LastToast(), "eng:REAL_TIPS_WITHDRAW_06");
    EXPECT_TRUE(web->sent.empty());
    Run(1.1);
    view->SubmitBtnOnClick();
    EXPECT_EQ(SentOf<role::RequestPayOut>(eMsgId::CMD_C2S_ROLE_REQUEST_PAY).size(), 1u);
}

TEST_F(Withdraw, AnAnswerThatCannotBeReadOnlyClearsTheWait) {
    ASSERT_NE(OpenScreen(), nullptr);
    Enter(view->mInputAmount_, "120");
    view->SubmitBtnOnClick();
    ASSERT_TRUE(MsgHideView::AnyWants());
    test::LogCapture log;
    // One lone byte makes an answer that fails to parse. The wait must still be lifted, or the
    // player would stay blocked; the failure goes to the error log and the panel stays shut.
    view->PayOutResult(test::Received(eMsgId::CMD_S2C_ROLE_REQUEST_PAY, std::string("\x08", 1)));
    EXPECT_FALSE(MsgHideView::AnyWants());
    EXPECT_FALSE(view->warning_tr->activeSelf());
    EXPECT_GE(log.Errors().size(), 1u);
}

TEST_F(Withdraw, TheLinkOpensTheKycFormAndItsCloseRefillsTheLabels) {
    ASSERT_NE(OpenScreen(), nullptr);
    view->mHyperText_->onHrefClick()("kyc_view");
    Frame();
    auto* form = dynamic_cast<kyc_view*>(UI().CurNormalView());
    ASSERT_NE(form, nullptr);
    // Changed while the form is on top, after the labels were first filled, so the new number can
    // only appear below if closing the form fills them again.
    Stored().set_accountnum("998877665544");
    UI().CloseView(kyc_view::kName);
    Frame();
    EXPECT_EQ(UI().CurNormalView(), view);
    EXPECT_EQ(view->banknum_txt->text(), "998877665544");
}

}  // namespace
}  // namespace poke
