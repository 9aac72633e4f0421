#pragma once

// The hold'em table as the table benches enter it in the booted client: the
// installed entry and connection owner, as the lobby's hold'em tile takes
// them, over a connection that swallows every request; the hand's systems as
// the install makes them, with the odds and the own hand type made here
// where the install leaves them out; the server's frames built once and
// handed to the network manager, on the engine's stepped clock.

#include <google/protobuf/message.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/client/BenchWire.h"
#include "bench/table_bench/BenchTableEntry.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/table/PoolInit.h"
#include "client/table/SystemBase.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasEntry.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasHelper.h"
#include "client/texas/TexasRatioSystem.h"
#include "client/texas/TexasSelfTypeSystem.h"
#include "client/texas/TexasWeb.h"
#include "client/texas/poker_view.h"
#include "client/ui/UIManager.h"
#include "engine/time/Engine.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke::bench_holdem {

using bench_table::FramesIn;
using bench_table::kFrame;
using bench_table::Run;

inline constexpr const char* kOwnId = "hm-me";
inline constexpr const char* kRivals[4] = {"hm-r1", "hm-r2", "hm-r3", "hm-r4"};
inline constexpr int32_t kOneBet = 100;
inline constexpr int32_t kCoins = 20000;
inline constexpr int64_t kGameId = 0x5008;
// Hand types as the score and the own-type display number them.
inline constexpr int32_t kPair = 2;
inline constexpr int32_t kTwoPairs = 3;

// A card value: suit 1..4 in the high nibble, rank 1 (ace) to 13 in the low one.
constexpr int32_t Card(int32_t suit, int32_t rank) { return (suit << 4) | rank; }

// The own king and ace of hearts; the flop gives the own pair of kings, the
// turn the aces beside them.
inline constexpr int32_t kHole[2] = {Card(4, 13), Card(4, 1)};
inline constexpr int32_t kFlop[3] = {Card(3, 13), Card(1, 9), Card(2, 5)};
inline constexpr int32_t kTurnCard = Card(3, 1);
inline constexpr int32_t kRiver = Card(1, 2);

inline game::GamePlayer Seat(const std::string& id, int32_t pos) {
    game::GamePlayer p;
    p.mutable_info()->set_roleid(id);
    p.mutable_info()->set_gold(kCoins);
    p.mutable_info()->mutable_headinfo()->set_name(id);
    p.mutable_info()->mutable_headinfo()->set_icon(pos % 4);
    p.mutable_info()->mutable_headinfo()->set_avator("");
    p.mutable_info()->mutable_headinfo()->set_gold(kCoins * 5);
    p.set_pos(pos);
    return p;
}
template <class List>
void SeatAll(List& seats) {
    *seats.Add() = Seat(kOwnId, 0);
    for (int i = 0; i < 4; ++i) *seats.Add() = Seat(kRivals[i], i + 1);
}

// What a part of a hand is made of: the server's frames in order, each with
// the time a live table runs after it. Played live, or recorded for a
// returning player's replay.
class Hand {
public:
    struct Step {
        S2CMsgData frame;
        eMsgId id;
        std::string body;
        double after;
    };

    Hand& Add(eMsgId id, const google::protobuf::Message& body, double after = 0) {
        const std::vector<uint8_t> bytes = MsgCodec::EncodeBody(body);
        mSteps.push_back({::bench::Frame(id, body), id, std::string(bytes.begin(), bytes.end()), after});
        return *this;
    }
    Hand& Add(const Hand& more) {
        mSteps.insert(mSteps.end(), more.mSteps.begin(), more.mSteps.end());
        return *this;
    }
    Hand& Notice() {
        game::NotifyBegin notice;
        notice.set_gameid(kGameId);
        notice.set_countdown(5);
        notice.set_point2gold(kOneBet);
        notice.set_round(1);
        SeatAll(*notice.mutable_players());
        return Add(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notice);
    }
    // The deal with the dealer mark on the second rival: the third posts the
    // small blind, the fourth the big one. A live deal is placed at 3.8 s.
    Hand& Deal() {
        game::Begin begin;
        begin.add_cards(kHole[0]);
        begin.add_cards(kHole[1]);
        begin.set_turn(15);
        begin.set_bankerid(kRivals[1]);
        return Add(eMsgId::CMD_S2C_GAME_BEGIN, begin, 4.2);
    }
    Hand& Turn(const std::string& who, double after = 0) {
        game::Turn turn;
        turn.set_id(who);
        return Add(eMsgId::CMD_S2C_GAME_TURN, turn, after);
    }
    Hand& Bet(const std::string& who, int32_t gold, double after = 0) {
        game::RetRaise raise;
        raise.set_role(who);
        raise.set_types(0);
        raise.set_mingbrand(false);
        raise.set_gold(gold);
        return Add(eMsgId::CMD_S2C_GAME_RAISE, raise, after);
    }
    Hand& Acts(const std::string& who, int32_t gold) { return Turn(who).Bet(who, gold); }
    Hand& Fold(const std::string& who) {
        game::RivalDroped drop;
        drop.set_id(who);
        drop.set_lostmoney(0);
        return Turn(who).Add(eMsgId::CMD_S2C_GAME_RIVAL_DROPED, drop);
    }
    // New desk cards; a live table lets the slice and the delays behind it run out.
    Hand& Desk(std::vector<int32_t> cards, double after = 1.0) {
        game::DrawCard draw;
        for (int32_t c : cards) draw.add_cards(c);
        return Add(eMsgId::CMD_S2C_GAME_DRAW_CARD, draw, after);
    }

    // Live: each frame through the network manager, the clock run after it.
    void Play() const {
        NetMgr& net = NetMgr::Instance();
        for (const Step& s : mSteps) {
            net.HandleMsg(s.frame);
            Run(s.after);
        }
    }
    // The server's record of these frames for a returning player, all to the whole table.
    game::GamePlay Record() const {
        game::GamePlay play;
        play.set_game_id(kGameId);
        play.set_role_id(kOwnId);
        for (const Step& s : mSteps) {
            game::GamePlayItem* item = play.add_list();
            item->mutable_pack()->set_cmd(static_cast<int32_t>(s.id));
            item->mutable_pack()->set_code(0);
            item->mutable_pack()->set_msg(s.body);
            item->set_inout("out");
            item->set_role_id("-1");
        }
        return play;
    }
    size_t Count(eMsgId id) const {
        return static_cast<size_t>(std::count_if(mSteps.begin(), mSteps.end(), [id](const Step& s) { return s.id == id; }));
    }

private:
    std::vector<Step> mSteps;
};

// The hand announced and dealt, and the first street: everybody calls the big
// blind, the big blind checks. The pot takes 500 when the flop comes.
inline Hand PreFlop() {
    Hand hand;
    hand.Notice().Deal();
    hand.Acts(kOwnId, kOneBet).Acts(kRivals[0], kOneBet).Acts(kRivals[1], kOneBet);
    hand.Acts(kRivals[2], kOneBet / 2).Acts(kRivals[3], 0);
    return hand;
}
inline constexpr int32_t kPreFlopPot = 5 * kOneBet;

inline Hand Flop() {
    Hand hand;
    hand.Desk({kFlop[0], kFlop[1], kFlop[2]});
    return hand;
}

// The state of the `holdem` screen from the flop on: the flop checked round,
// the turn card down, the blinds checked, the own turn on the turn street.
inline Hand ToOwnTurnOnTheTurn() {
    Hand hand;
    hand.Add(Flop());
    for (const char* who : {kRivals[2], kRivals[3], kOwnId, kRivals[0], kRivals[1]}) hand.Acts(who, 0);
    hand.Desk({kTurnCard});
    hand.Acts(kRivals[2], 0).Acts(kRivals[3], 0);
    hand.Turn(kOwnId, 0.5);
    return hand;
}

// A whole hand of five seats and four streets as the server records it: the
// pre-flop calls; on the flop the own bet of two big blinds, called by two,
// folded by two; the turn checked; on the river the own bet of four, one
// call, one fold; the showdown, won by the own two pairs.
struct WholeHand {
    Hand hand;
    int32_t pot = 0;
    int turns = 0, bets = 0, folds = 0;
};
inline WholeHand RecordedHand() {
    WholeHand out;
    Hand& h = out.hand;
    h.Add(PreFlop());
    h.Add(Flop());
    h.Acts(kRivals[2], 0).Acts(kRivals[3], 0).Acts(kOwnId, 2 * kOneBet);
    h.Fold(kRivals[0]);
    h.Acts(kRivals[1], 2 * kOneBet).Acts(kRivals[2], 2 * kOneBet);
    h.Fold(kRivals[3]);
    h.Desk({kTurnCard});
    h.Acts(kRivals[2], 0).Acts(kOwnId, 0).Acts(kRivals[1], 0);
    h.Desk({kRiver});
    h.Acts(kRivals[2], 0).Acts(kOwnId, 4 * kOneBet).Acts(kRivals[1], 4 * kOneBet);
    h.Fold(kRivals[2]);
    out.pot = kPreFlopPot + 3 * 2 * kOneBet + 2 * 4 * kOneBet;

    // The one pot: the own aces and kings over the second rival's nines.
    const auto score = [](int32_t type, std::vector<uint64_t> ranks) {
        uint64_t v = static_cast<uint64_t>(type) << 56;
        for (size_t i = 0; i < ranks.size(); ++i) v |= ranks[i] << (48 - 8 * i);
        return v;
    };
    game::TexasOver over;
    game::Over* pot = over.add_poolsettles();
    pot->set_gameid(kGameId);
    pot->set_winerid(kOwnId);
    pot->set_totalwin(out.pot);
    {
        game::PlayerSettle* s = pot->add_settles();
        s->set_id(kOwnId);
        s->set_gold(out.pot);
        s->set_winstate(0);
        game::CardGroup* hole = s->add_groups();
        hole->add_cards(kHole[0]);
        hole->add_cards(kHole[1]);
        game::CardGroup* best = s->add_groups();
        for (int32_t c : {kHole[1], kTurnCard, kHole[0], kFlop[0], kFlop[1]}) best->add_cards(c);
        s->set_texasscore(score(kTwoPairs, {14, 14, 13, 13, 9}));
    }
    {
        game::PlayerSettle* s = pot->add_settles();
        s->set_id(kRivals[1]);
        s->set_gold(0);
        s->set_winstate(1);
        game::CardGroup* hole = s->add_groups();
        hole->add_cards(Card(2, 12));
        hole->add_cards(Card(2, 9));
        game::CardGroup* best = s->add_groups();
        for (int32_t c : {Card(2, 9), kFlop[1], kTurnCard, kFlop[0], Card(2, 12)}) best->add_cards(c);
        s->set_texasscore(score(kPair, {9, 9, 14, 13, 12}));
    }
    h.Add(eMsgId::CMD_S2C_GAME_OVER, over);
    out.turns = static_cast<int>(h.Count(eMsgId::CMD_S2C_GAME_TURN));
    out.bets = static_cast<int>(h.Count(eMsgId::CMD_S2C_GAME_RAISE));
    out.folds = static_cast<int>(h.Count(eMsgId::CMD_S2C_GAME_RIVAL_DROPED));
    return out;
}

inline TexasData* Data() { return TexasDataUtil::mData(); }

// The table's connection: every request swallowed, the last one's id kept.
struct KeptWeb : ::bench::SwallowWeb {
    using SwallowWeb::SwallowWeb;
    void SendMsg(eMsgId id, const google::protobuf::Message*) override {
        last = id;
        ++sent;
    }
    eMsgId last{};
    uint64_t sent = 0;
};

// One of the hand's systems, none when the table has none of that kind.
template <class T>
T* System() {
    TexasData* data = Data();
    if (!data) return nullptr;
    for (const std::shared_ptr<ISystem>& s : data->mSystems)
        if (auto* found = dynamic_cast<T*>(s.get())) return found;
    return nullptr;
}

// The hold'em table in a booted client, entered once per process.
class HoldemTable {
public:
    // The object pools made (the cards come from them) and logged in as
    // kOwnId, as the login does; the match stored, the connection swallowing, the
    // odds and own-type systems made where the install does not make them;
    // then the entry as the lobby takes it, the link opened and the five
    // seats of the enter reply. Gives what went wrong, or nothing.
    const char* Enter() {
        PoolInit::Instance();
        TexasSystemMakers makers = TexasSystemMakers::Get();
        if (!makers.ratio) makers.ratio = [] { return SystemBase::Create<TexasRatioSystem>(); };
        if (!makers.selfType) makers.selfType = [] { return SystemBase::Create<TexasSelfTypeSystem>(); };
        TexasSystemMakers::Set(std::move(makers));
        const bench_table::TableEntry entry{enter::eGameEntry::Texas, kOwnId, kCoins, kGameId, Play_Texas,
                                            "hold'em is not installed"};
        if (const char* failed = bench_table::EnterTable(entry, mWire, &TexasWeb::SetConnectionMaker)) return failed;
        game::EnterGameRsp seats;
        SeatAll(*seats.mutable_players());
        NetMgr::Instance().HandleMsg(::bench::Frame(eMsgId::CMD_S2C_GAME_ENTER, seats));
        Run(0.2);
        if (const char* wrong = Fresh()) return wrong;
        game::PrepareNextRound next;
        SeatAll(*next.mutable_players());
        mNextRound = ::bench::Frame(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
        return nullptr;
    }

    // A fresh table as the next hand brings one: the data, the systems and
    // the view built anew, the five seats filled, nothing played. A table
    // that was left is entered again.
    const char* NextTable() {
        TexasData* data = Data();
        if (!data || !data->View()) return Enter();
        NetMgr::Instance().HandleMsg(mNextRound);
        Run(0.2);
        return Fresh();
    }

    KeptWeb* wire() const { return mWire.get(); }

    // The hand's frames replayed as a returning player is sent them.
    static void Replay(const S2CMsgData& record) { NetMgr::Instance().HandleMsg(record); }

    // The table closed and its systems ended while the engine still runs: a
    // view left open to the process's exit would go after the tween manager.
    static void Leave() {
        if (Data()) TexasHelper::DoAllAction(eTexasActionName::eGameOver);
        MsgMgr::Instance().SendMsg(0, eMsg::eGameOver, {});
        UIManager::Instance().CloseView(poker_view::kViewName);
        TexasWeb::SetConnectionMaker({});
        Run(2 * kFrame);
    }

private:
    static const char* Fresh() {
        TexasData* data = Data();
        if (!data || !data->View()) return "the table opened no view";
        if (data->mPlayer.Players().size() != 5) return "the table did not seat five players";
        if (!System<TexasRatioSystem>() || !System<TexasSelfTypeSystem>())
            return "the table has no odds or no own-type system";
        return nullptr;
    }

    std::shared_ptr<KeptWeb> mWire;
    S2CMsgData mNextRound;
};

}  // namespace poke::bench_holdem
