#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/BootSequence.h"
#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "app/SceneSamples.h"
#include "client/table/game_view.h"
#include "app/StartScreen.h"
#include "client/core/GlobalData.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Gin13Stages.h"
#include "client/gin13/Gin13TableHooks.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/Gin10Stages.h"
#include "client/gin10/Gin10ViewHandleModel.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIManager.h"
#include "role.pb.h"
#include "bench/common/AllocCounter.h"
#include "bench/common/PerIteration.h"
#include "bench/common/draw/DrawBench.h"
#include "bench/common/client/BootedClient.h"
#include "client/core/MonoSingletonBase.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleBase.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/EmojiShow.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GinPokeMono.h"
#include "client/table/HeadTimeShow.h"
#include "client/table/TableInterfaces.h"
#include "client/table/ThrowCardRange.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "game.pb.h"
#include "tests/support/hand/StillHand.h"
#include "bench/table_bench/GinBenchTable.h"

namespace {

using namespace poke;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrame = 1.0 / 30;
// Frames between re-armings of the ring and the emoji: under the emoji's
// 5 s, so both emoji stay up in every measured frame.
constexpr int kCycleFrames = 120;

engine::GameObject* Place(engine::GameObject* parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
    auto* go = engine::World::Instance().CreateObject(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    return go;
}

// The table screen, built once per process: the client booted to its
// configuration, the `table` sample put up, and over it two seat heads
// (one with its turn ring, both showing an emoji) and two cards flying
// between the piles and the heads.
class Table {
public:
    static Table& Get() {
        static Table table;
        return table;
    }

    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }
    engine::Renderer& renderer() { return mClient.renderer(); }

    // A new turn for the ring and a new emoji on each head, settled by one
    // frame: what a measured frame then runs is the steady table.
    // Counted across runs, so no run outlives the emoji it found.
    bool Due() { return ++mFramesSinceRearm >= kCycleFrames; }
    void Rearm() {
        mFramesSinceRearm = 0;
        for (auto& head : mHeads)
            if (EmojiShow* show = head->EmojiShowOf())
                if (engine::GameObject* shown = show->Showing()) {
                    SingleAnimation::Get(shown).ClearAni(false);
                    engine::World::Instance().Destroy(shown);
                }
        engine::Engine::Instance().Step(kFrame);
        // A turn longer than a cycle: the ring never reaches its warning.
        mRing.SetData(HeadTimeShow::data(mHeads[0]->mTime(), 20.f), true);
        for (size_t i = 0; i < mHeads.size(); ++i) {
            game::DynamicChat chat;
            chat.set_id(mIds[i]);
            chat.set_item(1);
            chat.set_isanimation(i == 1);
            MsgMgr::Instance().SendMsg(0, eMsg::eGameEmoji, chat);
        }
        engine::Engine::Instance().Step(kFrame);
    }

    test::StillHand& game() { return mGame; }

private:
    Table() : mClient("table-bench", [] { return SceneSamples::Show("table"); }) {
        if (!mClient.ok()) {
            mError = mClient.error() + " (the table sample)";
            return;
        }
        bench::BootedClient::HoldClock();
        // The sample is the table view: its screen layer takes the extra
        // heads, the flights start from the pile's parent.
        game_view* view = game_view::mIns();
        if (!view || !view->firstView_tr || !view->pileCard_tr || !view->ThrowCardParent_tr) {
            mError = "the table sample has no table view";
            return;
        }
        engine::GameObject* canvas = view->firstView_tr->gameObject();
        engine::GameObject* piles = view->pileCard_tr->parentRect()->gameObject();
        // Drawing places a camera canvas in front of its camera; these
        // frames draw nothing, so it is placed once, as the first draw would.
        if (auto* c = view->gameObject()->GetComponent<engine::Canvas>()) c->UpdateRootTransform();
        AddHeads(canvas);
        AddFlights(piles);
        AddDiscardPull(view->ThrowCardParent_tr, view->pileCard_tr);
        // Every drag move is a move of the full 13-card hand that may discard.
        mGame.mayDiscard = true;
        mGame.discardable = 13;
        CardOperatorManager::Instance().mOperCenter(&mGame);
        for (int i = 0; i < 30; ++i) engine::Engine::Instance().Step(kFrame);
        Rearm();
        mOk = true;
        bench::BootedClient::DropClientAtExit();
    }

    void AddHeads(engine::GameObject* canvas) {
        const glm::vec2 seats[2] = {{-560.f, -190.f}, {540.f, 160.f}};
        for (int s = 0; s < 2; ++s) {
            auto* head = Place(canvas, "head", seats[s], {96.f, 96.f});
            auto* picture = Place(head, "headImg", {0.f, 0.f}, {84.f, 84.f})->AddComponent<engine::Image>();
            picture->SetSprite(ContentSetup::LoadSprite(GameViewHeadInfo::kNoUserSprite));
            auto* ring = Place(head, "timeImg", {0.f, 0.f}, {96.f, 96.f})->AddComponent<engine::Image>();
            ring->SetSprite(ContentSetup::LoadSprite("Assets/client_res/ui_atlas/common/dot.asset"));
            ring->SetType(engine::Image::Type::Filled);
            ring->SetFillMethod(engine::Image::FillMethod::Radial360);
            ring->raycastTarget = false;
            auto* emoji = Place(head, "emoji", {0.f, 70.f}, {10.f, 10.f});
            Place(head, "bar", {40.f, 40.f}, {40.f, 40.f});
            Place(head, "dec", {0.f, 0.f}, {10.f, 10.f});
            Place(head, "robot", {0.f, 0.f}, {10.f, 10.f});
            emoji->AddComponent<EmojiShow>()->mId = mIds[static_cast<size_t>(s)];
            auto info = std::make_shared<GameViewHeadInfo>(head);
            info->InitChipAndCardPos({}, nullptr, [] { return false; });
            mHeads.push_back(std::move(info));
        }
    }

    // The hand laid out again with the discard pile's pull, as the play
    // stage has it.
    void AddDiscardPull(engine::RectTransform* discardPile, engine::RectTransform* closedPile) {
        engine::Camera* camera = nullptr;
        if (auto* cam = engine::World::Instance().FindObject("SceneConfig/UGUI/UICamera"))
            camera = cam->GetComponent<engine::Camera>();
        auto range = ThrowCardRange::FromViewEffects(camera, discardPile, closedPile);
        CardOperatorManager& fan = CardOperatorManager::Instance();
        const std::vector<GinPokeMono*> cards = fan.CardObjects();
        fan.ClearAll();
        fan.InitCardsData(cards, std::move(range));
    }

    // Two cards on their way between the piles and a head, back and forth
    // for as long as the bench runs, so no frame starts a tween.
    void AddFlights(engine::GameObject* piles) {
        const glm::vec2 from[2] = {{-90.f, 0.f}, {90.f, 0.f}};
        const glm::vec2 to[2] = {{-470.f, -230.f}, {450.f, 120.f}};
        const int values[2] = {3 * 16 + 5, 1 * 16 + 12};
        for (int i = 0; i < 2; ++i) {
            GinPokeMono* card = GinPokeMono::GetSingleCard(GinPokeData(values[i], -1), engine::RectTransform::Of(piles));
            if (!card) continue;
            engine::RectTransform* rt = card->mRectTranseform();
            rt->anchoredPosition = from[i];
            engine::Tweens::To([rt] { return rt->anchoredPosition; }, [rt](glm::vec2 p) { rt->anchoredPosition = p; },
                               to[i], 0.5)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetLink(card->gameObject());
        }
    }

    bench::BootedClient mClient;
    bool mOk = false;
    std::string mError;
    test::StillHand mGame;
    const std::string mIds[2] = {"bench-seat-0", "bench-seat-1"};
    std::vector<std::shared_ptr<GameViewHeadInfo>> mHeads;
    HeadTimeShow mRing;
    int mFramesSinceRearm = 0;
};

// One whole frame of the table: input, timers, components, routines,
// tweens, the hand's glides, placement; nothing draws.
void BM_TableFrame(benchmark::State& state) {
    Table& table = Table::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    uint64_t allocs = 0, frames = 0, allocatingFrames = 0, worst = 0;
    for (auto _ : state) {
        if (table.Due()) {
            state.PauseTiming();
            table.Rearm();
            state.ResumeTiming();
        }
        const uint64_t before = bench::AllocCount();
        engine::Engine::Instance().Step(kFrame);
        const uint64_t made = bench::AllocCount() - before;
        allocs += made;
        allocatingFrames += made != 0;
        worst = std::max(worst, made);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / static_cast<double>(frames);
    state.counters["most_allocs"] = static_cast<double>(worst);
}
BENCHMARK(BM_TableFrame)->Unit(benchmark::kMicrosecond);

// The whole table drawn at 1280x720 off screen and read back as RGBA, one
// picture read back into frame after frame, as a screen capture would.
// `moving`: the scene camera steps a little every frame, as the tilt and the
// throws move it, so the room's triangles are made again each frame instead
// of drawn again as kept.
class SwayedTable : public bench::DrawnTable {
public:
    SwayedTable(Table& table, bool moving) : mTable(table), mMoving(moving) {}
    engine::Renderer& renderer() override { return mTable.renderer(); }
    // The room's camera and the table's UI camera move together, as in a throw.
    const char* BeforeDraws() override {
        if (!mMoving) return nullptr;
        for (const char* path : {"SceneConfig/UGUI/Main Camera", "SceneConfig/UGUI/UICamera"})
            if (engine::GameObject* ob = engine::World::Instance().FindObject(path))
                if (engine::RectTransform* rt = engine::RectTransform::Of(ob)) mCameras.emplace_back(rt, rt->localPosition());
        return mCameras.size() == 2 ? nullptr : "the table scene has not both cameras";
    }
    // A millimetre's sway, never the same pose as the frame before.
    const char* BetweenDraws() override {
        const glm::vec3 sway(0.f, 0.f, 0.001f * static_cast<float>(++mFrame % 7 + 1));
        for (auto& [rt, rest] : mCameras) rt->SetLocalPosition(rest + sway);
        return nullptr;
    }
    const char* AfterDraws(bool) override {
        for (auto& [rt, rest] : mCameras) rt->SetLocalPosition(rest);
        return nullptr;
    }

private:
    Table& mTable;
    bool mMoving;
    std::vector<std::pair<engine::RectTransform*, glm::vec3>> mCameras;
    int64_t mFrame = 0;
};

void BM_TableDraw(benchmark::State& state, engine::RendererKind kind, bool moving) {
    Table& table = Table::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    SwayedTable swayed(table, moving);
    bench::DrawFrames(state, swayed, kind, kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_TableDraw, gl, engine::RendererKind::Gl, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TableDraw, gl_moving, engine::RendererKind::Gl, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TableDraw, software, engine::RendererKind::Software, false)->Unit(benchmark::kMillisecond);

// One pointer move of a hand card dragged in the gap zone above the fan:
// the card follows the pointer, the insertion slot is found, the other 12
// take their gap targets and drawing order. The moves alternate between
// two points over different slots.
void BM_HandDrag(benchmark::State& state) {
    Table& table = Table::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    CardOperatorManager& fan = CardOperatorManager::Instance();
    const auto list = fan.CardsList();
    if (list.size() < 13) {
        state.SkipWithError("the hand has fewer than 13 cards");
        return;
    }
    const std::shared_ptr<CardOperator> dragged = list[10];
    engine::GameObject* ob = dragged->SelfObject()->gameObject();
    engine::RectTransform* hand = dragged->SelfObject()->mRectTranseform()->parentRect();
    engine::PointerEventData ev;
    if (auto* cam = engine::World::Instance().FindObject("SceneConfig/UGUI/UICamera"))
        ev.pressEventCamera = engine::Handle<engine::Camera>(cam->GetComponent<engine::Camera>());
    auto screenOf = [&](glm::vec2 local) {
        const glm::vec3 world = hand->TransformPoint(glm::vec3(local, 0.f));
        if (auto* c = ev.pressEventCamera.Get())
            if (auto p = c->WorldToScreenPoint(world)) return glm::vec2(*p);
        return glm::vec2(world);
    };
    const float gap = CardOperatorManager::kRadius + 0.85f * GinPokeMono::CARDHEIGHT;
    auto gapPoint = [&](int left) {
        const float x = (list[static_cast<size_t>(left)]->CurLocalPosX() + list[static_cast<size_t>(left) + 1]->CurLocalPosX()) / 2.f;
        return glm::normalize(glm::vec2(x, 1500.f)) * gap;
    };
    const glm::vec2 points[2] = {screenOf(gapPoint(3)), screenOf(gapPoint(7))};
    const glm::vec2 home = screenOf(glm::vec2(dragged->CurLocalPosX(), CardOperatorManager::kRadius));

    ev.position = home;
    dragged->OnDragBegin(ev, ob);
    ev.position = points[0];
    dragged->OnDrag(ev, ob);
    // Measured only where it is meant: the card stands in the gap zone.
    const float d = glm::length(glm::vec2(dragged->SelfObject()->mRectTranseform()->localPosition()));
    if (!(d > CardOperatorManager::kRadius + 0.75f * GinPokeMono::CARDHEIGHT &&
          d <= CardOperatorManager::kRadius + GinPokeMono::CARDHEIGHT)) {
        state.SkipWithError("the dragged card is not in the gap zone");
        dragged->OnDragEnd(ev, ob);
        return;
    }
    const uint64_t before = bench::AllocCount();
    size_t k = 0;
    for (auto _ : state) {
        ev.position = points[++k & 1];
        dragged->OnDrag(ev, ob);
    }
    const uint64_t made = bench::AllocCount() - before;
    state.counters["allocs_per_move"] = bench::PerIteration(made, state);
    // Back onto the arc before letting go, so the card returns to the hand.
    ev.position = home;
    dragged->OnDrag(ev, ob);
    dragged->OnDragEnd(ev, ob);
    for (int i = 0; i < 30; ++i) engine::Engine::Instance().Step(kFrame);
}
BENCHMARK(BM_HandDrag)->Unit(benchmark::kMicrosecond);

// The 13-card table's connection in process: every request is swallowed.
using bench_gin::SwallowWeb;

// A server frame built once and handed to the handlers as often as needed.
using bench::Frame;

constexpr const char* kOwnId = "bench-me";
// The closed pile's card of every own turn, thrown back at once.
constexpr int32_t kPileCard = 40;

// A points table played through the controller, its stage machine and the
// real table view with the points creator's models, in the booted client:
// entered, dealt and in play, the first turn a rival's.
class ThirteenCardTable {
public:
    static ThirteenCardTable& Get() {
        static ThirteenCardTable table;
        return table;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }

    // One own turn: the turn, a click on the closed pile as the player
    // makes it (the pile's debounce, the pick shown at once, the click's
    // message to the view's handling and its sound), the reply naming the
    // card, its flight into the fan, the fan's discard of it and the
    // discard's reply. A turn takes over 0.4 s of table time, so that each
    // click passes the pile's debounce.
    // None, or what went wrong.
    const char* Turn() {
        NetMgr& net = NetMgr::Instance();
        net.HandleMsg(mOwnTurn);
        Gin13Rummy& game = Gin13Rummy::Instance();
        mPile->OnPointerClick(mClick);
        if (game.mCards().size() != 14) return "the closed-pile click picked nothing";
        net.HandleMsg(mPicked);
        // The flight into the fan lands: it starts on the first frame and ends within the second.
        // One frame past the flight: the card lands in the fan.
        engine::Engine::Instance().Step(0.35);
        GinPokeMono* card = nullptr;
        for (GinPokeMono* c : CardOperatorManager::Instance().CardObjects())
            if (c->mData.mValue == kPileCard) card = c;
        if (!card) {
            static std::string why;
            why = "the picked card is not in the fan: hand " + std::to_string(game.mCards().size()) + ", fan " +
                  std::to_string(CardOperatorManager::Instance().CardObjects().size()) + ", view " +
                  std::to_string(game_view::mIns() != nullptr) + ", pick " + std::to_string(game.GetPickCard()) + ", center " +
                  std::to_string(CardOperatorManager::Instance().mOperCenter() == &game) + ", group " +
                  std::to_string(game_view::mIns()->mCardGroupFunc != nullptr) + ", data " +
                  std::to_string(game_view::mIns()->mGameData != nullptr);
            return why.c_str();
        }
        CardOperatorManager::Instance().GetCardOperator(card)->DiscardCard();
        net.HandleMsg(mThrown);
        engine::Engine::Instance().Step(kTurnRest);
        return game.mCards().size() == 13 ? nullptr : "the hand is not back at 13 cards";
    }

private:
    ThirteenCardTable() {
        Table& booted = Table::Get();
        if (!booted.ok()) {
            mError = booted.error();
            return;
        }
        UIManager::Instance().CloseView(game_view::kViewName);
        engine::Engine::Instance().Step(kFrame);
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid(kOwnId);
        RoleInfo::Instance().SetLoginRsp(login);
        role::MatchRsp match;
        match.mutable_game_detail()->set_game_type(Play_13);
        GinEntryUtil::mMatchInfo() = match;
        GameLobby::Instance().mCurChooseGameType = Play_13;
        Gin13Rummy::Hooks hooks = Gin13Rummy::GetHooks();
        hooks.connection = [](Gin13Rummy&) { return std::make_shared<SwallowWeb>(); };
        Gin13Rummy::SetHooks(std::move(hooks));
        auto config = std::make_shared<enter::EnterGameConfigData>();
        config->mGameStage = std::make_shared<Gin13GameStageMgr>();
        config->mGameCreator = std::make_shared<Gin13GameViewCreator>();
        GlobalData::Instance().SetData(config);
        // The sample put its own creator in; the table composes with the points creator.
        game_view::Hooks view;
        view.creator = [creator = config->mGameCreator] { return creator; };
        FillGin13TableViewHooks(view);
        game_view::SetHooks(std::move(view));
        Gin13Rummy::Instance().EnterGame();

        NetMgr& net = NetMgr::Instance();
        game::EnterGameRsp entered;
        const char* ids[3] = {kOwnId, "bench-r1", "bench-r2"};
        for (int i = 0; i < 3; ++i) {
            game::GamePlayer* p = entered.add_players();
            p->mutable_info()->set_roleid(ids[i]);
            p->mutable_info()->mutable_headinfo()->set_name(ids[i]);
            p->mutable_info()->mutable_headinfo()->set_icon(0);
            p->mutable_info()->mutable_headinfo()->set_avator("");
            p->set_pos(i);
        }
        net.HandleMsg(Frame(eMsgId::CMD_S2C_GAME_ENTER, entered));
        for (int i = 0; i < 40; ++i) engine::Engine::Instance().Step(kFrame);
        if (!game_view::mIns()) {
            mError = "the enter stage did not open the table view";
            return;
        }
        // A hand of 13 that never holds the pile's card.
        game::Begin begin;
        begin.set_gameid(1);
        for (int32_t c : {2, 3, 4, 18, 19, 20, 34, 35, 36, 50, 51, 52, 9}) begin.add_cards(c);
        begin.set_joker(5);
        begin.set_turn(15);
        begin.set_declareturn(30);
        begin.set_bankerid("bench-r1");
        net.HandleMsg(Frame(eMsgId::CMD_S2C_GAME_BEGIN, begin));
        game::Turn rival;
        rival.set_turn(1);
        rival.set_id("bench-r1");
        rival.set_upcard(41);
        rival.set_pilecard(kPileCard);
        rival.set_pilenum(60);
        net.HandleMsg(Frame(eMsgId::CMD_S2C_GAME_TURN, rival));
        for (int i = 0; i < 60; ++i) engine::Engine::Instance().Step(kFrame);
        if (CardOperatorManager::Instance().CardObjects().size() != 13) {
            mError = "the play stage did not lay out the hand";
            return;
        }
        engine::GameObject* pile = game_view::mIns()->pileCard_tr ? game_view::mIns()->pileCard_tr->gameObject() : nullptr;
        mPile = pile ? pile->GetComponent<EventListener>() : nullptr;
        if (!mPile || !mPile->onClick) {
            mError = "the closed pile takes no click";
            return;
        }
        game::Turn own = rival;
        own.set_id(kOwnId);
        mOwnTurn = Frame(eMsgId::CMD_S2C_GAME_TURN, own);
        game::PickCardRsp picked;
        picked.set_card(kPileCard);
        picked.set_oddcard(59);
        mPicked = Frame(eMsgId::CMD_S2C_GAME_PICK, picked);
        game::DiscardCardRsp thrown;
        thrown.set_card(kPileCard);
        mThrown = Frame(eMsgId::CMD_S2C_GAME_DISCARD, thrown);
        if (const char* failed = Turn()) {
            mError = failed;
            return;
        }
        mOk = true;
    }

    // What the turn adds to the flight's frame, past the pile's 0.4 s debounce.
    static constexpr double kTurnRest = 0.06;
    S2CMsgData mOwnTurn, mPicked, mThrown;
    EventListener* mPile = nullptr;
    engine::PointerEventData mClick;
    bool mOk = false;
    std::string mError;
};

// Own turns of a booted table, one an iteration, with the heap allocations a turn.
template <class Table>
void RunTurns(benchmark::State& state) {
    Table& table = Table::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return;
    }
    const uint64_t before = bench::AllocCount();
    for (auto _ : state) {
        if (const char* failed = table.Turn()) {
            state.SkipWithError(failed);
            return;
        }
    }
    const uint64_t made = bench::AllocCount() - before;
    state.counters["allocs_per_turn"] = bench::PerIteration(made, state);
}

// One own turn of a 13-card points table through the controller's handlers,
// the table view and its models, nothing drawn.
void BM_ThirteenCardTurn(benchmark::State& state) { RunTurns<ThirteenCardTable>(state); }
// After the frame and drag benches: it takes the table sample's place.
BENCHMARK(BM_ThirteenCardTurn)->Unit(benchmark::kMicrosecond);

// The closed pile's card of every own gin turn, thrown back at once: the five of hearts.
constexpr int32_t kGinPileCard = 4 * 16 + 5;

// A 10-card gin table played through the controller, its stage machine and
// the real table view with the gin creator's models, in the booted client:
// entered, dealt and in play, the first turn the rival's.
class GinTable {
public:
    static GinTable& Get() {
        static GinTable table;
        return table;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }

    // One own turn: the turn, a click on the closed pile as the player makes
    // it (its debounce, the pick shown at once), the reply naming the cached
    // card, the flight into the fan and the fan's refresh (analysis, tints,
    // groups, button, upload decision), a double click on the picked card
    // that discards it, and the discard's reply. A turn takes over 0.4 s of
    // table time, so that each click passes the pile's debounce.
    // None, or what went wrong.
    const char* Turn() {
        NetMgr& net = NetMgr::Instance();
        Gin10Rummy& game = Gin10Rummy::Instance();
        net.HandleMsg(mOwnTurn);
        mPile->OnPointerClick(mClick);
        if (game.mCards().size() != 11) return "the closed-pile click picked nothing";
        net.HandleMsg(mPicked);
        // The flight into the fan starts on the first frame and lands within the next.
        engine::Engine::Instance().Step(0.35);
        GinPokeMono* card = nullptr;
        for (GinPokeMono* c : CardOperatorManager::Instance().CardObjects())
            if (c->mData.mValue == kGinPileCard) card = c;
        if (!card) return "the picked card is not in the fan";
        // Three melds, the king and the five unmatched: the knock is offered with 5 kept.
        if (game.mCalResult.size() != 11 || !game.mIsKike || game.mKikeNum != 5)
            return "the fan's refresh did not analyse the 11 cards";
        EventListener* relay = card->Relay();
        if (!relay || !relay->onClick) return "the picked card takes no click";
        // Two clicks within the double-click time: no clock step between them.
        relay->onClick(mClick, card->gameObject());
        relay->onClick(mClick, card->gameObject());
        if (game.mCards().size() != 10) return "the double click did not discard the picked card";
        net.HandleMsg(mThrown);
        engine::Engine::Instance().Step(kTurnRest);
        mHand.clear();
        for (const GinPokeData& c : game.mCards()) mHand.push_back(c.mValue);
        std::sort(mHand.begin(), mHand.end());
        if (mHand != mDealt) return "the hand is not back at the dealt 10 cards";
        if (CardOperatorManager::Instance().CardObjects().size() != 10) return "the fan is not back at 10 cards";
        return nullptr;
    }

private:
    GinTable() {
        Table& booted = Table::Get();
        if (!booted.ok()) {
            mError = booted.error();
            return;
        }
        bench_gin::PrepareGin();
        mStages = bench_gin::EnterGin();
        NetMgr& net = NetMgr::Instance();
        net.HandleMsg(bench_gin::Frame(eMsgId::CMD_S2C_GAME_ENTER, bench_gin::EnterReply(false)));
        bench_gin::Step(40);
        game_view* view = game_view::mIns();
        // The view's own five models, then the gin creator's twelve.
        if (!view || view->ModelFunctions().size() != 5 + 12 || !view->GetFunctionModel<Gin10ViewHandleModel>()) {
            mError = "the enter stage did not open the gin table view with its models";
            return;
        }
        // A dealt hand that never holds the pile's card, with three runs to tint
        // that stay together when the play stage sorts the fan: A-3 of clubs,
        // 6-8 of diamonds, 9-J of spades, and the king of hearts.
        game::Begin begin;
        begin.set_gameid(55001);
        for (int32_t c : {1 * 16 + 1, 1 * 16 + 2, 1 * 16 + 3, 2 * 16 + 6, 2 * 16 + 7, 2 * 16 + 8, 3 * 16 + 9,
                          3 * 16 + 10, 3 * 16 + 11, 4 * 16 + 13}) {
            begin.add_cards(c);
            mDealt.push_back(c);
        }
        std::sort(mDealt.begin(), mDealt.end());
        begin.set_joker(-1);
        begin.set_turn(15);
        begin.set_bankerid(bench_gin::kRivalId);
        begin.set_firstcardid(2 * 16 + 9);
        begin.set_round(1);
        net.HandleMsg(bench_gin::Frame(eMsgId::CMD_S2C_GAME_BEGIN, begin));
        bench_gin::Step(90);
        game::Turn rival;
        rival.set_turn(1);
        rival.set_id(bench_gin::kRivalId);
        rival.set_upcard(2 * 16 + 9);
        rival.set_pilecard(kGinPileCard);
        rival.set_pilenum(30);
        net.HandleMsg(bench_gin::Frame(eMsgId::CMD_S2C_GAME_TURN, rival));
        bench_gin::Step(60);
        if (bench_gin::StageOf(mStages) != static_cast<int32_t>(eGinRummyStage::ePlayCard) ||
            CardOperatorManager::Instance().CardObjects().size() != 10) {
            mError = "the play stage did not lay out the hand: stage " + std::to_string(bench_gin::StageOf(mStages)) +
                     ", fan " + std::to_string(CardOperatorManager::Instance().CardObjects().size());
            return;
        }
        engine::GameObject* pile = view->pileCard_tr ? view->pileCard_tr->gameObject() : nullptr;
        mPile = pile ? pile->GetComponent<EventListener>() : nullptr;
        if (!mPile || !mPile->onClick) {
            mError = "the closed pile takes no click";
            return;
        }
        game::Turn own = rival;
        own.set_id(bench_gin::kOwnId);
        mOwnTurn = bench_gin::Frame(eMsgId::CMD_S2C_GAME_TURN, own);
        game::PickCardRsp picked;
        picked.set_card(kGinPileCard);
        picked.set_oddcard(29);
        mPicked = bench_gin::Frame(eMsgId::CMD_S2C_GAME_PICK, picked);
        game::DiscardCardRsp thrown;
        thrown.set_card(kGinPileCard);
        mThrown = bench_gin::Frame(eMsgId::CMD_S2C_GAME_DISCARD, thrown);
        mHand.reserve(Gin10Rummy::kHandCapacity);
        if (const char* failed = Turn()) {
            mError = failed;
            return;
        }
        mOk = true;
    }

    // What the turn adds to the flight's frame, past the pile's 0.4 s debounce.
    static constexpr double kTurnRest = 0.06;
    std::shared_ptr<IGameStageMgr> mStages;
    S2CMsgData mOwnTurn, mPicked, mThrown;
    EventListener* mPile = nullptr;
    engine::PointerEventData mClick;
    std::vector<int32_t> mDealt, mHand;
    bool mOk = false;
    std::string mError;
};

// One own turn of a 10-card gin table through the controller's handlers, the
// table view and its models, nothing drawn.
void BM_GinTurn(benchmark::State& state) { RunTurns<GinTable>(state); }
// Last: it takes the 13-card table's place.
BENCHMARK(BM_GinTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
