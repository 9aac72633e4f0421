/*
 * Opens the real-money lobby, by a login or by its view name, and checks what it shows and where
 * its buttons lead. Input comes as clicks on the view's nodes and as messages on MsgMgr. Results
 * are read from label texts, from red points and from the recorders for opened views, sounds and
 * store calls. Tests that change the player or the mail list must send the matching refresh
 * message before they look at the view.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/lobby/LobbyUtil.h"
#include "client/lobby/views/LobbyBase.h"
#include "client/lobby/views/LobbyViewCommon.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/lobby/views/LobbyViewsScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

struct RealLobby : test::LobbyViewsScene {
    // Null when the current normal view is not a real-money lobby, so callers assert on the result
    // before using it.
    lobby_view_real* Lobby() { return dynamic_cast<lobby_view_real*>(UI().CurNormalView()); }
};

TEST_F(RealLobby, TheRoleLoginOpensTheLobbyTypeWithTheHeadFromTheRecord) {
    EXPECT_EQ(LobbyUtil::GetLobbyType(), "lobby_view_real2");
    LogIn();
    lobby_view_real* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->ViewName(), LobbyUtil::GetLobbyType());
    EXPECT_EQ(Text(lobby->headCoinLabel_txt), "1.2M");
    EXPECT_EQ(Text(lobby->headGemLabel_txt), "2,450.75") << "the money form of the gem balance";
    EXPECT_EQ(Text(lobby->headLv_txt), "18");
    // The name is cut after ten characters, the space included, and three dots are added.
    EXPECT_EQ(Text(lobby->headName_txt), "Priya Shar...");
    ASSERT_EQ(host->heads.size(), 1u);
    EXPECT_EQ(host->heads[0].first, 2);
}

TEST_F(RealLobby, WithoutALoginReplyTheHeadKeepsItsTemplateTexts) {
    // Opened by name without LogIn(), so no player record has been delivered to fill the head.
    auto* lobby = Open<lobby_view_real>("lobby_view_real2");
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(Text(lobby->headCoinLabel_txt), "0");
    EXPECT_TRUE(host->heads.empty());
}

TEST_F(RealLobby, EachVariantFindsTheHeadPictureAndRedPointWhereItsTemplateKeepsThem) {
    struct Case {
        const char* name;
        const char* headImage;
        const char* redPointParent;
    } cases[] = {
        {"lobby_view_real1", "HeadInfo", "HeadInfo"},
        {"lobby_view_real2", "HeadInfo", "HeadInfo"},
        {"lobby_view_real3", "Image", "HeadInfo"},
        {"lobby_view_real4", "_mask", "headLv"},
        {"lobby_view_real5", "Image", "HeadInfo"},
    };
    LogIn();
    for (const Case& c : cases) {
        // The previous variant is closed and a frame is run before the next one opens, so the
        // lookups below meet one variant at a time.
        UI().CloseAll();
        Frame();
        auto* lobby = Open<lobby_view_real>(c.name);
        ASSERT_NE(lobby, nullptr) << c.name;
        ASSERT_NE(lobby->headImage_img, nullptr) << c.name;
        ASSERT_NE(lobby->roleInfoRedPoint_tr, nullptr) << c.name;
        // The parent's name tells where the node was found. The variants nest the picture and the
        // red point differently, so a path that fits one template can miss in another.
        EXPECT_EQ(lobby->headImage_img->parent()->name(), c.headImage) << c.name;
        EXPECT_EQ(lobby->roleInfoRedPoint_tr->parent()->name(), c.redPointParent) << c.name;
        EXPECT_EQ(Text(lobby->headCoinLabel_txt), "1.2M") << c.name << " reads its own children";
    }
}

TEST_F(RealLobby, GameButtonsGoStraightToTheStakesEvenForAFirstTimePlayer) {
    LogIn();
    lobby_view_real* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    struct Case {
        engine::GameObject* button;
        PlayMethodType type;
    } cases[] = {{lobby->_13card_tr, Play_13}, {lobby->_3Patti_tr, Play_TeenPatti}, {lobby->_Pool_tr, Play_Pool}};
    for (const Case& c : cases) {
        // Both records are cleared for each button, so the comparisons below demand exactly one
        // view and one sound per press.
        opened.clear();
        sounds.clear();
        Click(c.button);
        ASSERT_EQ(OpenedNames(), std::vector<std::string>{"PlayInfo_view"}) << c.type;
        // The cast matches the stored type exactly: the stakes view must be handed the enum
        // itself, not an int.
        EXPECT_EQ(std::any_cast<PlayMethodType>(opened[0].args.at(0)), c.type);
        EXPECT_EQ(sounds, std::vector<int>{LobbyViewCommon::kButtonSound});
    }
}

TEST_F(RealLobby, TheBuyButtonOpensTheWalletUntilTheStoreTurnsToReviewMode) {
    LogIn();
    lobby_view_real* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    Click(lobby->buychip_tr);
    // The flag is set before the message goes out, so whoever handles the message already reads
    // the new mode.
    GameLobby::Instance().mIsRemandCase = true;
    MsgMgr::Instance().SendMsg(0, eMsg::eResponseAudit);
    Click(lobby->buychip_tr);
    // The store's calls were not cleared between the two presses. A single "OpenWallet" therefore
    // also proves that the second press did not go through the store host.
    EXPECT_EQ(shop->calls, std::vector<std::string>{"OpenWallet"}) << "the wallet turns the screen: never by name";
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"store_view"});
}

TEST_F(RealLobby, WithoutAStoreTheBuyButtonOpensNothingAndSaysSo) {
    LogIn();
    lobby_view_real* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    // The store host is removed after the login, so it is missing at the time of the press.
    ShopHost::ResetForTests();
    test::LogCapture log;
    Click(lobby->buychip_tr);
    EXPECT_TRUE(OpenedNames().empty());
    EXPECT_TRUE(log.Has("no store in this client: cannot open the wallet"));
}

TEST_F(RealLobby, HidingKeepsTheContentVisibleSoTheNextShowDoesNotFade) {
    LogIn();
    lobby_view_real* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    engine::CanvasGroup* content = lobby->Base()->ContentGroup();
    ASSERT_NE(content, nullptr);
    // Gives the fade of the first show time to finish, so that alpha starts from 1 below.
    Run(0.6);
    EXPECT_FLOAT_EQ(content->alpha, 1.f);
    lobby->OnHide();
    EXPECT_FLOAT_EQ(content->alpha, 1.f);
    lobby->OnShow({});
    // One frame is too short for a fade to complete, so a show that started again from a
    // transparent state would be caught with alpha below 1.
    Frame();
    EXPECT_FLOAT_EQ(content->alpha, 1.f);
}

TEST_F(RealLobby, TheMailRedPointCountsEveryMailButAGiftFromAFormerFriend) {
    // The mail text is split by '#': a leading 1 marks a gift and the last field then names its
    // sender. With 20001 as the one friend, "1#*500#*20001" lights the point and "1#*500#*30003"
    // does not. In the last case the second mail lights it although the gift before it does not
    // count.
    struct Case {
        std::vector<std::string> mails;
        bool lit;
    } cases[] = {
        {{}, false},
        {{"2#*500#*"}, true},
        {{"1#*500#*20001"}, true},   // a gift from a friend
        {{"1#*500#*30003"}, false},  // a gift from someone no longer a friend
        {{"1#*500#*30003", "3#*x"}, true},
    };
    LogIn();
    lobby_view_real* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    GameLobby& session = GameLobby::Instance();
    role::FriendList friendOf;
    friendOf.set_role("20001");
    session.friendsList = {friendOf};
    for (const Case& c : cases) {
        // The list belongs to the session singleton, so mails of the previous case would otherwise
        // still count.
        session.collectCoinsList.clear();
        for (const std::string& text : c.mails) {
            role::CollcetMsg mail;
            mail.mutable_annexs()->set_fomattext(text);
            session.collectCoinsList.push_back(mail);
        }
        MsgMgr::Instance().SendMsg(0, eMsg::eRefreshLobbyMailFunctionRedPoint);
        EXPECT_EQ(lobby->mailRedPoint_tr->activeSelf(), c.lit) << ::testing::PrintToString(c.mails);
    }
}

TEST_F(RealLobby, TheLobbyConsumesTheMailRefreshButPassesTheHeadRefreshOn) {
    LogIn();
    ASSERT_NE(Lobby(), nullptr);
    // Created after the lobby has opened, so it stands behind the lobby's own handler and sees a
    // message only if the lobby lets it through.
    test::BusRecorder later({eMsg::eRefreshLobbyMailFunctionRedPoint, eMsg::eRefreshHeadInfo, eMsg::eFreshRedPoint});
    for (eMsg ms : {eMsg::eRefreshLobbyMailFunctionRedPoint, eMsg::eRefreshHeadInfo, eMsg::eFreshRedPoint})
        MsgMgr::Instance().SendMsg(0, ms);
    EXPECT_EQ(later.seen, (std::vector<eMsg>{eMsg::eRefreshHeadInfo, eMsg::eFreshRedPoint}));
}

TEST_F(RealLobby, TheHeadFollowsAMoneyRefreshWhileTheLobbyIsOpen) {
    LogIn();
    lobby_view_real* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    GameLobby::Instance().Player()->set_gold(999);
    GameLobby::Instance().Player()->set_gem(12345);
    // Changing the record does not touch the labels; they are compared after this message.
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshHeadInfo);
    EXPECT_EQ(Text(lobby->headCoinLabel_txt), "999");
    // The gem balance is held in thousandths: 12345 is 12.345 and is shown with two decimals as
    // 12.34.
    EXPECT_EQ(Text(lobby->headGemLabel_txt), "12.34");
}

}  // namespace
}  // namespace poke
