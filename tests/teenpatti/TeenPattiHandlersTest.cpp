/*
 * Feeds server frames to the Teen Patti network system and checks what they do to the table data
 * and which messages they post. Feed() wraps a protobuf body in a wire frame and passes it to the
 * network manager, so decoding and dispatch run as well as the handler itself. The handler changes
 * the shared TeenPattiData and posts on the message bus, where a BusLog records the ids and their
 * extra values in order. Most cases begin with Seated(), since the handlers look players up by
 * role id. The data must be registered before the system is created, and the system is dropped
 * before the scene is taken down.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiNetSystem.h"
#include "client/ui/TipsMessage.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableWire.h"
#include "tests/teenpatti/TeenPattiFixture.h"

namespace poke {
namespace {

using test::BusLog;
using test::kSelf;
using test::TableWire;

// The name is derived from the id, so a text shown to the player can be matched exactly: "a"
// leaves as "n-a left".
game::GamePlayer Named(const std::string& id, int32_t pos, bool watcher = false) {
    game::GamePlayer p = test::Seat(id, pos, watcher);
    p.mutable_info()->mutable_headinfo()->set_name("n-" + id);
    return p;
}

// A table round's network system fed server frames through the network
// manager, the own player at server seat 3 with rivals a (4) and b (0).
class TeenPattiHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes random draws come out the same on each run.
        engine::Random::InitState(77);
        test::SetUpTableScene(engine::World::Instance(), mNetTips, {"comPopWindow_view", "store_view", "wallet_view"});
        TipsMessage::Instance().ClearTips();
        mData = test::EnterTable();
        mSystem = SystemBase::Create<TeenPattiNetSystem>();
    }
    void TearDown() override {
        // The system goes while the managers it is registered with still stand.
        mSystem.reset();
        TipsMessage::Instance().ClearTips();
        test::TearDownTableScene();
    }

    // A code other than 0 stands for a refusal by the server. The partial form of serializing is
    // used so that a body with unset fields can still be sent.
    void Feed(eMsgId id, const google::protobuf::Message& body, uint16_t code = 0) {
        NetMgr::Instance().HandleMsg(TableWire::Frame(id, body.SerializePartialAsString(), code));
    }
    void FeedEmpty(eMsgId id, uint16_t code = 0) { NetMgr::Instance().HandleMsg(TableWire::Frame(id, {}, code)); }

    // Server seats turn into seats counted from the own player, wrapping round the five places.
    // With the own player at 3, a at 4 becomes 1, and b at 0 becomes (0 - 3 + 5) % 5 = 2. Feeding
    // this again seats everyone afresh, which loop cases use to undo packed or seen hands.
    void Seated(bool watcher = false) {
        game::EnterGameRsp enter;
        *enter.add_players() = Named("a", 4);
        *enter.add_players() = Named(kSelf, 3, watcher);
        *enter.add_players() = Named("b", 0);
        Feed(eMsgId::CMD_S2C_GAME_ENTER, enter);
    }
    // The seen flag decides how gold is read: a seen player's amount is twice the blind stake. The
    // defaults give an ordinary bet with a pot of 90.
    void Bet(const std::string& role, int32_t gold, bool seen, int32_t types = 1, int32_t pot = 90) {
        game::RetRaise bet;
        bet.set_role(role);
        bet.set_types(types);
        bet.set_mingbrand(seen);
        bet.set_gold(gold);
        bet.set_prizepool(pot);
        Feed(eMsgId::CMD_S2C_GAME_RAISE, bet);
    }
    static std::vector<int32_t> Stages(const BusLog& bus) {
        std::vector<int32_t> out;
        for (size_t i = 0; i < bus.seen.size(); ++i) {
            if (bus.seen[i] != eMsg::ePlayStage) continue;
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // stage message with a different extra is left out. The stages come back as plain
            // numbers to make lists easy to compare.
            if (const auto* s = std::any_cast<eTeenPattiStage>(&bus.extras[i])) out.push_back(static_cast<int32_t>(*s));
        }
        return out;
    }
    static int Freshes(const BusLog& bus, eTeenPattiUI key) {
        int n = 0;
        for (size_t i = 0; i < bus.seen.size(); ++i) {
            if (bus.seen[i] != eMsg::eFreshUI) continue;
            // Counts only posts that carry this very key; eFreshUI is shared by many parts of the
            // view, so counting the id alone would mix them.
            if (const auto* k = std::any_cast<eTeenPattiUI>(&bus.extras[i]); k && *k == key) ++n;
        }
        return n;
    }
    static std::vector<std::string> Toasts() { return test::QueuedToasts(); }

    std::shared_ptr<test::TipsLog> mNetTips = std::make_shared<test::TipsLog>();
    std::shared_ptr<TeenPattiData> mData;
    std::unique_ptr<TeenPattiNetSystem> mSystem;
};

TEST_F(TeenPattiHandlersTest, EveryServerMessageHasItsHandlerAndAnEndedRoundHearsNothing) {
    EXPECT_EQ(mSystem->NetMsgs().size(), 29u);
    Seated();
    // The next round's system takes every id over; the old one's handler is gone.
    auto next = SystemBase::Create<TeenPattiNetSystem>();
    // The old system is destroyed after the new one has registered. Its cleanup must not remove
    // the new handlers, which the bet of 30 on the next line proves by still arriving.
    mSystem.reset();
    Bet("a", 30, false);
    EXPECT_EQ(mData->mBasicBets, 30);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    // After the game-over message the same kind of bet is no longer heard, so the stake stays at
    // 30 and does not become 60.
    Bet("a", 60, false);
    EXPECT_EQ(mData->mBasicBets, 30);
}

TEST_F(TeenPattiHandlersTest, TheEnterReplySeatsTheTableRelativeToTheOwnSeat) {
    BusLog bus({eMsg::eFreshPlayer, eMsg::eGameEnter, eMsg::eObserver});
    Seated();
    EXPECT_EQ(mData->mPlayers.GetPlayerById(kSelf)->mPos, 0);
    EXPECT_EQ(mData->mPlayers.GetPlayerById("a")->mPos, 1);
    EXPECT_EQ(mData->mPlayers.GetPlayerById("b")->mPos, 2);
    EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eFreshPlayer, eMsg::eGameEnter}));

    // The log is emptied so that the exact list below covers only the second entry, where the own
    // player is a watcher and one more message follows the usual two.
    bus.Clear();
    Seated(true);
    EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eFreshPlayer, eMsg::eGameEnter, eMsg::eObserver}));
}

TEST_F(TeenPattiHandlersTest, ARefusedEnterReturnsToTheLobbyWithItsBoxWhateverTheCode) {
    BusLog bus({eMsg::ePlayStage, eMsg::eFreshPlayer});
    // The code 57 is arbitrary. The box text below carries a fixed key, so it must not change with
    // the code received.
    FeedEmpty(eMsgId::CMD_S2C_GAME_ENTER, 57);
    EXPECT_EQ(Stages(bus), (std::vector<int32_t>{5}));
    // A refused entry must not seat anyone, so no player refresh may be posted.
    EXPECT_EQ(bus.Count(eMsg::eFreshPlayer), 0);
    auto boxes = test::OpenedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "OVERTIME_tips_1");
    EXPECT_EQ(boxes[0].text, "SERVER_ERROR_172");
    EXPECT_EQ(boxes[0].button, "SHARED_1");
}

TEST_F(TeenPattiHandlersTest, ABetSetsTheStakeAsABlindBetThePotAndTheRateAndFliesItsChips) {
    Seated();
    struct Case {
        const char* role;
        int32_t gold;
        bool seen;
        int32_t types;
        int32_t stake;  // expected stake; -1: nothing changes
    } cases[] = {
        {"a", 30, true, 1, 15},    // a seen player pays twice the blind stake
        {"a", 30, false, 1, 30},   // blind
        {"b", 40, false, 0, 40},   // any type but 2 is a bet
        {"a", 50, false, 2, -1},   // type 2 is ignored
        {"zz", 50, false, 1, -1},  // no seat
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " " + std::to_string(c.gold) + " type " + std::to_string(c.types));
        // Start values that differ from the results expected below. A case that should change
        // nothing must leave exactly 7, 11 and 2, and one that should apply must overwrite them,
        // so neither can pass by leftovers from the previous case.
        mData->mBasicBets = 7;
        mData->mTableBets = 11;
        mData->mPanel.mBetRate = 2;
        mData->mUiData.ClearBetsAniInfos();
        BusLog bus({eMsg::eTP2MakeBet, eMsg::eFreshUI});
        test::LogCapture log;
        Bet(c.role, c.gold, c.seen, c.types, 120);
        if (c.stake < 0) {
            EXPECT_EQ(mData->mBasicBets, 7);
            EXPECT_EQ(mData->mTableBets, 11);
            EXPECT_EQ(mData->mPanel.mBetRate, 2);
            EXPECT_TRUE(mData->mUiData.GetBetsAniInfos().empty());
            EXPECT_TRUE(bus.seen.empty());
            // Both kinds of ignored bet leave the table alone, but only the one from an unknown
            // seat is logged as bad server data. Type 2 is dropped silently.
            EXPECT_EQ(log.Has("服务器数据异常-0"), c.types != 2);
            continue;
        }
        EXPECT_EQ(mData->mBasicBets, c.stake);
        EXPECT_EQ(mData->mTableBets, 120);
        EXPECT_EQ(mData->mPanel.mBetRate, 1);
        ASSERT_EQ(mData->mUiData.GetBetsAniInfos().size(), 1u);
        // The flying chips show what was really paid, not the stake: a seen player's 30 sets the
        // stake to 15 but still flies 30.
        EXPECT_EQ(mData->mUiData.GetBetsAniInfos()[0]->mBets, c.gold);
        EXPECT_EQ(bus.seen.front(), eMsg::eTP2MakeBet);
        EXPECT_EQ(Freshes(bus, eTeenPattiUI::eAddBets), 1);
        // The chips' landing redraws the desk.
        mData->mUiData.GetBetsAniInfos()[0]->mEvent();
        EXPECT_EQ(Freshes(bus, eTeenPattiUI::eDeskBets), 1);
    }
}

TEST_F(TeenPattiHandlersTest, TheSideShowLoserIsTheAskerOnlyWhenTheAskedWins) {
    struct Case {
        const char* winner;
        const char* loser;
    } cases[] = {{"b", "a"}, {"a", "b"}, {"nobody", "b"}};
    // The role that asked is a and the one asked is b. Winner b makes a lose; winner a makes b
    // lose, and so does a name that matches neither, because only a win of the asked player counts
    // against the asker.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner);
        // The previous pass packed its loser, so the table is seated again to start with three
        // live hands.
        Seated();
        mData->mUiData.ClearThanCardObjData();
        BusLog bus({eMsg::eFreshHeadResult, eMsg::eTP2DiscardPack, eMsg::eTP2MakeBet, eMsg::eFreshUI});
        game::RetRatioCard result;
        result.set_ratiorole("a");
        result.set_otherrole("b");
        result.set_winer(c.winner);
        result.set_money(20);
        result.set_prizepool(200);
        result.set_mingbrand(true);
        Feed(eMsgId::CMD_S2C_GAME_RATIO_CARD, result);
        EXPECT_EQ(mData->mLoseId, c.loser);
        EXPECT_EQ(mData->ResuitFreshId, c.loser);
        EXPECT_EQ(mData->mPlayers.GetPlayerById(c.loser)->mType, PlayerGameType::Pack);
        // The asked player is listed first and the asker second, whoever won.
        EXPECT_EQ(mData->mUiData.GetThanCardObjData(), (std::vector<std::string>{"b", "a"}));
        // The 20 was paid by a seen player, so the blind stake is 20 / 2 = 10.
        EXPECT_EQ(mData->mBasicBets, 10);
        EXPECT_EQ(mData->mTableBets, 200);
        EXPECT_EQ(bus.seen.front(), eMsg::eFreshUI);  // the participants first
        EXPECT_EQ(bus.Count(eMsg::eFreshHeadResult), 1);
        EXPECT_EQ(bus.Count(eMsg::eTP2DiscardPack), 1);
        // The asker pays for the side show, so the chips come from a even in the case where a
        // wins.
        EXPECT_EQ(mData->mUiData.GetBetsAniInfos().back()->mRoleId, "a");
    }
}

TEST_F(TeenPattiHandlersTest, TheSideShowCountTakesTheLoserBeforeItIsPacked) {
    Seated();
    // With the own hand packed, a and b remain. This result packs b and would leave one, yet both
    // participants are recorded, so the count must have been taken before the packing.
    mData->mPlayers.SetPackCardState(kSelf);  // two left: a and b
    game::RetRatioCard result;
    result.set_ratiorole("a");
    result.set_otherrole("b");
    result.set_winer("a");
    result.set_money(20);
    result.set_prizepool(200);
    result.set_mingbrand(false);
    Feed(eMsgId::CMD_S2C_GAME_RATIO_CARD, result);
    EXPECT_EQ(mData->mUiData.GetThanCardObjData().size(), 2u);

    // One left: no follow-up of the participants.
    mData->mUiData.ClearThanCardObjData();
    mData->mPlayers.SetPackCardState("b");
    // The same result again, now with only a left in play, records nobody.
    Feed(eMsgId::CMD_S2C_GAME_RATIO_CARD, result);
    EXPECT_TRUE(mData->mUiData.GetThanCardObjData().empty());
}

TEST_F(TeenPattiHandlersTest, TheEndTurnsEveryListedHandButAnOwnHandAlreadyUp) {
    for (bool ownSeen : {true, false}) {
        SCOPED_TRACE(ownSeen ? "own seen" : "own blind");
        // Seating again clears the seen mark and the cards left by the previous pass.
        Seated();
        if (ownSeen) mData->mPlayers.SetSeeCardState(kSelf);
        mData->mUiData.ClearHandCardsAniData();
        BusLog bus({eMsg::eTPSingleGameEnd, eMsg::ePlayStage});
        game::AllRolePockers end;
        end.set_winer("a");
        end.set_force(false);
        for (const char* id : {kSelf, "a"}) {
            auto* p = end.add_packers();
            p->set_role(id);
            p->set_mingbrand(false);
            // Four values are sent, and only the first three may be kept: {1, 2, 3, 4} becomes {1,
            // 2, 3}.
            for (int32_t v : {1, 2, 3, 4}) p->add_cards(v);  // one too many
            p->set_cardtype(3);
        }
        Feed(eMsgId::CMD_S2C_GAME_TEENPATTI_END, end);
        auto own = mData->mPlayers.GetPlayerById(kSelf);
        EXPECT_EQ(own->mCards, (std::vector<int32_t>{1, 2, 3}));
        // An own hand that was already seen keeps its Know state and gets no turning animation,
        // since its cards are face up. A blind own hand goes to End and is turned like a rival's.
        EXPECT_EQ(own->mType, ownSeen ? PlayerGameType::Know : PlayerGameType::End);
        EXPECT_EQ(mData->mUiData.GetHandCardsAniData().count(kSelf), ownSeen ? 0u : 1u);
        EXPECT_EQ(mData->mPlayers.GetPlayerById("a")->mType, PlayerGameType::End);
        EXPECT_EQ(mData->mUiData.GetHandCardsAniData().count("a"), 1u);
        EXPECT_FALSE(mData->mUiData.GetHandCardsAniData().at("a")->mBack);
        EXPECT_EQ(mData->mWinnerId, "a");
        EXPECT_TRUE(mData->mPanel.mIsGameEnd);
        EXPECT_TRUE(mData->mIsEndShowCard);
        // Ending the round also clears the turn, so nobody is left marked as the player to act.
        EXPECT_TRUE(mData->mTurn.TurnRoleId.empty());
        EXPECT_EQ(bus.seen.front(), eMsg::eTPSingleGameEnd);
        EXPECT_EQ(Stages(bus), (std::vector<int32_t>{3}));
    }
}

TEST_F(TeenPattiHandlersTest, ATurnOfAPlayerWithoutASeatOnlyMovesTheTurnRecord) {
    Seated();
    BusLog bus({eMsg::ePlayStage, eMsg::eFreshTurn});
    game::RoundTeenPatti turn;
    turn.set_role("ghost");
    turn.set_round(2);
    Feed(eMsgId::CMD_S2C_GAME_ROUND_TEENPATTI, turn);
    // The record takes the unknown id, but nothing is posted for it, so neither the stage nor the
    // turn display moves.
    EXPECT_EQ(mData->mTurn.TurnRoleId, "ghost");
    EXPECT_TRUE(bus.seen.empty());

    turn.set_role("a");
    Feed(eMsgId::CMD_S2C_GAME_ROUND_TEENPATTI, turn);
    EXPECT_EQ(Stages(bus), (std::vector<int32_t>{2}));
    EXPECT_EQ(bus.Count(eMsg::eFreshTurn), 1);
    // Once the table is in its play stage, a further turn must not ask for that stage again. The
    // list therefore still holds the single 2 posted for the first seated turn.
    mData->mIsPlayStage = true;
    Feed(eMsgId::CMD_S2C_GAME_ROUND_TEENPATTI, turn);
    EXPECT_EQ(Stages(bus), (std::vector<int32_t>{2}));
}

TEST_F(TeenPattiHandlersTest, SeeingMarksTheSeatAndTheOwnCardsTurnUpOnlyOnAnOpenTable) {
    Seated();
    BusLog bus({eMsg::eTP2SeeCard});
    game::RetWatchPocker see;
    see.set_role(kSelf);
    Feed(eMsgId::CMD_S2C_GMAE_IS_WATCH, see);
    EXPECT_EQ(mData->mPlayers.GetPlayerById(kSelf)->mType, PlayerGameType::Know);
    EXPECT_TRUE(mData->mPanel.mIsSee);
    EXPECT_EQ(bus.Count(eMsg::eTP2SeeCard), 1);

    // The server tells that a player looks and what the cards are in two separate messages. The
    // first only marks the seat; the values come in this one.
    game::RetMingCard cards;
    for (int32_t v : {33, 34, 35}) cards.add_pocker(v);
    cards.set_cardtype(4);
    test::LogCapture log;
    // The table is not in a game yet, so the cards are refused with a log entry and the hand stays
    // empty.
    Feed(eMsgId::CMD_S2C_GAME_MING_CARD_POCKER, cards);
    EXPECT_TRUE(log.Has("服务器游戏时态不正确"));
    EXPECT_TRUE(mData->mPlayers.GetPlayerById(kSelf)->mCards.empty());

    mData->mIsInGame = true;
    Feed(eMsgId::CMD_S2C_GAME_MING_CARD_POCKER, cards);
    EXPECT_EQ(mData->mPlayers.GetPlayerById(kSelf)->mCards, (std::vector<int32_t>{33, 34, 35}));
    EXPECT_EQ(mData->mUiData.GetHandCardsAniData().count(kSelf), 1u);
    // One post came from the seat being marked and one from the accepted cards. The refused
    // message in between added none.
    EXPECT_EQ(bus.Count(eMsg::eTP2SeeCard), 2);
}

TEST_F(TeenPattiHandlersTest, TimeOutsWarnThenEndTheStayAndAReplayShowsNothing) {
    Seated();
    struct Case {
        int32_t count;
        bool replay;
        size_t toasts;
        size_t stages;
    } cases[] = {{1, false, 1, 0}, {2, false, 1, 0}, {2, true, 0, 0}, {3, false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Toasts and opened views are global and would otherwise carry over from the previous case
        // into the exact counts below.
        TipsMessage::Instance().ClearTips();
        test::OpenedViews().clear();
        mData->mIsReBuild = c.replay;
        BusLog bus({eMsg::ePlayStage});
        game::RoundTimeOutRsp timeout;
        timeout.set_count(c.count);
        Feed(eMsgId::CMD_S2C_GAME_TIMEOUT, timeout);
        // Fatal on a mismatch, because the next block reads the first toast and must not index an
        // empty list.
        ASSERT_EQ(Toasts().size(), c.toasts);
        if (c.toasts) {
            EXPECT_EQ(Toasts()[0], "TIPS_PJ_004");
            EXPECT_FLOAT_EQ(TipsMessage::Instance().Queue().front()._time, 5.f);
        }
        EXPECT_EQ(Stages(bus).size(), c.stages);
        // The stage change and the box come together, so one expected number serves for both.
        EXPECT_EQ(test::OpenedBoxes().size(), c.stages);
    }
    mData->mIsReBuild = false;
}

TEST_F(TeenPattiHandlersTest, LackOfMoneyLeavesWithTheStoreOnGemTablesAndABoxOnGold) {
    struct Case {
        bool gem;
        bool storeMode;
        const char* text;
        const char* opens;
    } cases[] = {{true, true, "TIPS_LACK_GEM_2", "store_view"},
                 {true, false, "TIPS_LACK_GEM_2", "wallet_view"},
                 {false, false, "TIPS_LACK_GOLD_2", nullptr}};
    ShopHost::SetShop(std::make_shared<test::WalletByNameShop>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The currency is fixed when the data is made, so each case needs new data. The old system
        // is dropped before the swap and a new one is created on the new table.
        mSystem.reset();
        mData = test::EnterTable(c.gem);
        mSystem = SystemBase::Create<TeenPattiNetSystem>();
        GameLobby::Instance().mIsRemandCase = c.storeMode;
        test::OpenedViews().clear();
        BusLog bus({eMsg::ePlayStage});
        FeedEmpty(eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY);
        EXPECT_EQ(Stages(bus), (std::vector<int32_t>{5}));
        auto boxes = test::OpenedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "TIPS_LACK_GOLD_1");
        EXPECT_EQ(boxes[0].text, c.text);
        // The view is expected after the box's button is pressed, so the action is run by hand; a
        // box may come without one.
        if (boxes[0].action) boxes[0].action();
        // The null check comes before the string is built, so the gold case, which has no view
        // name, gives 0 without reading a null pointer.
        EXPECT_EQ(test::OpenedCount("store_view"), c.opens && std::string(c.opens) == "store_view" ? 1 : 0);
        EXPECT_EQ(test::OpenedCount("wallet_view"), c.opens && std::string(c.opens) == "wallet_view" ? 1 : 0);
    }
    // The mode flag and the shop live outside the fixture, so they are put back for the tests that
    // follow.
    GameLobby::Instance().mIsRemandCase = false;
    ShopHost::ResetForTests();
}

TEST_F(TeenPattiHandlersTest, ALeaverIsNamedOutsideAReplayAndLosesTheSeatEitherWay) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay);
        Seated();
        TipsMessage::Instance().ClearTips();
        mData->mIsReBuild = replay;
        BusLog bus({eMsg::ePlayerLevelGame, eMsg::eFreshPlayer});
        game::LeaveTable leave;
        leave.set_id("a");
        Feed(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, leave);
        EXPECT_FALSE(mData->mPlayers.GetNowIsHavePlayer("a"));
        // The toast uses the name given by Named(), which the handler has to read before the
        // player is removed. A replay keeps it silent.
        EXPECT_EQ(Toasts(), replay ? std::vector<std::string>{} : std::vector<std::string>{"n-a left"});
        EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::ePlayerLevelGame, eMsg::eFreshPlayer}));
        // The leaver is also queued for a later refresh, in a replay as well, and is the newest
        // entry in the queue.
        ASSERT_FALSE(mData->mUiData.GetWillFreshData().empty());
        EXPECT_EQ(mData->mUiData.GetWillFreshData().back()->roleId, "a");
        mData->mIsReBuild = false;
    }
}

TEST_F(TeenPattiHandlersTest, MoneyChangesGoToTheTablesCurrencyAndWaitDuringTheSettlement) {
    Seated();
    BusLog bus({eMsg::eFreshPlayer});
    game::GoldCoinChange change;
    change.set_role("a");
    change.set_gold(777);
    Feed(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, change);
    // The default table plays for gold, so the new amount is expected in the player's gold.
    EXPECT_EQ(mData->mPlayers.GetPlayerById("a")->mPlayer.info().gold(), 777);
    EXPECT_EQ(bus.Count(eMsg::eFreshPlayer), 1);
    mData->mIsSettleStage = true;
    change.set_gold(800);
    Feed(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, change);
    // During the settlement the amount is stored at once and only the refresh is held back: the
    // purse reads 800 while the count of posts stays at 1.
    EXPECT_EQ(mData->mPlayers.GetPlayerById("a")->mPlayer.info().gold(), 800);
    EXPECT_EQ(bus.Count(eMsg::eFreshPlayer), 1);
}

TEST_F(TeenPattiHandlersTest, ABodyThatDoesNotDecodeLeavesTheTableAlone) {
    Seated();
    test::LogCapture log;
    BusLog bus({eMsg::eFreshPlayer, eMsg::eTP2MakeBet, eMsg::ePlayStage});
    // Both frames carry code 0, so it is the decoding of the body that has to stop them and not
    // the result code.
    NetMgr::Instance().HandleMsg(TableWire::Frame(eMsgId::CMD_S2C_GAME_RAISE, std::string("\xff\xff\xff", 3), 0));
    NetMgr::Instance().HandleMsg(TableWire::Frame(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, "\x0a\xff", 0));
    EXPECT_TRUE(bus.seen.empty());
    EXPECT_TRUE(log.Has("failed to read"));
    // A next-round message that got through could have reseated the table, so the three players
    // must still be there.
    EXPECT_EQ(mData->mPlayers.GetPlayers().Count(), 3u);
}

TEST_F(TeenPattiHandlersTest, TheNextRoundIsSeatedOnTheDataTheStageBuilt) {
    Seated();
    std::shared_ptr<TeenPattiData> next;
    // The stage's part: a fresh round's data in the registry.
    struct NewRound : IMsg {
        std::shared_ptr<TeenPattiData>* out;
        bool HandleMsg(int32_t, eMsg, const std::any& extra) override {
            // This listener plays the part of the stage: while the message is being handled it
            // puts new data in the registry. The network system must therefore fetch the data
            // again after posting the stage, or it would seat the players on the old round.
            const auto* s = std::any_cast<eTeenPattiStage>(&extra);
            if (!s || *s != eTeenPattiStage::eNextRoundReady) return false;
            TeenPattiDataUtil::ClearData();
            *out = std::make_shared<TeenPattiData>(kSelf, false);
            GlobalData::Instance().SetData(*out);
            return false;
        }
    } stage;
    stage.out = &next;
    MsgMgr::Instance().Regist(eMsg::ePlayStage, &stage);
    game::PrepareNextRound prepare;
    *prepare.add_players() = Named(kSelf, 1);
    *prepare.add_players() = Named("c", 2);
    Feed(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, prepare);
    ASSERT_NE(next, nullptr);
    // The own player sits at server seat 1 and c at 2, so c lands one place on.
    EXPECT_EQ(next->mPlayers.GetPlayerById("c")->mPos, 1);
    EXPECT_EQ(mData->mPlayers.GetPlayers().Count(), 3u);  // the old round is left as it was

    // A switch: the match reply names the new table.
    role::MatchRsp match;
    // The stored match starts with game id 1, so finding 0x5003 after the switch shows that the
    // reply has replaced it.
    match.set_gameid(1);
    GinEntryUtil::mMatchInfo() = match;
    game::SwitchTableRsp sw;
    sw.set_gameid(0x5003);
    *sw.mutable_game_data()->add_players() = Named(kSelf, 0);
    *sw.mutable_game_data()->add_players() = Named("d", 4);
    // Holding the earlier data alive keeps its address from being used again, so the comparison
    // below really tells two tables apart.
    auto before = next;
    Feed(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, sw);
    EXPECT_NE(next, before);
    EXPECT_EQ(GinEntryUtil::mMatchInfo()->gameid(), 0x5003);
    EXPECT_EQ(next->mPlayers.GetPlayerById("d")->mPos, 4);

    // A refused switch keeps the table.
    before = next;
    FeedEmpty(eMsgId::CMD_S2C_GAME_SWITCH_TABLE, 12);
    // A code other than 0 must not post the stage, so the listener made no new data.
    EXPECT_EQ(next, before);
    // The listener is a local object and the bus holds its address, so it has to be taken off
    // before the test returns. The match record is static and is cleared for the same reason of
    // not reaching later tests.
    MsgMgr::Instance().UnRegist(eMsg::ePlayStage, &stage);
    GinEntryUtil::mMatchInfo().reset();
}

TEST_F(TeenPattiHandlersTest, TheReplayRunsOnlyTheTablesPacketsSilentlyAndSendsNothing) {
    Seated();
    auto wire = std::make_shared<TableWire>(nullptr);
    // The wire records what is sent, which lets the test prove at the end that nothing left during
    // the replay.
    NetMgr::Instance().SetGameWeb(wire);
    // A lobby handler must never see a replayed packet.
    int lobbyCalls = 0;
    NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_LOGIN,
                                    NetHandler(&lobbyCalls, "probe", [&](S2CMsgData) { ++lobbyCalls; }), true);
    BusLog bus({eMsg::eRebuildGameBegin, eMsg::eRebuildGameEnd});
    game::GamePlay play;
    play.set_game_id(1);
    play.set_role_id(kSelf);
    // Wraps a message the way the recording stores it: the command number, code 0 and the
    // serialized body, marked "out" and with role "-1".
    auto add = [&](eMsgId id, const google::protobuf::Message& body) {
        auto* item = play.add_list();
        item->set_inout("out");
        item->set_role_id("-1");
        item->mutable_pack()->set_cmd(static_cast<int32_t>(id));
        item->mutable_pack()->set_code(0);
        item->mutable_pack()->set_msg(body.SerializePartialAsString());
    };
    game::RetRaise bet;
    bet.set_role("a");
    bet.set_types(1);
    bet.set_mingbrand(false);
    bet.set_gold(40);
    bet.set_prizepool(300);
    add(eMsgId::CMD_S2C_GAME_RAISE, bet);
    role::LoginRsp login;
    // The login packet sits between table packets on purpose: it must be skipped without stopping
    // the ones after it, such as the rival's entry.
    add(eMsgId::CMD_S2C_ROLE_LOGIN, login);
    game::RoundTimeOutRsp timeout;
    timeout.set_count(1);
    add(eMsgId::CMD_S2C_GAME_TIMEOUT, timeout);
    game::RivalEnter enter;
    *enter.mutable_player() = Named("c", 1);
    add(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
    // The replayed bet's chips: a post during the replay sends nothing.
    struct Sender : IMsg {
        TeenPattiNetSystem* net;
        bool HandleMsg(int32_t, eMsg, const std::any&) override {
            MsgMgr::Instance().SendMsg(0, eMsg::eTP1SeeCard);
            return false;
        }
    } sender;
    sender.net = mSystem.get();
    // The listener hangs on the bet message, so its own post falls in the middle of the replay,
    // just when sending has to be blocked.
    MsgMgr::Instance().Regist(eMsg::eTP2MakeBet, &sender);
    BusLog chat({eMsg::eShowGameChatPop});
    Feed(eMsgId::CMD_S2C_GAME_PLAY, play);
    // The listener and the counter are locals of this test, so both registrations are withdrawn
    // before it ends. The handler is found again by the same pair of owner address and name.
    MsgMgr::Instance().UnRegist(eMsg::eTP2MakeBet, &sender);
    NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_LOGIN, NetHandleKey{&lobbyCalls, "probe"});

    EXPECT_EQ(mData->mBasicBets, 40);
    EXPECT_EQ(mData->mTableBets, 300);
    EXPECT_TRUE(mData->mPlayers.GetNowIsHavePlayer("c"));
    EXPECT_EQ(lobbyCalls, 0);
    // The recorded time-out has count 1, which outside a replay would show a toast.
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(chat.Count(eMsg::eShowGameChatPop), 0);
    EXPECT_TRUE(wire->sent.empty());
    EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eRebuildGameBegin, eMsg::eRebuildGameEnd}));
    // Both switches must be back when the replay is over; if they stayed on, the table would go on
    // silently and send nothing.
    EXPECT_FALSE(mData->mIsReBuild);
    EXPECT_FALSE(mSystem->IsStopSendMsg());
    NetMgr::Instance().SetGameWeb(nullptr);
}

TEST_F(TeenPattiHandlersTest, SideShowNoticesAndAnswersNeedASeat) {
    Seated();
    BusLog bus({eMsg::eFreshUI, eMsg::eFreshHeadThanDecisions, eMsg::eTPSetYouThanCard});
    game::RatioCardInfo ask;
    ask.set_roleid("a");
    ask.set_otherrole(kSelf);
    Feed(eMsgId::CMD_S2C_GAME_RATIO_CARD_INFO, ask);
    ASSERT_NE(mData->mUiData.GetThanCardBrandInfos(), nullptr);
    // The player asked, not the asker, is the one who has to decide, so the thinking mark goes to
    // the own id.
    EXPECT_EQ(mData->mUiData.GetThanCardBrandInfos()->mPassivityRoleid, kSelf);
    EXPECT_EQ(mData->ThinkFreshId, kSelf);
    EXPECT_EQ(Freshes(bus, eTeenPattiUI::eThanCardBrand), 1);

    game::AskName asked;
    asked.set_role_id("a");
    Feed(eMsgId::CMD_S2C_GAME_SHOWASK, asked);
    EXPECT_TRUE(mData->mPanel.mIsSelThanCard);
    EXPECT_EQ(bus.Count(eMsg::eTPSetYouThanCard), 1);

    game::OthervalAttitude answer;
    answer.set_othervalid(kSelf);
    answer.set_agreestat(true);
    Feed(eMsgId::CMD_S2C_GAME_RATIO_CARD_ATTITUDE, answer);
    // Fatal when no decision was posted, since the next line reads through the pointer. Agreement
    // is shown by the LastWin value.
    ASSERT_NE(bus.LastExtra(eMsg::eFreshHeadThanDecisions), nullptr);
    EXPECT_EQ(std::any_cast<ResuitFreshType>(*bus.LastExtra(eMsg::eFreshHeadThanDecisions)), ResuitFreshType::LastWin);

    // Clearing here limits the empty check below to the two messages that name an unknown player.
    bus.Clear();
    test::LogCapture log;
    ask.set_roleid("ghost");
    Feed(eMsgId::CMD_S2C_GAME_RATIO_CARD_INFO, ask);
    answer.set_othervalid("ghost");
    Feed(eMsgId::CMD_S2C_GAME_RATIO_CARD_ATTITUDE, answer);
    EXPECT_TRUE(bus.seen.empty());
    // Each of the two messages is refused and logged once, which gives 2.
    EXPECT_EQ(log.Count("服务器数据异常-0"), 2);
}

}  // namespace
}  // namespace poke
