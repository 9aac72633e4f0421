// The end of a round through server frames: drops, the own declare request,
// the declare announcement, phase and replies, the settlement, pool points,
// trusteeship and the figures the buttons read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/role/PlayMethodType.h"
#include "client/gin13/PoolPointData.h"
#include "client/gin13/poolJiesuanResult_view.h"
#include "tests/gin13/Gin13Fixture.h"
#include "tests/support/cards/CardText.h"

namespace poke {
namespace {

using test::Cards;

// Thirteen different cards. Since QD occurs once, taking it out brings its count from 1 to 0.
const std::vector<int32_t> kDeal = Cards("4H 5H 6H 9S TS X1 7C 7D 7S 2D KC QD 3S");

// Plays server frames into a dealt table and watches three things: the seats, the events posted on
// the bus and the stages played. Pushed messages are checked after Frame(), which lets them be
// handled.
struct RoundEnd : test::Gin13Table {
    std::unique_ptr<test::BusLog> bus;
    void SetUp() override {
        Gin13Table::SetUp();
        // The pool result is replaced by a recording view, so tests can count how often it was
        // opened through Opened().
        UIManager::RegisterView<test::RecordedView>(poolJiesuanResult_view::kName);
        poolJiesuanResult_view::IsOpen = false;
        // Only these events are logged. Checks that compare the whole of `seen` therefore say
        // nothing about other events.
        bus = std::make_unique<test::BusLog>(std::vector<eMsg>{
            eMsg::ePlayerDroped, eMsg::eFreshPlayer, eMsg::eDrop, eMsg::eFreshAllDropCard, eMsg::eThrowCardEffect,
            eMsg::eDeclaringTime, eMsg::eGameDeclarCallBack, eMsg::eRivalDeclared, eMsg::eGameOverCallback,
            eMsg::eRefTrusteeshipState});
    }
    void TearDown() override {
        bus.reset();
        poolJiesuanResult_view::IsOpen = false;
        Gin13Table::TearDown();
    }
    // The id must belong to a seated player, as the result is dereferenced.
    static WarpPlayer& Seat(const std::string& id) {
        auto seat = Game().GetPlayerById(id);
        EXPECT_NE(seat, nullptr) << id;
        return *seat;
    }
    // A game announcement with `point2Gold`; it also starts the table's game.
    void Announce(int32_t point2Gold) {
        game::NotifyBegin notify;
        notify.set_countdown(3);
        notify.set_point2gold(point2Gold);
        wire->Push(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notify);
        Frame();
    }
    void ShowTime(const std::string& id, int32_t card) {
        game::RivalDeclareShowTime show;
        show.set_id(id);
        show.set_declarecard(card);
        wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, show);
        Frame();
    }
    std::vector<std::string> DroppedIds() const {
        std::vector<std::string> out;
        // `seen` and `extras` run in parallel, one extra per event. The extra of ePlayerDroped is
        // the seat's id as a string; any other type would make the cast throw.
        for (size_t i = 0; i < bus->seen.size(); ++i)
            if (bus->seen[i] == eMsg::ePlayerDroped) out.push_back(std::any_cast<std::string>(bus->extras[i]));
        return out;
    }
};

// All three replies carry a loss of 20, but only drop state 1 may mark the seat and charge it.
// States 2 and 0 leave the seat normal with a loss of 0, though eDrop is posted for them too.
TEST_F(RoundEnd, TheOwnDropReplyMarksTheSeatOnlyWhenDropped) {
    struct Case {
        int32_t state;
        ePlayerActionState seat;
        int32_t lost;
        bool droppedPost;
    };
    for (const Case& c : {Case{1, ePlayerActionState::eDroped, 20, true}, Case{2, ePlayerActionState::eNormal, 0, false},
                          Case{0, ePlayerActionState::eNormal, 0, false}}) {
        SCOPED_TRACE(c.state);
        Deal(kDeal);
        // Dealing posts events as well, so the log is emptied before the reply is sent.
        bus->Clear();
        game::DropCurRoundRsp reply;
        reply.set_dropstate(c.state);
        reply.set_lostmoney(20);
        wire->Push(eMsgId::CMD_S2C_GAME_DROP_CUR_ROUND, reply);
        Frame();
        EXPECT_EQ(Seat(test::kOwnId).mActionState(), c.seat);
        EXPECT_EQ(Seat(test::kOwnId).mMisc, c.lost);
        EXPECT_EQ(Seat(test::kOwnId).mLostPoint, c.lost);
        EXPECT_EQ(Game().isDroped(), c.state == 1);
        ASSERT_EQ(bus->Count(eMsg::eDrop), 1);
        // eDrop comes last, so its listeners find the seat already marked.
        EXPECT_EQ(bus->seen.back(), eMsg::eDrop);
        EXPECT_EQ(bus->Count(eMsg::ePlayerDroped), c.droppedPost ? 1 : 0);
        EXPECT_EQ(bus->Count(eMsg::eFreshPlayer), c.droppedPost ? 1 : 0);
        // Leaving the game lets the next case start from a new deal, without the dropped state of
        // this one.
        Game().QuitGame();
        Frame();
    }
}

TEST_F(RoundEnd, ARivalsDropMarksThatSeatAndAnUnknownIdChangesNothing) {
    Deal(kDeal);
    bus->Clear();
    // The unknown id goes first, which also shows that it does not keep the drop after it from
    // being handled.
    for (const char* id : {"r-x", "r-b"}) {
        game::RivalDroped drop;
        drop.set_id(id);
        drop.set_lostmoney(40);
        wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_DROPED, drop);
    }
    Frame();
    EXPECT_EQ(Seat("r-b").mActionState(), ePlayerActionState::eDroped);
    EXPECT_EQ(Seat("r-b").mLostPoint, 40);
    EXPECT_EQ(Seat("r-c").mActionState(), ePlayerActionState::eNormal);
    EXPECT_EQ(Seat(test::kOwnId).mActionState(), ePlayerActionState::eNormal);
    EXPECT_EQ(DroppedIds(), std::vector<std::string>{"r-b"});
    // Two messages, one refresh: the unknown id posts none.
    EXPECT_EQ(bus->Count(eMsg::eFreshPlayer), 1);
}

// The request is built from mServerGroups. The thrown card is taken out of its group, and a group
// that is empty, or becomes empty that way, is not sent. With QD thrown, {KC QD} goes out as {KC},
// while {QD} alone disappears.
TEST_F(RoundEnd, TheDeclareRequestLeavesOutTheThrownCardAndEmptyGroups) {
    struct Case {
        const char* name;
        int32_t card;
        // `groups` is what the controller holds before the request and `sent` is what must go out;
        // a card of -1 means that none is thrown.
        std::vector<std::vector<int32_t>> groups, sent;
    };
    const int32_t qd = test::Card("QD");
    const std::vector<Case> cases = {
        {"nothing thrown", -1, {Cards("4H 5H 6H"), Cards("7C 7D 7S")}, {Cards("4H 5H 6H"), Cards("7C 7D 7S")}},
        {"card in a group", qd, {Cards("4H 5H 6H"), Cards("KC QD")}, {Cards("4H 5H 6H"), Cards("KC")}},
        {"card alone", qd, {Cards("QD"), Cards("4H 5H 6H")}, {Cards("4H 5H 6H")}},
        {"empty group inside", -1, {Cards("4H 5H 6H"), {}, Cards("KC")}, {Cards("4H 5H 6H"), Cards("KC")}},
    };
    Deal(kDeal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the groups left by the one before, as declaring changes them.
        Game().mServerGroups.clear();
        for (const auto& cards : c.groups) {
            auto group = std::make_shared<game::CardGroup>();
            for (int32_t v : cards) group->add_cards(v);
            Game().mServerGroups.push_back(group);
        }
        const std::vector<int32_t> hand = Hand();
        Game().DeclareCard(c.card);
        const auto sent = wire->Last<game::Declare>(eMsgId::CMD_C2S_GAME_DECLARE);
        EXPECT_EQ(sent.declare(), c.card);
        std::vector<std::vector<int32_t>> groups;
        for (const auto& g : sent.groups()) groups.emplace_back(g.cards().begin(), g.cards().end());
        EXPECT_EQ(groups, c.sent);
        // The stored groups are trimmed along with the request: in the "card alone" case two
        // groups become one.
        EXPECT_EQ(Game().mServerGroups.size(), c.sent.size());
        // The hand keeps the thrown card at this point. It leaves only with the server's
        // announcement, which the next test covers.
        EXPECT_EQ(Hand(), hand);
    }
}

// The same announcement arrives three times: for a rival, for the own player while holding the
// card, and for the own player after the card has gone.
TEST_F(RoundEnd, TheDeclareAnnouncementTakesTheCardOutOfTheOwnHandOnly) {
    const int32_t qd = test::Card("QD");
    Deal(kDeal);
    // This is the shared instance that the controller writes to, so the test can preset the flag
    // and watch it change.
    auto info = GlobalData::Instance().GetSingleData<DeclareInfo>(static_cast<int32_t>(eGlobalData::eDeclareInfo));
    info->mThrowCardInHand = true;

    ShowTime("r-b", qd);
    // The rival threw a card of the same value, yet the own copy stays and the preset flag is left
    // alone.
    EXPECT_EQ(Held(qd), 1);
    EXPECT_TRUE(info->mThrowCardInHand);
    EXPECT_EQ(Seat("r-b").mWinState, ePlayerWinState::eWin);
    EXPECT_EQ(Seat(test::kOwnId).mWinState, ePlayerWinState::eFail);
    EXPECT_EQ(stages->played.back(), static_cast<int32_t>(eGameStage::eThrowCard));
    EXPECT_EQ(bus->Count(eMsg::eThrowCardEffect), 1);

    ShowTime(test::kOwnId, qd);
    EXPECT_EQ(Held(qd), 0);
    // The card must leave both lists, the sorted hand and the original cards, or the two would
    // disagree about what is held.
    EXPECT_EQ(std::count(Game().OriCards().begin(), Game().OriCards().end(), qd), 0);
    // The flag tells whether the card was in the hand when the announcement came, so it is true
    // here although the card has been removed since.
    EXPECT_TRUE(info->mThrowCardInHand);
    EXPECT_EQ(Game().mWiner, test::kOwnId);
    EXPECT_EQ(Seat(test::kOwnId).mWinState, ePlayerWinState::eWin);
    EXPECT_EQ(Seat("r-b").mWinState, ePlayerWinState::eFail);

    // The card is no longer held: the throw starts from the table.
    ShowTime(test::kOwnId, qd);
    EXPECT_FALSE(info->mThrowCardInHand);
    // Twelve cards remain of thirteen: the repeated announcement takes nothing more out.
    EXPECT_EQ(Hand().size(), kDeal.size() - 1);
}

// Four seats cover the four outcomes: the declarer becomes declared, the own seat starts
// declaring, and the dropped and left seats keep their states.
TEST_F(RoundEnd, TheDeclarePhaseLeavesDroppedAndLeftSeatsAndPlaysTheDeclareStage) {
    Deal(kDeal);
    game::GamePlayer fourth = test::Player("r-d", 3);
    game::RivalEnter enter;
    *enter.mutable_player() = fourth;
    // The deal seats no "r-d", so a fourth player enters to provide the seat that has left the
    // table.
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, enter);
    Frame();
    ASSERT_NE(Game().GetPlayerById("r-d"), nullptr);
    Seat("r-c").mActionState(ePlayerActionState::eDroped);
    Seat("r-d").mActionState(ePlayerActionState::eLeaveTable);
    // The announcement has to come before the phase, as it is what makes r-b the declarer; the
    // phase message itself carries no id.
    ShowTime("r-b", test::Card("QD"));
    bus->Clear();
    wire->PushEmpty(eMsgId::CMD_S2C_GAME_DECLARE_TURN);
    Frame();
    EXPECT_EQ(Seat("r-b").mActionState(), ePlayerActionState::eDeclared);
    EXPECT_EQ(Seat(test::kOwnId).mActionState(), ePlayerActionState::eDeclaring);
    EXPECT_EQ(Seat("r-c").mActionState(), ePlayerActionState::eDroped);
    EXPECT_EQ(Seat("r-d").mActionState(), ePlayerActionState::eLeaveTable);
    EXPECT_EQ(stages->played.back(), static_cast<int32_t>(eGameStage::eDeclare));
    // The whole log is compared, so the phase may post this one event and no other of the logged
    // ones.
    EXPECT_EQ(bus->seen, std::vector<eMsg>{eMsg::eDeclaringTime});
}

// The own reply can name several seats and a new winner, while a rival's reply names just one
// seat. Ids that are not at the table are passed over in both.
TEST_F(RoundEnd, DeclareRepliesSetTheLossesOfTheNamedSeats) {
    Deal(kDeal);
    // This makes r-b the winner first, so the reply below has to move the win to r-c and turn r-b
    // into a loser.
    ShowTime("r-b", test::Card("QD"));
    bus->Clear();
    game::DeclareRsp reply;
    reply.set_succeed(true);
    reply.set_winner("r-c");
    // The unknown id stands between two known ones, so the own loss of 33 is stored only if the
    // loop goes on after a miss.
    for (auto [id, misc] : {std::pair{"r-b", 12}, std::pair{"r-x", 9}, std::pair{test::kOwnId, 33}}) {
        auto* d = reply.add_declares();
        d->set_id(id);
        d->set_misc(misc);
    }
    wire->Push(eMsgId::CMD_S2C_GAME_DECLARE, reply);
    game::RivalDeclare rival;
    rival.set_id("r-c");
    rival.set_misc(7);
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_DECLARE, rival);
    // The same message is sent again under an unknown id; the log below holds a single
    // eRivalDeclared, so this one posts nothing.
    rival.set_id("r-x");
    wire->Push(eMsgId::CMD_S2C_GAME_RIVAL_DECLARE, rival);
    Frame();
    EXPECT_EQ(Game().mWiner, "r-c");
    EXPECT_EQ(Seat("r-c").mWinState, ePlayerWinState::eWin);
    EXPECT_EQ(Seat("r-b").mWinState, ePlayerWinState::eFail);
    EXPECT_EQ(Seat(test::kOwnId).mActionState(), ePlayerActionState::eDeclared);
    EXPECT_EQ(Seat(test::kOwnId).mLostPoint, 33);
    EXPECT_EQ(Seat("r-b").mMisc, 12);
    EXPECT_EQ(Seat("r-c").mActionState(), ePlayerActionState::eDeclared);
    EXPECT_EQ(Seat("r-c").mLostPoint, 7);
    EXPECT_EQ(bus->seen, (std::vector<eMsg>{eMsg::eGameDeclarCallBack, eMsg::eRivalDeclared}));
}

TEST_F(RoundEnd, TheSettlementStoresPoolPointsTheOwnHeadAndPlaysTheEndEffect) {
    // The point store is shared and outlives a test, so old points are cleared before new ones are
    // checked.
    PoolPointData::Shared()->ResetData();
    GameLobby::Instance().mCurChooseGameType = Play_13;
    Deal(kDeal);
    Announce(80);
    ASSERT_TRUE(Game().mIsGin13IsPlay);
    // The flag is raised by hand so that the check below can see the settlement lower it.
    poolJiesuanResult_view::IsOpen = true;
    game::Over over;
    over.set_gameid(99001);
    over.set_winerid("r-b");
    // Neither settlement entry carries head info, so a name found afterwards was filled in by the
    // controller.
    for (auto [id, pool] : {std::pair{test::kOwnId, 41}, std::pair{"r-b", 0}}) {
        auto* s = over.add_settles();
        s->set_id(id);
        s->set_gold(0);
        s->set_poolpoint(pool);
    }
    wire->Push(eMsgId::CMD_S2C_GAME_OVER, over);
    Frame();
    ASSERT_TRUE(Game().mGameOverData);
    // Entry 0 is the own seat and gets the own player's name; the rival's entry stays without a
    // head.
    EXPECT_EQ(Game().mGameOverData->settles(0).headinfo().name(), "Ann");
    EXPECT_FALSE(Game().mGameOverData->settles(1).has_headinfo());
    EXPECT_EQ(PoolPointData::Shared()->GetPoint(test::kOwnId), 41);
    EXPECT_EQ(Seat("r-b").mWinState, ePlayerWinState::eWin);
    EXPECT_EQ(Seat(test::kOwnId).mWinState, ePlayerWinState::eFail);
    EXPECT_FALSE(poolJiesuanResult_view::IsOpen);
    EXPECT_FALSE(Game().mIsGin13IsPlay);
    // With the round over, leaving costs nothing any more.
    EXPECT_EQ(Game().GetExitLostPoint(), 0);
    EXPECT_EQ(stages->played.back(), static_cast<int32_t>(eGameStage::eEndEffect));
    EXPECT_EQ(bus->seen.back(), eMsg::eGameOverCallback);
}

// The result opens only when the update is a big settle, one seat is left and the view is not open
// yet. The steps fail one condition at a time before all of them hold.
TEST_F(RoundEnd, ThePoolResultOpensOnceAndOnlyWithOneSeatLeft) {
    Deal(kDeal);
    game::PoolUpdate update;
    update.set_point(101);
    update.set_big_settle(true);
    update.set_winer_id(test::kOwnId);
    Game().mIsPoolIsPlay = true;
    // One of three seats leaves, so two still play and even a big settle must not open the result.
    Seat("r-b").mActionState(ePlayerActionState::eLeaveTable);
    wire->Push(eMsgId::CMD_S2C_GAME_POOL_UPDATE, update);
    Frame();
    EXPECT_EQ(Opened(poolJiesuanResult_view::kName), 0) << "two seats still play";
    // The update is stored even though nothing opens, so its point value is there for later use.
    EXPECT_EQ(Game().mCurPoolCoreResultData.point(), 101);
    EXPECT_TRUE(Game().mIsPoolIsPlay);

    Seat("r-c").mActionState(ePlayerActionState::eLeaveTable);
    update.set_big_settle(false);
    wire->Push(eMsgId::CMD_S2C_GAME_POOL_UPDATE, update);
    Frame();
    EXPECT_EQ(Opened(poolJiesuanResult_view::kName), 0) << "not the final result";

    update.set_big_settle(true);
    wire->Push(eMsgId::CMD_S2C_GAME_POOL_UPDATE, update);
    Frame();
    EXPECT_EQ(Opened(poolJiesuanResult_view::kName), 1);
    EXPECT_FALSE(Game().mIsPoolIsPlay);
    // With IsOpen set, the same update arrives again and the count stays at 1.
    poolJiesuanResult_view::IsOpen = true;
    wire->Push(eMsgId::CMD_S2C_GAME_POOL_UPDATE, update);
    Frame();
    EXPECT_EQ(Opened(poolJiesuanResult_view::kName), 1);
}

TEST_F(RoundEnd, AllPoolPointsFillTheStoreAndRefreshTheHeads) {
    PoolPointData::Shared()->ResetData();
    Deal(kDeal);
    bus->Clear();
    game::AllPoolPoint all;
    for (auto [id, pool] : {std::pair{"r-b", 55}, std::pair{"r-c", 80}}) {
        auto* item = all.add_list();
        item->set_role_id(id);
        item->set_pool_point(pool);
    }
    wire->Push(eMsgId::CMD_S2C_GAME_ALL_POOL_POINT, all);
    Frame();
    EXPECT_EQ(PoolPointData::Shared()->GetPoint("r-b"), 55);
    EXPECT_EQ(PoolPointData::Shared()->GetPoint("r-c"), 80);
    // Two entries were stored but the heads are refreshed once, for the list as a whole.
    EXPECT_EQ(bus->Count(eMsg::eFreshPlayer), 1);
}

// The steps build on each other: the loss on leaving is 0 with no game, 20 after the announcement,
// 40 after a pick, the hand's own 27 points once a rival has declared, and 0 again after the own
// declare.
TEST_F(RoundEnd, PointFiguresFollowTheAnnouncementPicksDeclaresAndDrops) {
    Deal(kDeal);
    EXPECT_EQ(Game().GetPoint2Gold(), 50);
    EXPECT_EQ(Game().GetExitLostPoint(), 0) << "no game announced";
    Announce(80);
    // The announced 80 gold a point replaces the 50 from before, so 3 points cost 3 x 80 = 240.
    EXPECT_EQ(Game().GetGoldFromPoint(3), 240);
    EXPECT_EQ(Game().Get3TimesKickOut(), 3200);
    EXPECT_EQ(Game().GetExitLostPoint(), 20);
    // One pick is enough to raise both the drop loss and the exit loss from 20 to 40.
    Game().mPickCardCound = 1;
    EXPECT_EQ(Game().GetDropLostPoint(), 40);
    EXPECT_EQ(Game().GetExitLostPoint(), 40);
    ShowTime("r-b", test::Card("QD"));
    ASSERT_TRUE(Game().mGroups);
    // The invalid count is set directly, so the expected 27 does not depend on how the dealt hand
    // is grouped.
    Game().mGroups->mInvalidNum = 27;
    EXPECT_EQ(Game().GetExitLostPoint(), 27);
    // Once the own hand is declared there is no further loss for leaving, whatever the invalid
    // count says.
    Seat(test::kOwnId).mActionState(ePlayerActionState::eDeclared);
    EXPECT_EQ(Game().GetExitLostPoint(), 0);
}

// Seat r-c is switched on and then off, so the last message for a seat must win; r-x is not at the
// table.
TEST_F(RoundEnd, TrusteeshipFollowsTheSeatsAndAnUnknownIdStillPosts) {
    Deal(kDeal);
    for (auto [id, state] : {std::pair{"r-b", true}, std::pair{"r-x", true}, std::pair{"r-c", true},
                             std::pair{"r-c", false}}) {
        game::S2CChangeTrusteeShip change;
        change.set_roleid(id);
        change.set_state(state);
        wire->Push(eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, change);
    }
    Frame();
    // All four messages post, including the one for the unknown id, so listeners cannot take the
    // event as proof that a seat changed.
    EXPECT_EQ(bus->Count(eMsg::eRefTrusteeshipState), 4);
    const auto* last = bus->LastExtra(eMsg::eRefTrusteeshipState);
    ASSERT_NE(last, nullptr);
    // The event carries the message itself, and the last one logged belongs to the last one
    // pushed.
    EXPECT_EQ(std::any_cast<game::S2CChangeTrusteeShip>(*last).roleid(), "r-c");
    // The list is rebuilt from the seats here. Only r-b is still on, which leaves one entry.
    Game().InitPlayerIsTrusteeship();
    ASSERT_EQ(Game().trusteeShipList.size(), 1u);
    EXPECT_TRUE(Game().GetPlayerIsTrusteeship("r-b"));
    EXPECT_FALSE(Game().GetPlayerIsTrusteeship("r-c"));
    EXPECT_FALSE(Game().GetPlayerIsTrusteeship("r-x"));
}

// The list from the server is kept whole, both cards of it, and announced with a single event.
TEST_F(RoundEnd, TheDroppedCardsListIsKeptAndAnnounced) {
    Deal(kDeal);
    game::AllDropCard all;
    for (int32_t v : Cards("4H KC")) all.mutable_dropcard()->add_cards(v);
    wire->Push(eMsgId::CMD_S2C_GAME_RET_ALL_DROP_CARD, all);
    Frame();
    ASSERT_TRUE(Game().mAllDropCard);
    EXPECT_EQ(Game().mAllDropCard->dropcard().cards_size(), 2);
    EXPECT_EQ(bus->Count(eMsg::eFreshAllDropCard), 1);
}

}  // namespace
}  // namespace poke
