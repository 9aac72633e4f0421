/*
 * Pushes server messages into the Malay network system and checks what comes out: bus posts,
 * sounds, hook calls, changed data, toasts, boxes and folds sent on the wire. The large test deals
 * a table anew for each row, brings it into mid-play, empties the logs and only then pushes the
 * row's message, so the lists hold the effects of that message alone. The other tests cover what
 * depends on earlier state or on a refusal: the first turn, a role without a seat, a leave during
 * settlement, an unchanged season and a failed enter.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "client/lobby/GameLobby.h"
#include "client/lobby/SeasonManager.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyNetSystem.h"
#include "game.pb.h"
#include "tests/malay/MalayNetFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::BusLog;
using test::kSelf;
using test::Cards;
using test::MText;
using MalayNetHandlersTest = test::MalayNetTable;
using Handlers = MalayNetHandlersTest;

// Bus posts as text: "ePlayStage 2", "eFreshUI 3", "eFreshPlayer".
struct Posts : BusLog {
    // A message kind that a test wants to see needs an entry in this list and one in Name; with
    // the first alone it shows up as "?".
    Posts()
        : BusLog({eMsg::ePlayStage, eMsg::eFreshPlayer, eMsg::eFreshTurn, eMsg::eFreshUI,
                  eMsg::eFreshTipWhenHasSelCard, eMsg::eMalayRyHandCardsAndBtnsDisable, eMsg::eShowGameChatPop,
                  eMsg::eRadioTableMsg, eMsg::eGameEmoji, eMsg::eRefreshTutorial}) {}
    std::vector<std::string> Text() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < seen.size(); ++i) {
            std::string s = Name(seen[i]);
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // post with some other payload, or none, is written as its bare name. extras runs
            // parallel to seen, hence the shared index.
            if (const auto* n = std::any_cast<int32_t>(&extras[i])) s += " " + std::to_string(*n);
            if (const auto* k = std::any_cast<eMalayRyUI>(&extras[i])) s += " " + std::to_string(static_cast<int>(*k));
            out.push_back(s);
        }
        return out;
    }
    static std::string Name(eMsg ms) {
        switch (ms) {
            case eMsg::ePlayStage: return "ePlayStage";
            case eMsg::eFreshPlayer: return "eFreshPlayer";
            case eMsg::eFreshTurn: return "eFreshTurn";
            case eMsg::eFreshUI: return "eFreshUI";
            case eMsg::eFreshTipWhenHasSelCard: return "eFreshTip";
            case eMsg::eMalayRyHandCardsAndBtnsDisable: return "eDisable";
            case eMsg::eShowGameChatPop: return "eChatPop";
            case eMsg::eRadioTableMsg: return "eRadio";
            case eMsg::eGameEmoji: return "eEmoji";
            case eMsg::eRefreshTutorial: return "eTutorial";
            default: return "?";
        }
    }
};

game::S2CFold Fold(const std::string& role, game::S2CFold::FoldStatus s) {
    game::S2CFold f;
    f.set_role(role);
    f.set_status(s);
    return f;
}

using V = std::vector<std::string>;

// What each server message posts, sounds and asks of its neighbours, on a
// dealt four-seat table (the own seat 0, rivals b, c, d) during play.
TEST_F(MalayNetHandlersTest, EachMessagePostsWhatItShould) {
    struct Case {
        const char* name;
        // Gets the fixture itself, so a row can set hook answers, push its message and check the
        // data at once, before the common comparisons run.
        std::function<void(Handlers&)> push;
        V posts;
        std::vector<int> sounds;
        V calls;
    };
    // The four own-turn rows differ in one condition each. A remaining play, a hit of the point
    // tipper or trusteeship is enough on its own to keep the turn open with eFreshTip; with none
    // of them the client asks for the fold operator and sends a fold.
    const Case cases[] = {
        {"deal", [](Handlers& t) {
             // The message carries only the own cards, yet rival c is expected to hold 2 as well:
             // the rivals' counts follow the size of the own hand. The new deal also asks for a
             // new round end.
             game::Begin b;
             for (int32_t c : Cards("3H 4H")) b.add_cards(c);
             b.set_turn(15);
             t.Push(eMsgId::CMD_S2C_GAME_BEGIN, b);
             EXPECT_EQ(t.data->mTurn.mTurnTime, 15);
             EXPECT_EQ(t.data->mPlayer.GetPlayerByID("c")->mCardsNum, 2);
             EXPECT_EQ(t.data->mHandCard.mClientCards, Cards("3H 4H"));
         },
         {"ePlayStage 1", "eFreshPlayer", "eFreshUI 1"}, {}, {"lap:me,b,c,d,"}},
        {"rival's turn", [](Handlers& t) { t.Turn("b"); }, {"eFreshUI 3", "eFreshTurn"}, {},
         {"turn:b", "otherHint:1"}},
        {"own turn with a play", [](Handlers& t) { t.playRemains = true; t.Turn(kSelf); },
         {"eFreshTip", "eFreshTurn"}, {15}, {"turn:me", "selfHint:1"}},
        {"own turn, only the point tipper sees one", [](Handlers& t) { t.pointTip = true; t.Turn(kSelf); },
         {"eFreshTip", "eFreshTurn"}, {15}, {"turn:me", "selfHint:1"}},
        {"own turn, none but trusteeship", [](Handlers& t) { t.data->mIsAuto = true; t.Turn(kSelf); },
         {"eFreshTip", "eFreshTurn"}, {15}, {"turn:me", "selfHint:1"}},
        {"own turn with nothing: the client folds", [](Handlers& t) { t.Turn(kSelf); }, {"eFreshTurn"}, {15},
         {"turn:me", "selfHint:1", "askFold"}},
        {"rival folds", [](Handlers& t) { t.Push(eMsgId::CMD_S2C_GAME_FOLD, Fold("c", game::S2CFold::Fold)); },
         {"eFreshPlayer"}, {42}, {"lapFold:c:1"}},
        {"own out", [](Handlers& t) { t.Push(eMsgId::CMD_S2C_GAME_FOLD, Fold(kSelf, game::S2CFold::Out)); },
         {"eFreshUI 7", "eDisable", "eFreshPlayer"}, {42}, {"lapFold:me:0"}},
        {"own fold refused", [](Handlers& t) { t.Push(eMsgId::CMD_S2C_GAME_FOLD, Fold(kSelf, game::S2CFold::Faild)); },
         {"eFreshTip", "eFreshPlayer"}, {}, {"lapFold:me:2"}},
        {"settlement", [](Handlers& t) {
             game::S2CGameSettle s;
             auto* p = s.add_players();
             p->set_role("c");
             p->set_winflag(game::S2CPlayerSettleInfo::Winner);
             t.Push(eMsgId::CMD_S2C_GAME_SETTLE, s);
             // A failure here leaves only this lambda and guards the access below; the row's other
             // comparisons still run.
             ASSERT_TRUE(t.data->mUiData.mSettlementData);
             EXPECT_EQ(t.data->mUiData.mSettlementData->mRole, "c");
         },
         {"ePlayStage 3", "eFreshTurn"}, {}, {"turn:"}},
        {"trusteeship of a rival", [](Handlers& t) {
             // A rival's change lands in that player's state and refreshes the players, whereas
             // the own one in the next row sets mIsAuto and shows the banner without a post.
             game::S2CChangeTrusteeShip c;
             c.set_roleid("d");
             c.set_state(true);
             t.Push(eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, c);
             EXPECT_EQ(t.data->mPlayer.GetPlayerByID("d")->mState, eHeadState::eAuto);
         },
         {"eFreshPlayer"}, {}, {}},
        {"own trusteeship", [](Handlers& t) {
             game::S2CChangeTrusteeShip c;
             c.set_roleid(kSelf);
             c.set_state(true);
             t.Push(eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, c);
             EXPECT_TRUE(t.data->mIsAuto);
         },
         {}, {}, {"banner:1"}},
        {"typed chat", [](Handlers& t) {
             game::RoomChat c;
             c.set_id("b");
             c.set_messagecontext("<b>hi</b>");
             t.Push(eMsgId::CMD_S2C_GAME_CHAT, c);
         },
         {"eChatPop", "eRadio"}, {}, {}},
        {"phrase chat", [](Handlers& t) {
             game::RoomChat c;
             c.set_id("b");
             // A phrase sent by number only opens the chat pop, while the typed text above goes to
             // eRadio as well.
             c.set_enummessage(3);
             t.Push(eMsgId::CMD_S2C_GAME_CHAT, c);
         },
         {"eChatPop"}, {}, {}},
        {"emoji", [](Handlers& t) {
             game::DynamicChat e;
             e.set_id("b");
             e.set_item(2);
             t.Push(eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, e);
         },
         {"eEmoji"}, {}, {}},
        {"rival enters", [](Handlers& t) {
             game::RivalEnter e;
             *e.mutable_player() = Handlers::Named("e", 1);
             t.Push(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, e);
         },
         {"eChatPop", "eFreshPlayer"}, {}, {}},
        {"rival leaves", [](Handlers& t) {
             game::LeaveTable l;
             l.set_id("c");
             t.Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, l);
             EXPECT_EQ(t.data->mPlayer.GetPlayerByID("c"), nullptr);
             // The toast shows the display name that Named built, not the id, even though the
             // player has already gone from the data by now.
             EXPECT_EQ(test::QueuedToasts().back(), "n-c left");
         },
         {"eFreshPlayer"}, {}, {}},
        {"trusteeship quit", [](Handlers& t) {
             // PushEmpty on the wire doesn't step the engine, unlike the fixture's Push, so the
             // frame has to follow by hand.
             t.wire->PushEmpty(eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT);
             t.Frame();
             const auto boxes = test::OpenedBoxes();
             ASSERT_FALSE(boxes.empty());
             EXPECT_EQ(boxes.back().title + "/" + boxes.back().text, "OVERTIME_tips_1/OVERTIME_tips_2");
         },
         {"ePlayStage 5"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dealt("3H 5C 9D");
        // Marks play as already running. Otherwise the next turn would count as the first and post
        // "ePlayStage 2".
        data->mIsPlayStage = true;
        // Gives the turn to rival d, so that a turn for b or for the own player is a real change
        // of turn in the rows that push one.
        Push(eMsgId::CMD_S2C_GAME_TURN, [] { game::Turn t; t.set_id("d"); return t; }());
        // Recording starts only here, after the deal and d's turn, and the lists below are emptied
        // for the same reason: both steps have already filled them.
        Posts posts;
        sounds.clear();
        calls.clear();
        // The fixture outlives the row, so answers set by an earlier row would leak into this one.
        // mIsAuto needs no reset because Dealt brings new data.
        playRemains = pointTip = false;
        wire->sent.clear();
        c.push(*this);
        EXPECT_EQ(posts.Text(), c.posts);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(calls, c.calls);
        // The row is found by its name, so renaming it in the table means renaming it here. In
        // every other row a fold on the wire is an error.
        const bool folds = std::string(c.name) == "own turn with nothing: the client folds";
        EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_FOLD), folds ? 1u : 0u);
        // Ends this system before the next row opens one. Assigning over net would create the new
        // system while the old one was still alive.
        net.reset();
    }
}

TEST_F(MalayNetHandlersTest, TheFirstTurnStartsPlayAndMessagesAboutNobodyChangeNobody) {
    Dealt("3H 5C 9D");
    Posts posts;
    Turn("b");
    // Only the first post matters here: the change to stage 2 has to come before the posts of the
    // turn itself.
    EXPECT_EQ(posts.Text().front(), "ePlayStage 2");
    // Set by hand, so the turn of c counts as a later one and must not post the stage again.
    data->mIsPlayStage = true;
    posts.Clear();
    Turn("c");
    EXPECT_EQ(posts.Count(eMsg::ePlayStage), 0);

    // A role with no seat: the rival stick and the leave stop, the fold and chat go on.
    posts.Clear();
    game::BroadcastRivalDiscard stick;
    stick.set_role("zz");
    stick.set_index(0);
    // The cards form a proper run, which leaves the unknown role as the reason why nothing is
    // laid.
    for (int32_t v : Cards("3S 4S 5S")) stick.add_pickcards(v);
    Push(eMsgId::CMD_S2C_GAME_RIVAL_STICK, stick);
    game::LeaveTable leave;
    leave.set_id("zz");
    Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, leave);
    EXPECT_TRUE(data->mTable.mServerDatas.empty());
    // Covers both messages above, the stick and the leave.
    EXPECT_TRUE(posts.seen.empty());
    game::RoomChat chat;
    chat.set_id("zz");
    chat.set_messagecontext("hello");
    Push(eMsgId::CMD_S2C_GAME_CHAT, chat);
    // The same kind of typed chat from the seated b also posts eRadio; without a seat only the pop
    // remains.
    EXPECT_EQ(posts.Text(), (V{"eChatPop"}));

    // A leave during the settlement is ignored: the player stays on the board.
    data->mIsInSettle = true;
    leave.set_id("b");
    Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, leave);
    // Outside the settlement the same message removes the player, as the row "rival leaves" shows
    // for c.
    EXPECT_NE(data->mPlayer.GetPlayerByID("b"), nullptr);

    // An unchanged season leaves the pending rank change as it was.
    SeasonManager::Instance().mRankUpdateInfo.reset();
    game::SeasonInfoUpdateData season;
    season.mutable_lastitem()->set_index(2);
    season.mutable_nowitem()->set_index(2);
    Push(eMsgId::CMD_S2C_GAME_SEASON_INFO, season);
    EXPECT_FALSE(SeasonManager::Instance().mRankUpdateInfo.has_value());
    // Moving from 2 to 3 is a real change, so now the pending update has to appear. It shows that
    // the empty result before came from the equal indexes and not from a message that never
    // arrived.
    season.mutable_nowitem()->set_index(3);
    Push(eMsgId::CMD_S2C_GAME_SEASON_INFO, season);
    EXPECT_TRUE(SeasonManager::Instance().mRankUpdateInfo.has_value());
}

TEST_F(MalayNetHandlersTest, ARefusedEnterGoesBackToTheLobbyWithTheBox) {
    // Opens without seating anybody, because the reply to the enter is the very message under
    // test.
    Open();
    Posts posts;
    test::LogCapture log;
    // A non-zero code with an empty body stands for the refusal. The stage goes to 5, as it does
    // when trusteeship quits.
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_ENTER, 7);
    Frame();
    EXPECT_EQ(posts.Text(), (V{"ePlayStage 5"}));
    const auto boxes = test::OpenedBoxes();
    // Has to stop the test on a mismatch, since boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title + "/" + boxes[0].text + "/" + boxes[0].button, "OVERTIME_tips_1/SERVER_ERROR_172/SHARED_1");
    // The refused reply must not seat anybody, the own player included.
    EXPECT_TRUE(data->mPlayer.mID2Players.empty());
}

}  // namespace
}  // namespace poke
