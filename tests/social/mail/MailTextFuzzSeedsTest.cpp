// The mail-text fuzzer's driver in the normal build: its seeds (kept equal
// to the corpus) and a run of seeded mutations of them read through both
// mail views' reading and the bad-word filter.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "tests/social/mail/MailTextFuzzDriver.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

constexpr const char* kCorpus = "fuzz/mail_text_fuzz/corpus";

struct MailTextFuzzSeeds : ::testing::Test {
    void SetUp() override {
        ResetCoreForTests();
        fuzz::BuildMailTextScene(".");
    }
    void TearDown() override {
        LuaAssets::SetLoader(nullptr);
        ResetCoreForTests();
    }
    test::LogCapture quiet;  // every fault in a text logs a line
};

std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// With POKE_WRITE_FUZZ_SEEDS set the seeds are written instead of compared.
TEST_F(MailTextFuzzSeeds, TheCorpusIsTheSeedsAndEachReads) {
    const auto seeds = fuzz::MailTextSeeds();
    if (std::getenv("POKE_WRITE_FUZZ_SEEDS")) {
        std::filesystem::create_directories(kCorpus);
        for (const auto& [name, bytes] : seeds) std::ofstream(std::string(kCorpus) + "/" + name, std::ios::binary) << bytes;
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, seeds.size());
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(kCorpus) + "/" + name, std::ios::binary);
        const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(stored, bytes);
        fuzz::RunMailText(Bytes(bytes));
    }
}

// Mutations as the fuzzer makes them, from a fixed seed: bytes flipped,
// separators and digits put in, pieces cut out.
TEST_F(MailTextFuzzSeeds, MutatedSeedsRead) {
    std::mt19937 random(36);
    const auto seeds = fuzz::MailTextSeeds();
    const std::string pieces[] = {"#*", "##", "0", "1", "-", "9223372036854775807", "<", "\xF0\x9F", std::string(1, '\0')};
    for (int round = 0; round < 3000; ++round) {
        std::string input = seeds[random() % seeds.size()].second;
        for (int edit = 0, edits = 1 + static_cast<int>(random() % 4); edit < edits; ++edit) {
            const size_t at = input.empty() ? 0 : random() % (input.size() + 1);
            switch (random() % 3) {
                case 0:
                    if (at < input.size()) input[at] = static_cast<char>(random() % 256);
                    break;
                case 1: input.insert(at, pieces[random() % std::size(pieces)]); break;
                default: input.erase(at, random() % 6); break;
            }
        }
        fuzz::RunMailText(Bytes(input));
    }
}

}  // namespace
}  // namespace poke
