// The shop replies fuzzer's driver in the normal build: its seeds (kept equal
// to what the encoder writes) and a run of seeded random inputs play through
// every store screen over the logged-in lobby, and after every frame the
// payment view is on https only and the history's window holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/content/lua/LuaAssets.h"
#include "client/core/CoreTestReset.h"
#include "client/net/NetUi.h"
#include "client/ui/MsgHideView.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/template/Template.h"
#include "engine/ui/UIComponentCache.h"
#include "tests/store/views/ShopRepliesDriver.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

constexpr const char* kCorpus = "fuzz/shop_replies_fuzz/corpus";

class ShopRepliesFuzzSeeds : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UIComponentCache::Clear();
        ResetCoreForTests();
        MsgHideView::ResetForTests();
    }
    void TearDown() override {
        screens.reset();
        UIManager::SetTemplateSource(nullptr);
        engine::Template::SetLoader(nullptr);
        NetUi::ResetForTests();
        LuaAssets::SetLoader(nullptr);
        if (singleValue::HasInstance()) singleValue::Instance().ReleaseIns();
        MsgHideView::ResetForTests();
        ResetCoreForTests();
        engine::Paths::RestoreDefaults();
    }
    fuzz::ShopScreens& Screens() {
        screens = std::make_unique<fuzz::ShopScreens>(".");
        screens->onBroken = [this](const std::string& what) { broken.push_back(what); };
        return *screens;
    }

    test::LogCapture quiet;
    std::unique_ptr<fuzz::ShopScreens> screens;
    std::vector<std::string> broken;
};

std::vector<uint8_t> ReadSeed(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// With POKE_WRITE_FUZZ_SEEDS set the seeds are written instead of compared.
TEST_F(ShopRepliesFuzzSeeds, TheCorpusIsTheEncodedReplies) {
    const auto seeds = fuzz::ShopSeeds();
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

TEST_F(ShopRepliesFuzzSeeds, EveryReplyHasAHandlerWithTheScreensUp) {
    fuzz::ShopScreens& shop = Screens();
    shop.OpenScreens();
    std::vector<int> missing;
    for (eMsgId id : shop.Unhandled()) missing.push_back(static_cast<int>(id));
    EXPECT_EQ(missing, std::vector<int>{});
    shop.CloseScreens();
}

TEST_F(ShopRepliesFuzzSeeds, SeedsAndRandomFramesKeepThePaymentPageOnHttpsAndTheHistoryWindow) {
    fuzz::ShopScreens& shop = Screens();
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        shop.Run(ReadSeed(entry.path()));
        ++seeds;
    }
    EXPECT_EQ(seeds, 4);
    EXPECT_GT(shop.mFrames, 60);
    // The seeds reach the screens: the https addresses (one with its scheme in capitals) opened the
    // payment page and loaded it, the others opened nothing, and the history's pages filled its window.
    EXPECT_EQ(shop.mPagesOpened, 2);
    EXPECT_EQ(shop.mPagesLoaded, 2);
    EXPECT_EQ(shop.mMostRows, kycRecords_view::kMaxRows);
    engine::Random::InitState(35);
    for (int i = 0; i < 60; ++i) {
        std::vector<uint8_t> bytes(static_cast<size_t>(engine::Random::Range(1, 400)));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(engine::Random::Range(0, 256));
        shop.Run(bytes);
    }
    EXPECT_TRUE(broken.empty()) << broken.front();
}

// The checks themselves: a payment view put up on an address off https is reported.
TEST_F(ShopRepliesFuzzSeeds, APaymentViewOffHttpsIsReported) {
    fuzz::ShopScreens& shop = Screens();
    shop.OpenScreens();
    doky_view::url = "http://pay.example.invalid/page";
    (void)UIManager::Instance().OpenView(doky_view::kName);
    shop.CloseScreens();
    doky_view::url.clear();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], "the payment view opened on http://pay.example.invalid/page");
}

}  // namespace
}  // namespace poke
