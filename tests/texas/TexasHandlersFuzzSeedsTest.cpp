// The hold'em handlers fuzzer's driver in the normal build, on the scene the
// fuzzer builds: its seeds (kept equal to the hand the protocol's encoder
// writes) and a run of seeded random inputs play through an entered table
// with its real view, and after every frame the seats and the desk hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasPlayerSystem.h"
#include "engine/platform/Random.h"
#include "engine/ui/UIScreen.h"
#include "tests/support/log/LogCapture.h"
#include "tests/texas/HoldemHandlersDriver.h"

namespace poke {
namespace {

constexpr const char* kCorpus = "fuzz/holdem_handlers_fuzz/corpus";

class TexasHandlersFuzzSeeds : public ::testing::Test {
protected:
    void TearDown() override {
        UIManager::SetTemplateSource(nullptr);
        engine::Template::SetLoader(nullptr);
        engine::UIScreen::Reset();
        NetUi::ResetForTests();
        TexasHandTable::Install({});
        TexasHeadHooks::Set({});
    }
};

std::vector<uint8_t> ReadSeed(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// With POKE_WRITE_FUZZ_SEEDS set the seeds are written instead of compared.
TEST_F(TexasHandlersFuzzSeeds, TheCorpusIsTheEncodedHand) {
    const auto seeds = fuzz::HoldemSeeds();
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

TEST_F(TexasHandlersFuzzSeeds, SeedsAndRandomFramesHoldTheTable) {
    test::LogCapture quiet;
    fuzz::BuildHoldemScene(".");
    std::vector<std::string> broken;
    fuzz::HoldemTable table;
    table.onBroken = [&broken](const std::string& what) { broken.push_back(what); };

    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        table.Run(ReadSeed(entry.path()));
        ++seeds;
    }
    EXPECT_EQ(seeds, 3);
    EXPECT_GT(table.mFrames, 60);
    // The seeds reach the screens: each table showed its view, the bad desk cards were refused.
    EXPECT_EQ(table.mViewed, 3);
    EXPECT_GE(quiet.Count("failed to take a desk card"), 1);
    engine::Random::InitState(57);
    for (int i = 0; i < 60; ++i) {
        std::vector<uint8_t> bytes(static_cast<size_t>(engine::Random::Range(1, 400)));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(engine::Random::Range(0, 256));
        table.Run(bytes);
    }
    EXPECT_TRUE(broken.empty()) << broken.front();
}

}  // namespace
}  // namespace poke
