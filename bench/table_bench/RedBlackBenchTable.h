#pragma once

// The red/black table as the benches enter it in the booted client: the
// installed entry and connection owner, as the lobby's red/black tile takes
// them, over a connection that swallows every request; the round's systems,
// view and heads as the install makes them; the server's frames built once
// and handed to the network manager, on the engine's stepped clock.

#include <google/protobuf/message.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/client/BenchWire.h"
#include "bench/table_bench/BenchTableEntry.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/views/newGameTips_view.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackInstall.h"
#include "client/redblack/RedBlackTypes.h"
#include "client/redblack/rbWeb.h"
#include "client/redblack/red_black_view.h"
#include "engine/platform/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke::bench_redblack {

using bench_table::FramesIn;
using bench_table::kFrame;
using bench_table::Run;

inline constexpr const char* kOwnId = "rb-me";
// Head slots 0-2 the richest, 3-5 the top winners.
inline constexpr const char* kListed[6] = {"rb-r0", "rb-r1", "rb-r2", "rb-w0", "rb-w1", "rb-w2"};
inline constexpr int32_t kChips[5] = {100, 500, 1000, 5000, 10000};
inline constexpr int32_t kListedGold = 500000000;
inline constexpr int32_t kOwnGold = 2000000;
inline constexpr int64_t kGameId = 0x7100;
inline constexpr int32_t kSlots = 8, kCounters = 15;

inline game::playerInfo Listed(const std::string& id, int32_t gold) {
    game::playerInfo p;
    p.set_roleid(id);
    p.set_gem(5);
    p.mutable_headinfo()->set_name(id);
    p.mutable_headinfo()->set_icon(3);
    p.mutable_headinfo()->set_avator("");
    p.mutable_headinfo()->set_gold(gold);
    return p;
}

inline game::BeginGameShow Show() {
    game::BeginGameShow show;
    for (int i = 0; i < 3; ++i) *show.add_richmanlist() = Listed(kListed[i], kListedGold);
    for (int i = 3; i < 6; ++i) *show.add_winmanlist() = Listed(kListed[i], kListedGold);
    for (int32_t c : kChips) show.add_jettonpos(c);
    show.set_bluewinrate(45);
    show.set_waitbettime(20);
    return show;
}

// Betting until `seconds` from the engine's clock.
inline game::Statenotify Betting(double seconds) {
    game::Statenotify s;
    s.set_status(game::Statenotify::GamePlayerBet);
    s.set_betendtime(engine::Clock::Instance().UtcNowMs() + static_cast<int64_t>(seconds * 1000));
    return s;
}
inline game::Statenotify NextRound() {
    game::Statenotify s;
    s.set_status(game::Statenotify::GameNextRound);
    return s;
}

// The round's bets so far by head slot, as the table counts them: fifteen
// counters, area x 5 + chip; slot 7 the players outside the seven heads.
// Each listed head keeps to one side, as the wire can only carry one.
struct Bets {
    std::array<std::array<int32_t, kCounters>, kSlots> slot{};

    static int32_t Side(int32_t s) { return s == 6 ? 0 : s % 2; }

    // The snapshot as the server sends it: the seven heads in slot order
    // with their side's five counts and five luck counts, and the table's
    // totals per area.
    game::TotalInfoPerSecond Wire() const {
        game::TotalInfoPerSecond out;
        std::array<int64_t, kCounters> total{};
        for (int32_t s = 0; s < kSlots; ++s)
            for (int32_t k = 0; k < kCounters; ++k) total[k] += slot[s][k];
        for (int32_t s = 0; s < 7; ++s) {
            game::PerPlayerRaiseInfo* e = out.add_richmanlist();
            e->set_roleid(s == 6 ? kOwnId : kListed[s]);
            e->set_betflag(Side(s));
            for (int32_t i = 0; i < 5; ++i) e->add_goldlist(slot[s][Side(s) * 5 + i]);
            for (int32_t i = 0; i < 5; ++i) e->add_goldlist(slot[s][10 + i]);
        }
        for (int32_t i = 0; i < 5; ++i) {
            out.add_blackareadgoldlist(static_cast<int32_t>(total[i]));
            out.add_redareadgoldlist(static_cast<int32_t>(total[5 + i]));
            out.add_luckyareadgoldlist(static_cast<int32_t>(total[10 + i]));
        }
        return out;
    }
    // The gold of a slot's chips.
    int64_t Gold(int32_t s) const {
        int64_t g = 0;
        for (int32_t k = 0; k < kCounters; ++k) g += int64_t{slot[s][k]} * kChips[k % 5];
        return g;
    }
};

// A busy second: every listed head and the own player one chip on their
// side and one on luck every other second; the others two of every kind.
inline void BusySecond(Bets& bets, int32_t second) {
    for (int32_t s = 0; s < 7; ++s) {
        ++bets.slot[s][Bets::Side(s) * 5 + (second + s) % 5];
        if ((second + s) % 2 == 0) ++bets.slot[s][10 + (second + 2 * s) % 5];
    }
    for (int32_t k = 0; k < kCounters; ++k) bets.slot[7][k] += 2;
}

// The settlement: red wins with a pair over blue's high card; the listed
// heads on red win, the others lose what they bet.
inline game::BlackRedSettle Settle(const Bets& bets) {
    game::BlackRedSettle settle;
    for (int32_t c : {0x12, 0x25, 0x39}) settle.mutable_bluecard()->add_cards(c);
    settle.mutable_bluecard()->set_cardtype(0);
    for (int32_t c : {0x1b, 0x2b, 0x34}) settle.mutable_redcard()->add_cards(c);
    settle.mutable_redcard()->set_cardtype(1);
    settle.set_winstate(true);
    for (int32_t s = 0; s < kSlots; ++s)
        settle.add_goldchange(static_cast<int32_t>(Bets::Side(s) == 1 && s < 7 ? 2 * bets.Gold(s) : -bets.Gold(s)));
    return settle;
}

// One round as the server records it for a returning player: the show,
// betting, `seconds` per-second totals and the settlement.
struct RecordedRound {
    game::GamePlay play;
    Bets bets;
    game::BlackRedSettle settle;
};
inline RecordedRound Round(int32_t seconds) {
    RecordedRound out;
    auto add = [&out](eMsgId id, const google::protobuf::Message& body) {
        const std::vector<uint8_t> bytes = MsgCodec::EncodeBody(body);
        game::GamePlayItem* item = out.play.add_list();
        item->mutable_pack()->set_cmd(static_cast<int32_t>(id));
        item->mutable_pack()->set_code(0);
        item->mutable_pack()->set_msg(std::string(bytes.begin(), bytes.end()));
        item->set_inout("out");
        item->set_role_id("-1");
    };
    out.play.set_game_id(kGameId);
    out.play.set_role_id(kOwnId);
    add(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, Show());
    add(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Betting(seconds + 1));
    for (int32_t s = 0; s < seconds; ++s) {
        BusySecond(out.bets, s);
        add(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, out.bets.Wire());
    }
    out.settle = Settle(out.bets);
    add(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, out.settle);
    return out;
}

inline RedBlackFightData* Data() { return RedBlackFightDataUtil::mData(); }

// The table's connection: every request swallowed and counted.
struct KeptWeb : ::bench::SwallowWeb {
    using SwallowWeb::SwallowWeb;
    void SendMsg(eMsgId, const google::protobuf::Message*) override { ++sent; }
    uint64_t sent = 0;
};

// The red/black table in a booted client.
class RedBlackTable {
public:
    // The install made (the app leaves it to the lobby's tile), logged in as
    // kOwnId with a red/black match, the connection swallowing; then the
    // entry as the lobby takes it and the link opened. The player has seen
    // the lobby's new-game notice: the lobby a round passes through would
    // otherwise put it over the next table. Gives what went wrong, or nothing.
    const char* Enter() {
        InstallRedBlackTable();
        engine::Settings::SetString(newGameTips_view::kShownKey, "1");
        const bench_table::TableEntry entry{enter::eGameEntry::RedBlack, kOwnId, kOwnGold, kGameId, std::nullopt,
                                            "red/black is not installed"};
        if (const char* failed = bench_table::EnterTable(entry, mWire, &rbWeb::SetConnectionMaker)) return failed;
        return Fresh();
    }

    // A fresh table as the next round brings one: the data, the systems, the
    // view and the heads built anew, nothing played. A table that was left is
    // entered again.
    const char* NextTable() {
        RedBlackFightData* data = Data();
        if (!data || !red_black_view::Current()) return Enter();
        static const S2CMsgData next = ::bench::Frame(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, NextRound());
        NetMgr::Instance().HandleMsg(next);
        Run(0.2);
        if (Data() == data) return "the next round built no fresh table";
        return Fresh();
    }

    // The show handed to the table: the heads filled, the chip values set.
    static const char* TakeShow() {
        static const S2CMsgData show = ::bench::Frame(eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, Show());
        NetMgr::Instance().HandleMsg(show);
        RedBlackFightData* data = Data();
        if (!data || data->mChipNums[4] != kChips[4]) return "the show set no chip values";
        for (int32_t s = 0; s < 6; ++s)
            if (data->mPlayers.GetHeadId(s) != kListed[s]) return "the show filled no head slots";
        return nullptr;
    }

    KeptWeb* wire() const { return mWire.get(); }

    // The table left by its quit action while the engine still runs: a view
    // left open to the process's exit would go after the tween manager.
    static void Leave() {
        if (RedBlackFightData* data = Data())
            SingleActionCallUtil::DoAction(data->mSingleAction, static_cast<int32_t>(RedFightActionName::eOther),
                                           static_cast<int32_t>(RedFightActionPos::eQuitFunc));
        rbWeb::SetConnectionMaker({});
        Run(2 * kFrame);
        RedBlackRoundPark::FreeParked();
    }

private:
    static const char* Fresh() {
        RedBlackFightData* data = Data();
        if (!data) return "the entry built no table";
        if (!red_black_view::Current()) return "the table opened no view";
        if (!data->mPlayers.GetHeadFunc(0) || !data->mPlayers.GetHeadFunc(6) || !data->mPlayers.GetHeadFunc(7))
            return "the table built no heads";
        return nullptr;
    }

    std::shared_ptr<KeptWeb> mWire;
};

}  // namespace poke::bench_redblack
