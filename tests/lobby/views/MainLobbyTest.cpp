/*
 * Drives the main lobby view through the shared scene fixture and checks its tiles, header,
 * tournament button, guest prompt, unread counter, private invitations, scrolling and the queued
 * new-game offer. OpenMain comes first in the tests that need the view: it logs in, opens the
 * lobby and leaves `opened` empty. A test then taps an object, posts a bus message or calls the
 * view directly, and reads the result from `opened`, `web->sent`, label texts or the pop-up queue.
 * The session singleton, the stored settings and the static IsOpenRivate_room flag exist outside
 * the view, so tests set them before relying on them.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/localization_interface.h"
#include "client/lobby/views/LobbyViewCommon.h"
#include "client/lobby/views/lobbyItem_1.h"
#include "client/lobby/views/lobby_view_v2.h"
#include "client/lobby/views/newGameTips_view.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "tests/lobby/views/LobbyViewsScene.h"

namespace poke {
namespace {

// A language table whose texts are "eng:<key>".
struct EnglishTable : ILanguageTableSource {
    // The fallback argument is ignored, so a shown text reveals which key was asked for: "LOBBY_9"
    // reads "eng:LOBBY_9".
    struct Table : localization_interface {
        std::string GetStr(const std::string& key, const std::string&) override { return "eng:" + key; }
    };
    // Matches on a part of the key, so whatever path or suffix surrounds "language_eng" does not
    // matter; keys of other languages count as absent.
    bool HasAsset(const std::string& key) override { return key.find("language_eng") != std::string::npos; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<Table>();
    }
};

struct MainLobby : test::LobbyViewsScene {
    // The login comes first, then whatever it left open is closed and given a frame to go.
    // Clearing `opened` last keeps those earlier windows out of the name lists the tests compare.
    lobby_view_v2* OpenMain() {
        LogIn();
        UI().CloseAll();
        Frame();
        opened.clear();
        return Open<lobby_view_v2>(lobby_view_v2::kName);
    }
    // Keeps the order of mItems, so one vector comparison catches a missing, an extra and a
    // misplaced tile.
    static std::vector<PlayMethodType> TileTypes(lobby_view_v2* view) {
        std::vector<PlayMethodType> out;
        for (const auto& tile : view->mItems) out.push_back(tile->mPlayType);
        return out;
    }
    // Gives the first tile of the type, or null when the lobby has none. Several tests dereference
    // the result at once, so they must pass a type from the expected tile list.
    static lobbyItem_1* Tile(lobby_view_v2* view, PlayMethodType type) {
        for (const auto& tile : view->mItems)
            if (tile->mPlayType == type) return tile.Get();
        return nullptr;
    }
    // `endSec` is a moment on the server's clock, not a duration: callers that want a countdown
    // pass ServerTime() plus the seconds left.
    static role::PrixState Prix(int state, bool signedUp, int64_t endSec) {
        role::PrixState prix;
        prix.set_gametype(Play_13PRIX);
        prix.set_state(state);
        prix.set_issigned(signedUp);
        prix.set_endsec(endSec);
        return prix;
    }
    // Wraps the notification as a received message, the form OnPrivateGameInvite takes. The host
    // is the same for each invitation, so the game id alone tells them apart.
    static S2CMsgData Invite(int64_t game) {
        role::PrivateGameInviteNotify invite;
        invite.set_game_id(game);
        invite.mutable_host_info()->set_roleid("host");
        return test::Received(eMsgId::CMD_S2C_ROLE_RRIVATE_GAME_NOTIFY, invite);
    }
};

TEST_F(MainLobby, TilesFollowTheShowOrderLeftToRightAndLeaveOutTheEmptyOrder) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TileTypes(view), (std::vector<PlayMethodType>{Play_13, Play_TeenPatti, Play_Pool, Play_MalayRy_4,
                                                             Play_Texas, Play_Rummy500Tow, Play_Gin, Play_Rummy500,
                                                             Play_RedBlackFight}));
    // Starts below zero so that a first tile placed at x = 0 still passes the strict comparison.
    float lastX = -1.f;
    for (const auto& tile : view->mItems) {
        EXPECT_EQ(tile->gameObject()->name(), "item_" + std::to_string(tile->mRealOrder));
        EXPECT_EQ(tile->gameObject()->parent(), view->Content_tr);
        const float x = engine::RectTransform::Of(tile->gameObject())->anchoredPosition.x;
        EXPECT_GT(x, lastX);
        lastX = x;
        // Each tile shows its animated picture in place of the still one.
        EXPECT_FALSE(tile->mImg->gameObject()->activeSelf()) << tile->mPlayType;
    }
    // Tiles are named and placed apart from lobbyItem_tr, which has to stay inactive or an extra,
    // unfilled tile would appear in the row.
    EXPECT_FALSE(view->lobbyItem_tr->activeSelf()) << "the template itself is not a tile";
}

TEST_F(MainLobby, TheHeadShowsTheGemsAsAPlainDecimal) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    // Coins are shortened with a suffix, while gems keep three decimals including the trailing
    // zero.
    EXPECT_EQ(Text(view->headCoinLabel_txt), "1.2M");
    EXPECT_EQ(Text(view->headGemLabel_txt), "2450.750");
    EXPECT_EQ(Text(view->headLv_txt), "18");
}

TEST_F(MainLobby, AFirstTimePlayerIsOfferedTheFirstGameThenGoesOnToTheStakes) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    lobbyItem_1* tile = Tile(view, Play_13);
    ASSERT_NE(tile, nullptr);
    Click(tile->gameObject());
    ASSERT_EQ(OpenedNames(), std::vector<std::string>{"firstGuide_view"});
    // The offer is handed the game type as its first argument, which is how it knows the game it
    // speaks for.
    EXPECT_EQ(std::any_cast<PlayMethodType>(opened[0].args.at(0)), Play_13);
    // The offer stores its key and, closed without a tutorial, calls the tile back.
    engine::Settings::SetString("mFirstBeginKey_13Rummy", "false");
    // The flag says how the offer ended: true goes on to the stakes, false (see the next test)
    // means the tutorial was started and the lobby opens nothing.
    MsgMgr::Instance().SendMsg(0, eMsg::eReCallPlayNow, std::any(true));
    ASSERT_EQ(OpenedNames(), (std::vector<std::string>{"firstGuide_view", "PlayInfo_view"}));
    EXPECT_EQ(std::any_cast<PlayMethodType>(opened[1].args.at(0)), Play_13);
    // Later calls find the tile no longer listening; a second tap goes straight on.
    MsgMgr::Instance().SendMsg(0, eMsg::eReCallPlayNow, std::any(true));
    // The key stored above makes this tap skip the offer. The list grows by exactly one name,
    // which also proves that the repeated message before it opened nothing.
    Click(tile->gameObject());
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"firstGuide_view", "PlayInfo_view", "PlayInfo_view"}));
}

TEST_F(MainLobby, StartingTheTutorialFromTheOfferOpensNoStakes) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    // No first-begin key is stored by this test for this game, so the tap brings the offer and not
    // the stakes.
    Click(Tile(view, Play_Gin)->gameObject());
    MsgMgr::Instance().SendMsg(0, eMsg::eReCallPlayNow, std::any(false));
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"firstGuide_view"});
}

TEST_F(MainLobby, TilesWithoutAFirstGameOfferGoStraightOnAndRedBlackAsksForAMatch) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    // The list is cleared for each type, so one PlayInfo_view per tap is expected and a stray
    // offer would show up as an extra name.
    for (PlayMethodType type : {Play_TeenPatti, Play_Pool, Play_Texas}) {
        opened.clear();
        Click(Tile(view, type)->gameObject());
        EXPECT_EQ(OpenedNames(), std::vector<std::string>{"PlayInfo_view"}) << type;
    }
    opened.clear();
    // Counting from here leaves out match requests sent earlier. Two taps must then give `before +
    // 2`: the second tap is not swallowed while the first request is pending.
    const size_t before = web->Count(eMsgId::CMD_C2S_ROLE_MATCH);
    Click(Tile(view, Play_RedBlackFight)->gameObject());
    Click(Tile(view, Play_RedBlackFight)->gameObject());
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_MATCH), before + 2);
    role::Match match;
    // The last message sent is the second tap's request, so its body is the one parsed.
    ASSERT_TRUE(match.ParseFromString(web->sent.back().body));
    EXPECT_EQ(match.gametype(), Play_RedBlackFight);
    EXPECT_EQ(match.point2glod(), 0);
    EXPECT_FALSE(match.is_private());
    // Presence is checked, not the value: a private id set to 0 would still mark the field as
    // present, and this request must carry none.
    EXPECT_FALSE(match.has_private_game_id());
}

TEST_F(MainLobby, ThePrivateTableWithoutRoomTimeOpensTheTimePurchase) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    // The login leaves the player without room time, so the first tap leads to the purchase.
    Click(view->btnPrivateTable_tr);
    // Room time is stored as an end moment on the server's clock; 600 seconds ahead means ten
    // minutes remain, and the same button now opens the stakes.
    GameLobby::Instance().Player()->set_room_time(GameLobby::Instance().ServerTime() + 600);
    Click(view->btnPrivateTable_tr);
    ASSERT_EQ(OpenedNames(), (std::vector<std::string>{"privateTablePurchase_view", "PlayInfo_view"}));
    EXPECT_EQ(std::any_cast<PlayMethodType>(opened[1].args.at(0)), Play_Private);
}

// The colour follows the sign-up (green when signed up, white when not) and the digits follow the
// time left: 3725 = 1 * 3600 + 2 * 60 + 5 gives 01:02:05. Hours are not wrapped into days, so
// 360000 seconds read 100:00:00. State 3 yields an empty text although 100 seconds are left. The
// end moment inside the state is 0 throughout, because the time left is passed separately.
TEST_F(MainLobby, TournamentTextByStateAndTimeLeft) {
    struct Case {
        int state;
        bool signedUp;
        int64_t left;
        const char* text;
    } cases[] = {
        {1, true, 0, "<color=#4EE846FF>00:00:00</color>"},
        {1, false, 3725, "<color=#FFFFFFFF>01:02:05</color>"},
        {1, true, 36000, "<color=#4EE846FF>10:00:00</color>"},
        {1, true, 360000, "<color=#4EE846FF>100:00:00</color>"},
        {3, true, 100, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lobby_view_v2::DailyPrixText(Prix(c.state, c.signedUp, 0), c.left), c.text) << c.left;
}

TEST_F(MainLobby, TheTournamentButtonCountsDownOnceASecondAndIsOffWithoutAState) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    // No tournament state has arrived yet, which must leave the button disabled.
    EXPECT_EQ(view->tournament->mState(), ButtonWarp::eDisable);
    GameLobby& session = GameLobby::Instance();
    session.PSinfo = Prix(1, false, session.ServerTime() + 10);
    // Writing PSinfo alone does not tell the view; this message makes it read the state again.
    MsgMgr::Instance().SendMsg(0, eMsg::eRefDailyPrixInfo);
    EXPECT_EQ(view->tournament->mState(), ButtonWarp::eNormal);
    EXPECT_EQ(Text(view->signUpGame_txt), "<color=#FFFFFFFF>00:00:10</color>");
    Run(3.0);
    EXPECT_EQ(Text(view->signUpGame_txt), "<color=#FFFFFFFF>00:00:07</color>");
    // 13 seconds have now passed against an end 10 seconds away, so the remaining time would be -3
    // without a floor at zero.
    Run(10.0);
    EXPECT_EQ(Text(view->signUpGame_txt), "<color=#FFFFFFFF>00:00:00</color>") << "an ended state reads zero";
}

TEST_F(MainLobby, ASignedUpTournamentInItsSecondStateQueuesTheTournamentWindow) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    // The table source must be in place before the language changes, and both before the refresh,
    // since the label is compared with the English text.
    Localization::Instance().SetTableSource(std::make_shared<EnglishTable>());
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    GameLobby::Instance().PSinfo = Prix(2, false, 0);
    MsgMgr::Instance().SendMsg(0, eMsg::eRefDailyPrixInfo);
    // State 2 without a sign-up changes the label but queues no window; the same state with a
    // sign-up, sent below, does queue it.
    EXPECT_EQ(StackUIManager::Instance().GetUI(lobby_view_v2::kTournamentView), nullptr);
    EXPECT_EQ(Text(view->signUpGame_txt), "eng:LOBBY_9");
    GameLobby::Instance().PSinfo = Prix(2, true, 0);
    MsgMgr::Instance().SendMsg(0, eMsg::eRefDailyPrixInfo);
    EXPECT_NE(StackUIManager::Instance().GetUI(lobby_view_v2::kTournamentView), nullptr);
}

// The prompt is held back just when the stored text equals today's date. Anything else is due:
// nothing stored, an older day, another format, or "2027-02-30", which is no real day and also
// lies ahead of today.
TEST_F(MainLobby, GuestPromptIsDueOncePerServerDay) {
    struct Case {
        const char* stored;
        const char* today;
        bool due;
    } cases[] = {
        {"", "2027-01-05", true},
        {"2027-01-05", "2027-01-05", false},
        {"2027-01-04", "2027-01-05", true},
        {"2026-12-05", "2027-01-05", true},  // the same day number in another month is another day
        {"Tuesday, 5 January 2027", "2027-01-05", true},
        {"2027-02-30", "2027-01-05", true},
    };
    for (const Case& c : cases) EXPECT_EQ(lobby_view_v2::GuestPromptDue(c.stored, c.today), c.due) << c.stored;
}

TEST_F(MainLobby, AGuestSeesTheSignInPromptFirstEachServerDayAnAccountNever) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    GameLobby& session = GameLobby::Instance();
    // A running state enables the tournament button, so that the taps below reach its handler.
    session.PSinfo = Prix(1, false, session.ServerTime() + 100);
    MsgMgr::Instance().SendMsg(0, eMsg::eRefDailyPrixInfo);
    // Type 0 is the guest; the loop at the end uses 1, 2 and 3 for players with an account.
    login->type = 0;
    // The first tap shows the prompt and stores the server's date; the second finds that date and
    // goes on to the tournament.
    Click(view->btnTournament_tr);
    Click(view->btnTournament_tr);
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"joinLogin_view", "dailyPrix_view1"}));
    EXPECT_EQ(engine::Settings::GetString(lobby_view_v2::kGuestPromptKey), lobby_view_v2::ServerDate());
    // The next day by the server's clock, the prompt comes again.
    session.serverTime += 24 * 3600;
    opened.clear();
    Click(view->btnTournament_tr);
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"joinLogin_view"});
    // A stored value that is no date is due.
    engine::Settings::SetString(lobby_view_v2::kGuestPromptKey, "garbage");
    opened.clear();
    Click(view->btnTournament_tr);
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"joinLogin_view"});

    for (int type : {1, 2, 3}) {
        // With the key deleted the prompt would be due for a guest, so the login type is the one
        // thing that can keep it away.
        engine::Settings::DeleteKey(lobby_view_v2::kGuestPromptKey);
        login->type = type;
        opened.clear();
        Click(view->btnTournament_tr);
        EXPECT_EQ(OpenedNames(), std::vector<std::string>{"dailyPrix_view1"}) << type;
    }
}

TEST_F(MainLobby, ServerDateIsTheCalendarDayOfTheServersClock) {
    OpenMain();
    GameLobby& session = GameLobby::Instance();
    // `now` turns the wanted moment into an offset for serverTime. The constant is 2027-01-05
    // 23:59:59 read as UTC; taking off 8 hours gives 15:59:59 UTC, which a calendar eight hours
    // ahead shows as 23:59:59. A date computed in plain UTC would still read the 5th after the
    // next second and fail the second check.
    const int32_t now = session.ServerTime();
    // 2027-01-05 23:59:59 on the server's calendar (which starts at 08:00).
    session.serverTime += 1799193599 - 8 * 3600 - now;
    EXPECT_EQ(lobby_view_v2::ServerDate(), "2027-01-05");
    // One second crosses midnight on the server's calendar.
    session.serverTime += 1;
    EXPECT_EQ(lobby_view_v2::ServerDate(), "2027-01-06");
}

TEST_F(MainLobby, TheUnreadCounterHidesAtZero) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    struct Case {
        int unread;
        bool shown;
        const char* text;
    } cases[] = {{12, true, "+12news"}, {0, false, nullptr}, {3, true, "+3news"}};
    for (const Case& c : cases) {
        GameLobby::Instance().unread = c.unread;
        MsgMgr::Instance().SendMsg(0, eMsg::eRefreshLobbyChat);
        EXPECT_EQ(view->unread_txt->gameObject()->activeSelf(), c.shown) << c.unread;
        if (c.text) {
            EXPECT_EQ(Text(view->unread_txt), c.text);
        }
    }
}

TEST_F(MainLobby, HidingClearsTheContentAndTheNextShowFadesItIn) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    // Lets the fade that began with opening run out, so the check after OnHide sees a real change
    // from 1 to 0.
    Run(0.6);
    EXPECT_FLOAT_EQ(view->_totalAlpCom->alpha, 1.f);
    view->OnHide();
    EXPECT_FLOAT_EQ(view->_totalAlpCom->alpha, 0.f);
    view->OnShow({});
    // A quarter of a second must fall inside the fade, and the further 0.3 seconds below must take
    // it past its end.
    Run(0.25);
    EXPECT_GT(view->_totalAlpCom->alpha, 0.f);
    EXPECT_LT(view->_totalAlpCom->alpha, 1.f);
    Run(0.3);
    EXPECT_FLOAT_EQ(view->_totalAlpCom->alpha, 1.f);
}

TEST_F(MainLobby, InvitationsAreShownOneAtATime) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    // The flag is static and marks a prompt as being on screen. Left true by an earlier test, it
    // would make the first invitation wait instead of open.
    lobby_view_v2::IsOpenRivate_room = false;
    // Game 7 is shown at once and does not stay in the cache; game 8 waits, and its repeat is
    // dropped because the same id already waits.
    view->OnPrivateGameInvite(Invite(7));
    view->OnPrivateGameInvite(Invite(8));
    view->OnPrivateGameInvite(Invite(8));  // already waiting: ignored
    ASSERT_EQ(OpenedNames(), std::vector<std::string>{"private_room"});
    EXPECT_EQ(std::any_cast<role::PrivateGameInviteNotify>(opened[0].args.at(0)).game_id(), 7);
    // The prompt also receives the lobby view itself, as its way back to the waiting invitations.
    EXPECT_EQ(std::any_cast<lobby_view_v2*>(opened[0].args.at(1)), view);
    EXPECT_EQ(view->inviteCache.size(), 1u);
    // Duplicates are looked for among the waiting ones, and the shown game 7 is no longer there,
    // so the cache grows to 2.
    view->OnPrivateGameInvite(Invite(7));  // the one on screen: waits like any other
    EXPECT_EQ(view->inviteCache.size(), 2u);
    // The prompt closed: the next one comes.
    lobby_view_v2::IsOpenRivate_room = false;
    // Opens the next waiting invitation, provided the flag was cleared first; the test clears it
    // by hand in place of a closing prompt.
    view->PrivateRoomOpen();
    ASSERT_EQ(opened.size(), 2u);
    // Accepting drops the rest.
    view->PrivateRoomClear();
    // With the flag cleared again, an empty cache is the one thing left that can stop
    // PrivateRoomOpen, so an unchanged count proves the clearing.
    lobby_view_v2::IsOpenRivate_room = false;
    view->PrivateRoomOpen();
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(MainLobby, InvitationsAreDroppedWhileChallengesAreOffOrAMatchIsAwaited) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    lobby_view_v2::IsOpenRivate_room = false;
    host->challenges = false;
    view->OnPrivateGameInvite(Invite(1));
    // Challenges are switched back on so that the second invitation can be refused for the awaited
    // match alone.
    host->challenges = true;
    GameLobby::Instance().isConnectMatch = true;
    view->OnPrivateGameInvite(Invite(2));
    EXPECT_TRUE(opened.empty());
    // The invitations are dropped, not parked: nothing would appear later when the hindrance ends.
    EXPECT_TRUE(view->inviteCache.empty());
}

TEST_F(MainLobby, GoingToAGameScrollsItsTileIntoTheMiddleOfTheRow) {
    lobby_view_v2* view = OpenMain();
    ASSERT_NE(view, nullptr);
    auto* scroll = view->lobbyItemScrollRect_tr->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);
    MsgMgr::Instance().SendMsg(0, eMsg::eGoToLobbyItem, std::any(Play_Rummy500));
    // The positions are read a frame after the message, once the row has been moved.
    Frame();
    // The tile's centre now lies within the viewport.
    auto* tile = engine::RectTransform::Of(Tile(view, Play_Rummy500)->gameObject());
    auto* viewport = scroll->viewport.Get();
    // Corners 0 and 2 are diagonal opposites, so the mean of their x values is the tile's centre
    // and their x values bound the viewport.
    const auto t = tile->GetWorldCorners();
    const auto v = viewport->GetWorldCorners();
    const float centre = (t[0].x + t[2].x) * 0.5f;
    EXPECT_GT(centre, v[0].x);
    EXPECT_LT(centre, v[2].x);
    // The tile is the eighth of nine, so bringing it into view has to move the row beyond its
    // halfway point.
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.5f);
}

TEST_F(MainLobby, TheFirstShowOfASessionQueuesTheNewGameOfferUntilItWasShown) {
    OpenMain();
    // The offer is queued a frame after the lobby shows, not during the show itself.
    Frame();
    EXPECT_NE(StackUIManager::Instance().GetUI(newGameTips_view::kName), nullptr);
    // Taken out by hand, so that finding it again later could come from nothing but a new
    // queueing.
    StackUIManager::Instance().RemoveUi(newGameTips_view::kName);
    // A second show of the same session queues nothing.
    UI().CloseAll();
    Frame();
    Open<lobby_view_v2>(lobby_view_v2::kName);
    Frame();
    EXPECT_EQ(StackUIManager::Instance().GetUI(newGameTips_view::kName), nullptr);
    // Once shown ("1" stored), a new session does not queue it either.
    engine::Settings::SetString(newGameTips_view::kShownKey, "1");
    UI().CloseAll();
    // Dropping the singleton starts a new session. The new instance has no connection yet, so
    // `web` must be set before OpenMain logs in.
    GameLobby::StaticRelease();
    GameLobby::Instance().SetLobbyWeb(web);
    OpenMain();
    Frame();
    EXPECT_EQ(StackUIManager::Instance().GetUI(newGameTips_view::kName), nullptr);
}

TEST_F(MainLobby, ALobbyOpenedAndClosedWithinOneCallOffersNothing) {
    // A table's round end passes through the lobby on its way to the next round's table.
    OpenMain();
    // Closed before a frame has passed, so the pending offer must be cancelled and not appear over
    // the next window.
    UI().CloseView(lobby_view_v2::kName);
    Frame();
    EXPECT_EQ(StackUIManager::Instance().GetUI(newGameTips_view::kName), nullptr);
    OpenMain();
    Frame();
    EXPECT_NE(StackUIManager::Instance().GetUI(newGameTips_view::kName), nullptr) << "the lobby that stays offers it";
}

TEST_F(MainLobby, ANewSessionQueuesTheOfferAgainWhileItWasNeverShown) {
    OpenMain();
    Frame();
    // Compared with the test of the first show, the session is renewed in the same way but the
    // shown key is missing, and that alone brings the offer back.
    StackUIManager::Instance().RemoveUi(newGameTips_view::kName);
    // As if it had been taken out before it showed.
    engine::Settings::DeleteKey(newGameTips_view::kShownKey);
    UI().CloseAll();
    GameLobby::StaticRelease();
    GameLobby::Instance().SetLobbyWeb(web);
    OpenMain();
    Frame();
    EXPECT_NE(StackUIManager::Instance().GetUI(newGameTips_view::kName), nullptr);
}

}  // namespace
}  // namespace poke
