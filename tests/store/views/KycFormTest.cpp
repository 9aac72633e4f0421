/*
 * Tests the account details form from its single text rules up to whole submissions. The KycChecks
 * tests call the static validators directly, while KycForm opens the view over stored details,
 * types into it, submits, and hands answers straight to its callback. Texts move from the inputs
 * to the request and reach the stored details only on acceptance. The mIsChange mark links these
 * steps: a valid edit that differs from the stored value sets it, and acceptance or a refill from
 * the stored details clears it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/store/views/doky_view.h"
#include "client/store/views/kyc_view.h"
#include "engine/platform/Config.h"
#include "tests/store/views/WalletScreensScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

TEST(KycChecks, EachDetailAgainstItsRule) {
    struct Case {
        // The validators are static, so plain function pointers reach them and no view has to be
        // opened.
        bool (*check)(const std::string&);
        std::string text;
        bool passes;
    };
    const std::string local(64, 'a');
    // 253 characters in all. One more "n" makes 254, the longest address accepted, and "nn" makes
    // 255, which is refused.
    const std::string mail254 = local + "@" + std::string(185, 'b') + ".in";   // 64 + 1 + 185 + 3 = 253 ... +1 below
    // Account numbers take 6 to 20 digits, and holder names ASCII letters and spaces, even spaces
    // alone. The bank code is judged by length only, in characters and not bytes: eleven two-byte
    // letters are 22 bytes and still pass. The phone check wants ten digits in a row, which a
    // prefix does not disturb but a dash in the middle does.
    const Case cases[] = {
        {&kyc_view::CheckEBAN, "12345", false},
        {&kyc_view::CheckEBAN, "123456", true},
        {&kyc_view::CheckEBAN, std::string(20, '9'), true},
        {&kyc_view::CheckEBAN, std::string(21, '9'), false},
        {&kyc_view::CheckEBAN, "12345a", false},
        {&kyc_view::CheckBAHN, "Priya Sharma", true},
        {&kyc_view::CheckBAHN, "   ", true},
        {&kyc_view::CheckBAHN, "O'Neil", false},
        {&kyc_view::CheckBAHN, "Anne-Marie", false},
        {&kyc_view::CheckBAHN, "Agent 7", false},
        {&kyc_view::CheckBAHN, "Jos\xC3\xA9", false},
        {&kyc_view::CheckEBIC, "SBIN0001234", true},
        {&kyc_view::CheckEBIC, "sb!n-01@#$%", true},
        {&kyc_view::CheckEBIC, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true},
        {&kyc_view::CheckEBIC, "SBIN000123", false},
        {&kyc_view::CheckEBIC, "SBIN00012345", false},
        {&kyc_view::CheckPhone, "9876543210", true},
        {&kyc_view::CheckPhone, "987654321", false},
        {&kyc_view::CheckPhone, "+91 9876543210", true},
        {&kyc_view::CheckPhone, "98765-43210", false},
        {&kyc_view::CheckMail, "priya@example.in", true},
        {&kyc_view::CheckMail, "p.s+tag@mail.example-bank.co.in", true},
        {&kyc_view::CheckMail, "priya@example", false},
        {&kyc_view::CheckMail, "priya@@example.in", false},
        {&kyc_view::CheckMail, ".priya@example.in", false},
        {&kyc_view::CheckMail, mail254 + "n", true},
        {&kyc_view::CheckMail, mail254 + "nn", false},
    };
    // Guards the sum above, so that the two border cases really stand on either side of the limit.
    ASSERT_EQ(mail254.size() + 1, 254u);
    for (const Case& c : cases) EXPECT_EQ(c.check(c.text), c.passes) << c.text.size() << " " << c.text;
}

// The length has to be compared first: a recursive matcher can exhaust the stack on such input,
// which would end the whole test run instead of returning false.
TEST(KycChecks, ALongTextIsRefusedBeforeThePatternRuns) {
    // Far past what the matcher's recursion would stand.
    EXPECT_FALSE(kyc_view::CheckMail(std::string(200000, 'a') + "@example.in"));
}

struct KycForm : test::WalletScreensScene {
    kyc_view* view = nullptr;
    void SetUp() override {
        WalletScreensScene::SetUp();
        // Settings outlive a single test, so the address is cleared before and after each one.
        engine::Config::Clear(kyc_view::kIfscSetting);
    }
    void TearDown() override {
        engine::Config::Clear(kyc_view::kIfscSetting);
        doky_view::url.clear();
        // Reset means that no title was ever set, which differs from an empty title; the help test
        // relies on the difference.
        doky_view::title.reset();
        WalletScreensScene::TearDown();
    }
    kyc_view* OpenForm() {
        view = Open<kyc_view>(kyc_view::kName);
        return view;
    }
    // Enter finishes the edit of each input, so the field checks and the change mark run as for a
    // player. SetText only replaces the text.
    void FillValid() {
        Enter(view->mEBANInput_, "112233445566");
        Enter(view->mBAHNInput_, "ravi kumar");
        Enter(view->mEBICInput_, "HDFC0004321");
        Enter(view->mPhoneInput_, "9123456780");
        Enter(view->mEmailInput_, "ravi@example.in");
    }
    // Calls the callback directly, without the dispatcher. role::Default is the accepting code;
    // role::AccountNum is used as a refusal.
    void Answer(int changeCode) {
        role::ChangePhoneMailRet ret;
        ret.set_changecode(static_cast<role::ChangePhoneMailEnum>(changeCode));
        view->ChangePhoneOrMailCallBack(test::Received(eMsgId::CMD_S2C_ROLE_CHANGE_PHONE_MAIL, ret));
    }
};

TEST_F(KycForm, ShowsTheStoredDetailsAndTypesOnlyWhatEachInputTakes) {
    ASSERT_NE(OpenForm(), nullptr);
    EXPECT_EQ(view->mPhoneInput_->text(), "9876543210");
    EXPECT_EQ(view->mEmailInput_->text(), "priya@example.in");
    EXPECT_EQ(view->mEBANInput_->text(), "123456789012");
    EXPECT_EQ(view->mBAHNInput_->text(), "Priya Sharma");
    EXPECT_EQ(view->mEBICInput_->text(), "SBIN0001234");
    EXPECT_FALSE(view->mIsChange);
    EXPECT_FALSE(view->tips_tr->activeSelf()) << "the unsaved-changes panel starts hidden";

    view->mEBANInput_->SetText("");
    Type(view->mEBANInput_, "123456789012345678901");
    EXPECT_EQ(view->mEBANInput_->text(), "12345678901234567890") << "a 21st digit cannot be typed";
    EndEdit();
    view->mEBICInput_->SetText("");
    // Thirteen characters are typed and the first eleven stay. The dash and slash are kept, so the
    // input limits the length and not the kind of character.
    Type(view->mEBICInput_, "sbin-00/12345");
    EXPECT_EQ(view->mEBICInput_->text(), "sbin-00/123");

    // The tenth phone digit hides the soft keyboard; the line it logs names no number.
    test::LogCapture log;
    view->mPhoneInput_->SetText("");
    // The counter runs on across calls, so the checks compare with its value at this point.
    const int hidden = engine::DeviceBridge::HideKeyboardCount();
    Type(view->mPhoneInput_, "912345678");
    EXPECT_EQ(engine::DeviceBridge::HideKeyboardCount(), hidden);
    // The "0" is the tenth digit and hides the keyboard; the "7" is dropped and does not hide it a
    // second time.
    Type(view->mPhoneInput_, "07");
    EXPECT_EQ(view->mPhoneInput_->text(), "9123456780");
    EXPECT_EQ(engine::DeviceBridge::HideKeyboardCount(), hidden + 1);
    // Nine digits are searched for, which finds the partial number as well as the full one.
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find("912345678"), std::string::npos) << line;
}

TEST_F(KycForm, SubmitStopsAtTheFirstFailingDetailInItsOrder) {
    ASSERT_NE(OpenForm(), nullptr);
    struct Case {
        const char *eban, *bahn, *ebic, *phone, *mail;
        // A member pointer lets the table name a label before it is looked up on the open view.
        engine::Text* kyc_view::*warning;
        const char* key;  // the warning's words; empty: the template's own
    };
    // The order is account, holder, bank code, phone, mail. In the fourth row the last four
    // details are all wrong, yet only the holder warning appears. Holder and bank code use
    // different words for an empty text (41, 42) than for a malformed one (43, 44).
    const Case cases[] = {
        {"", "Ravi", "HDFC0004321", "9123456780", "", &kyc_view::EBANWarn_txt, ""},
        {"12345", "Ravi", "HDFC0004321", "9123456780", "", &kyc_view::EBANWarn_txt, ""},
        {"123456", "", "HDFC0004321", "9123456780", "", &kyc_view::BAHNWarn_txt, "REAL_WALLET_WITHDRAW_41"},
        {"123456", "Ravi'", "", "", "bad", &kyc_view::BAHNWarn_txt, "REAL_WALLET_WITHDRAW_43"},
        {"123456", "Ravi", "", "9123456780", "", &kyc_view::EBICWarn_txt, "REAL_WALLET_WITHDRAW_42"},
        {"123456", "Ravi", "HDFC000432", "9123456780", "", &kyc_view::EBICWarn_txt, "REAL_WALLET_WITHDRAW_44"},
        {"123456", "Ravi", "HDFC0004321", "912345678", "", &kyc_view::phoneWarn_txt, ""},
        {"123456", "Ravi", "HDFC0004321", "9123456780", "ravi@", &kyc_view::mailWarn_txt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.eban) + "|" + c.bahn + "|" + c.ebic + "|" + c.phone + "|" + c.mail);
        // A warning still fading from the previous case would break the check that the other
        // labels are invisible.
        Run(2.1);  // every earlier warning over
        // SetText skips the checks made at the end of an edit, so a warning can only come from the
        // submit.
        view->mEBANInput_->SetText(c.eban);
        view->mBAHNInput_->SetText(c.bahn);
        view->mEBICInput_->SetText(c.ebic);
        view->mPhoneInput_->SetText(c.phone);
        view->mEmailInput_->SetText(c.mail);
        engine::Text* warning = view->*c.warning;
        // Taken before the submit: with an empty key the label has to keep these words.
        const std::string before = warning->text();
        view->SubConfirmBtnOnClick();
        EXPECT_FLOAT_EQ(Alpha(warning), 1.f);
        EXPECT_EQ(warning->text(), *c.key ? Localization::GetStr(c.key) : before);
        for (engine::Text* other : {view->EBANWarn_txt, view->BAHNWarn_txt, view->EBICWarn_txt, view->phoneWarn_txt,
                                    view->mailWarn_txt})
            if (other != warning) {
                EXPECT_FLOAT_EQ(Alpha(other), 0.f) << other->gameObject()->name();
            }
    }
    EXPECT_TRUE(web->sent.empty());
}

TEST_F(KycForm, ASlotEndsItsLastWarningWhileTheOtherSlotStays) {
    ASSERT_NE(OpenForm(), nullptr);
    // The phone warning runs in slot 0, while account and holder name share slot 1. A new warning
    // in a slot ends the one before it there and leaves the other slot alone.
    Enter(view->mPhoneInput_, "123");
    Enter(view->mEBANInput_, "12");
    EXPECT_FLOAT_EQ(Alpha(view->EBANWarn_txt), 1.f);
    Enter(view->mBAHNInput_, "o'neil");
    EXPECT_FLOAT_EQ(Alpha(view->EBANWarn_txt), 0.f) << "the account warning shares slot 1";
    EXPECT_FLOAT_EQ(Alpha(view->BAHNWarn_txt), 1.f);
    EXPECT_FLOAT_EQ(Alpha(view->phoneWarn_txt), 1.f) << "slot 0 runs beside";
}

TEST_F(KycForm, SendsTheFiveTextsAsTypedAndStoresThemOnlyWhenAccepted) {
    ASSERT_NE(OpenForm(), nullptr);
    FillValid();
    EXPECT_TRUE(view->mIsChange);
    // Started before the submit, so the search at the end covers the sending and both answers.
    test::LogCapture log;
    view->SubConfirmBtnOnClick();
    auto sent = SentOf<role::ChangePhoneMail>(eMsgId::CMD_C2S_ROLE_CHANGE_PHONE_MAIL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].phone(), "9123456780");
    EXPECT_EQ(sent[0].mail(), "ravi@example.in");
    EXPECT_EQ(sent[0].accountnum(), "112233445566");
    EXPECT_EQ(sent[0].holdername(), "Ravi Kumar") << "the name input capitalises as it is typed";
    EXPECT_EQ(sent[0].ifsccode(), "HDFC0004321");
    EXPECT_TRUE(Waiting(kyc_view::hideId));

    // A refusal stores nothing and keeps the inputs and the change mark.
    Answer(role::AccountNum);
    EXPECT_FALSE(MsgHideView::AnyWants());
    EXPECT_EQ(LastToast(), Localization::GetStr("REAL_WALLET_WITHDRAW_39"));
    EXPECT_EQ(Stored().accountnum(), "123456789012");
    EXPECT_TRUE(view->mIsChange);

    // No second submit is needed: after the refusal the entered details are still at hand, and
    // this answer stores them.
    Answer(role::Default);
    EXPECT_EQ(LastToast(), Localization::GetStr("REAL_WALLET_WITHDRAW_38"));
    EXPECT_EQ(Stored().phone(), "9123456780");
    EXPECT_EQ(Stored().mail(), "ravi@example.in");
    EXPECT_EQ(Stored().accountnum(), "112233445566");
    EXPECT_EQ(Stored().holdername(), "Ravi Kumar");
    EXPECT_EQ(Stored().ifsccode(), "HDFC0004321");
    EXPECT_FALSE(view->mIsChange);
    for (const std::string& line : log.Texts())
        for (const char* detail : {"9123456780", "ravi@example.in", "112233445566", "Ravi Kumar", "HDFC0004321"})
            EXPECT_EQ(line.find(detail), std::string::npos) << line;
}

TEST_F(KycForm, AnEmptyMailIsNotSentAndKeepsTheStoredOne) {
    ASSERT_NE(OpenForm(), nullptr);
    // Mail is optional. An empty one passes the submit and is left out of the request, so it is
    // not mistaken for a wish to erase the stored address.
    view->mEmailInput_->SetText("");
    view->SubConfirmBtnOnClick();  // no change at all still sends
    auto sent = SentOf<role::ChangePhoneMail>(eMsgId::CMD_C2S_ROLE_CHANGE_PHONE_MAIL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].has_mail());
    EXPECT_EQ(sent[0].phone(), "9876543210");
    Answer(role::Default);
    EXPECT_EQ(Stored().mail(), "priya@example.in");
}

TEST_F(KycForm, AnAnswerThatCannotBeReadOnlyClearsTheWait) {
    ASSERT_NE(OpenForm(), nullptr);
    FillValid();
    view->SubConfirmBtnOnClick();
    const size_t toastsBefore = toasts.size();
    test::LogCapture log;
    // The raw body does not parse as the answer type. The wait must end all the same, or the
    // player would stay stuck behind it, but with no result to report there is no toast and
    // nothing is stored.
    view->ChangePhoneOrMailCallBack(test::Received(eMsgId::CMD_S2C_ROLE_CHANGE_PHONE_MAIL, std::string("\xff\xff\x01", 3)));
    EXPECT_FALSE(MsgHideView::AnyWants());
    EXPECT_EQ(toasts.size(), toastsBefore);
    EXPECT_EQ(Stored().accountnum(), "123456789012");
    EXPECT_TRUE(view->mIsChange);
    EXPECT_GE(log.Errors().size(), 1u);
}

TEST_F(KycForm, ChangesMarkTheFormAndTheBackButtonAsksBeforeLeaving) {
    ASSERT_NE(OpenForm(), nullptr);
    Enter(view->mEBANInput_, "12");
    EXPECT_FALSE(view->mIsChange) << "an invalid edit marks nothing";
    Enter(view->mEBANInput_, "123456789012");
    EXPECT_FALSE(view->mIsChange) << "the stored value again";
    Enter(view->mEBANInput_, "999999");
    EXPECT_TRUE(view->mIsChange);
    // The mark is not worked out anew from the inputs, so typing the stored value back does not
    // take it away.
    Enter(view->mEBANInput_, "123456789012");
    EXPECT_TRUE(view->mIsChange) << "once set it stays";

    // With the mark set, back only raises the question and the form stays open. Cancel closes the
    // question alone; the other button leaves without sending.
    view->OnClickBack();
    EXPECT_TRUE(view->tips_tr->activeSelf());
    EXPECT_EQ(UI().CachedView(kyc_view::kName), view);
    Press(view->cancel_tr);
    EXPECT_FALSE(view->tips_tr->activeSelf());
    view->OnClickBack();
    Press(view->notsave_tr);
    Frame();
    EXPECT_TRUE(web->sent.empty());
    EXPECT_EQ(UI().CurNormalView(), nullptr);
}

TEST_F(KycForm, TheIfscHelpOpensOnlyAnHttpsPageAndTheReturnRefillsStoredDetails) {
    ASSERT_NE(OpenForm(), nullptr);
    struct Case {
        const char* setting;  // null: unset
        bool opens;
    };
    // The unset case has to come first, because a setting made by one case stays for the next.
    // Only the last address opens a page, so the count goes from 0 to 1 there.
    const Case cases[] = {{nullptr, false}, {"http://ifsc.example.invalid/find", false},
                          {"javascript:alert(1)", false}, {"https://ifsc.example.invalid/find", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(unset)");
        if (c.setting) engine::Config::Set(kyc_view::kIfscSetting, std::string(c.setting));
        test::LogCapture log;
        // Cleared in each round, so a refused address that still set a title would be noticed.
        doky_view::title.reset();
        view->OnClickIfscHelp();
        EXPECT_EQ(PageView::opened, c.opens ? 1 : 0);
        if (!c.opens) {
            EXPECT_EQ(log.Texts().size(), 1u) << "refused and logged";
            EXPECT_FALSE(doky_view::title.has_value());
        }
    }
    EXPECT_EQ(doky_view::url, "https://ifsc.example.invalid/find");
    ASSERT_TRUE(doky_view::title.has_value());
    // The page is opened with a title that is set but empty, not with one left unset.
    EXPECT_EQ(*doky_view::title, "");

    // Back from the page: stored details replace unsent edits, others keep their text, the mark clears.
    Stored().clear_mail();
    // SetText runs no end-of-edit checks, so the mark is set by hand to stand for unsent changes.
    view->mEBANInput_->SetText("555555");
    view->mEmailInput_->SetText("new@example.in");
    view->mIsChange = true;
    // Closing the page brings the form back to the front, and that return triggers the refill. The
    // stored mail was cleared above, so the typed one has nothing to replace it.
    UI().CloseView("doky_view");
    Frame();
    EXPECT_EQ(view->mEBANInput_->text(), "123456789012");
    EXPECT_EQ(view->mEmailInput_->text(), "new@example.in");
    EXPECT_FALSE(view->mIsChange);
}

}  // namespace
}  // namespace poke
