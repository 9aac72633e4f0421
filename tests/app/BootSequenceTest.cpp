/*
 * Boots the client in-process as the local build does and waits for the card-view pool. The test
 * installs the content and the services, starts a BootSequence, then steps the engine by hand
 * until the sequence reports its Lua side started. The client's singletons and settings are
 * process-wide, so the fixture resets them before and after.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>

#include "app/BootSequence.h"
#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "client/content/assets/PrefabPreLoad.h"
#include "client/content/assets/PublishType.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CoreTestReset.h"
#include "client/net/NetUi.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/TipsMessage.h"
#include "engine/lua/PatchSlots.h"
#include "engine/platform/Config.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/log/LogCapture.h"
#include "tests/app/AppTestReset.h"

namespace poke {
namespace {

class BootSequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        engine::Config::Set("content.builtinRoot", "");
        engine::Config::Set("updateLaunch", "");
    }
    static void Reset() {
        test::ResetAppForTests();
    }
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }
};

// The local build runs from the authored content: once the update hands over,
// the card-view pool starts and fills itself from the content's card template.
TEST_F(BootSequenceTest, TheStartCreatesTheCardViewPoolOnceTheContentIsReady) {
    engine::Config::Set("content.builtinRoot", "");
    engine::Config::Set("updateLaunch", "0");
    ContentSetup::Apply(true, std::filesystem::current_path().string());
    ClientServices::InstallClientServices();
    // Without this check the later one could pass on a pool left over from the installation steps.
    ASSERT_TRUE(PrefabPreLoad::isRelaseIns()) << "nothing made the pool before the start";

    // The capture opens before the start so that a failed wait below can show the last error
    // logged.
    test::LogCapture log;
    BootSequence boot;
    boot.Start();
    // The update's first copy runs on worker threads: bounded in real time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Each step advances game time by 1/30 second but real time by little, so the loop sleeps a
    // millisecond to let the workers get on, and the clock, not a frame count, ends it.
    while (!boot.LuaStarted() && std::chrono::steady_clock::now() < end) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(boot.LuaStarted()) << (log.Errors().empty() ? "" : log.Errors().back());
    ASSERT_FALSE(PrefabPreLoad::isRelaseIns()) << "the start made the pool";

    // The pool gets one frame more than kCardCount before its count is read.
    Frame(PrefabPreLoad::kCardCount + 1);
    PrefabPreLoad& pool = PrefabPreLoad::Instance();
    EXPECT_EQ(pool.ParkedCount(PrefabPreLoad::kCardKey), 30u);
    EXPECT_EQ(engine::RectTransform::Of(pool.gameObject())->position(), glm::vec3(999.0f, 999.0f, 999.0f));
    engine::GameObject* card = pool.GetPrefab(PrefabPreLoad::kCardKey);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->Find("Card"), nullptr) << "a card view, not a bare object";
}

}  // namespace
}  // namespace poke
