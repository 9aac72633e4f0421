/*
 * Checks that a hand sent to the client as one replay message leaves the table as live frames
 * would have built it. One packet list serves both routes: the first test feeds it frame by frame,
 * records the table as a string, reconnects, then sends the same packets wrapped in a game-play
 * message and compares the strings. The second test lets the list run on into the following hand,
 * so the replayed table is replaced before the replay ends. Both routes hand the packets over in
 * list order, so the list must stay in the order of play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/net/protocol/MsgCodec.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasWeb.h"
#include "tests/texas/TexasFixture.h"

namespace poke::test {
namespace {

// The body is kept already encoded, so a live frame and a replay item carry the same bytes.
struct Packet {
    eMsgId id;
    std::string body;
};

template <class T>
Packet Make(eMsgId id, const T& body) {
    std::vector<uint8_t> bytes = MsgCodec::EncodeBody(body);
    // Built from the iterator range and not as a C string, so zero bytes inside the encoded body
    // survive.
    return {id, std::string(bytes.begin(), bytes.end())};
}

// The running hand so far: announced, dealt, a pre-flop street and the flop's first bets.
std::vector<Packet> RunningHand(const std::vector<game::GamePlayer>& players) {
    std::vector<Packet> out;
    game::NotifyBegin notice;
    notice.set_gameid(91);
    notice.set_countdown(5);
    notice.set_point2gold(100);
    for (const auto& p : players) *notice.add_players() = p;
    out.push_back(Make(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notice));
    game::Begin begin;
    begin.add_cards(0x1A);
    begin.add_cards(0x2A);
    begin.set_turn(15);
    begin.set_bankerid(kSelf);
    out.push_back(Make(eMsgId::CMD_S2C_GAME_BEGIN, begin));
    auto turn = [&out](const char* id) {
        game::Turn t;
        t.set_id(id);
        out.push_back(Make(eMsgId::CMD_S2C_GAME_TURN, t));
    };
    auto raise = [&out](const char* id, int32_t gold) {
        game::RetRaise r;
        r.set_role(id);
        r.set_gold(gold);
        out.push_back(Make(eMsgId::CMD_S2C_GAME_RAISE, r));
    };
    turn("c");
    raise("c", 300);
    turn(kSelf);
    raise(kSelf, 300);
    turn("a");
    // Seat a leaves by a drop and not a raise, so the snapshot also covers a player who is out
    // while the hand goes on.
    game::RivalDroped drop;
    drop.set_id("a");
    drop.set_lostmoney(50);
    out.push_back(Make(eMsgId::CMD_S2C_GAME_RIVAL_DROPED, drop));
    turn("b");
    raise("b", 200);
    game::DrawCard draw;
    for (int32_t c : {0x11, 0x2B, 0x3C}) draw.add_cards(c);
    out.push_back(Make(eMsgId::CMD_S2C_GAME_DRAW_CARD, draw));
    turn("c");
    raise("c", 400);
    // The hand stops with the own player to act after c's 400 on the flop, so a replay has to
    // restore an open turn and unfinished bets.
    turn(kSelf);
    return out;
}

// What the table knows of the hand.
std::string Snapshot(const TexasData& data) {
    // Flat text lets one comparison cover the whole table and makes a failure print both states.
    std::string s = "dealer=" + data.mDealerId + " turn=" + data.mTurnId + " max=" + std::to_string(data.mTurnMaxBet) +
                    " minAdd=" + std::to_string(data.mTurnMinAddBet) + " street=" + std::to_string(data.mIsBigTurnBegin) +
                    " oneBet=" + std::to_string(data.oneBet) + " cards=";
    for (int32_t c : data.mCards) s += std::to_string(c) + ",";
    for (const auto& [id, seat] : data.mPlayer.Players()) {
        s += " " + id + ":" + std::to_string(seat->mCoins) + "/" + std::to_string(seat->mTurnBet) + "/" +
             std::to_string(seat->mTurnState) + "/" + std::to_string(seat->mPlayerGameState) + "/" +
             std::to_string(data.mPlayer.GetUiPosById(id));
        // Left out for a seat without turn cards, so having them or not shows up as a difference
        // too.
        if (seat->mTurnCards) s += "/" + std::to_string((*seat->mTurnCards)[0]);
    }
    return s;
}

TEST_F(TexasTable, AReconnectReplaysTheRunningHandSilentlyIntoTheSameTable) {
    const std::vector<game::GamePlayer> players = {Seat("a", 0), Seat("b", 1), Seat(kSelf, 2), Seat("c", 3)};
    const std::vector<Packet> hand = RunningHand(players);
    Seated(players);
    for (const Packet& p : hand) {
        NetMgr::Instance().AddServerMsg(TableWire::Frame(p.id, p.body, 0));
        Frame();
    }
    // Held as text taken before the link drops, so nothing done to the table later can alter it.
    const std::string live = Snapshot(*Data());
    // Without this, the empty list expected after the replay could just mean that nothing is ever
    // recorded.
    EXPECT_FALSE(heard->ids.empty()) << "the live bets were heard";

    // The link fails; the new table enters again and is sent the hand so far.
    TexasWeb::Current()->OnReConnect();
    Frame();
    Wire().Open();
    game::EnterGameRsp reply;
    for (const auto& p : players) *reply.add_players() = p;
    Push(eMsgId::CMD_S2C_GAME_ENTER, reply);
    AttachView();
    // Cleared after entering and attaching the view, so only what the replay itself causes is
    // counted.
    heard->ids.clear();
    game::GamePlay play;
    play.set_game_id(91);
    play.set_role_id(kSelf);
    for (const Packet& p : hand) {
        game::GamePlayItem* item = play.add_list();
        item->mutable_pack()->set_cmd(static_cast<int32_t>(p.id));
        item->mutable_pack()->set_code(0);
        item->mutable_pack()->set_msg(p.body);
        item->set_inout("out");
        item->set_role_id("-1");
    }
    Push(eMsgId::CMD_S2C_GAME_PLAY, play);
    EXPECT_EQ(Snapshot(*Data()), live);
    EXPECT_TRUE(heard->ids.empty()) << "a replay is silent";
    EXPECT_FALSE(Data()->mRebuildGame);
}

TEST_F(TexasTable, AReplayThatMeetsTheNextHandEndsInTheNextHandsTable) {
    const std::vector<game::GamePlayer> players = {Seat("a", 0), Seat(kSelf, 1), Seat("b", 2)};
    // c plays in hand 91 but is in neither the seated three nor the next hand, so a seat left over
    // from the replay would break the counts of 3 below.
    std::vector<Packet> hand = RunningHand({players[0], players[1], players[2], Seat("c", 3)});
    game::PrepareNextRound next;
    for (const auto& p : players) *next.add_players() = p;
    hand.push_back(Make(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next));
    game::NotifyBegin notice;
    notice.set_gameid(92);
    notice.set_countdown(5);
    notice.set_point2gold(40);
    for (const auto& p : players) *notice.add_players() = p;
    hand.push_back(Make(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notice));
    Seated(players);
    // Weak, because a shared pointer held here would itself keep the old table alive and expired()
    // could never become true.
    std::weak_ptr<TexasData> replaying = TexasDataUtil::Shared();
    game::GamePlay play;
    play.set_game_id(91);
    play.set_role_id(kSelf);
    for (const Packet& p : hand) {
        game::GamePlayItem* item = play.add_list();
        item->mutable_pack()->set_cmd(static_cast<int32_t>(p.id));
        item->mutable_pack()->set_code(0);
        item->mutable_pack()->set_msg(p.body);
        item->set_inout("out");
        item->set_role_id(kSelf);
    }
    Push(eMsgId::CMD_S2C_GAME_PLAY, play);
    EXPECT_TRUE(replaying.expired()) << "the replayed hand's table goes after the frame";
    ASSERT_NE(Data(), nullptr);
    // 40 comes from the notice of hand 92; 100 would mean the table still belongs to hand 91.
    EXPECT_EQ(Data()->oneBet, 40);
    EXPECT_EQ(Data()->mPlayer.Players().size(), 3u);
    // Hand 92 is only announced, so desk cards here could only be the flop of hand 91.
    EXPECT_TRUE(Data()->mCards.empty());
    EXPECT_FALSE(Data()->mRebuildGame);
    EXPECT_EQ(TexasData::mPlayerDatas.size(), 3u);
    EXPECT_EQ(NetMgr::Instance().UnhandledCount(), 0u);
    Turn("a");
    EXPECT_EQ(Data()->mTurnId, "a") << "live frames reach the new hand";
}

}  // namespace
}  // namespace poke::test
