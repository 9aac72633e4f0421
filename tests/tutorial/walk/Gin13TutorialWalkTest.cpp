#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/BootSequence.h"
#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "app/Driver.h"
#include "app/SceneSamples.h"
#include "app/TutorialWalk.h"
#include "client/lobby/GameLobby.h"
#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialManager.h"
#include "client/table/game_view.h"
#include "engine/ui/widgets/Text.h"
#include "engine/platform/Config.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIScreen.h"
#include "role.pb.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

void Frame() { engine::Engine::Instance().Step(1.0 / 30); }

bool IsOpen(const std::string& name) {
    const std::vector<std::string> open = Driver::OpenViews();
    return std::find(open.begin(), open.end(), name) != open.end();
}

// The client as the app starts it with a sample screen: local content, the
// services, one event system, the boot to the configured state, then the
// main lobby of the sample role login, its lobby connection recording sends.
class Gin13TutorialWalk : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Config::Set("content.builtinRoot", "");
        engine::Config::Set("updateLaunch", "0");
        // From the build's folder: the authored content and the pictures the build paints.
        ContentSetup::Apply(true, ContentSetup::ExecutableDir());
        engine::UIScreen::SetSize(1280, 720);
        ClientServices::InstallClientServices();
        engine::World::Instance()
            .CreateObject("EventSystem", engine::World::Instance().FindObject("/SceneConfig/UGUI"))
            ->AddComponent<engine::EventSystem>();
        engine::Settings::DeleteKey("mFirstBeginKey_13Rummy");
        boot = std::make_unique<BootSequence>();
        boot->SetAfterConfiguration([this] { booted = true; });
        boot->Start();
        for (int i = 0; i < 600 && !booted; ++i) Frame();
        ASSERT_TRUE(booted);
        GameLobby::Instance().SetLobbyWeb(lobby);
        ASSERT_TRUE(SceneSamples::Show("mainlobby"));
        for (int i = 0; i < 30; ++i) Frame();
    }
    void TearDown() override {
        boot.reset();
        engine::Config::Set("content.builtinRoot", "");
    }

    // (gameType, kind) of each send of `ms` on the lobby connection.
    template <class M, class F>
    std::vector<std::vector<int32_t>> Sent(eMsgId ms, F fields) const {
        std::vector<std::vector<int32_t>> out;
        for (const test::FakeWeb::Sent& s : lobby->sent)
            if (s.ms == ms) {
                M m;
                m.ParseFromString(s.body);
                out.push_back(fields(m));
            }
        return out;
    }

    std::unique_ptr<BootSequence> boot;
    bool booted = false;
    std::shared_ptr<test::FakeWeb> lobby = std::make_shared<test::FakeWeb>();
};

TEST_F(Gin13TutorialWalk, FromTheMainLobbysTileThroughEveryStepToTheLobbyWhoseNextPressOpensTheStakes) {
    using enum eMsgId;
    test::LogCapture log;
    TutorialWalk walk;
    // At each step's show: the step reports sent so far; at the last one the own balance.
    std::vector<size_t> reportsAtShow;
    std::string balance;
    int32_t shown = -1;
    int frames = 0;
    for (; frames < 30 * 120 && !walk.Done(); ++frames) {
        walk.Tick();
        Frame();
        tutorialManager* m = tutorialManager::HasInstance() ? &tutorialManager::Instance() : nullptr;
        tutorialItem* item = m && m->IsInTutorial() ? m->mCurTutorialItem() : nullptr;
        if (!item || !item->IsShown() || m->mCurTutorialIndex() == shown) continue;
        shown = m->mCurTutorialIndex();
        reportsAtShow.push_back(lobby->Count(CMD_C2S_ROLE_TUTORIAL_INFO_LOG));
        if (m->IsLastTutorialItem(item->Record()))
            if (game_view* table = game_view::mIns(); table && table->Coin_txt) balance = table->Coin_txt->text();
    }
    ASSERT_TRUE(walk.Done()) << walk.Waiting() << " after " << frames << " frames";

    EXPECT_EQ(Sent<role::PlayOnclick>(CMD_C2S_ROLE_PLAY_ONCLICK_LOG,
                                      [](const role::PlayOnclick& m) { return std::vector{m.gametype(), m.onclicktype()}; }),
              (std::vector<std::vector<int32_t>>{{2, 4}}))
        << "the offer's start";
    const auto steps = Sent<role::TutorialLogs>(
        CMD_C2S_ROLE_TUTORIAL_INFO_LOG, [](const role::TutorialLogs& m) { return std::vector{m.gametype(), m.step()}; });
    const size_t count = tutorialManager::Instance().guideLocalDataItemList().size();
    ASSERT_EQ(steps.size(), count);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(steps[i], (std::vector<int32_t>{2, static_cast<int32_t>(i + 1)}));
        ASSERT_LT(i, reportsAtShow.size()) << "step " << i + 1 << " never showed";
        EXPECT_EQ(reportsAtShow[i], i + 1) << "step " << i + 1 << " shows after its own report";
    }
    EXPECT_EQ(Sent<role::BeginnerOver>(CMD_C2S_ROLE_BEGINNER_OVER,
                                       [](const role::BeginnerOver& m) { return std::vector{m.gametype(), m.buttonclick()}; }),
              (std::vector<std::vector<int32_t>>{{2, 3}}))
        << "finished, never left from the dialog";
    EXPECT_EQ(engine::Settings::GetString("mFirstBeginKey_13Rummy", ""), "false");
    EXPECT_EQ(balance, "101,080") << "the end effect's roll, before the last tip";

    // Back in the lobby with the table gone; the next press goes to the stakes.
    EXPECT_FALSE(tutorialManager::Instance().IsInTutorial());
    EXPECT_FALSE(IsOpen("game_view"));
    EXPECT_FALSE(IsOpen(tutorialManager::kOverlayView));
    ASSERT_TRUE(TutorialWalk::PressGameTile());
    for (int i = 0; i < 30 && !IsOpen("PlayInfo_view"); ++i) Frame();
    EXPECT_TRUE(IsOpen("PlayInfo_view"));
    EXPECT_FALSE(IsOpen("firstGuide_view"));

    for (const std::string& line : log.Errors()) {
        EXPECT_EQ(line.find("not find"), std::string::npos) << line;
        EXPECT_EQ(line.find("设置组牌数据出错"), std::string::npos) << "a group card without its arrow: " << line;
    }
}

}  // namespace
}  // namespace poke
