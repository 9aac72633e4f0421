// The Teen Patti table in the booted client, entered as the lobby enters it:
// the gold entry builds the round's data, its twelve systems and
// `teenPatti_view`; the connection swallows every request and the server's
// frames, built once, go through the network manager. Measured: one own bet
// end to end, one frame of the dealt table on the own turn, that frame drawn,
// and a whole hand's record replayed into a fresh table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "bench/common/PerIteration.h"
#include "bench/common/draw/DrawBench.h"
#include "bench/common/client/BenchWire.h"
#include "bench/common/client/BootedClient.h"
#include "client/cards/GinPokeUtil.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/GinPokeMono.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenPattiTypes.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game.pb.h"
#include "role.pb.h"

namespace {

using namespace poke;

constexpr double kFrame = 1.0 / 30;
constexpr const char* kOwnId = "tp-bench-me";
const char* const kRivals[4] = {"tp-bench-r1", "tp-bench-r2", "tp-bench-r3", "tp-bench-r4"};
constexpr int32_t kBoot = 100;
constexpr int kWidth = 1280, kHeight = 720;

void Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) engine::Engine::Instance().Step(kFrame);
}

bool Click(engine::GameObject* ob) {
    if (!ob) return false;
    auto* relay = EventListener::get(ob);
    if (!relay || !relay->onClick) return false;
    engine::PointerEventData ev;
    relay->onClick(ev, ob);
    return true;
}

// A player at its seat, as the seat lists of the server's frames carry one.
void Seat(google::protobuf::RepeatedPtrField<game::GamePlayer>& seats, const std::string& id, int32_t pos) {
    game::GamePlayer* p = seats.Add();
    p->mutable_info()->set_roleid(id);
    p->mutable_info()->set_gold(1000000);
    p->mutable_info()->mutable_headinfo()->set_name(id);
    p->mutable_info()->mutable_headinfo()->set_icon(0);
    p->mutable_info()->mutable_headinfo()->set_avator("");
    p->set_pos(pos);
}
void SeatAll(google::protobuf::RepeatedPtrField<game::GamePlayer>& seats) {
    Seat(seats, kOwnId, 0);
    for (int i = 0; i < 4; ++i) Seat(seats, kRivals[i], i + 1);
}

// A whole hand as the server records it for a returning player: the begin
// notice, the boot and the deal, three laps of turns and bets by the five
// seats (the own player sees after its first bet and bets seen from then on,
// the third rival packs in the second lap), and the end with the hands shown.
// Its counts: 14 turns, 13 bets, a see, a pack.
struct Hand {
    game::GamePlay play;
    int32_t pot = 0;
    int turns = 0, bets = 0;
};
Hand WholeHand() {
    Hand hand;
    hand.play.set_game_id(0x5000);
    hand.play.set_role_id(kOwnId);
    auto add = [&hand](eMsgId id, const google::protobuf::Message& body) {
        const std::vector<uint8_t> bytes = MsgCodec::EncodeBody(body);
        game::GamePlayItem* item = hand.play.add_list();
        item->mutable_pack()->set_cmd(static_cast<int32_t>(id));
        item->mutable_pack()->set_code(0);
        item->mutable_pack()->set_msg(std::string(bytes.begin(), bytes.end()));
        item->set_inout("out");
        item->set_role_id("-1");
    };
    game::NotifyBegin notify;
    notify.set_gameid(0x5000);
    notify.set_countdown(0);
    notify.set_point2gold(kBoot);
    SeatAll(*notify.mutable_players());
    add(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notify);
    hand.pot = 5 * kBoot;
    game::GemeBegin begin;
    begin.set_gameid(0x5000);
    begin.set_double_(false);
    begin.set_turn(15);
    begin.set_basic(kBoot);
    begin.set_showtime(5);
    begin.set_next_round(4);
    begin.set_banker_id(kRivals[3]);
    begin.set_player_num(5);
    begin.set_prizepool(hand.pot);
    add(eMsgId::CMD_S2C_GAME_BEGIN_TEENPATTI, begin);
    const std::string order[5] = {kOwnId, kRivals[0], kRivals[1], kRivals[2], kRivals[3]};
    bool seen = false;
    for (int lap = 1; lap <= 3; ++lap)
        for (const std::string& who : order) {
            if (who == kRivals[2] && lap > 2) continue;
            game::RoundTeenPatti turn;
            turn.set_role(who);
            turn.set_round(lap);
            add(eMsgId::CMD_S2C_GAME_ROUND_TEENPATTI, turn);
            ++hand.turns;
            if (who == kRivals[2] && lap == 2) {
                game::DropCardTeenPatti pack;
                pack.set_role(who);
                add(eMsgId::CMD_S2C_GAME_DROP_CARD_TEENPATTI, pack);
                continue;
            }
            // A seen bet pays twice the blind stake: the stake stays at the boot.
            const bool own = who == kOwnId;
            const int32_t paid = own && seen ? 2 * kBoot : kBoot;
            hand.pot += paid;
            game::RetRaise bet;
            bet.set_role(who);
            bet.set_types(1);
            bet.set_mingbrand(own && seen);
            bet.set_gold(paid);
            bet.set_prizepool(hand.pot);
            add(eMsgId::CMD_S2C_GAME_RAISE, bet);
            ++hand.bets;
            if (own && !seen) {
                seen = true;
                game::RetWatchPocker see;
                see.set_role(kOwnId);
                add(eMsgId::CMD_S2C_GMAE_IS_WATCH, see);
                game::RetMingCard cards;
                for (int32_t rank : {1, 13, 12}) cards.add_pocker(GinPokeUtil::SuitRank2Value(4, rank));
                cards.set_cardtype(4);
                add(eMsgId::CMD_S2C_GAME_MING_CARD_POCKER, cards);
            }
        }
    game::AllRolePockers end;
    end.set_winer(kOwnId);
    end.set_force(false);
    int32_t suit = 1;
    for (const std::string& who : order) {
        if (who == kRivals[2]) continue;
        game::RolePocker* shown = end.add_packers();
        shown->set_role(who);
        shown->set_mingbrand(who == kOwnId);
        for (int32_t rank : {2, 7, 9}) shown->add_cards(GinPokeUtil::SuitRank2Value(who == kOwnId ? 4 : suit, rank));
        shown->set_cardtype(who == kOwnId ? 4 : 0);
        suit = suit % 3 + 1;
    }
    add(eMsgId::CMD_S2C_GAME_TEENPATTI_END, end);
    return hand;
}

// The table, booted and entered once per process: five seats, the boot
// paid and the 15 cards dealt, a rival's turn. Every bench leaves it so.
class TeenPattiTable : public bench::DrawnTable {
public:
    static TeenPattiTable& Get() {
        static TeenPattiTable table;
        return table;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }

    // One own bet: the own turn, the blind press (its request swallowed),
    // the bet's announcement, the chip flight begun and ended through the
    // router's forced refresh, the pot and the strip redrawn, a rival's turn.
    const char* Bet() {
        NetMgr& net = NetMgr::Instance();
        uint64_t at = bench::AllocCount();
        const auto step = [&](int i) {
            const uint64_t now = bench::AllocCount();
            mStepAllocs[i] += now - at;
            at = now;
        };
        net.HandleMsg(mOwnTurn);
        step(0);
        TeenPattiData* data = TeenPattiDataUtil::mData();
        if (!data || !data->mTurn.mIsMyTurn) return "the own turn did not come";
        if (!Click(mBlind)) return "the blind button takes no click";
        step(1);
        net.HandleMsg(mOwnBet);
        step(2);
        MsgMgr::Instance().SendMsg(0, eMsg::eForceFreshUI, eTeenPattiUI::eAddBets);
        step(3);
        if (data->mTableBets != mPot) return "the bet did not set the pot";
        return nullptr;
    }
    // After a bet: a rival's turn, so the next bet starts from the same table,
    // and a frame, as a table runs between two bets: the tween list lets go
    // of the tweens the bet ended only in a frame, and bets without frames
    // would make every search of it longer.
    void Restore() {
        NetMgr::Instance().HandleMsg(mRivalTurn);
        engine::Engine::Instance().Step(kFrame);
    }
    // Allocations by step of the bets so far: the own turn, the press, the
    // bet's announcement, the flight's forced end.
    uint64_t mStepAllocs[4] = {};

    // The frame's motion: each dealt card on a looping sway, the own ring running.
    const char* StartMotion() {
        TeenPattiData* data = TeenPattiDataUtil::mData();
        if (!data) return "the table is gone";
        NetMgr::Instance().HandleMsg(mOwnTurn);
        int cards = 0;
        for (const auto& [seat, views] : data->GetUiCards())
            for (const auto& view : views)
                if (GinPokeMono* card = view.Get()) {
                    engine::Handle<engine::RectTransform> h(engine::RectTransform::Of(card->gameObject()));
                    if (!h) continue;
                    mSways.push_back(engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(1.f); },
                                                        [h](glm::vec3 v) {
                                                            if (h) h->localScale = v;
                                                        },
                                                        glm::vec3(1.05f), 0.6)
                                         .SetLoops(-1, engine::LoopType::Yoyo)
                                         .SetLink(card->gameObject()));
                    ++cards;
                }
        if (cards != 15) return "the table does not hold 15 dealt cards";
        return nullptr;
    }
    void EndMotion() {
        for (engine::Tween& t : mSways) t.Kill(false);
        mSways.clear();
        NetMgr::Instance().HandleMsg(mRivalTurn);
        Run(0.5);
    }

    engine::Renderer& renderer() override { return mClient.renderer(); }
    // The drawn frames: the own turn's table in motion, settled first, a frame stepped between two draws.
    const char* BeforeDraws() override {
        if (const char* failed = StartMotion()) return failed;
        Run(0.2);
        return nullptr;
    }
    const char* BetweenDraws() override {
        engine::Engine::Instance().Step(kFrame);
        return nullptr;
    }
    const char* AfterDraws(bool) override {
        EndMotion();
        return nullptr;
    }

    // A fresh table as the next hand brings one: the round's data, its
    // systems and the table view built anew, the five seats filled, nothing
    // played. The table the benches before used is gone.
    const char* NextTable() {
        mBlind = nullptr;
        NetMgr::Instance().HandleMsg(mNextRound);
        Run(0.2);
        TeenPattiData* data = TeenPattiDataUtil::mData();
        if (!data || !data->mView.IsAlive()) return "the next hand opened no table view";
        if (data->mPlayers.GetPlayers().Count() != 5) return "the next hand did not seat five players";
        if (data->mIsInPlayGame) return "the next hand's table is already playing";
        return nullptr;
    }
    // What a replay of the whole hand must have left: the pot, the own seen
    // hand, the packed rival and the hand over with its winner.
    static const char* Replayed(const Hand& hand) {
        const TeenPattiData* data = TeenPattiDataUtil::mData();
        if (!data) return "the replay left no table";
        if (data->mTableBets != hand.pot) return "the replay did not set the pot";
        if (!data->mPanel.mIsSee) return "the replay did not see the own hand";
        const TeenPattiPlayer::Record packed = data->mPlayers.GetPlayerById(kRivals[2]);
        if (!packed || !packed->mIsPack) return "the replay did not pack the third rival";
        if (!data->mPanel.mIsGameEnd || data->mWinnerId != kOwnId) return "the replay did not end the hand";
        if (data->mIsReBuild) return "the replay did not end";
        return nullptr;
    }

private:
    TeenPattiTable() : mClient("teenpatti-bench", [] { return true; }) {
        if (!mClient.ok()) {
            mError = mClient.error();
            return;
        }
        bench::BootedClient::HoldClock();
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid(kOwnId);
        login.mutable_playeinfo()->set_gold(1000000);
        login.mutable_playeinfo()->mutable_headinfo()->set_name(kOwnId);
        RoleInfo::Instance().SetLoginRsp(login);
        role::MatchRsp match;
        match.set_gameid(0x5000);
        GinEntryUtil::mMatchInfo() = match;
        TeenpattiWeb::SetConnectionMaker([this](IWebConfig* owner) {
            mWire = std::make_shared<bench::SwallowWeb>(owner);
            return mWire;
        });
        TeenPattiEntry entry;
        std::unique_ptr<enter::IWebEntryConnect> web = TeenpattiWeb::MakeHandle();
        enter::WarpEntry::EnterGame(entry, *web);
        if (!mWire) {
            mError = "the entry made no connection";
            return;
        }
        mWire->Open();
        Run(0.2);
        NetMgr& net = NetMgr::Instance();
        game::EnterGameRsp seats;
        SeatAll(*seats.mutable_players());
        net.HandleMsg(bench::Frame(eMsgId::CMD_S2C_GAME_ENTER, seats));
        Run(0.2);
        game::NotifyBegin notify;
        notify.set_gameid(0x5000);
        notify.set_countdown(0);
        notify.set_point2gold(kBoot);
        *notify.mutable_players() = seats.players();
        net.HandleMsg(bench::Frame(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, notify));
        game::GemeBegin begin;
        begin.set_gameid(0x5000);
        begin.set_double_(false);
        begin.set_turn(15);
        begin.set_basic(kBoot);
        begin.set_showtime(5);
        begin.set_next_round(4);
        begin.set_banker_id(kRivals[3]);
        begin.set_player_num(5);
        begin.set_prizepool(5 * kBoot);
        net.HandleMsg(bench::Frame(eMsgId::CMD_S2C_GAME_BEGIN_TEENPATTI, begin));
        // The boot's chips and the deal.
        Run(6.0);
        game::RoundTeenPatti own;
        own.set_role(kOwnId);
        own.set_round(1);
        mOwnTurn = bench::Frame(eMsgId::CMD_S2C_GAME_ROUND_TEENPATTI, own);
        game::RoundTeenPatti rival;
        rival.set_role(kRivals[0]);
        rival.set_round(1);
        mRivalTurn = bench::Frame(eMsgId::CMD_S2C_GAME_ROUND_TEENPATTI, rival);
        // A blind bet at the boot: the stake stays, so every bet is the same.
        mPot = 6 * kBoot;
        game::RetRaise bet;
        bet.set_role(kOwnId);
        bet.set_types(1);
        bet.set_mingbrand(false);
        bet.set_gold(kBoot);
        bet.set_prizepool(mPot);
        mOwnBet = bench::Frame(eMsgId::CMD_S2C_GAME_RAISE, bet);
        game::PrepareNextRound next;
        SeatAll(*next.mutable_players());
        mNextRound = bench::Frame(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, next);
        net.HandleMsg(mRivalTurn);
        Run(0.5);
        mBlind = TeenPattiViewNodes::Find(TeenPattiViewNodes::BtnBlind_tr);
        TeenPattiData* data = TeenPattiDataUtil::mData();
        if (!data || !data->mView.IsAlive()) {
            mError = "the enter stage opened no table view";
            return;
        }
        // A first bet outside any measure: what a bet makes once is made.
        if (const char* failed = Bet()) {
            mError = std::string("the first bet: ") + failed;
            return;
        }
        Restore();
        Run(1.0);
        mOk = true;
        bench::BootedClient::DropClientAtExit();
    }

    bench::BootedClient mClient;
    std::shared_ptr<bench::SwallowWeb> mWire;
    S2CMsgData mOwnTurn, mRivalTurn, mOwnBet, mNextRound;
    engine::GameObject* mBlind = nullptr;
    int32_t mPot = 0;
    std::vector<engine::Tween> mSways;
    bool mOk = false;
    std::string mError;
};

// One own blind bet through the handlers, the router, the strip and the table view; nothing drawn.
void BM_TeenPattiBet(benchmark::State& state) {
    TeenPattiTable& table = TeenPattiTable::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    uint64_t allocs = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocCount();
        const char* failed = table.Bet();
        allocs += bench::AllocCount() - before;
        if (failed) {
            state.SkipWithError(failed);
            break;
        }
        state.PauseTiming();
        table.Restore();
        state.ResumeTiming();
    }
    state.counters["allocs_per_bet"] = bench::PerIteration(allocs, state);
    const char* const steps[4] = {"turn", "press", "bet", "flight"};
    for (int i = 0; i < 4; ++i) {
        state.counters[std::string("allocs_") + steps[i]] = bench::PerIteration(table.mStepAllocs[i], state);
        table.mStepAllocs[i] = 0;
    }
}
BENCHMARK(BM_TeenPattiBet)->Unit(benchmark::kMicrosecond);

// One frame of the dealt table on the own turn: 15 cards on looping tweens,
// the turn ring running; nothing is drawn and nothing new starts.
void BM_TeenPattiFrame(benchmark::State& state) {
    TeenPattiTable& table = TeenPattiTable::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    if (const char* failed = table.StartMotion()) {
        state.SkipWithError(failed);
        return;
    }
    // Settled first: the first frames of a tween take its start values.
    Run(0.2);
    uint64_t allocs = 0, frames = 0, allocatingFrames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocCount();
        engine::Engine::Instance().Step(kFrame);
        const uint64_t made = bench::AllocCount() - before;
        allocs += made;
        allocatingFrames += made != 0;
        ++frames;
    }
    table.EndMotion();
    const double n = static_cast<double>(std::max<uint64_t>(1, frames));
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / n;
}
BENCHMARK(BM_TeenPattiFrame)->Unit(benchmark::kMicrosecond);

// That table drawn at 1280x720 off screen and read back as RGBA; the table
// steps a frame between two draws, outside the measure.
void BM_TeenPattiDraw(benchmark::State& state, engine::RendererKind kind) {
    TeenPattiTable& table = TeenPattiTable::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    bench::DrawFrames(state, table, kind, kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_TeenPattiDraw, gl, engine::RendererKind::Gl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TeenPattiDraw, software, engine::RendererKind::Software)->Unit(benchmark::kMillisecond);

// A returning player's table: the server's record of a whole hand replayed
// into the open view of a fresh table. Last: it leaves the bet's table for
// fresh ones.
void BM_TeenPattiReplay(benchmark::State& state) {
    TeenPattiTable& table = TeenPattiTable::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    static const Hand hand = WholeHand();
    static const S2CMsgData record = bench::Frame(eMsgId::CMD_S2C_GAME_PLAY, hand.play);
    NetMgr& net = NetMgr::Instance();
    uint64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const char* failed = table.NextTable();
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError(failed);
            return;
        }
        const uint64_t before = bench::AllocCount();
        net.HandleMsg(record);
        allocs += bench::AllocCount() - before;
        if (const char* wrong = TeenPattiTable::Replayed(hand)) {
            state.SkipWithError(wrong);
            return;
        }
    }
    state.counters["allocs_per_replay"] = bench::PerIteration(allocs, state);
    state.counters["turns"] = hand.turns;
    state.counters["bets"] = hand.bets;
}
BENCHMARK(BM_TeenPattiReplay)->Unit(benchmark::kMillisecond);

}  // namespace
