#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/platform/Random.h"
#include "tests/rummy500/Rummy500HandlersDriver.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// The handlers fuzzer's driver in the normal build: its seeds and a run of
// seeded random inputs play through a built table without a crash, and the
// table is gone afterwards.
TEST(Rummy500NetFuzzSeeds, SeedsAndRandomFramesPlayThroughTheTable) {
    test::LogCapture quiet;
    fuzz::Table table;
    const std::filesystem::path corpus = std::filesystem::path("fuzz/rummy500_handlers_fuzz/corpus");
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        table.Run(bytes);
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
    // The frames reached the handlers: the seeds' enter replies were read.
    EXPECT_GE(quiet.Count("has player count"), seeds);
    engine::Random::InitState(77);
    for (int i = 0; i < 150; ++i) {
        std::vector<uint8_t> bytes(static_cast<size_t>(engine::Random::Range(1, 600)));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(engine::Random::Range(0, 256));
        table.Run(bytes);
    }
    EXPECT_EQ(Rummy500DataUtil::mData(), nullptr);
}

}  // namespace
}  // namespace poke
