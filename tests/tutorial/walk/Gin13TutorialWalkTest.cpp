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
#include "client/tutorial/tutorialManager.h"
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

TEST_F(Gin13TutorialWalk, FromTheLobbysTileThroughEveryStepBackToTheLobby) {
    TutorialWalk walk;
    int frames = 0;
    std::string last;
    for (; frames < 30 * 240 && !walk.Done(); ++frames) {
        walk.Tick();
        if (walk.Waiting() != last) {
            last = walk.Waiting();
            std::fprintf(stderr, "%d: %s\n", frames, last.c_str());
        }
        Frame();
    }
    ASSERT_TRUE(walk.Done()) << walk.Waiting();
    EXPECT_TRUE(IsOpen("lobby_view_v2"));
}

}  // namespace
}  // namespace poke
