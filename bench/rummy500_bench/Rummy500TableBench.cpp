// The Rummy 500 table in the booted client, entered as the lobby enters it:
// the four-seat entry builds the table's data, its fifteen systems and the
// `rummy500_view`; the connection swallows every request and the server's
// frames, built once, go through the network manager. Measured: an own turn,
// a card click, one frame, the drawn frame and a reconnect's replay.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "bench/common/PerIteration.h"
#include "bench/common/draw/DrawBench.h"
#include "bench/common/client/BenchWire.h"
#include "bench/common/client/BootedClient.h"
#include "client/core/GlobalData.h"
#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/rummy500/CardController.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500Entry.h"
#include "client/rummy500/Rummy500FreshUtil.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "client/rummy500/Rummy500Ui.h"
#include "client/rummy500/TableGroupData.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/PoolInit.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "game.pb.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"

namespace {

using namespace poke;
using test::Card;
using test::Cards;

constexpr double kFrame = 1.0 / 30;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int64_t kGameId = 99201;
constexpr const char* kOwnId = "bench-me";
const char* const kRivals[3] = {"bench-r1", "bench-r2", "bench-r3"};

// Eight melds the rivals lay, a hand of 13 with a printed joker that shares
// no card with them, the 12 cards the rivals throw on the pile, and the
// stock's card of every own turn: it lays off on the spade run.
const char* const kMelds[8] = {"5C 6C 7C", "9D TD JD QD", "2S 3S 4S", "8H 8D 8C",
                               "AH 2H 3H", "QS QH QC",    "9C TC JC", "6S 7S 8S"};
constexpr const char* kHand = "X1 3C 4C 5D 6D 7D 9S TS 4H 6H KD KS KC";
constexpr const char* kPile = "AC 2C AD 2D 3D 4D 5S JS 5H 7H 9H TH";
constexpr const char* kDrawn = "AS";
// Cards in no hand, meld or pile: what the frame's two flights carry.
constexpr const char* kFlown = "KH JH";
constexpr int32_t kStock = 29;
// Past what is left of the drawn card's flight once the search has ended:
// one frame of the turn lands it.
constexpr double kFlightRest = 0.35;

void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(kFrame);
}
void Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) engine::Engine::Instance().Step(kFrame);
}

// A click on the node's own relay, or on the nearest parent's that takes one.
bool Click(engine::GameObject* ob) {
    for (engine::GameObject* at = ob; at; at = at->parent())
        if (auto* relay = at->GetComponent<EventListener>(); relay && relay->onClick) {
            engine::PointerEventData ev;
            relay->onClick(ev, ob);
            return true;
        }
    return false;
}

// A server message of the round, kept to be sent live or recorded.
struct Packet {
    eMsgId id;
    std::shared_ptr<google::protobuf::Message> body;
};

template <class T>
std::shared_ptr<T> Make() {
    return std::make_shared<T>();
}

std::shared_ptr<game::TurnPersianRummy> TurnOf(const std::string& id) {
    auto turn = Make<game::TurnPersianRummy>();
    turn->set_turn(1);
    turn->set_id(id);
    return turn;
}

std::shared_ptr<game::PickCardPersianRummyS2C> PickOf(const std::string& role, int32_t type,
                                                      const std::vector<int32_t>& cards, int32_t handCount) {
    auto pick = Make<game::PickCardPersianRummyS2C>();
    pick->set_picktype(type);
    for (int32_t c : cards) pick->add_pickcards(c);
    pick->set_role(role);
    pick->set_pilenum(kStock);
    pick->set_status(true);
    pick->set_playercardnum(handCount);
    pick->set_playertotalscore(0);
    return pick;
}

std::shared_ptr<game::DisCardPersianRummyS2C> DiscardOf(const std::string& role, int32_t card, int32_t handCount) {
    auto discard = Make<game::DisCardPersianRummyS2C>();
    discard->set_card(card);
    discard->set_status(true);
    discard->set_role(role);
    discard->set_playercardnum(handCount);
    discard->set_isforce(false);
    discard->set_playertotalscore(0);
    return discard;
}

// The round up to the first own turn: the deal with the pile's first card,
// then eleven rival turns, each a stock draw, the first eight a meld each,
// and a discard.
std::vector<Packet> Round() {
    std::vector<Packet> out;
    auto begin = Make<game::Begin>();
    begin->set_gameid(kGameId);
    for (int32_t c : Cards(kHand)) begin->add_cards(c);
    begin->set_joker(-1);
    begin->set_turn(20);
    begin->set_bankerid(kRivals[0]);
    begin->set_jackpot(kStock);
    const std::vector<int32_t> pile = Cards(kPile);
    begin->set_firstcardid(pile[0]);
    out.push_back({eMsgId::CMD_S2C_GAME_BEGIN, begin});
    for (int i = 0; i < 11; ++i) {
        const std::string rival = kRivals[i % 3];
        out.push_back({eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, TurnOf(rival)});
        out.push_back({eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, PickOf(rival, 0, {}, 14)});
        if (i < 8) {
            auto stick = Make<game::StickCardPersianRummyS2C>();
            stick->set_index(i);
            for (int32_t c : Cards(kMelds[i])) stick->add_pickcards(c);
            stick->set_status(true);
            stick->set_role(rival);
            stick->set_playerscore(30);
            stick->set_playercardnum(10);
            stick->set_playertotalscore(0);
            out.push_back({eMsgId::CMD_S2C_GAME_PERSIANRUMMY_STICK, stick});
        }
        out.push_back({eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD, DiscardOf(rival, pile[static_cast<size_t>(i) + 1], 9)});
    }
    return out;
}

// The round as the server records it for a returning player, up to the
// own turn and its stock draw, in the protocol's encoding.
S2CMsgData Recording() {
    std::vector<Packet> round = Round();
    round.push_back({eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, TurnOf(kOwnId)});
    round.push_back({eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, PickOf(kOwnId, 0, {Card(kDrawn)}, 14)});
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

// The ends of the meld search, as the bus tells them.
struct SearchEnds : IMsg {
    SearchEnds() { MsgMgr::Instance().Regist(eMsg::eHintCalcEnd, this); }
    ~SearchEnds() override {
        if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eHintCalcEnd, this);
    }
    bool HandleMsg(int32_t, eMsg, const std::any&) override {
        ++count;
        return false;
    }
    int count = 0;
};

// The table, booted and entered once per process, dealt and played up to a
// rival's turn after the eleventh rival discard: 13 cards in the fan, eight
// melds, 12 cards on the pile. Every bench leaves it so.
class Rummy500Table : public bench::DrawnTable {
public:
    static Rummy500Table& Get() {
        static Rummy500Table table;
        return table;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }
    engine::Renderer& renderer() override { return mClient.renderer(); }
    // The drawn frames: the middle of the own turn as the frame bench runs it, re-armed as it is.
    const char* BeforeDraws() override {
        if (const char* failed = ToMidTurn()) return failed;
        return StartFlights();
    }
    const char* BetweenDraws() override {
        if (Due())
            if (const char* failed = Rearm()) return failed;
        engine::Engine::Instance().Step(kFrame);
        return nullptr;
    }
    const char* AfterDraws(bool failed) override {
        EndFlights();
        return failed ? nullptr : FromMidTurn();
    }

    // One own turn: the turn, a tap on the stock, the draw's reply, the meld
    // search run one step a frame to its end, one frame past the drawn
    // card's flight (it lands in the fan), a click on the drawn card, the
    // discard area's click, the discard's reply and a rival's turn.
    // None, or what went wrong.
    const char* Turn() {
        NetMgr& net = NetMgr::Instance();
        net.HandleMsg(mOwnTurn);
        if (!Click(mStock)) return "the stock takes no click";
        net.HandleMsg(mOwnDraw);
        if (HandSize() != 14) return "the draw's reply did not hand the card";
        const int before = mSearchEnds.count;
        mTurnFrames = 0;
        for (; mTurnFrames < 90 && mSearchEnds.count == before; ++mTurnFrames) engine::Engine::Instance().Step(kFrame);
        if (mSearchEnds.count == before) return "the meld search did not end";
        if (!DrawnCard()) {
            engine::Engine::Instance().Step(kFlightRest);
            ++mTurnFrames;
        }
        CardController* drawn = DrawnCard();
        if (!drawn) return "the drawn card did not land in the fan";
        drawn->OnClick(mClick, drawn->gameObject());
        if (CardsControlManager::Instance().GetSelectedCardsOrgDataList().size() != 1)
            return "the click did not select the drawn card";
        if (!Click(mDiscardArea)) return "the discard area takes no click";
        net.HandleMsg(mOwnDiscard);
        if (HandSize() != 13) return "the discard's reply did not take the card";
        net.HandleMsg(mRivalTurn);
        return nullptr;
    }
    // After a turn: its flights land, and the rival takes the thrown card
    // off the pile, which holds 12 again.
    const char* Restore() {
        Run(1.5);
        NetMgr::Instance().HandleMsg(mRivalTake);
        Run(1.0);
        if (HandSize() != 13 || PileSize() != 12 || Melds() != 8 || CardsControlManager::Instance().CardsList().size() != 13)
            return "the table is not back at 13 cards in the hand and the fan, 12 on the pile and 8 melds";
        return nullptr;
    }

    // The own turn with the card drawn, the search over and the flight
    // landed: 14 cards in the fan, nothing selected.
    const char* ToMidTurn() {
        NetMgr& net = NetMgr::Instance();
        net.HandleMsg(mOwnTurn);
        if (!Click(mStock)) return "the stock takes no click";
        net.HandleMsg(mOwnDraw);
        if (const char* failed = SearchToItsEnd()) return failed;
        Run(1.0);
        if (HandSize() != 14 || !DrawnCard()) return "the drawn card is not in the fan";
        Unselect();
        return nullptr;
    }
    // From the middle of the turn back to the rival's turn after the take.
    const char* FromMidTurn() {
        Unselect();
        CardController* drawn = DrawnCard();
        if (!drawn) return "the drawn card is not in the fan";
        drawn->OnClick(mClick, drawn->gameObject());
        if (!Click(mDiscardArea)) return "the discard area takes no click";
        NetMgr::Instance().HandleMsg(mOwnDiscard);
        NetMgr::Instance().HandleMsg(mRivalTurn);
        return Restore();
    }
    CardController* DrawnCard() const {
        for (const auto& h : CardsControlManager::Instance().CardsList())
            if (CardController* c = h.Get(); c && c->cardValue() == mDrawn) return c;
        return nullptr;
    }
    void Unselect() {
        for (const auto& h : CardsControlManager::Instance().CardsList())
            if (CardController* c = h.Get(); c && c->mIsSelected) c->OnClick(mClick, c->gameObject());
    }
    engine::PointerEventData& click() { return mClick; }
    // The frames the last turn stepped from the draw to the click.
    int turnFrames() const { return mTurnFrames; }

    // The middle of the turn as the `rummy500` screen shows it, set going
    // again: the turn's ring from its start, the fan sorted the other way
    // (its 14 cards ease to their places), the drawn card selected (the
    // discard area's tip blinks), the pick area's pulse, and two cards in
    // flight, one from a rival's seat to the pile and one to a meld. A cycle
    // is shorter than the flights and the ring, so a frame measured between
    // two re-armings starts nothing.
    static constexpr int kCycleFrames = 40;
    bool Due() { return ++mFramesSinceRearm >= kCycleFrames; }
    const char* Rearm() {
        mFramesSinceRearm = 0;
        Rummy500Data* data = Rummy500DataUtil::mData();
        rummy500_view* view = rummy500_view::mIns();
        if (!data || !view) return "the table is gone";
        game::TurnPersianRummy own;
        own.set_turn(1);
        own.set_id(kOwnId);
        data->mTurn.SetTurnInfo(own);
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshTurn);
        if (!Click(view->sortBtn_tr ? view->sortBtn_tr->gameObject() : nullptr)) return "the sort button takes no click";
        Unselect();
        CardController* drawn = DrawnCard();
        if (!drawn) return "the drawn card is not in the fan";
        drawn->OnClick(mClick, drawn->gameObject());
        data->mUiData.mPickCardTip = true;
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eRummy500UI::eTipPickCard);
        const glm::vec3 from = view->head1_tr ? view->head1_tr->position() : glm::vec3(0.f);
        const glm::vec3 to[2] = {view->discardPile_tr ? view->discardPile_tr->position() : glm::vec3(0.f),
                                 view->melds_tr ? view->melds_tr->position() : glm::vec3(0.f)};
        for (size_t i = 0; i < mFlown.size(); ++i) {
            engine::GameObject* card = mFlown[i].Get();
            if (!card) return "a flying card is gone";
            if (auto* rt = engine::RectTransform::Of(card)) rt->SetPosition(from);
            Rummy500FreshUtil::FlyCard(card, to[i], glm::vec3(1.f), glm::quat(1.f, 0.f, 0.f, 0.f), 2.f,
                                       static_cast<int32_t>(i), nullptr);
        }
        Step(1);
        return nullptr;
    }
    // The two flying cards back in the card pool once the frame benches are over.
    void EndFlights() {
        for (const int32_t v : Cards(kFlown)) TableCardSingleGet::Instance().ReleaseCard(v);
        mFlown.clear();
        Rummy500Data* data = Rummy500DataUtil::mData();
        if (data) data->mUiData.mPickCardTip = false;
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eRummy500UI::eTipPickCard);
    }
    const char* StartFlights() {
        rummy500_view* view = rummy500_view::mIns();
        if (!view || !view->flyNode_tr) return "the table view has no flight layer";
        mFlown.clear();
        for (const int32_t v : Cards(kFlown)) {
            engine::GameObject* card = TableCardSingleGet::Instance().GetSingleCard(v, nullptr);
            if (!card) return "the card pool gave no card";
            card->SetParent(view->flyNode_tr->gameObject());
            card->SetActive(true);
            mFlown.emplace_back(card);
        }
        return Rearm();
    }

    // The live table gone; then tables entered afresh as a returning player
    // enters, nothing received yet but the seats.
    void Leave() {
        MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
        if (rummy500_view::mIns()) UIManager::Instance().CloseView(rummy500_view::kViewName);
        Step(3);
        mWire.reset();
    }
    const char* EnterFresh() {
        Leave();
        return Enter(true);
    }
    // What a replay must have rebuilt: the hand with the drawn card, the pile and the melds.
    bool Rebuilt() const { return HandSize() == 14 && PileSize() == 12 && Melds() == 8; }

private:
    Rummy500Table() : mClient("rummy500-bench", [] { return true; }) {
        if (!mClient.ok()) {
            mError = mClient.error();
            return;
        }
        bench::BootedClient::HoldClock();
        PoolInit::Instance();
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid(kOwnId);
        login.mutable_playeinfo()->set_gold(52000);
        login.mutable_playeinfo()->mutable_headinfo()->set_name(kOwnId);
        RoleInfo::Instance().SetLoginRsp(login);
        role::MatchRsp match;
        match.set_gameid(kGameId);
        GinEntryUtil::mMatchInfo() = match;
        GameLobby::Instance().mCurChooseGameType = Play_Rummy500;
        Rummy500NetSystem::Hooks hooks = Rummy500NetSystem::GetHooks();
        hooks.connection = [this](IWebConfig* owner) {
            mWire = std::make_shared<bench::SwallowWeb>(owner);
            return mWire;
        };
        Rummy500NetSystem::SetHooks(std::move(hooks));
        if (const char* failed = Enter(false)) {
            mError = failed;
            return;
        }
        NetMgr& net = NetMgr::Instance();
        for (const Packet& p : Round()) {
            net.HandleMsg(bench::Frame(p.id, *p.body));
            Run(p.id == eMsgId::CMD_S2C_GAME_BEGIN ? 3.5 : 0.7);
        }
        mOwnTurn = bench::Frame(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, *TurnOf(kOwnId));
        mOwnDraw = bench::Frame(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, *PickOf(kOwnId, 0, {mDrawn}, 14));
        mOwnDiscard = bench::Frame(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_DISCARD, *DiscardOf(kOwnId, mDrawn, 13));
        mRivalTurn = bench::Frame(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_TURN, *TurnOf(kRivals[0]));
        mRivalTake = bench::Frame(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK, *PickOf(kRivals[0], 1, {mDrawn}, 10));
        net.HandleMsg(mRivalTurn);
        Run(1.0);
        if (HandSize() != 13 || PileSize() != 12 || Melds() != 8) {
            mError = "the round did not lay out 13 cards, 12 on the pile and 8 melds: " + std::to_string(HandSize()) +
                     ", " + std::to_string(PileSize()) + ", " + std::to_string(Melds());
            return;
        }
        // Drawing places a camera canvas in front of its camera; the frames
        // measured draw nothing, so it is placed once, as the first draw would.
        if (auto* c = rummy500_view::mIns()->gameObject()->GetComponent<engine::Canvas>()) c->UpdateRootTransform();
        // A first turn outside any measure: what a turn makes once is made.
        if (const char* failed = Turn()) {
            mError = std::string("the first turn: ") + failed;
            return;
        }
        if (const char* failed = Restore()) {
            mError = failed;
            return;
        }
        mOk = true;
        bench::BootedClient::DropClientAtExit();
    }

    // The four-seat entry, the link up, the own seat 0 and three rivals.
    const char* Enter(bool reconnect) {
        mEntry = std::make_unique<Rummy500Entry>();
        mEntry->EnterGame();
        if (!mWire) return "the net system made no connection";
        mWire->Open();
        game::EnterGameRsp seats;
        auto seat = [&seats](const std::string& id, int32_t pos) {
            game::GamePlayer* p = seats.add_players();
            p->mutable_info()->set_roleid(id);
            p->mutable_info()->set_gold(50000);
            p->mutable_info()->mutable_headinfo()->set_name(id);
            p->mutable_info()->mutable_headinfo()->set_icon(0);
            p->mutable_info()->mutable_headinfo()->set_avator("");
            p->set_pos(pos);
        };
        seat(kOwnId, 0);
        for (int i = 0; i < 3; ++i) seat(kRivals[i], i + 1);
        if (reconnect) seats.set_reconnect(true);
        NetMgr::Instance().HandleMsg(bench::Frame(eMsgId::CMD_S2C_GAME_ENTER, seats));
        Step(2);
        rummy500_view* view = rummy500_view::mIns();
        if (!view) return "the enter stage opened no table view";
        if (Rummy500EntryBase::HeldSystems().size() != 15) return "the entry did not make the fifteen systems";
        mStock = view->pilecard_tr ? view->pilecard_tr->gameObject() : nullptr;
        mDiscardArea = view->discardHigh_img ? view->discardHigh_img->gameObject() : nullptr;
        return nullptr;
    }

    // Frames, each one step of the meld search, until the search has ended
    // and the drawn card's flight has landed it in the fan.
    const char* SearchToItsEnd() {
        const int before = mSearchEnds.count;
        mTurnFrames = 0;
        for (; mTurnFrames < 90 && (mSearchEnds.count == before || !DrawnCard()); ++mTurnFrames)
            engine::Engine::Instance().Step(kFrame);
        if (mSearchEnds.count == before) return "the meld search did not end";
        return DrawnCard() ? nullptr : "the drawn card did not land in the fan";
    }
    static size_t HandSize() {
        const Rummy500Data* data = Rummy500DataUtil::mData();
        return data && data->mHandCardsData.mClientCards ? data->mHandCardsData.mClientCards->size() : 0;
    }
    static size_t PileSize() {
        const Rummy500Data* data = Rummy500DataUtil::mData();
        return data ? data->mDisCardsData.mClientCards.size() : 0;
    }
    static int Melds() {
        const Rummy500Data* data = Rummy500DataUtil::mData();
        if (!data || !data->mTableGroupData) return 0;
        int n = 0;
        for (int g = 0; g < TableGroupData::kSlotCount - 1; ++g) {
            const auto& node = (*data->mTableGroupData->mLinks)[static_cast<size_t>(g)];
            n += node && node->GetInfo() && !node->GetInfo()->empty();
        }
        return n;
    }

    bench::BootedClient mClient;
    bool mOk = false;
    std::string mError;
    std::unique_ptr<Rummy500Entry> mEntry;
    std::shared_ptr<bench::SwallowWeb> mWire;
    SearchEnds mSearchEnds;
    const int32_t mDrawn = Card(kDrawn);
    S2CMsgData mOwnTurn, mOwnDraw, mOwnDiscard, mRivalTurn, mRivalTake;
    engine::GameObject* mStock = nullptr;
    engine::GameObject* mDiscardArea = nullptr;
    engine::PointerEventData mClick;
    std::vector<engine::Handle<engine::GameObject>> mFlown;
    int mFramesSinceRearm = 0;
    int mTurnFrames = 0;
};

// One own turn through the handlers, the table view and its systems, nothing drawn.
void BM_Rummy500Turn(benchmark::State& state) {
    Rummy500Table& table = Rummy500Table::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    uint64_t allocs = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocCount();
        const char* failed = table.Turn();
        allocs += bench::AllocCount() - before;
        state.PauseTiming();
        if (!failed) failed = table.Restore();
        if (failed) {
            state.SkipWithError(failed);
            break;
        }
        state.ResumeTiming();
    }
    state.counters["allocs_per_turn"] = bench::PerIteration(allocs, state);
    state.counters["frames_per_turn"] = table.turnFrames();
}
BENCHMARK(BM_Rummy500Turn)->Unit(benchmark::kMicrosecond);

// One click on the drawn card of a 14-card hand, selecting and unselecting
// it in turn: the selection step, the slots' search, the blink, the tip.
void BM_Rummy500Select(benchmark::State& state) {
    Rummy500Table& table = Rummy500Table::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    if (const char* failed = table.ToMidTurn()) {
        state.SkipWithError(failed);
        return;
    }
    CardController* drawn = table.DrawnCard();
    engine::GameObject* ob = drawn->gameObject();
    int64_t selected = 0;
    const uint64_t before = bench::AllocCount();
    for (auto _ : state) {
        drawn->OnClick(table.click(), ob);
        selected += drawn->mIsSelected;
    }
    const uint64_t allocs = bench::AllocCount() - before;
    state.counters["allocs_per_click"] = bench::PerIteration(allocs, state);
    // Every other click selects.
    const bool alternated = selected == (static_cast<int64_t>(state.iterations()) + 1) / 2;
    if (const char* failed = table.FromMidTurn()) state.SkipWithError(failed);
    else if (!alternated) state.SkipWithError("the clicks did not select and unselect in turn");
}
BENCHMARK(BM_Rummy500Select)->Unit(benchmark::kMicrosecond);

// One frame of the table in the middle of an own turn: timers, the bus's
// refreshers, the fan's easing, the flights, the tweens, placement; nothing draws.
void BM_Rummy500Frame(benchmark::State& state) {
    Rummy500Table& table = Rummy500Table::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    const char* failed = table.ToMidTurn();
    if (!failed) failed = table.StartFlights();
    if (failed) {
        state.SkipWithError(failed);
        return;
    }
    uint64_t allocs = 0, frames = 0, allocatingFrames = 0, worst = 0;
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
        worst = std::max(worst, made);
        ++frames;
    }
    table.EndFlights();
    if (!failed) failed = table.FromMidTurn();
    if (failed) state.SkipWithError(failed);
    const double n = static_cast<double>(std::max<uint64_t>(1, frames));
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / n;
    state.counters["most_allocs"] = static_cast<double>(worst);
}
BENCHMARK(BM_Rummy500Frame)->Unit(benchmark::kMicrosecond);

// That frame drawn at 1280x720 off screen and read back as RGBA.
void BM_Rummy500Draw(benchmark::State& state, engine::RendererKind kind) {
    Rummy500Table& table = Rummy500Table::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    bench::DrawFrames(state, table, kind, kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_Rummy500Draw, gl, engine::RendererKind::Gl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rummy500Draw, software, engine::RendererKind::Software)->Unit(benchmark::kMillisecond);

// A returning player's table: the server's record of the round (the deal,
// eleven rival turns with eight melds and eleven discards, the own turn and
// its draw) replayed into a freshly entered table. Last: it leaves the
// played table for fresh ones.
void BM_Rummy500Replay(benchmark::State& state) {
    Rummy500Table& table = Rummy500Table::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    static const S2CMsgData record = Recording();
    NetMgr& net = NetMgr::Instance();
    uint64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const char* failed = table.EnterFresh();
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError(failed);
            return;
        }
        const uint64_t before = bench::AllocCount();
        net.HandleMsg(record);
        allocs += bench::AllocCount() - before;
        if (!table.Rebuilt()) {
            state.SkipWithError("the replay did not rebuild the hand, the pile and the melds");
            return;
        }
    }
    state.counters["allocs_per_replay"] = bench::PerIteration(allocs, state);
}
BENCHMARK(BM_Rummy500Replay)->Unit(benchmark::kMillisecond);

}  // namespace
