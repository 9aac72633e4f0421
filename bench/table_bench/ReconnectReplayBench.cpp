#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/BootSequence.h"
#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "app/SceneSamples.h"
#include "app/StartScreen.h"
#include "bench/common/AllocCounter.h"
#include "bench/common/PerIteration.h"
#include "bench/common/client/BootedClient.h"
#include "client/net/NetMgr.h"
#include "client/ui/UIManager.h"
#include "client/table/game_view.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/TableInterfaces.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "bench/table_bench/ReplayBenchGame.h"
#include "bench/table_bench/GinBenchTable.h"
#include "bench/table_bench/HoldemBenchTable.h"
#include "bench/table_bench/RedBlackBenchTable.h"
#include "client/redblack/RedBlackFightNetSystem.h"
#include "client/redblack/RedBlackFightStageMgrSystem.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/core/MsgMgr.h"

namespace {

using namespace poke;

constexpr double kFrame = 1.0 / 30;

// Six seats by UI seat, each with a card pose around the table.
struct Heads : IGameViewHead {
    std::vector<std::shared_ptr<GameViewHeadInfo>> heads;
    void FreshHead() override {}
    void HiddenRemoveBtn() override {}
    std::string GetRoleId(engine::GameObject*) override { return {}; }
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoByPos(int32_t pos) override {
        return pos >= 0 && pos < static_cast<int32_t>(heads.size()) ? heads[static_cast<size_t>(pos)] : nullptr;
    }
    std::shared_ptr<GameViewHeadInfo> GetHeadInfoById(const std::string&) override { return nullptr; }
    void DisableAllHeadTimerAndOverTimeAudio() override {}
};

engine::RectTransform* Place(engine::GameObject* parent, const std::string& name, glm::vec2 centre) {
    auto* go = engine::World::Instance().CreateObject(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = centre;
    rt->sizeDelta = {10.f, 10.f};
    return rt;
}

// The client booted in-process to its configuration with the `table` sample
// up; the small game's anchors and six heads are added to the sample's canvas,
// its hand is the sample's fan and its remaining-cards text the sample's.
class ReplayTable {
public:
    static ReplayTable& Get() {
        static ReplayTable table;
        return table;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }

    // A table as a returning player finds it: nothing dealt, nothing on the pile.
    void Reset() {
        if (mGame) mGame->Close();
        mGame = std::make_shared<test::ReplayGame>();
        mGame->Open(mParts, mRemain, mGame);
    }
    test::ReplayGame& game() { return *mGame; }
    // The small game's handlers off the network manager, for a table of its own.
    void Leave() {
        if (mGame) mGame->Close();
        mGame.reset();
    }

private:
    ReplayTable() : mClient("replay-bench", [] { return SceneSamples::Show("table"); }) {
        if (!mClient.ok()) {
            mError = mClient.error() + " (the table sample)";
            return;
        }
        // The sample is the table view: the replay's own parts stand on its
        // screen layer, its hand and remaining-cards text are the view's.
        auto& world = engine::World::Instance();
        game_view* table = game_view::mIns();
        if (!table || !table->firstView_tr || !table->CardPos_tr || !table->RemainCard_txt) {
            mError = "the table sample has no table view with a hand and a remaining-cards text";
            return;
        }
        engine::GameObject* canvas = table->firstView_tr->gameObject();
        engine::GameObject* hand = table->CardPos_tr->gameObject();
        if (auto* c = table->gameObject()->GetComponent<engine::Canvas>()) c->UpdateRootTransform();
        mRemain = table->RemainCard_txt;

        auto* view = Place(canvas, "replay_view", {0.f, 0.f});
        mParts.view = engine::Handle<engine::RectTransform>(view);
        mParts.pileCard_tr = engine::Handle<engine::RectTransform>(Place(view->gameObject(), "pileCard_tr", {-90.f, 40.f}));
        mParts.ThrowCardParent_tr =
            engine::Handle<engine::RectTransform>(Place(view->gameObject(), "ThrowCardParent_tr", {90.f, 40.f}));
        mParts.Table_tr = mParts.ThrowCardParent_tr;
        mParts.CardPos_tr = engine::Handle<engine::RectTransform>(engine::RectTransform::Of(hand));
        if (auto* cam = world.FindObject("SceneConfig/UGUI/UICamera"))
            mParts.mainCamera = engine::Handle<engine::Camera>(cam->GetComponent<engine::Camera>());
        const glm::vec2 seats[6] = {{-560.f, -190.f}, {-540.f, 120.f}, {-260.f, 250.f},
                                    {260.f, 250.f},   {540.f, 120.f},  {560.f, -190.f}};
        auto heads = std::make_shared<Heads>();
        for (const glm::vec2 seat : seats) {
            engine::RectTransform* head = Place(view->gameObject(), "head", seat);
            for (const char* part : {"headImg", "timeImg", "emoji", "bar", "dec", "robot"})
                Place(head->gameObject(), part, {0.f, 0.f});
            auto info = std::make_shared<GameViewHeadInfo>(head->gameObject());
            info->InitChipAndCardPos({}, std::make_shared<Scene3dPosWarpItem>(
                                             Scene3dPosWarpItem{head->position(), glm::quat(1.f, 0.f, 0.f, 0.f)}),
                                     [] { return false; });
            heads->heads.push_back(std::move(info));
        }
        mParts.gameHead = heads;
        mParts.headInfo = heads->heads;
        // The sample's own hand leaves the fan; the replay deals its own.
        CardOperatorManager::Instance().ClearAll();
        test::LogInAs("me");
        Reset();
        mOk = true;
    }

    bench::BootedClient mClient;
    bool mOk = false;
    std::string mError;
    TableViewParts mParts;
    engine::Text* mRemain = nullptr;
    std::shared_ptr<test::ReplayGame> mGame;
};

// The server's record of a round (begin notice, deal, turns, the own picks and
// discards, the rival's discards, with chat and a rival's pick filtered out)
// replayed through the game's handlers into the table: the hand dealt and
// rebuilt in the fan, the heads seated, the pile laid and trimmed, the text set.
void BM_ReconnectReplay(benchmark::State& state) {
    ReplayTable& table = ReplayTable::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    const S2CMsgData record = test::GamePlayMessage(test::RecordedRound());
    NetMgr& net = NetMgr::Instance();
    uint64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table.Reset();
        state.ResumeTiming();
        const uint64_t before = bench::AllocCount();
        net.HandleMsg(record);
        allocs += bench::AllocCount() - before;
    }
    if (table.game().HandInFan().size() != 13 || table.game().PileCards().size() != 4)
        state.SkipWithError("the replay did not rebuild the table");
    state.counters["allocs_per_replay"] = bench::PerIteration(allocs, state);
}
BENCHMARK(BM_ReconnectReplay)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the gin server recorded of a round a returning player missed: the
// rival seated, the announcement, the deal, then 12 turns each side (the own
// closed-pile pick and a discard from the hand; the rival's pick and
// discard), up to the next own turn; and the hand in the server's order.
struct GinRecording {
    S2CMsgData enter, play, order;
    std::vector<int32_t> hand;       // the hand at the end, in the server's order
    int32_t turns = 0;
};

GinRecording RecordGinRound() {
    using bench_gin::kOwnId;
    using bench_gin::kRivalId;
    constexpr int kTurnsEachSide = 12;
    GinRecording out;
    std::vector<game::GamePlayItem> items;
    auto add = [&](eMsgId id, const std::string& to, const google::protobuf::Message& body) {
        items.push_back(test::Recorded(id, to, test::Bytes(body)));
    };
    // The deck in a fixed shuffle: the own deal, then the open pile's first card, then the pile.
    std::vector<int32_t> deck;
    for (int32_t r = 1; r <= 13; ++r)
        for (int32_t s = 1; s <= 4; ++s) deck.push_back(s * 16 + (r * 5 % 13) + 1);
    size_t next = 0;
    game::RivalEnter seated;
    *seated.mutable_player() = bench_gin::Player(kRivalId, 1);
    add(eMsgId::CMD_S2C_GAME_RIVAL_ENTER, "-1", seated);
    game::NotifyBegin notice;
    notice.set_gameid(55001);
    notice.set_countdown(0);
    notice.set_point2gold(1);
    *notice.add_players() = bench_gin::Player(kOwnId, 0);
    *notice.add_players() = bench_gin::Player(kRivalId, 1);
    add(eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "-1", notice);
    game::Begin begin;
    begin.set_gameid(55001);
    begin.set_joker(-1);
    begin.set_turn(15);
    begin.set_bankerid(kRivalId);
    begin.set_round(1);
    std::vector<int32_t> hand;
    for (int i = 0; i < 10; ++i) {
        hand.push_back(deck[next++]);
        begin.add_cards(hand.back());
    }
    int32_t up = deck[next++];
    begin.set_firstcardid(up);
    add(eMsgId::CMD_S2C_GAME_BEGIN, kOwnId, begin);
    int32_t pileNum = 31;
    auto turnOf = [&](const char* who, int32_t pileCard) {
        game::Turn t;
        t.set_turn(1);
        t.set_id(who);
        t.set_upcard(up);
        t.set_pilecard(pileCard);
        t.set_pilenum(pileNum);
        add(eMsgId::CMD_S2C_GAME_TURN, "-1", t);
    };
    for (int turn = 0; turn < kTurnsEachSide; ++turn) {
        const int32_t drawn = deck[next++];
        turnOf(kOwnId, drawn);
        game::PickCardRsp pick;
        pick.set_card(drawn);
        pick.set_oddcard(--pileNum);
        add(eMsgId::CMD_S2C_GAME_PICK, kOwnId, pick);
        hand.push_back(drawn);
        // The oldest card of the hand goes.
        game::DiscardCardRsp discard;
        discard.set_card(hand.front());
        hand.erase(hand.begin());
        add(eMsgId::CMD_S2C_GAME_DISCARD, kOwnId, discard);
        up = discard.card();
        turnOf(kRivalId, -1);
        game::RivalPick rivalPick;
        rivalPick.set_id(kRivalId);
        rivalPick.set_card(-1);
        rivalPick.set_oddcard(--pileNum);
        add(eMsgId::CMD_S2C_GAME_RIVAL_PICK, "-1", rivalPick);
        game::RivalDiscard rivalDiscard;
        rivalDiscard.set_id(kRivalId);
        rivalDiscard.set_card(deck[next++]);
        add(eMsgId::CMD_S2C_GAME_RIVAL_DISCARD, "-1", rivalDiscard);
        up = rivalDiscard.card();
        out.turns += 2;
    }
    turnOf(kOwnId, deck[next]);
    game::GamePlay play;
    play.set_game_id(55001);
    play.set_role_id(kOwnId);
    for (const auto& item : items) *play.add_list() = item;
    out.enter = bench_gin::Frame(eMsgId::CMD_S2C_GAME_ENTER, bench_gin::EnterReply(true));
    out.play = bench_gin::Frame(eMsgId::CMD_S2C_GAME_PLAY, play);
    // The server's order: the hand reversed, in two groups.
    std::reverse(hand.begin(), hand.end());
    game::ForceUpdateCard order;
    game::CardGroup* first = order.add_groups();
    game::CardGroup* second = order.add_groups();
    for (size_t i = 0; i < hand.size(); ++i) (i < 4 ? first : second)->add_cards(hand[i]);
    out.order = bench_gin::Frame(eMsgId::CMD_S2C_GAME_FORCE_UPDATE_CARD, order);
    out.hand = hand;
    return out;
}

// The gin table over the booted client of the replay above; the small game leaves it.
class GinReplayTable {
public:
    static GinReplayTable& Get() {
        static GinReplayTable table;
        return table;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }

    // A fresh controller, entered and connected, nothing received yet.
    void Reset() {
        UIManager::Instance().CloseView(game_view::kViewName);
        mStages = bench_gin::EnterGin();
        bench_gin::Step(1);
    }
    int32_t Stage() const { return bench_gin::StageOf(mStages); }

private:
    GinReplayTable() {
        ReplayTable& booted = ReplayTable::Get();
        if (!booted.ok()) {
            mError = booted.error();
            return;
        }
        booted.Leave();
        bench_gin::PrepareGin();
        mOk = true;
    }
    std::shared_ptr<IGameStageMgr> mStages;
    bool mOk = false;
    std::string mError;
};

// A returning player's gin table: the enter reply with `reconnect`, the
// server's record of the missed turns replayed through the controller's
// handlers into the table view and the real stages, and the server's order
// of the hand; it ends in the play stage with the hand in that order.
void BM_GinReplay(benchmark::State& state) {
    GinReplayTable& table = GinReplayTable::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    static const GinRecording recording = RecordGinRound();
    NetMgr& net = NetMgr::Instance();
    uint64_t allocs = 0;
    // Where a replay's time goes: the enter reply (the table view opened), the replayed turns, the order.
    double enterMs = 0, playMs = 0, orderMs = 0;
    std::vector<int32_t> hand;
    struct Leave {
        ~Leave() { bench_gin::LeaveGin(); }
    } leave;
    for (auto _ : state) {
        state.PauseTiming();
        table.Reset();
        state.ResumeTiming();
        const uint64_t before = bench::AllocCount();
        const auto t0 = std::chrono::steady_clock::now();
        net.HandleMsg(recording.enter);
        const auto t1 = std::chrono::steady_clock::now();
        net.HandleMsg(recording.play);
        const auto t2 = std::chrono::steady_clock::now();
        net.HandleMsg(recording.order);
        const auto t3 = std::chrono::steady_clock::now();
        allocs += bench::AllocCount() - before;
        enterMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        playMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        orderMs += std::chrono::duration<double, std::milli>(t3 - t2).count();
        state.PauseTiming();
        hand.clear();
        for (const GinPokeData& c : Gin10Rummy::Instance().mCards()) hand.push_back(c.mValue);
        if (table.Stage() != static_cast<int32_t>(eGinRummyStage::ePlayCard) || hand != recording.hand) {
            state.SkipWithError(("the replay did not end in the play stage with the server's hand: stage " +
                                 std::to_string(table.Stage()) + ", hand of " + std::to_string(hand.size()))
                                    .c_str());
            return;
        }
        state.ResumeTiming();
    }
    state.counters["allocs_per_replay"] = bench::PerIteration(allocs, state);
    state.counters["turns"] = recording.turns;
    state.counters["enter_ms"] = bench::PerIteration(enterMs, state);
    state.counters["play_ms"] = bench::PerIteration(playMs, state);
    state.counters["order_ms"] = bench::PerIteration(orderMs, state);
}
BENCHMARK(BM_GinReplay)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A game's table over the booted client of the replays above, entered once
// per process: the small game's table and the gin table leave it first, and
// so does the hold'em table where one is up.
template <class Table>
class GameReplayTable {
public:
    static GameReplayTable& Get(const char* name) {
        static GameReplayTable table(name);
        return table;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }
    Table& table() { return mTable; }

private:
    explicit GameReplayTable(const char* name) {
        ReplayTable& booted = ReplayTable::Get();
        if (!booted.ok()) {
            mError = booted.error();
            return;
        }
        booted.Leave();
        bench_gin::LeaveGin();
        if (bench_holdem::Data()) bench_holdem::HoldemTable::Leave();
        if (const char* failed = mTable.Enter()) {
            mError = std::string("the ") + name + " table: " + failed;
            return;
        }
        mOk = true;
    }
    Table mTable;
    bool mOk = false;
    std::string mError;
};

// A returning player's table, replay after replay: a fresh table for each
// (outside the measure), the server's record handed to the network manager,
// then `replayed` says what the replay failed to leave, if anything (outside
// the measure). The table is left at the end.
template <class Table, class Replayed>
void ReplayEach(benchmark::State& state, GameReplayTable<Table>& table, const S2CMsgData& record,
                Replayed replayed) {
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    struct Leave {
        ~Leave() { Table::Leave(); }
    } leave;
    uint64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const char* failed = table.table().NextTable();
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError(failed);
            return;
        }
        const uint64_t before = bench::AllocCount();
        NetMgr::Instance().HandleMsg(record);
        allocs += bench::AllocCount() - before;
        state.PauseTiming();
        failed = replayed();
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError(failed);
            return;
        }
    }
    state.counters["allocs_per_replay"] = bench::PerIteration(allocs, state);
}

// What the replay of the whole hand must have left: the five desk cards,
// the folds, the own bets booked, every street collected into the pot, the
// settlement taken and the replay over.
const char* HoldemReplayed(const bench_holdem::WholeHand& hand) {
    using namespace bench_holdem;
    const TexasData* data = Data();
    if (!data) return "the replay left no table";
    if (data->mRebuildGame) return "the replay did not end";
    if (data->mCards.size() != 5) return "the replay did not lay the five desk cards";
    for (const char* folded : {kRivals[0], kRivals[2], kRivals[3]}) {
        TexasPlayerRecord seat = data->mPlayer.GetPlayerDataById(folded);
        if (!seat || seat->mPlayerGameState != TexasPlayerData::eGameFold) return "the replay did not fold a rival";
    }
    TexasPlayerRecord own = data->GetSelfPlayer();
    if (!own || own->mCoins != kCoins - (1 + 2 + 4) * kOneBet) return "the replay did not book the own bets";
    if (data->mTotalBet != hand.pot) return "the replay did not collect the streets into the pot";
    if (data->mServerOverData.poolsettles_size() != 1) return "the replay did not take the settlement";
    return nullptr;
}

// A returning player's hold'em table: the server's record of a whole hand
// (five seats, four streets, the showdown) replayed through the protocol
// system into a fresh table with its view, heads, bar, odds and own type.
void BM_HoldemReplay(benchmark::State& state) {
    auto& table = GameReplayTable<bench_holdem::HoldemTable>::Get("hold'em");
    static const bench_holdem::WholeHand hand = bench_holdem::RecordedHand();
    static const S2CMsgData record = bench::Frame(eMsgId::CMD_S2C_GAME_PLAY, hand.hand.Record());
    ReplayEach(state, table, record, [] { return HoldemReplayed(hand); });
    state.counters["turns"] = hand.turns;
    state.counters["bets"] = hand.bets;
    state.counters["folds"] = hand.folds;
}
BENCHMARK(BM_HoldemReplay)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the replay of the round must have left: the replay over, the listed
// heads' gold less their bets plus their change, the own total, the
// settlement taken and its stage playing.
const char* RedBlackReplayed(const bench_redblack::RecordedRound& round) {
    using namespace bench_redblack;
    RedBlackFightData* data = Data();
    if (!data) return "the replay left no table";
    if (data->mIsReBuild || RedBlackFightNetSystem::IsReplaying()) return "the replay did not end";
    for (int32_t s = 0; s < 6; ++s) {
        std::shared_ptr<RBHeadData> head = data->mPlayers.GetHeadData(s);
        if (!head || head->mGold != kListedGold - round.bets.Gold(s) + round.settle.goldchange(s))
            return "the replay did not book a head's bets and change";
    }
    if (data->mSelfTotalBetCoin != round.bets.Gold(6)) return "the replay did not count the own bets";
    if (data->mSettle.goldchange_size() != kSlots) return "the replay did not take the settlement";
    for (const auto& system : data->mSystemList)
        if (auto* stages = dynamic_cast<RedBlackFightStageMgrSystem*>(system.get())) {
            IGameStage* now = stages->GetCurrentStage();
            if (!now || now->stageName() != static_cast<int32_t>(eRedBlackStage::eSettlement))
                return "the replay did not play the settlement";
            return nullptr;
        }
    return "the table has no stage machine";
}

// A returning player's red/black table: the server's record of one round
// (the show, betting, 20 seconds' totals, the settlement) replayed through
// the protocol system into a fresh table with its view, heads, stages and
// chip accounting.
void BM_RedBlackReplay(benchmark::State& state) {
    auto& table = GameReplayTable<bench_redblack::RedBlackTable>::Get("red/black");
    static const bench_redblack::RecordedRound round = bench_redblack::Round(20);
    static const S2CMsgData record = bench::Frame(eMsgId::CMD_S2C_GAME_PLAY, round.play);
    ReplayEach(state, table, record, [] { return RedBlackReplayed(round); });
    state.counters["packets"] = round.play.list_size();
}
BENCHMARK(BM_RedBlackReplay)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
