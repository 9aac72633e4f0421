// The red/black handlers fuzzer's driver in the normal build, on the scene
// the fuzzer builds: its seeds (kept equal to the round the protocol's
// encoder writes) and a run of seeded random inputs play through an entered
// table with its real view and heads, and after every frame the head slots hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/redblack/RedBlackEntry.h"
#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/redblack/RedBlackFightStageMgrSystem.h"
#include "client/redblack/RedBlackFightUIFreshSystem.h"
#include "engine/platform/Random.h"
#include "engine/ui/UIScreen.h"
#include "tests/redblack/RedBlackHandlersDriver.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

constexpr const char* kCorpus = "fuzz/redblack_handlers_fuzz/corpus";

class RedBlackHandlersFuzzSeeds : public ::testing::Test {
protected:
    void TearDown() override {
        UIManager::SetTemplateSource(nullptr);
        engine::Template::SetLoader(nullptr);
        engine::UIScreen::Reset();
        NetUi::ResetForTests();
        rbWeb::DropCurrent();
        RedBlackSystemMakers::Set({});
        RedBlackStageSteps::Set({});
        RedBlackFightFuncUi::SetSelectChipMaker({});
        RedBlackHeadParts::Set({});
        RedBlackFightPlayer::SetThrowerSwitch({});
        RedBlackRoundPark::FreeParked();
        RedBlackFightDataUtil::ClearData();
    }
};

std::vector<uint8_t> ReadSeed(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// With POKE_WRITE_FUZZ_SEEDS set the seeds are written instead of compared.
TEST_F(RedBlackHandlersFuzzSeeds, TheCorpusIsTheEncodedRound) {
    const auto seeds = fuzz::RedBlackSeeds();
    if (std::getenv("POKE_WRITE_FUZZ_SEEDS")) {
        std::filesystem::create_directories(kCorpus);
        for (const auto& [name, bytes] : seeds) std::ofstream(std::string(kCorpus) + "/" + name, std::ios::binary) << bytes;
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        ++files;
        const std::string name = entry.path().filename().string();
        ASSERT_EQ(seeds.count(name), 1u) << name << " is no seed the encoder writes";
        const std::vector<uint8_t> bytes = ReadSeed(entry.path());
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), seeds.at(name))
            << name << " differs from the encoder's; rewrite with POKE_WRITE_FUZZ_SEEDS=1";
    }
    EXPECT_EQ(files, static_cast<int>(seeds.size()));
}

TEST_F(RedBlackHandlersFuzzSeeds, SeedsAndRandomFramesHoldTheTable) {
    test::LogCapture quiet;
    fuzz::BuildRedBlackScene(".");
    std::vector<std::string> broken;
    fuzz::RedBlackTable table;
    table.onBroken = [&broken](const std::string& what) { broken.push_back(what); };

    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        table.Run(ReadSeed(entry.path()));
        ++seeds;
    }
    EXPECT_EQ(seeds, 3);
    EXPECT_GT(table.mFrames, 35);
    // The seeds reach the screens: each table showed its view, and the edges' odd show was taken.
    EXPECT_EQ(table.mViewed, 3);
    EXPECT_GE(quiet.Count("Blue Rate is :250"), 1);
    engine::Random::InitState(34);
    for (int i = 0; i < 60; ++i) {
        std::vector<uint8_t> bytes(static_cast<size_t>(engine::Random::Range(1, 400)));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(engine::Random::Range(0, 256));
        table.Run(bytes);
    }
    EXPECT_TRUE(broken.empty()) << broken.front();
}

}  // namespace
}  // namespace poke
