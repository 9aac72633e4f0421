// The Malay handlers fuzzer's driver in the normal build, on the scene the
// fuzzer builds: its seeds and a run of seeded random inputs play through a
// built four-seat table with its view, and after every frame both table
// copies hold only real slots and no empty group, and every seat is real.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "engine/platform/Random.h"
#include "engine/ui/UIScreen.h"
#include "tests/malay/MalayHandlersDriver.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

class MalayNetFuzzSeeds : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreForTests(); }
    void TearDown() override {
        MalayRyTableGroupController::SetCardSource(nullptr);
        UIManager::SetTemplateSource(nullptr);
        ResetCoreForTests();
        GameObjectPool<MalayRyCardSingleGet>::ResetForTest();
        engine::Template::SetLoader(nullptr);
        engine::UIScreen::Reset();
    }
};

TEST_F(MalayNetFuzzSeeds, SeedsAndRandomFramesHoldTheTable) {
    test::LogCapture quiet;
    malayRy_view* view = fuzz::OpenMalayFuzzView(".");
    ASSERT_NE(view, nullptr);
    std::vector<std::string> broken;
    fuzz::MalayTable table([view] { return view; });
    table.onBroken = [&broken](const std::string& what) { broken.push_back(what); };

    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator("fuzz/malay_handlers_fuzz/corpus")) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        table.Run(bytes);
        ++seeds;
    }
    EXPECT_EQ(seeds, 3);
    // The seeds reach the handlers and the screens: the slots outside the
    // table and the empty card lists were refused, and groups were laid.
    EXPECT_GE(quiet.Count("failed to apply "), 3);
    EXPECT_GT(table.mFrames, 20);
    engine::Random::InitState(91);
    for (int i = 0; i < 120; ++i) {
        std::vector<uint8_t> bytes(static_cast<size_t>(engine::Random::Range(1, 500)));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(engine::Random::Range(0, 256));
        table.Run(bytes);
    }
    EXPECT_TRUE(broken.empty()) << broken.front();
    EXPECT_EQ(MalayRyDataUtil::mData(), nullptr);
}

}  // namespace
}  // namespace poke
