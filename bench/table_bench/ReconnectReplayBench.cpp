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
#include "client/net/NetMgr.h"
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

private:
    ReplayTable() {
        engine::Paths::SetPersistentDataPath(mData);
        engine::Config::Set("content.builtinRoot", "");
        engine::Config::Set("updateLaunch", "0");
        ContentSetup::Apply(true, ContentSetup::ExecutableDir());
        ClientServices::InstallClientServices();
        ClientServices::FeedRenderer(mRenderer);
        if (!StartScreen::Build(mRenderer)) {
            mError = "the start screen cannot be built";
            return;
        }
        bool shown = false;
        mBoot.SetAfterConfiguration([&] { shown = SceneSamples::Show("table"); });
        mBoot.Start();
        // The update's first copy runs on worker threads: bounded in real time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!(mBoot.LuaStarted() && shown) && std::chrono::steady_clock::now() < end) {
            engine::Engine::Instance().Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!(mBoot.LuaStarted() && shown)) {
            mError = "the table sample did not come up";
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

    struct DataFolder {
        std::string path = engine::Paths::MakeTempFolder("replay-bench");
        ~DataFolder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
        operator const std::string&() const { return path; }
    } mData;
    bool mOk = false;
    std::string mError;
    engine::Renderer mRenderer;
    BootSequence mBoot;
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
    state.counters["allocs_per_replay"] =
        static_cast<double>(allocs) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_ReconnectReplay)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
