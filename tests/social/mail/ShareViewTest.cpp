/*
 * Exercises the share window: the invitation code it asks for, the box each share button opens,
 * and the Facebook button under other logins. Codes arrive as server replies that fill both the
 * label and GameLobby's mInviteCode, from which the link is built only when a box is confirmed.
 * Results are read from the clipboard, the captured log, the sounds and the scene's recorded login
 * calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/login/LoginMgr.h"
#include "engine/device/DeviceBridge.h"
#include "engine/ui/widgets/Text.h"
#include "tests/social/mail/MailScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// Ends at "code=", so a test appends the code it expects; 10042 is the logged-in player's id,
// which the box text names too.
const std::string kLink = "https://play.cardroom.example/invite?role=10042&code=";

struct ShareWindow : test::MailScene {
    // Swaps the current login directly, without going through the login hooks, so loginCalls stays
    // untouched.
    static void UseLogin(eLoginType type) {
        LoginMgr& mgr = LoginMgr::Instance();
        mgr.mCurrentLogin = mgr.mLogins_[type];
    }
    // May return null, so callers assert on the result before using it.
    share_view* OpenShare() {
        auto* view = Open<share_view>(share_view::kName);
        Run(0.3);  // the open animation
        return view;
    }
    static void CodeReply(const std::string& code) {
        role::InvitationCodeReward reply;
        reply.set_code(code);
        Deliver(eMsgId::CMD_S2C_ROLE_RET_INVATATION_CODE, reply);
    }
    // Searches the open pop views by type, so it needs no pointer to a window that may already be
    // released.
    static bool ShareShown() {
        for (UIBase* pop : UI().PopViews())
            if (dynamic_cast<share_view*>(pop)) return true;
        return false;
    }
    static std::vector<std::string> OpenApps(const test::LogCapture& log) {
        std::vector<std::string> out;
        // The prefix is 16 characters long, so "open app asked: com.whatsapp" yields
        // "com.whatsapp".
        for (const std::string& line : log.Texts())
            if (line.starts_with("open app asked: ")) out.push_back(line.substr(16));
        return out;
    }
};

TEST_F(ShareWindow, EveryShowAsksForTheCodeAndEachReplyReplacesIt) {
    share_view* view = OpenShare();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_GET_INVITATION_CODE), 1u);
    // The request carries no fields, so its serialized body is empty.
    EXPECT_EQ(web->sent.back().body, "");
    EXPECT_EQ(Text(view->shareResuleDes_txt), "Share the game with your friends and get 1,000 gold.");
    EXPECT_EQ(Text(view->friendResultDes_txt), "Get 5,000 gold for every friend who joins with your code, up to 20 friends.");
    CodeReply("K7Q2M9");
    EXPECT_EQ(Text(view->nameLabel_txt), "K7Q2M9");
    // A second reply with markup in it checks two things: the new code replaces the old one, and
    // the tags appear as plain characters.
    CodeReply("<b>X</b>");
    EXPECT_EQ(Text(view->nameLabel_txt), "<b>X</b>");
    EXPECT_FALSE(view->nameLabel_txt->supportRichText()) << "the code shows as sent";
    EXPECT_EQ(GameLobby::Instance().mInviteCode, "<b>X</b>");
    UI().CloseAll();
    Frame();
    // The closed window must have taken its handler back, or replies would still reach it.
    EXPECT_EQ(NetMgr::Instance().HandlerCount(eMsgId::CMD_S2C_ROLE_RET_INVATATION_CODE), 0u);
    OpenShare();
    // The sent list is not cleared between the two openings, so the count adds up to 2.
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_GET_INVITATION_CODE), 2u);
}

// Each share button opens its box and closes the window, so that only the box
// stands; the box copies the link as it reads when pressed, then opens the app.
TEST_F(ShareWindow, EachShareButtonLeavesOnlyItsBoxWhichCopiesTheLinkWhenPressed) {
    struct Case {
        eLoginType login;
        const char* button;
        const char* title;
        std::vector<std::string> apps;
    };
    // The Facebook case needs a Facebook login, since under another login that button logs out and
    // opens no box. Copying the link opens no app, hence the empty list.
    const std::vector<Case> cases = {
        {eLoginType::eFaceBook, "ViewNode_tr/shareFbBtn_tr", "Share on Facebook", {"com.facebook.katana"}},
        {eLoginType::eGuist, "ViewNode_tr/shareWhatsAppBtn_tr", "Share on WhatsApp", {"com.whatsapp"}},
        {eLoginType::eGuist, "ViewNode_tr/shareLocalBtn_tr", "Copy your link", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        UseLogin(c.login);
        GameLobby::Instance().mInviteCode.clear();
        // The clipboard keeps its text from one case to the next, so it is emptied for the check
        // before the press.
        engine::DeviceBridge::CopyText("");
        opened.clear();
        share_view* view = OpenShare();
        ASSERT_NE(view, nullptr);
        sounds.clear();
        Tap(view->gameObject()->Find(c.button));
        // The order counts: the button's sound comes first, then the window's closing sound.
        EXPECT_EQ(sounds, (std::vector<int>{share_view::kButtonSound, share_view::kCloseSound}));
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(BoxText(boxes[0], 0), c.title);
        EXPECT_NE(BoxText(boxes[0], 1).find("player ID 10042"), std::string::npos) << BoxText(boxes[0], 1);
        EXPECT_EQ(BoxText(boxes[0], 3), "Confirm");
        // An empty Action converts to false; argument 4 is the cancel action.
        EXPECT_FALSE(std::any_cast<UIManager::Action>(boxes[0].args.at(4))) << "no cancel button";
        // Gives the window time to finish its close animation before it is looked for.
        Run(0.5);
        EXPECT_FALSE(ShareShown());
        EXPECT_EQ(UI().PopViews().size(), 1u) << "only the box";
        EXPECT_EQ(engine::DeviceBridge::PasteText(), "") << "nothing copied before the press";
        // Set while the box already stands. Had the link been built when the box opened, it would
        // end in "code=" and not in "code=LATE42".
        GameLobby::Instance().mInviteCode = "LATE42";
        // Captured from here on, so only app requests made by the press are listed.
        test::LogCapture log;
        PressSure(boxes[0]);
        EXPECT_EQ(engine::DeviceBridge::PasteText(), kLink + "LATE42");
        EXPECT_EQ(OpenApps(log), c.apps);
        UI().CloseAll();
        Frame();
    }
}

TEST_F(ShareWindow, ALinkCopiedBeforeAnyCodeReplyHasAnEmptyCode) {
    share_view* view = OpenShare();
    ASSERT_NE(view, nullptr);
    Tap(view->shareLocalBtn_tr);
    ASSERT_EQ(Boxes().size(), 1u);
    PressSure(Boxes()[0]);
    EXPECT_EQ(engine::DeviceBridge::PasteText(), kLink);
}

// Another login's Facebook button logs out, which releases every view, this
// one too, then starts a Facebook login behind the waiting mask; no box.
TEST_F(ShareWindow, AnotherLoginsFacebookButtonLogsOutThenLogsInWithFacebook) {
    for (eLoginType login : {eLoginType::eGuist, eLoginType::eGoogle, eLoginType::eApple}) {
        SCOPED_TRACE(static_cast<int>(login));
        UseLogin(login);
        loginCalls.clear();
        opened.clear();
        // Held by handle because the logout releases the view during the test.
        engine::Handle<share_view> view(OpenShare());
        ASSERT_TRUE(view);
        Tap(view->shareFbBtn_tr);
        // The order shows that the logout comes before the new login; the hook records both
        // numbers it is given.
        EXPECT_EQ(loginCalls, (std::vector<std::string>{"logout", "login 2 2"}));
        EXPECT_TRUE(Boxes().empty());
        Run(0.5);
        EXPECT_FALSE(view) << "released by the logout";
        EXPECT_TRUE(UI().PopViews().empty());
    }
}

}  // namespace
}  // namespace poke
