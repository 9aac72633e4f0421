/*
 * Checks that a recorded game, sent as one CMD_S2C_GAME_PLAY message, rebuilds a table quietly,
 * and that a lost connection leads to a limited number of new entries. Round scripts a short
 * stretch of play as serialized packets and Record wraps them into the replay message. Take copies
 * the resulting state so that a live table and a replayed one can be compared field by field. The
 * remaining tests look at what follows a replay: which card search is asked for, when the delayed
 * notice comes, and which selection step is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/net/NetReconnectControl.h"
#include "tests/rummy500/Rummy500NetFixture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;
using test::kOwn;
using test::NetBus;

// Keeps the body as bytes, so the same packet can be framed for the live path or embedded in a
// record.
struct Packet {
    eMsgId id;
    std::string body;
};

struct Rummy500NetReplay : test::Rummy500NetTable {
    // A round up to the own draw: the deal, a rival's meld and discard, the own turn and its stock draw.
    static std::vector<Packet> Round(bool ownDraw) {
        std::vector<Packet> out;
        auto add = [&out](eMsgId id, const google::protobuf::Message& m) {
            // The partial form skips protobuf's check for required fields, so a message may be
            // built with just the fields a test needs.
            out.push_back({id, m.SerializePartialAsString()});
        };
        game::Begin begin;
        for (int32_t v : Cards("2C 3C 4C 9H KS")) begin.add_cards(v);
        begin.set_turn(20);
        begin.set_jackpot(30);
        begin.set_bankerid("r-b");
        add(eMsgId::CMD_S2C_GAME_BEGIN, begin);
        game::TurnPersianRummy turn;
        turn.set_turn(1);
        turn.set_id("r-b");
        add(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, turn);
        game::StickCardPersianRummyS2C stick;
        stick.set_index(0);
        for (int32_t v : Cards("9C 9D 9S")) stick.add_pickcards(v);
        stick.set_status(true);
        stick.set_role("r-b");
        stick.set_playerscore(45);
        stick.set_playercardnum(3);
        add(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK, stick);
        game::DisCardPersianRummyS2C discard;
        discard.set_card(Card("KH"));
        discard.set_status(true);
        discard.set_role("r-b");
        discard.set_playercardnum(2);
        add(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD, discard);
        // The message object is reused: only the id changes, from the rival to the own player, and
        // the turn number stays 1.
        turn.set_id(kOwn);
        add(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, turn);
        // Without the draw, the own turn is the last packet, so a caller can pop it and leave the
        // turn with r-b. With it, the hand grows from five cards to six and the stock goes from 30
        // to 29.
        if (ownDraw) {
            game::PickCardPersianRummyS2C pick;
            pick.set_picktype(0);
            pick.add_pickcards(Card("5S"));
            pick.set_role(kOwn);
            pick.set_pilenum(29);
            pick.set_status(true);
            pick.set_playercardnum(6);
            add(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, pick);
        }
        return out;
    }
    static game::GamePlay Record(const std::vector<Packet>& packets) {
        game::GamePlay play;
        play.set_game_id(99001);
        play.set_role_id(kOwn);
        // Items keep the order of the packets, since each one builds on the state left by those
        // before it.
        for (const Packet& p : packets) {
            game::GamePlayItem* item = play.add_list();
            item->mutable_pack()->set_cmd(static_cast<int32_t>(p.id));
            item->mutable_pack()->set_code(0);
            item->mutable_pack()->set_msg(p.body);
            item->set_inout("out");
            item->set_role_id("-1");
        }
        return play;
    }

    // What the table holds, to compare a replayed table with a live one.
    struct Snapshot {
        std::vector<int32_t> hand, pile, meld0;
        std::map<std::string, int32_t> slots, counts;
        int32_t remain = 0;
        std::string turn;
        bool ownTurn = false, picked = false;
        // The defaulted comparison covers every field, so a field added to the snapshot is
        // compared without further work.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        Snapshot s;
        s.hand = Hand();
        s.pile = data->mDisCardsData.mClientCards;
        s.meld0 = Slot(0);
        // Keying by role id makes the comparison independent of the order in which the players are
        // listed.
        for (const auto& [id, rec] : data->mPlayers.GetKnownPlayers()) {
            s.slots[id] = rec->mPos;
            s.counts[id] = rec->mHandCardsNum;
        }
        s.remain = data->mTableRemainCardsNum;
        s.turn = data->mTurn.TurnRoleId;
        s.ownTurn = data->mExData.mHintActiveData()._isOwnTurn;
        s.picked = data->mExData.mHintActiveData()._isPickCard;
        return s;
    }
};

TEST_F(Rummy500NetReplay, AReplayRebuildsWhatTheLivePacketsBuiltAndSendsNothing) {
    const std::vector<Packet> round = Round(true);
    // Live.
    Seated();
    NetBus liveBus({eMsg::ePlayStage});
    for (const Packet& p : round) {
        // The fixture's Push wants a message object, but a packet holds bytes, so the frame is
        // built here and given to the network manager directly. Each packet gets a frame of its
        // own.
        NetMgr::Instance().AddServerMsg(test::TableWire::Frame(p.id, p.body, 0));
        Frame();
    }
    const Snapshot live = Take();
    const std::vector<int32_t> liveStages = test::Stages(liveBus);
    // The live result is pinned to literal cards first; otherwise two tables that both stayed
    // empty would compare as equal.
    ASSERT_EQ(live.hand, Cards("2C 3C 4C 9H KS 5S"));
    ASSERT_EQ(live.meld0, Cards("9C 9D 9S"));
    Post(eMsg::eGameOver);
    net.reset();

    // A fresh table entering again, then the record of the same packets.
    Seated();
    // Taken after seating, so the enter request is already counted and only sends made during the
    // replay would raise the number.
    const size_t sentBefore = wire->sent.size();
    NetBus bus({eMsg::ePlayStage, eMsg::eRebuildGameBegin, eMsg::eRebuildGameEnd, eMsg::eHintCalcBegin,
                eMsg::eThrowHintCalcBegin, eMsg::eRebuildDelay, eMsg::eFreshPlayer});
    std::vector<bool> flagsDuringReplay;
    // The flags are sampled from inside the replay, because both are down again by the time Push
    // returns.
    bus.onPost = [&](eMsg ms, const std::any&) {
        if (ms == eMsg::eFreshPlayer) flagsDuringReplay.push_back(data->mIsReBuild && net->StopSendMsg());
    };
    Push(eMsgId::CMD_S2C_GAME_PLAY, Record(round));
    EXPECT_EQ(Take(), live);
    EXPECT_EQ(test::Stages(bus), liveStages);
    EXPECT_EQ(wire->sent.size(), sentBefore);
    EXPECT_FALSE(data->mIsReBuild);
    EXPECT_FALSE(net->StopSendMsg());
    // An empty list would pass the next comparison without proving anything.
    ASSERT_FALSE(flagsDuringReplay.empty());
    EXPECT_EQ(flagsDuringReplay, std::vector<bool>(flagsDuringReplay.size(), true));

    // The meld search is asked for once the replay has ended, on the main-thread queue.
    std::vector<eMsg> after;
    for (size_t i = 0; i < bus.seen.size(); ++i) {
        // Each end marker found overwrites the list, so it holds the posts from the last one
        // onward.
        if (bus.seen[i] == eMsg::eRebuildGameEnd) after.assign(bus.seen.begin() + static_cast<long>(i), bus.seen.end());
    }
    EXPECT_EQ(after, (std::vector<eMsg>{eMsg::eRebuildGameEnd, eMsg::eHintCalcBegin}));
    bus.Clear();
    // The delayed notice follows 0.1 s after the replay, once.
    EXPECT_EQ(bus.Count(eMsg::eRebuildDelay), 0);
    // Four steps of 0.02 make 0.08 s, still short of 0.1; the 0.05 step brings it to 0.13 and the
    // notice is due. The long step after that would reveal a repeat. The frame that ran the replay
    // does not count towards the delay: its thirtieth of a second would have brought the sum to
    // about 0.113 already.
    for (int i = 0; i < 4; ++i) Frame(0.02);
    EXPECT_EQ(bus.Count(eMsg::eRebuildDelay), 0);
    Frame(0.05);
    Frame(0.5);
    EXPECT_EQ(bus.Count(eMsg::eRebuildDelay), 1);
}

// Where the replay leaves the turn decides which search is asked for; the delayed notice comes in every case.
TEST_F(Rummy500NetReplay, TheSearchAskedForAfterAReplayFollowsTheTurn) {
    struct Case {
        const char* name;
        bool ownTurn, drawn;
        // Expected numbers of eHintCalcBegin and eThrowHintCalcBegin posts: the first search goes
        // with a drawn card, the second with a draw still to be made.
        int meld, pile;
    };
    for (const Case& c : {Case{"own turn, drawn", true, true, 1, 0}, Case{"own turn, not drawn", true, false, 0, 1},
                          Case{"a rival's turn", false, false, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so cards recorded by the case before have to go.
        throwCards.clear();
        std::vector<Packet> round = Round(c.drawn);
        // The rival's case has no draw, so the packet removed is the own turn and r-b remains the
        // player to move.
        if (!c.ownTurn) round.pop_back();
        Seated();
        NetBus bus({eMsg::eRebuildGameEnd, eMsg::eHintCalcBegin, eMsg::eThrowHintCalcBegin, eMsg::eRebuildDelay});
        // Emptying the record at the end marker leaves just the posts that follow the replay to be
        // counted.
        bus.onPost = [&bus](eMsg ms, const std::any&) {
            if (ms == eMsg::eRebuildGameEnd) bus.Clear();
        };
        Push(eMsgId::CMD_S2C_GAME_PLAY, Record(round));
        Frame(0.2);
        EXPECT_EQ(bus.Count(eMsg::eHintCalcBegin), c.meld);
        EXPECT_EQ(bus.Count(eMsg::eThrowHintCalcBegin), c.pile);
        EXPECT_EQ(bus.Count(eMsg::eRebuildDelay), 1);
        if (c.pile) {
            ASSERT_EQ(throwCards.size(), 1u);
            // The king of hearts is the rival's discard and the only card on the pile at this
            // point.
            EXPECT_EQ(throwCards[0], Cards("KH"));
        }
        Post(eMsg::eGameOver);
        net.reset();
    }
}

// The pile hook would have left a step holding 5D, so -1 shows that the step came from the plain
// hook. This record has no begin message: it plays on top of the dealt hand, and 5D is added to 2C
// 3C.
TEST_F(Rummy500NetReplay, AReplayedPileTakeKeepsThePlainStep) {
    Dealt(Cards("2C 3C"), Cards("KH 5D"));
    game::TurnPersianRummy turn;
    turn.set_turn(1);
    turn.set_id(kOwn);
    game::PickCardPersianRummyS2C pick;
    pick.set_picktype(1);
    pick.add_pickcards(Card("5D"));
    pick.set_role(kOwn);
    pick.set_status(true);
    Push(eMsgId::CMD_S2C_GAME_PLAY, Record({{eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, turn.SerializePartialAsString()},
                                           {eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, pick.SerializePartialAsString()}}));
    EXPECT_EQ(StepCard(), -1);
    EXPECT_EQ(Hand(), Cards("2C 3C 5D"));
}

// The count of attempts outlives the net system, because each round of the loop uses a new one. A
// link that opens sets it back, which is why only the first table goes through Open.
TEST_F(Rummy500NetReplay, AReconnectBuildsAFreshTableTwiceInARowAndRefusesTheThird) {
    Open();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        if (attempt > 1) {
            // The fresh table: made, but its link never opened.
            Rummy500DataUtil::ClearData();
            data = std::make_shared<Rummy500Data>();
            GlobalData::Instance().SetData(data);
            net = SystemBase::Create<Rummy500NetSystem>();
        }
        NetBus bus({eMsg::eGameOver, eMsg::eQuitGame});
        // The result is false for the refused attempt too, so enteredAgain is what tells them
        // apart: 1, 2, then still 2.
        EXPECT_FALSE(net->OnReConnect());
        EXPECT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eGameOver, eMsg::eQuitGame}));
        // eGameOver is posted ahead of eQuitGame, so by the time of the quit the table has ended
        // and no request goes out.
        EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u);
        EXPECT_EQ(wire->asyncCloses, 1);
        EXPECT_EQ(enteredAgain, std::min(attempt, 2));
    }
    // An open link starts the count again.
    net.reset();
    Open();
    EXPECT_FALSE(net->OnReConnect());
    // Two entries from the loop plus one allowed again after the open link.
    EXPECT_EQ(enteredAgain, 3);
}

}  // namespace
}  // namespace poke
