// The Malay table in the booted client. The frame and the drawn frame are
// the `malay-full` screen as `--scene` puts it up (24 groups on the 4 x 6
// grid) with every slot tipped, a boom flying to the total and a card in
// flight. The own turn and the replay are a four-seat table entered as the
// lobby enters one over a connection that swallows every request, fed server
// frames built once: a deal of 20 and ten groups on the table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ReplaySound.h"
#include "app/SceneSamples.h"
#include "bench/common/AllocCounter.h"
#include "bench/common/PerIteration.h"
#include "bench/common/draw/DrawBench.h"
#include "bench/common/client/BenchWire.h"
#include "bench/common/client/BootedClient.h"
#include "client/content/AudioMgr.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyHintHelper.h"
#include "client/malay/MalayRyTableBoomFre.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/MalayRyUi.h"
#include "client/malay/MalayRyWeb.h"
#include "client/malay/malayRy_view.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/MalayRyCardSingleGet.h"
#include "client/table/PoolInit.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"

namespace {

using namespace poke;
using test::Card;
using test::Cards;

constexpr double kFrame = 1.0 / 30;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int64_t kGameId = 99401;
constexpr const char* kOwnId = "bench-me";
const char* const kRivals[3] = {"bench-r1", "bench-r2", "bench-r3"};

void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(kFrame);
}
void Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) engine::Engine::Instance().Step(kFrame);
}

// The sounds that reached the speaker: a sound asked for while effects are off is not played.
struct SoundCount {
    static uint64_t& Played() {
        static uint64_t played = 0;
        return played;
    }
    static void Install() {
        UiSound::SetPlayer([](int id) {
            if (!ReplaySound::Instance().Sound()) return;
            ++Played();
            AudioMgr::Instance().PlayOneShot(id);
        });
    }
};

// ---- the `malay-full` screen ----

// The screen booted once per process. Every bench that uses it leaves it so.
class FullTable : public bench::DrawnTable {
public:
    static FullTable& Get() {
        static FullTable table;
        return table;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }
    engine::Renderer& renderer() override { return mClient.renderer(); }

    // Every slot tipped, a boom flying from the flag over the first slot's
    // cards to the total (2.7 s) and a card going back and forth between a
    // head and the middle of the table. A cycle is shorter than the boom's
    // flight: re-armed before it lands, a measured frame starts nothing.
    static constexpr int kCycleFrames = 60;
    bool Due() { return ++mFramesSinceRearm >= kCycleFrames; }
    int FramesSinceRearm() const { return mFramesSinceRearm; }
    const char* Rearm() {
        mFramesSinceRearm = 0;
        MalayRyData* data = MalayRyDataUtil::mData();
        malayRy_view* view = data ? data->mView : nullptr;
        if (!data || !view) return "the table is gone";
        // The turn's ring from its start, then every slot tipped again (a rival's turn takes the tips off).
        NetMgr::Instance().HandleMsg(mRivalTurn);
        for (int32_t slot = 0; slot < MalayRyTableData::kSlotCount; ++slot) data->mUiData.AddSupposeTableGroupTipsIndex(slot);
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eMalayRyUI::eTableGroupTip);
        // The boom before is stopped uncounted and its label and effect go
        // (a stopped flight leaves them to the view); a new one flies.
        mBooms.ReleaseTweens();
        engine::GameObject* effects = Slot(0) ? Slot(0)->Find("effectArea") : nullptr;
        for (engine::GameObject* layer : {view->boomLayer_tr ? view->boomLayer_tr->gameObject() : nullptr, effects})
            if (layer)
                for (engine::GameObject* copy : layer->children())
                    if (std::find(mKept.begin(), mKept.end(), copy) == mKept.end()) engine::World::Instance().Destroy(copy);
        data->mUiData.ClearFreshBoomDatas();
        data->mUiData.AddFreshBoomData(std::make_shared<FreshBoomData>(mFlagged, 1));
        mBooms.Fresh();
        if (mBooms._mEffects.empty()) return "the boom did not fly";
        Step(1);
        return nullptr;
    }
    // The drawn frames: the table steps a frame between two draws, re-armed as the frame bench is.
    const char* BetweenDraws() override {
        if (Due())
            if (const char* failed = Rearm()) return failed;
        Step(1);
        return nullptr;
    }
    int Tipped() const {
        int n = 0;
        for (int32_t slot = 0; slot < MalayRyTableData::kSlotCount; ++slot)
            if (auto* g = MalayRyTableGroupController::Get(Slot(slot)); g && g->IsTipped()) ++n;
        return n;
    }

private:
    FullTable() : mClient("malay-bench", [] { return SceneSamples::Show("malay-full"); }) {
        if (!mClient.ok()) {
            mError = mClient.error() + " (the malay-full screen)";
            return;
        }
        bench::BootedClient::HoldClock();
        for (int i = 0; i < 600 && SceneSamples::Busy(); ++i) Step(1);
        MalayRyData* data = MalayRyDataUtil::mData();
        malayRy_view* view = data ? data->mView : nullptr;
        if (!view || data->mTable.GetExistedGroups().size() != 24) {
            mError = "the malay-full screen did not lay 24 groups";
            return;
        }
        // Drawing places a camera canvas in front of its camera; the frames
        // measured draw nothing, so it is placed once, as the first draw would.
        if (auto* c = view->gameObject()->GetComponent<engine::Canvas>()) c->UpdateRootTransform();
        // The flag the boom flies from: over the cards of the first slot, laid by the rival in seat 1.
        const auto first = data->mTable.GetClientTableItem(0);
        auto* slot0 = first ? MalayRyTableGroupController::Get(Slot(0)) : nullptr;
        if (!slot0) {
            mError = "the first slot holds no group";
            return;
        }
        mFlagged = first->Cards();
        slot0->FreshPlayerFlagWhenAdd(mFlagged, first->GetRoleID());
        game::Turn turn;
        turn.set_turn(600);
        turn.set_id(first->GetRoleID());
        mRivalTurn = bench::Frame(eMsgId::CMD_S2C_GAME_TURN, turn);
        // What the two layers hold before any boom is the template's.
        engine::GameObject* effects = Slot(0)->Find("effectArea");
        for (engine::GameObject* layer : {view->boomLayer_tr ? view->boomLayer_tr->gameObject() : nullptr, effects})
            if (layer)
                for (engine::GameObject* child : layer->children()) mKept.push_back(child);
        if (const char* failed = StartFlight(*view)) {
            mError = failed;
            return;
        }
        if (const char* failed = Rearm()) {
            mError = failed;
            return;
        }
        Step(30);
        if (Tipped() != MalayRyTableData::kSlotCount) {
            mError = "not every slot is tipped: " + std::to_string(Tipped());
            return;
        }
        mOk = true;
        bench::BootedClient::DropClientAtExit();
    }

    static engine::GameObject* Slot(int32_t slot) {
        const MalayRyData* data = MalayRyDataUtil::mData();
        const malayRy_view* view = data ? data->mView : nullptr;
        return view && view->tableContent_tr ? view->tableContent_tr->gameObject()->Find("tabItem_" + std::to_string(slot))
                                              : nullptr;
    }

    // A card no hand or group holds, between the top head and the middle of
    // the table for as long as the bench runs: no frame starts its tween.
    const char* StartFlight(malayRy_view& view) {
        if (!view.midderLayer_tr) return "the table view has no middle layer";
        engine::GameObject* card = MalayRyTableCardSingleGet::Instance().GetSingleCard(Card("KS'"), nullptr);
        engine::RectTransform* rt = card ? engine::RectTransform::Of(card) : nullptr;
        if (!rt) return "the card pool gave no card";
        card->SetParent(view.midderLayer_tr->gameObject());
        card->SetActive(true);
        rt->SetLocalPosition({0.f, 260.f, 0.f});
        engine::Tweens::To([rt] { return rt->localPosition(); }, [rt](glm::vec3 p) { rt->SetLocalPosition(p); },
                           glm::vec3(0.f, 0.f, 0.f), 0.5)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(card);
        return nullptr;
    }

    bench::BootedClient mClient;
    bool mOk = false;
    std::string mError;
    MalayRyTableBoomFre mBooms;
    std::vector<int32_t> mFlagged;
    std::vector<engine::GameObject*> mKept;
    S2CMsgData mRivalTurn;
    int mFramesSinceRearm = 0;
};

// One frame of `malay-full`: timers, the tips' fingers, the boom's flight,
// the card's flight, the heads' ring, placement; nothing draws.
void BM_MalayFrame(benchmark::State& state) {
    FullTable& table = FullTable::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    const char* failed = nullptr;
    uint64_t allocs = 0, frames = 0, allocatingFrames = 0, worst = 0;
    int worstAt = -1;
    for (auto _ : state) {
        if (table.Due()) {
            state.PauseTiming();
            failed = table.Rearm();
            state.ResumeTiming();
            if (failed) break;
        }
        const uint64_t before = bench::AllocCount();
        engine::Engine::Instance().Step(kFrame);
        const uint64_t made = bench::AllocCount() - before;
        allocs += made;
        allocatingFrames += made != 0;
        if (made > worst) worstAt = table.FramesSinceRearm();
        worst = std::max(worst, made);
        ++frames;
    }
    if (failed) state.SkipWithError(failed);
    // Where in the cycle the most allocating frame fell (frames after the re-arming).
    state.counters["most_allocs_at_frame"] = worstAt;
    const double n = static_cast<double>(std::max<uint64_t>(1, frames));
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / n;
    state.counters["most_allocs"] = static_cast<double>(worst);
    state.counters["tipped_slots"] = table.Tipped();
}
BENCHMARK(BM_MalayFrame)->Unit(benchmark::kMicrosecond);

// That screen drawn at 1280x720 off screen and read back as RGBA; the
// table steps a frame between two draws, outside the measure.
void BM_MalayDraw(benchmark::State& state, engine::RendererKind kind) {
    FullTable& table = FullTable::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    bench::DrawFrames(state, table, kind, kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_MalayDraw, gl, engine::RendererKind::Gl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MalayDraw, software, engine::RendererKind::Software)->Unit(benchmark::kMillisecond);

// ---- a played table ----

// A server message of the round, kept to be sent live or recorded.
struct Packet {
    eMsgId id;
    std::shared_ptr<google::protobuf::Message> body;
};

// The own hand of 20 with a printed joker: four groups of its own to lay,
// cards that go on the rivals' groups, and cards that go nowhere.
constexpr const char* kHand = "X1 2C 3C 4C 9D 9S 9H 5S 6S 7S JC QC KC 8D 4H TD 2S 6H KH 3D";
constexpr const char* kOwnGroups[4] = {"2C 3C 4C", "9D 9S 9H", "5S 6S 7S", "JC QC KC"};
// The rivals' ten groups, then two additions each to three of them.
constexpr const char* kRivalGroups[10] = {"5D 6D 7D", "AH 2H 3H", "8C 8S 8H", "TS JS QS", "4D' 5D' 6D'",
                                          "7C' 8C' 9C'", "QH QD QS'", "2D 2H' 2S'", "6C 6D' 6H'", "9H' TH' JH'"};
// Then one more card on each of the first two rival groups.
constexpr const char* kAdditions[2] = {"5D 6D 7D 8D'", "AH 2H 3H 4H'"};

std::shared_ptr<game::Turn> TurnOf(const std::string& id) {
    auto turn = std::make_shared<game::Turn>();
    turn->set_turn(20);
    turn->set_id(id);
    return turn;
}

std::shared_ptr<game::BroadcastRivalDiscard> RivalStick(const std::string& role, int32_t slot, const char* cards,
                                                        int32_t left) {
    auto stick = std::make_shared<game::BroadcastRivalDiscard>();
    stick->set_index(slot);
    stick->set_role(role);
    for (int32_t v : Cards(cards)) stick->add_pickcards(v);
    stick->set_oddcards(left);
    stick->set_boom(slot % 5 == 0 ? 1 : 0);
    return stick;
}

std::shared_ptr<game::S2CStickCard> OwnStick(int32_t slot, const char* cards, int32_t left) {
    auto stick = std::make_shared<game::S2CStickCard>();
    stick->set_index(slot);
    stick->set_status(true);
    for (int32_t v : Cards(cards)) stick->add_pickcards(v);
    stick->set_oddcards(left);
    stick->set_boom(0);
    return stick;
}

std::shared_ptr<game::Begin> Deal() {
    auto begin = std::make_shared<game::Begin>();
    begin->set_gameid(kGameId);
    for (int32_t v : Cards(kHand)) begin->add_cards(v);
    begin->set_joker(-1);
    begin->set_turn(20);
    return begin;
}

// The ten rival groups that stand on the table before the own turn.
std::vector<Packet> RivalTable() {
    std::vector<Packet> out;
    for (int32_t g = 0; g < 10; ++g)
        out.push_back({eMsgId::CMD_S2C_GAME_RIVAL_STICK, RivalStick(kRivals[g % 3], g, kRivalGroups[g], 17)});
    return out;
}

// The round as the server records it for a returning player: the deal, then
// ten laps of four turns (40) with 16 plays by the four players (the rivals'
// ten groups and two additions, the own four groups) and a rival's fold.
std::vector<Packet> RecordedRound() {
    std::vector<Packet> out;
    out.push_back({eMsgId::CMD_S2C_GAME_BEGIN, Deal()});
    const std::string seats[4] = {kOwnId, kRivals[0], kRivals[1], kRivals[2]};
    int rivalPlays = 0, own = 0;
    int32_t nextSlot = 0;
    int32_t slotOf[10] = {};
    int32_t left[4] = {20, 20, 20, 20};
    for (int turn = 0; turn < 40; ++turn) {
        const int seat = turn % 4;
        const int lap = turn / 4;
        out.push_back({eMsgId::CMD_S2C_GAME_TURN, TurnOf(seats[seat])});
        if (seat == 0) {
            // The own groups on every other lap.
            if (lap % 2 == 1 && own < 4) {
                left[0] -= 3;
                out.push_back({eMsgId::CMD_S2C_GAME_STICK, OwnStick(nextSlot++, kOwnGroups[own++], left[0])});
            }
        } else if (seat == 3 && lap == 9) {
            auto fold = std::make_shared<game::S2CFold>();
            fold->set_status(game::S2CFold::Fold);
            fold->set_role(seats[seat]);
            out.push_back({eMsgId::CMD_S2C_GAME_FOLD, fold});
        } else if (rivalPlays < 10) {
            // The rivals play on each of their turns of the first four laps.
            left[seat] -= 3;
            slotOf[rivalPlays] = nextSlot;
            out.push_back({eMsgId::CMD_S2C_GAME_RIVAL_STICK,
                           RivalStick(seats[seat], nextSlot++, kRivalGroups[rivalPlays], left[seat])});
            ++rivalPlays;
        } else if (rivalPlays < 12) {
            left[seat] -= 1;
            const int a = rivalPlays - 10;
            out.push_back({eMsgId::CMD_S2C_GAME_RIVAL_STICK, RivalStick(seats[seat], slotOf[a], kAdditions[a], left[seat])});
            ++rivalPlays;
        }
    }
    return out;
}

S2CMsgData Recording(const std::vector<Packet>& round) {
    game::GamePlay play;
    play.set_game_id(kGameId);
    play.set_role_id(kOwnId);
    for (const Packet& p : round) {
        const std::vector<uint8_t> bytes = MsgCodec::EncodeBody(*p.body);
        game::GamePlayItem* item = play.add_list();
        item->mutable_pack()->set_cmd(static_cast<int32_t>(p.id));
        item->mutable_pack()->set_code(0);
        item->mutable_pack()->set_msg(std::string(bytes.begin(), bytes.end()));
        item->set_inout("out");
        item->set_role_id("-1");
    }
    return bench::Frame(eMsgId::CMD_S2C_GAME_PLAY, play);
}

int Count(const std::vector<Packet>& round, eMsgId id) {
    return static_cast<int>(std::count_if(round.begin(), round.end(), [id](const Packet& p) { return p.id == id; }));
}

// A four-seat table entered over the swallowing connection, dealt 20 and
// with the rivals' ten groups laid, in the rivals' turn; it takes the
// `malay-full` screen's place.
class PlayTable {
public:
    static PlayTable& Get() {
        static PlayTable table;
        return table;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }

    // One own turn: the turn through its handler (the search, the hints,
    // the point tips, the selection's check and tips, the heads' ring, the
    // tip refresh). None, or what went wrong.
    const char* OwnTurn() {
        NetMgr::Instance().HandleMsg(mOwnTurn);
        MalayRyData* data = MalayRyDataUtil::mData();
        if (!data || !data->mTurn.mIsMyTurn) return "the turn is not the own";
        if (!data->mHelper || data->mHelper->_possibles.empty()) return "the search found no hint";
        return nullptr;
    }
    // Back to a rival's turn, with the card selected again.
    const char* Restore() {
        NetMgr::Instance().HandleMsg(mRivalTurn);
        Step(1);
        return Select();
    }
    int Tipped() const {
        const MalayRyData* data = MalayRyDataUtil::mData();
        const malayRy_view* view = data ? data->mView : nullptr;
        if (!view || !view->tableContent_tr) return 0;
        int n = 0;
        for (int32_t slot = 0; slot < MalayRyTableData::kSlotCount; ++slot)
            if (auto* g = MalayRyTableGroupController::Get(
                    view->tableContent_tr->gameObject()->Find("tabItem_" + std::to_string(slot)));
                g && g->IsTipped())
                ++n;
        return n;
    }

    // The table gone; then one entered afresh as a returning player enters,
    // nothing received yet but the seats.
    const char* EnterFresh() {
        Leave();
        return Enter(true);
    }
    static size_t HandSize() {
        const MalayRyData* data = MalayRyDataUtil::mData();
        return data ? data->mHandCard.mClientCards.size() : 0;
    }
    static size_t Groups() {
        const MalayRyData* data = MalayRyDataUtil::mData();
        return data ? data->mTable.GetExistedGroups().size() : 0;
    }
    // Anything flying: cards gathering in the middle or a boom on its way.
    static size_t Flying() {
        const MalayRyData* data = MalayRyDataUtil::mData();
        const malayRy_view* view = data ? data->mView : nullptr;
        size_t n = 0;
        for (engine::RectTransform* layer : {view ? view->midderLayer_tr : nullptr, view ? view->boomLayer_tr : nullptr})
            if (layer)
                for (engine::GameObject* child : layer->gameObject()->children()) n += child->activeSelf();
        return n;
    }

private:
    PlayTable() {
        FullTable& full = FullTable::Get();
        if (!full.ok()) {
            mError = full.error();
            return;
        }
        SoundCount::Install();
        PoolInit::Instance();
        MalayRyWeb::SetConnectionMaker([this](IWebConfig* owner) -> std::shared_ptr<IWebFuction> {
            mWire = std::make_shared<bench::SwallowWeb>(owner);
            return mWire;
        });
        Leave();
        if (const char* failed = Enter(false)) {
            mError = failed;
            return;
        }
        NetMgr& net = NetMgr::Instance();
        net.HandleMsg(bench::Frame(eMsgId::CMD_S2C_GAME_BEGIN, *Deal()));
        Run(2.6);
        for (const Packet& p : RivalTable()) net.HandleMsg(bench::Frame(p.id, *p.body));
        Run(3.0);
        MalayRyData* data = MalayRyDataUtil::mData();
        if (!data || HandSize() != 20 || Groups() != 10) {
            mError = "the table did not deal 20 and lay 10 groups: " + std::to_string(HandSize()) + ", " +
                     std::to_string(Groups());
            return;
        }
        // The own player has played before: groups on the table take its cards.
        data->isMyFirstTurn = false;
        mOwnTurn = bench::Frame(eMsgId::CMD_S2C_GAME_TURN, *TurnOf(kOwnId));
        mRivalTurn = bench::Frame(eMsgId::CMD_S2C_GAME_TURN, *TurnOf(kRivals[0]));
        net.HandleMsg(mRivalTurn);
        Step(2);
        if (const char* failed = Select()) {
            mError = failed;
            return;
        }
        // A first turn outside any measure: what a turn makes once is made.
        const char* failed = OwnTurn();
        if (!failed) failed = Tipped() > 0 ? nullptr : "the selection tips no slot";
        if (!failed) failed = Restore();
        if (failed) {
            mError = std::string("the first turn: ") + failed;
            return;
        }
        mOk = true;
    }

    // The eight of diamonds selected: it goes on the diamonds' run and the eights' set.
    const char* Select() {
        MalayRyHandCardsManager& hand = MalayRyHandCardsManager::Instance();
        for (int32_t v : Cards("8D")) {
            MalayRyCardController* card = hand.GetCard(v);
            if (!card) return "a selected card is not in the hand";
            const auto& selected = hand.GetSelectedCardsOrgDataList();
            if (std::find(selected.begin(), selected.end(), v) != selected.end()) continue;
            engine::PointerEventData tap;
            card->OnClick(tap, card->gameObject());
        }
        return hand.GetSelectedCardsListCount() == 1 ? nullptr : "the card is not selected";
    }

    void Leave() {
        MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        UIManager::Instance().CloseAll();
        Step(3);
        mWire.reset();
    }

    // The four-seat entry, the link up, the own seat 0 and three rivals.
    const char* Enter(bool reconnect) {
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid(kOwnId);
        login.mutable_playeinfo()->set_gold(52000);
        login.mutable_playeinfo()->mutable_headinfo()->set_name(kOwnId);
        RoleInfo::Instance().SetLoginRsp(login);
        role::MatchRsp match;
        match.set_ip("127.0.0.1");
        match.set_port(1);
        match.set_gameid(kGameId);
        match.mutable_game_detail()->set_game_type(Play_MalayRy_4);
        GinEntryUtil::mMatchInfo() = match;
        GinEntryUtil::Malay4Enter();
        Step(1);
        if (!mWire) return "the table made no connection";
        mWire->Open();
        game::EnterGameRsp seats;
        const std::string ids[4] = {kOwnId, kRivals[0], kRivals[1], kRivals[2]};
        for (int32_t i = 0; i < 4; ++i) {
            game::GamePlayer* p = seats.add_players();
            p->mutable_info()->set_roleid(ids[i]);
            p->mutable_info()->set_gold(50000);
            p->mutable_info()->mutable_headinfo()->set_name(ids[i]);
            p->mutable_info()->mutable_headinfo()->set_icon(0);
            p->mutable_info()->mutable_headinfo()->set_avator("");
            p->set_pos(i);
        }
        if (reconnect) seats.set_reconnect(true);
        NetMgr::Instance().HandleMsg(bench::Frame(eMsgId::CMD_S2C_GAME_ENTER, seats));
        Step(2);
        const MalayRyData* data = MalayRyDataUtil::mData();
        if (!data || !data->mView) return "the enter opened no table view";
        return nullptr;
    }

    bool mOk = false;
    std::string mError;
    std::shared_ptr<bench::SwallowWeb> mWire;
    S2CMsgData mOwnTurn, mRivalTurn;
};

// One own turn through the handler, the table view, the heads and the
// refreshers, nothing drawn; with the heap allocations a turn.
void BM_MalayOwnTurn(benchmark::State& state) {
    PlayTable& table = PlayTable::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    uint64_t allocs = 0;
    int tipped = 0;
    const char* failed = nullptr;
    const uint64_t played = SoundCount::Played();
    for (auto _ : state) {
        const uint64_t before = bench::AllocCount();
        failed = table.OwnTurn();
        allocs += bench::AllocCount() - before;
        state.PauseTiming();
        tipped = table.Tipped();
        if (!failed) failed = table.Restore();
        state.ResumeTiming();
        if (failed) break;
    }
    if (failed) state.SkipWithError(failed);
    state.counters["allocs_per_turn"] = bench::PerIteration(allocs, state);
    state.counters["tipped_slots"] = tipped;
    // The own turn's sound: the count the replay's silence is checked with works.
    state.counters["sounds_per_turn"] = bench::PerIteration(SoundCount::Played() - played, state);
}
BENCHMARK(BM_MalayOwnTurn)->Unit(benchmark::kMicrosecond);

// A returning player's table: the server's record of the round (the deal of
// 20, 40 turns, 16 plays by the four players of which four are the own, and
// a fold) replayed into a freshly entered table. Last: it leaves the played
// table for fresh ones.
void BM_MalayReplay(benchmark::State& state) {
    PlayTable& table = PlayTable::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    static const std::vector<Packet> round = RecordedRound();
    static const S2CMsgData record = Recording(round);
    NetMgr& net = NetMgr::Instance();
    uint64_t allocs = 0, sounds = 0, flying = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const char* failed = table.EnterFresh();
        const uint64_t played = SoundCount::Played();
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError(failed);
            return;
        }
        const uint64_t before = bench::AllocCount();
        net.HandleMsg(record);
        allocs += bench::AllocCount() - before;
        state.PauseTiming();
        // What the replay left going: a frame later, nothing may fly or have sounded.
        Step(1);
        sounds += SoundCount::Played() - played;
        flying += PlayTable::Flying();
        const bool rebuilt = PlayTable::HandSize() == 20 - 12 && PlayTable::Groups() == 14;
        state.ResumeTiming();
        if (!rebuilt) {
            state.SkipWithError(("the replay did not rebuild the hand of 8 and the 14 groups: " +
                                 std::to_string(PlayTable::HandSize()) + ", " + std::to_string(PlayTable::Groups()))
                                    .c_str());
            return;
        }
    }
    state.counters["allocs_per_replay"] = bench::PerIteration(allocs, state);
    state.counters["sounds_played"] = static_cast<double>(sounds);
    state.counters["flights_started"] = static_cast<double>(flying);
    state.counters["turns"] = Count(round, eMsgId::CMD_S2C_GAME_TURN);
    state.counters["plays"] = Count(round, eMsgId::CMD_S2C_GAME_STICK) + Count(round, eMsgId::CMD_S2C_GAME_RIVAL_STICK);
    state.counters["own_plays"] = Count(round, eMsgId::CMD_S2C_GAME_STICK);
    state.counters["folds"] = Count(round, eMsgId::CMD_S2C_GAME_FOLD);
}
BENCHMARK(BM_MalayReplay)->Unit(benchmark::kMillisecond);

}  // namespace
