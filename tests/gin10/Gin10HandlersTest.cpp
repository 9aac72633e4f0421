// The gin table's round flow through server frames: entering, seats, the
// announcement, declares, show time, the settlements, the next round, bad
// server input and the reconnect replay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/table/ReBuildCardSequence.h"
#include "tests/gin10/Gin10Fixture.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::GinCards;
using test::kOwnId;
using test::kRivalId;

game::CardGroup Group(std::string_view cards) {
    game::CardGroup group;
    for (int32_t c : Cards(cards)) group.add_cards(c);
    return group;
}

// Takes the values alone, so a comparison through it does not see the joker mark, which is checked
// separately.
std::vector<int32_t> Values(const std::vector<GinPokeData>& cards) {
    std::vector<int32_t> out;
    for (const GinPokeData& c : cards) out.push_back(c.mValue);
    return out;
}

// Wraps a message the way the replay list stores it: command number, result code and serialized
// body. Partial serialization is used so that a body with an unset required field does not fail
// here.
game::GamePlayItem Recorded(eMsgId id, const std::string& role, const google::protobuf::Message& body) {
    game::GamePlayItem item;
    item.mutable_pack()->set_cmd(static_cast<int32_t>(id));
    item.mutable_pack()->set_code(0);
    item.mutable_pack()->set_msg(body.SerializePartialAsString());
    item.set_inout("out");
    item.set_role_id(role);
    return item;
}

game::GinRummyGameOver Over(bool win, bool quit, const std::string& op = kRivalId) {
    game::GinRummyGameOver over;
    over.set_game(300);
    over.set_jackpot(50);
    over.set_total_win(800);
    over.mutable_op()->set_roleid(op);
    over.mutable_op()->set_gold(7777);
    over.set_is_own_win(win);
    // Set only when true, so the normal game over leaves the field absent instead of sending a
    // false.
    if (quit) over.set_quit(true);
    over.set_own_total_point(110);
    over.set_op_total_point(40);
    return over;
}

struct Flow : test::Gin10Table {
    std::unique_ptr<test::BusLog> bus;
    void SetUp() override {
        Gin10Table::SetUp();
        bus = std::make_unique<test::BusLog>(std::vector<eMsg>{
            eMsg::eShowGameChatPop, eMsg::eFreshPlayer, eMsg::ePlayerInto, eMsg::eGameDeclarCallBack,
            eMsg::eThrowCardEffect, eMsg::eRebuildGameBegin, eMsg::eRebuildGameEnd, eMsg::eUpdateCardSequence,
            eMsg::ePickCard});
    }
    void TearDown() override {
        bus.reset();
        // The result type is static and outlives the table, so a face picked by one test would
        // otherwise be the starting face of the next.
        Gin10Rummy::mJiesuanType = eGinJiesuanResultType::End;
        Gin10Table::TearDown();
    }
};

TEST_F(Flow, TheEnterReplySeatsThePlayersWithTheOwnLoginsHeadAndPlaysTheEnterStage) {
    Enter();
    game::EnterGameRsp reply;
    game::GamePlayer own = test::GinPlayer(kOwnId, 0);
    // Differs from the login's name, so finding "Bea" below proves that the own head comes from
    // the login and not from the reply.
    own.mutable_info()->mutable_headinfo()->set_name("server's name for me");
    *reply.add_players() = own;
    *reply.add_players() = test::GinPlayer(kRivalId, 1);
    reply.set_reconnect(true);
    wire->Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    Frame();
    ASSERT_EQ(Game().mWarpPlayers().Count(), 2);
    EXPECT_EQ(Game().mSelfPlayer()->mGamePlayer->info().headinfo().name(), "Bea");
    EXPECT_EQ(Game().mSelfPlayer()->mGamePlayer->info().headinfo().avator(), "https://a.example/bea.png");
    EXPECT_EQ(Game().GetPlayerById(kRivalId)->mGamePlayer->pos(), 1);
    ASSERT_TRUE(Game().mEnterInfo.has_value());
    EXPECT_TRUE(Game().mEnterInfo->reconnect());
    // One stage in all, even though the reply says this is a reconnect.
    EXPECT_EQ(stages->played, (std::vector<int32_t>{0}));
}

TEST_F(Flow, AnArrivingRivalIsGreetedLiveThenRefreshedAndAnnounced) {
    Seat();
    // The newcomer takes place 1, where the first rival already sits.
    game::RivalEnter enter;
    *enter.mutable_player() = test::GinPlayer("g-new", 1);
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
    Frame();
    // The exact order matters: the bubble comes first, then the seat is refreshed, and the arrival
    // is announced last.
    ASSERT_EQ(bus->seen, (std::vector<eMsg>{eMsg::eShowGameChatPop, eMsg::eFreshPlayer, eMsg::ePlayerInto}));
    const auto bubble = std::any_cast<game::RoomChat>(*bus->LastExtra(eMsg::eShowGameChatPop));
    EXPECT_EQ(bubble.id(), "g-new");
    const auto& greetings = GameLobby::Instance().mEnterContentIdx;
    // Which greeting is shown is not fixed, so the test only asks that it is one from the lobby's
    // list.
    EXPECT_NE(std::find(greetings.begin(), greetings.end(), bubble.enummessage()), greetings.end());
    EXPECT_EQ(std::any_cast<game::RivalEnter>(*bus->LastExtra(eMsg::ePlayerInto)).player().info().roleid(), "g-new");
    const auto seat = Game().GetPlayerById("g-new");
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->mWinState, ePlayerWinState::eNone);
    EXPECT_EQ(seat->mActionState(), ePlayerActionState::eNormal);
    // The bubble is made up on this client; nothing about it goes to the server.
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_CHAT), 0u);

    // Replayed, and with no lobby session to hold greetings: the seat without a bubble.
    bus->Clear();
    // Set by hand to stand for a running replay. It is cleared before the third arrival, so there
    // the missing lobby alone accounts for the absent greeting.
    Game().mIsRebuild_ = true;
    *enter.mutable_player() = test::GinPlayer("g-two", 1);
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
    Frame();
    Game().mIsRebuild_ = false;
    GameLobby::StaticRelease();
    *enter.mutable_player() = test::GinPlayer("g-three", 1);
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
    Frame();
    EXPECT_EQ(bus->Count(eMsg::eShowGameChatPop), 0);
    // Both arrivals still refresh the seat and are announced; only the bubble is left out.
    EXPECT_EQ(bus->Count(eMsg::eFreshPlayer), 2);
    EXPECT_EQ(bus->Count(eMsg::ePlayerInto), 2);
}

TEST_F(Flow, TheAnnouncementResetsAnUnendedRoundAndKeepsTheStake) {
    Deal(Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H KS"));
    // Entering and dealing played stages already; from here the list holds what the announcement
    // plays.
    stages->played.clear();
    game::NotifyBegin notify;
    notify.set_gameid(1);
    notify.set_countdown(3);
    // Not the 200 that the fixture's match reply carries, so the two stakes cannot be mistaken for
    // each other.
    notify.set_point2gold(250);
    *notify.add_players() = test::GinPlayer(kRivalId, 1, 900);
    wire->Push(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notify);
    Frame();
    EXPECT_EQ(stages->played, (std::vector<int32_t>{0})) << "the deal armed the step";
    EXPECT_EQ(Game().Get3TimesKickOut(), 10000);
    // Seated with 1000, so 900 shows that the announcement's player data replaced the seat's.
    EXPECT_EQ(Game().GetPlayerById(kRivalId)->mGamePlayer->info().gold(), 900);
    EXPECT_EQ(bus->Count(eMsg::eFreshPlayer), 1);

    // Without a deal in between, a second announcement plays no stage.
    wire->Push(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notify);
    Frame();
    // The first announcement used up the step that the deal had armed, so the list stays at one
    // entry.
    EXPECT_EQ(stages->played.size(), 1u);
}

TEST_F(Flow, TheDeclareReplyMarksTheWinnerAndEachDeclaringSeat) {
    Seat();
    test::LogCapture log;
    game::DeclareRsp reply;
    reply.set_succeed(true);
    reply.set_winner(kRivalId);
    game::PlayerDeclare* rival = reply.add_declares();
    rival->set_id(kRivalId);
    rival->set_misc(0);
    game::PlayerDeclare* own = reply.add_declares();
    own->set_id(kOwnId);
    own->set_misc(23);
    // A declaring player who has no seat: it must be logged and skipped without creating one.
    reply.add_declares()->set_id("g-nobody");
    wire->Push(eMsgId::CMD_S2C_GAME_DECLARE, reply);
    Frame();
    EXPECT_EQ(Game().mWiner, kRivalId);
    const auto self = Game().mSelfPlayer();
    // The win state follows from the named winner: whoever declared and is not the winner has
    // failed, here the own seat.
    EXPECT_EQ(self->mWinState, ePlayerWinState::eFail);
    EXPECT_EQ(self->mMisc, 23);
    EXPECT_EQ(self->mActionState(), ePlayerActionState::eDeclared);
    EXPECT_EQ(Game().GetPlayerById(kRivalId)->mWinState, ePlayerWinState::eWin);
    EXPECT_EQ(log.Count(engine::LogType::Error, "g-nobody"), 1);
    EXPECT_EQ(Game().mWarpPlayers().Count(), 2);
    // Raised once for the whole reply, although it carried three declares.
    EXPECT_EQ(bus->Count(eMsg::eGameDeclarCallBack), 1);
}

TEST_F(Flow, TheRoundSettlementFillsItsRecordAndShowTimeThrowsTheDeclaredCard) {
    Deal(Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H KS"));
    // The deal shuffled the cards. A fixed order in both lists lets the hands be compared exactly
    // after the throw.
    Game().SetCards(GinCards("AC 2C 3C 4D 4S 4H 7H 8H 9H KS"));
    Game().mOriCards_ = Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H KS");
    game::GinRummyRoundSettle settle;
    *settle.add_own_card_group() = Group("AC 2C 3C");
    *settle.add_own_card_group() = Group("4D 4S 4H");
    *settle.mutable_own_dead() = Group("");
    *settle.add_op_card_group() = Group("5D 6D 7D");
    *settle.mutable_op_dead() = Group("KD 5C");
    // A card laid onto a meld: its value, the index of the group it joins and the side. The 5C is
    // also listed in the rival's dead cards, and the record keeps both entries.
    game::GinJiesuanFixedItemData* fixed = settle.add_fixed_group();
    fixed->set_data(Card("5C"));
    fixed->set_group_index(1);
    fixed->set_dir(0);
    settle.set_is_own_jiesuan(true);
    settle.set_is_own_win(true);
    settle.set_is_game_over(false);
    settle.set_is_gin(true);
    settle.set_own_round_point(45);
    settle.set_op_round_point(0);
    settle.set_own_total_point(75);
    settle.set_op_total_point(20);
    wire->Push(eMsgId::CMD_S2C_GAME_GIN_ROUND_SETTLE, settle);
    Frame();
    const auto record = Game().mCurGinRoundJiesuanData;
    ASSERT_NE(record, nullptr);
    // Both members share one record, so a change made through either shows in the other.
    EXPECT_EQ(Game().mCopyCurGinRoundJiesuanData, record);
    ASSERT_EQ(record->ownMeldGroupsDataList.size(), 2u);
    EXPECT_EQ(Values(record->ownMeldGroupsDataList[1]), Cards("4D 4S 4H"));
    // The own dead group was sent without cards and must give an empty list, not an entry with
    // nothing in it.
    EXPECT_TRUE(record->ownDeadwoodGroupDataList.empty());
    EXPECT_EQ(Values(record->opDeadwoodGroupDataList), Cards("KD 5C"));
    ASSERT_EQ(record->fixGroupDataList.size(), 1u);
    EXPECT_EQ(record->fixGroupDataList[0]._data.mValue, Card("5C"));
    EXPECT_EQ(record->fixGroupDataList[0]._groupIndex, 1);
    EXPECT_FALSE(record->opDeadwoodGroupDataList[0].mIsJoker());
    EXPECT_TRUE(record->isOwnJiesuan && record->isOwnWin && record->isGin && !record->isGameOver);
    EXPECT_EQ(record->ownRoundPoint, 45);
    EXPECT_EQ(record->ownTotalPoint, 75);
    EXPECT_EQ(record->opTotalPoint, 20);
    // The settlement only stores the record; the throwing stage waits for the show time below.
    EXPECT_TRUE(stages->played.back() != static_cast<int32_t>(eGinRummyStage::eThrowCard)) << "no stage yet";

    game::RivalDeclareShowTime show;
    show.set_id(kOwnId);
    show.set_declarecard(Card("KS"));
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, show);
    Frame();
    // The king leaves the shown hand and the server's hand alike, ten down to nine in both.
    EXPECT_EQ(Values(Game().mCards()), Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H"));
    EXPECT_EQ(Game().OriCards(), Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H"));
    EXPECT_EQ(bus->Count(eMsg::eThrowCardEffect), 1);
    EXPECT_EQ(stages->played.back(), static_cast<int32_t>(eGinRummyStage::eThrowCard));

    // The rival's show time leaves the own hand alone.
    show.set_id(kRivalId);
    // AC is in the own hand on purpose: if the handler ignored whose show time it is, the hand
    // would drop to eight.
    show.set_declarecard(Card("AC"));
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, show);
    Frame();
    EXPECT_EQ(Game().mCards().size(), 9u);
}

TEST_F(Flow, TheGameOverPicksTheResultFaceAndOpensTheResultView) {
    struct Case {
        const char* what;
        bool win, quit;
        // The face set before the message and the one expected after it; equal values mean that
        // the handler left it alone.
        eGinJiesuanResultType before, face;
        // Expected amounts. The message carries 300 and 800 in each row, but a lost game records 0
        // for both.
        int32_t game, totalWin;
        bool error;
    };
    // Winning with the quit flag means the rival left. Quitting and losing do not go together, so
    // that row logs an error and keeps NormalWin, the face it started with.
    const Case cases[] = {
        {"won", true, false, eGinJiesuanResultType::End, eGinJiesuanResultType::NormalWin, 300, 800, false},
        {"lost", false, false, eGinJiesuanResultType::End, eGinJiesuanResultType::NormalLose, 0, 0, false},
        {"the rival left", true, true, eGinJiesuanResultType::End, eGinJiesuanResultType::OpExistWin, 300, 800,
         false},
        {"left and lost", false, true, eGinJiesuanResultType::NormalWin, eGinJiesuanResultType::NormalWin, 0, 0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seat();
        Gin10Rummy::mJiesuanType = c.before;
        // The list of opened views lasts across rows, so without this the count would grow with
        // each one.
        test::OpenedViews().clear();
        test::LogCapture log;
        wire->Push(eMsgId::CMD_S2C_GAME_GIN_GAMEOVER, Over(c.win, c.quit));
        Frame();
        const auto result = Game().mCurGinJiesuanResultData;
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->isWin, c.win);
        EXPECT_EQ(result->game, c.game);
        EXPECT_EQ(result->total_win, c.totalWin);
        // Unlike the two amounts above, the jackpot is kept on a loss too.
        EXPECT_EQ(result->jackpot, 50);
        EXPECT_EQ(result->selfTotalPoint, 110);
        EXPECT_EQ(result->opTotalPoint, 40);
        EXPECT_EQ(result->opInfo.roleid(), kRivalId);
        EXPECT_EQ(Gin10Rummy::mJiesuanType, c.face);
        EXPECT_EQ(log.Has(engine::LogType::Error, "the player left and lost"), c.error);
        // The rival's seat had 1000; the message's op entry overwrites it.
        EXPECT_EQ(Game().GetPlayerById(kRivalId)->mGamePlayer->info().gold(), 7777);
        EXPECT_EQ(Opened("GinJiesuanResult_view"), 1);
    }
    // A game over naming nobody seated changes no gold and still shows the result.
    test::LogCapture log;
    test::OpenedViews().clear();
    wire->Push(eMsgId::CMD_S2C_GAME_GIN_GAMEOVER, Over(true, false, "g-stranger"));
    Frame();
    EXPECT_EQ(log.Count(engine::LogType::Error, "g-stranger"), 1);
    EXPECT_EQ(Opened("GinJiesuanResult_view"), 1);
}

TEST_F(Flow, TheNextRoundRebuildsTheSeatsAndResetsTheTable) {
    Deal(Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H KS"));
    stages->played.clear();
    // The rival is listed first on purpose: the own seat has to be found by its id and not by its
    // position in the list.
    game::PrepareNextRound next;
    *next.add_players() = test::GinPlayer(kRivalId, 1, 1200);
    *next.add_players() = test::GinPlayer(kOwnId, 0, 4800);
    wire->Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
    Frame();
    // The shown hand and the server's hand are both emptied, so the next deal finds nothing left
    // over.
    EXPECT_TRUE(Game().mCards().empty());
    EXPECT_TRUE(Game().OriCards().empty());
    EXPECT_EQ(Game().mWarpPlayers().Count(), 2);
    EXPECT_EQ(Game().mSelfPlayer()->mGamePlayer->info().gold(), 4800);
    EXPECT_EQ(stages->played, (std::vector<int32_t>{0}));

    // Without the own seat: logged, and the seats are rebuilt from it anyway.
    test::LogCapture log;
    game::PrepareNextRound rivalOnly;
    *rivalOnly.add_players() = test::GinPlayer(kRivalId, 1);
    wire->Push(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, rivalOnly);
    Frame();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "own seat"));
    EXPECT_EQ(Game().mWarpPlayers().Count(), 1);
    // With the own seat absent the self player is null, so code running after such a message has
    // to check it before use.
    EXPECT_EQ(Game().mSelfPlayer(), nullptr);
}

// Bad server input is logged and changes nothing it cannot place.
TEST_F(Flow, BadServerInputIsLoggedAndChangesNothing) {
    struct Case {
        const char* what;
        // Takes the wire as an argument because each row gets a new table and link after the rows
        // were built.
        std::function<void(test::TableWire&)> push;
    };
    const std::string junk("\xff\xff\xff", 3);
    // Frames the junk under a real message id with code 0, so it gets as far as that message's
    // handler and only the body is bad. It goes straight to NetMgr, since Push wants a message
    // object to serialize.
    auto undecodable = [junk](eMsgId id) {
        return [id, junk](test::TableWire&) { NetMgr::Instance().AddServerMsg(test::TableWire::Frame(id, junk, 0)); };
    };
    const Case cases[] = {
        {"enter reply", undecodable(eMsgId::CMD_S2C_GAME_ENTER)},
        {"rival enter", undecodable(eMsgId::CMD_S2C_GAME_RIVAL_ENTER)},
        {"deal", undecodable(eMsgId::CMD_S2C_GAME_BEGIN)},
        {"turn", undecodable(eMsgId::CMD_S2C_GAME_TURN)},
        {"pick reply", undecodable(eMsgId::CMD_S2C_GAME_PICK)},
        {"discard reply", undecodable(eMsgId::CMD_S2C_GAME_DISCARD)},
        {"forced discard", undecodable(eMsgId::CMD_S2C_GAME_FORCE_DISCARD)},
        {"declare reply", undecodable(eMsgId::CMD_S2C_GAME_DECLARE)},
        {"show time", undecodable(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME)},
        {"round settlement", undecodable(eMsgId::CMD_S2C_GAME_GIN_ROUND_SETTLE)},
        {"game over", undecodable(eMsgId::CMD_S2C_GAME_GIN_GAMEOVER)},
        {"next round", undecodable(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND)},
        {"card order", undecodable(eMsgId::CMD_S2C_GAME_FORCE_UPDATE_CARD)},
        {"replay", undecodable(eMsgId::CMD_S2C_GAME_PLAY)},
        {"leave", undecodable(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE)},
        {"kick", undecodable(eMsgId::CMD_S2C_GAME_RIVAL_KICK)},
        {"chat", undecodable(eMsgId::CMD_S2C_GAME_CHAT)},
        {"trusteeship", undecodable(eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP)},
        {"season", undecodable(eMsgId::CMD_S2C_GAME_SEASON_INFO)},
        {"gold", undecodable(eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE)},
        {"a stranger leaves",
         [](test::TableWire& w) {
             game::LeaveTable leave;
             leave.set_id("g-stranger");
             w.Push(eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, leave);
         }},
        {"a stranger is kicked",
         [](test::TableWire& w) {
             game::LeaveTable leave;
             leave.set_id("g-stranger");
             w.Push(eMsgId::CMD_S2C_GAME_RIVAL_KICK, leave);
         }},
        {"a show time with a card not in the hand",
         [](test::TableWire& w) {
             game::RivalDeclareShowTime show;
             show.set_id(kOwnId);
             show.set_declarecard(Card("QD"));
             w.Push(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, show);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new table per row, so that damage done by one bad message cannot hide in, or spill
        // into, the next.
        if (Gin10Rummy::HasInstance()) Gin10Rummy::StaticRelease();
        Deal(Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H KS"));
        // Copies taken after the deal, because the shuffle makes the order differ from the literal
        // above.
        const std::vector<int32_t> hand = Hand(), server = Game().OriCards();
        const int seats = Game().mWarpPlayers().Count(), players = Game().GetPlayerCount();
        const size_t played = stages->played.size();
        // Opened only after the deal, so errors found in it come from the bad message.
        test::LogCapture log;
        c.push(*wire);
        Frame();
        // Checked first, since bad input must not throw the player out and the checks below need a
        // live table.
        ASSERT_TRUE(Gin10Rummy::mIsInGame);
        EXPECT_FALSE(log.Errors().empty());
        EXPECT_EQ(Hand(), hand);
        EXPECT_EQ(Game().OriCards(), server);
        EXPECT_EQ(Game().mWarpPlayers().Count(), seats);
        EXPECT_EQ(Game().GetPlayerCount(), players);
        // That one message is well formed and its stage may play; only its card is refused, so the
        // hand is still compared but the stage count is not.
        if (std::string(c.what) != "a show time with a card not in the hand") {
            EXPECT_EQ(stages->played.size(), played);
        }
        // A replay that cannot be read must not leave the table in replay mode, where greetings
        // and requests are held back.
        EXPECT_FALSE(Game().isRebuild());
    }
}

// The packets a reconnect replays, in the order the server recorded them.
struct Missed {
    eMsgId id;
    // The addressee as recorded: the deal and the pick reply carry the own id, the others "-1".
    const char* role;
    // Held through the base class so that packets of different types fit into one list and can be
    // pushed or recorded alike.
    std::shared_ptr<google::protobuf::Message> body;
};

// One round up to the confirmed pick: the rival arrives, the round is announced, ten cards are
// dealt, the own turn opens and 6D is taken. It ends with eleven cards and a pile that went from
// 21 to 20. New messages are built on each call, so the live run and the replay do not share any.
std::vector<Missed> MissedRound() {
    auto notify = std::make_shared<game::NotifyBegin>();
    notify->set_gameid(1);
    notify->set_countdown(0);
    notify->set_point2gold(200);
    auto enter = std::make_shared<game::RivalEnter>();
    *enter->mutable_player() = test::GinPlayer(kRivalId, 1);
    auto begin = std::make_shared<game::Begin>();
    begin->set_gameid(1);
    begin->set_joker(-1);
    begin->set_turn(15);
    for (int32_t c : Cards("AC 2C 3C 4D 4S 4H 7H 8H 9H KS")) begin->add_cards(c);
    auto turn = std::make_shared<game::Turn>();
    turn->set_turn(1);
    turn->set_id(kOwnId);
    turn->set_upcard(Card("5C"));
    turn->set_pilecard(Card("6D"));
    turn->set_pilenum(21);
    auto pick = std::make_shared<game::PickCardRsp>();
    pick->set_card(Card("6D"));
    pick->set_oddcard(20);
    return {{eMsgId::CMD_S2C_GAME_RIVAL_ENTER, "-1", enter},
            {eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "-1", notify},
            {eMsgId::CMD_S2C_GAME_BEGIN, kOwnId, begin},
            {eMsgId::CMD_S2C_GAME_TURN, "-1", turn},
            {eMsgId::CMD_S2C_GAME_PICK, kOwnId, pick}};
}

// What a table holds, with the hand's order left out (the deal shuffles it).
struct TableState {
    std::vector<int32_t> hand, server;
    int remain;
    bool myTurn, picked;
    int seats;
    std::vector<int32_t> stages;
    // Compares member by member, the stage list included, so a stage skipped or played twice in
    // the replay counts as a difference.
    bool operator==(const TableState&) const = default;
};

TEST_F(Flow, AReconnectReplaysTheMissedPacketsSilentlyAndTakesTheServersOrder) {
    auto enterAgain = [this] {
        Enter();
        game::EnterGameRsp again;
        *again.add_players() = test::GinPlayer(kOwnId, 0);
        *again.add_players() = test::GinPlayer(kRivalId, 1);
        again.set_reconnect(true);
        wire->Push(eMsgId::CMD_S2C_GAME_ENTER, again);
        Frame();
        // Entering plays a stage of its own; dropping it leaves just the stages of the packets
        // under comparison.
        stages->played.clear();
    };
    auto state = [this] {
        TableState s{Hand(), Game().OriCards(), Game().GetRemainCardNum(), Game().mIsMyTurn(),
                     Game().isTurnPickCard(), Game().mWarpPlayers().Count(), stages->played};
        // Sorted because the live deal and the replayed one may shuffle differently.
        std::sort(s.hand.begin(), s.hand.end());
        std::sort(s.server.begin(), s.server.end());
        return s;
    };
    // The same packets delivered live, for comparison.
    enterAgain();
    // The packets are queued together and handled by one Frame, as close to the single replay
    // message as live delivery gets.
    for (const Missed& m : MissedRound()) wire->Push(m.id, *m.body);
    Frame();
    const TableState live = state();
    // The second run has to begin at a new table, or the replay would be laid over a round already
    // played.
    Gin10Rummy::StaticRelease();

    enterAgain();
    game::GamePlay play;
    play.set_game_id(1);
    play.set_role_id(kOwnId);
    for (const Missed& m : MissedRound()) *play.add_list() = Recorded(m.id, m.role, *m.body);
    // Counted after entering, so the requests sent while entering are not charged to the replay.
    const size_t sent = wire->sent.size();
    // The live run greeted the rival, which would spoil the check that the replay does not.
    bus->Clear();
    wire->Push(eMsgId::CMD_S2C_GAME_PLAY, play);
    Frame();
    EXPECT_EQ(wire->sent.size(), sent) << "nothing is sent while the replay runs";
    EXPECT_EQ(bus->Count(eMsg::eShowGameChatPop), 0) << "no greeting";
    EXPECT_EQ(bus->Count(eMsg::eRebuildGameBegin), 1);
    EXPECT_EQ(bus->Count(eMsg::eRebuildGameEnd), 1);
    // The flag has to be down again, or live messages after the replay would still be treated as
    // replayed.
    EXPECT_FALSE(Game().isRebuild());
    EXPECT_TRUE(state() == live) << "the replay leaves the table as the live packets do";
    EXPECT_EQ(Game().OriCards().size(), 11u);
    // The replayed pick must leave the turn usable, so the player can go on and throw a card.
    EXPECT_TRUE(Game().isCanDiscardCard(Card("6D")));
    EXPECT_EQ(Game().GetRemainCardNum(), 20);

    // The play stage is reached; the server's order of the hand then applies.
    MsgMgr::Instance().SendMsg(0, eMsg::ePlayCardStage);
    // The groups are flattened in the order sent: two cards and then nine make up the eleven in
    // hand. The play stage event is sent first because the order is applied only once that stage
    // is reached.
    game::ForceUpdateCard order;
    *order.add_groups() = Group("KS 6D");
    *order.add_groups() = Group("9H 8H 7H 4H 4S 4D 3C 2C AC");
    wire->Push(eMsgId::CMD_S2C_GAME_FORCE_UPDATE_CARD, order);
    Frame();
    EXPECT_EQ(bus->Count(eMsg::eUpdateCardSequence), 1);
    EXPECT_EQ(Hand(), Cards("KS 6D 9H 8H 7H 4H 4S 4D 3C 2C AC"));

    // An empty order posts nothing; the old message without a body changes nothing.
    wire->Push(eMsgId::CMD_S2C_GAME_FORCE_UPDATE_CARD, game::ForceUpdateCard());
    // The code arrives without a body, so nothing may be read from it and the hand must stay as it
    // is.
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_OVER);
    Frame();
    // Still the one event from the first order.
    EXPECT_EQ(bus->Count(eMsg::eUpdateCardSequence), 1);
    EXPECT_EQ(Hand(), Cards("KS 6D 9H 8H 7H 4H 4S 4D 3C 2C AC"));
    // A singleton keeps its state from test to test, so it is released here and later tests start
    // without the play stage marked as reached.
    ReBuildCardSequence::StaticRelease();
}

}  // namespace
}  // namespace poke
