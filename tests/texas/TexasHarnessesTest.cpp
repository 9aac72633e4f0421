/*
 * Drives two developer harnesses for hold'em hands, TexasProbabilityTest and TexalsAniTest, by
 * clicking their overlay buttons. The fixture gives the first one a text label and seven images,
 * and a test then reads the outcome from the label, the images that lost their sprite and the
 * captured log. Random deals are made repeatable by seeding the engine's generator, and hand names
 * are checked against TexasHandReference. The second harness is created inside the tests that need
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/texas/TexalsAniTest.h"
#include "client/texas/TexasConstData.h"
#include "client/texas/TexasProbabilityTest.h"
#include "engine/devoverlay/DevOverlay.h"
#include "engine/platform/Random.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/texas/TexasHandReference.h"

namespace poke {
namespace {

using test::LogCapture;
using test::TexasHandReference;

// Marks the label as untouched: a test that still reads it knows the harness wrote no hand name.
constexpr const char* kBefore = "before";

// The harnesses placed as a developer places them, pressed through the overlay.
class TexasHarnesses : public engine::test::UiTest {
protected:
    void SetUp() override {
        // Core state is reset before the base class builds its world, and TearDown resets it again
        // after that world is gone.
        ResetCoreForTests();
        engine::test::UiTest::SetUp();
        screen = world.CreateObject("dev")->AddComponent<TexasProbabilityTest>();
        auto* labelObject = world.CreateObject("log");
        auto* label = labelObject->AddComponent<engine::Text>();
        label->SetText(kBefore);
        screen->_logLabel = engine::Handle<engine::Text>(label);
        for (int i = 0; i < 7; ++i) {
            auto* img = world.CreateObject("img" + std::to_string(i))->AddComponent<engine::Image>();
            // Images start with a real sprite, so a missing one later proves the harness set a
            // picture; Cleared() counts those.
            img->SetSprite(std::make_shared<engine::Sprite>());
            screen->_imgs.emplace_back(img);
            images.push_back(img);
        }
        // Gives the new screen a frame to put up its buttons before a test clicks one.
        Frame();
    }
    void TearDown() override {
        engine::test::UiTest::TearDown();
        ResetCoreForTests();
    }
    static void Frame() { engine::Engine::Instance().Step(1.0 / 30); }
    // Taps the button whose rectangle starts at (0, top), then lets it answer.
    void Press(float top, float height) {
        // Button rectangles are measured down from the top and clicks up from the bottom of a
        // 720-high screen. ReTest spans 150 to 300, its middle is 225, so the click lands at y
        // 495.
        events->InjectClick({50.f, 720.f - (top + height / 2)});
        Frame();
    }
    void Go() { Press(0.f, 150.f); }
    void ReTest() { Press(150.f, 150.f); }
    void Fix() { Press(300.f, 150.f); }
    std::string Label() const { return screen->_logLabel.Get()->text(); }
    size_t Cleared() const {
        return static_cast<size_t>(std::count_if(images.begin(), images.end(), [](engine::Image* i) { return !i->sprite(); }));
    }

    TexasProbabilityTest* screen = nullptr;
    std::vector<engine::Image*> images;
};

// {suit index, rank index}: 0 hearts .. 3 clubs, 0 ace .. 12 king.
struct FixRow {
    const char* name;
    std::vector<CardItem> cards;
    const char* label;
    // How many images must have lost their sprite. Refused hand sizes expect 0, while a duplicate
    // expects 4 of 5: the second copy still gets its picture before the run stops.
    size_t cleared;
    // Null means the row must log no error at all.
    const char* logged;
};

TEST_F(TexasHarnesses, FixNamesTheFixedHandOrLogsAndShowsNothing) {
    const std::vector<FixRow> rows = {
        {"a flush", {{0, 1}, {0, 4}, {0, 6}, {0, 8}, {0, 10}}, "Flush", 5, nullptr},
        {"a royal flush among seven", {{1, 0}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {2, 3}, {3, 3}},
         "RoyalFlushStraight", 7, nullptr},
        {"two pairs", {{0, 7}, {3, 7}, {1, 1}, {2, 1}, {0, 12}, {2, 4}}, "TwoPairs", 6, nullptr},
        {"a card twice stops at its second copy", {{0, 7}, {3, 7}, {1, 1}, {0, 7}, {0, 12}}, kBefore, 4,
         "卡牌重复，请检查"},
        {"suit index 4 has no suit word and is never evaluated", {{4, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, kBefore,
         5, "suit is error"},
        {"four cards", {{0, 1}, {0, 4}, {0, 6}, {0, 8}}, kBefore, 0, "not 5 to 7"},
        {"eight cards", {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}}, kBefore, 0, "not 5 to 7"},
    };
    for (const FixRow& row : rows) {
        SCOPED_TRACE(row.name);
        screen->_logLabel.Get()->SetText(kBefore);
        // The rows share one screen, so sprites cleared by the previous row would otherwise be
        // counted again.
        for (engine::Image* img : images) img->SetSprite(std::make_shared<engine::Sprite>());
        screen->_fixsCards = row.cards;
        LogCapture log;
        Fix();
        EXPECT_EQ(Label(), row.label);
        EXPECT_EQ(Cleared(), row.cleared) << "each card's image gets its (empty) picture";
        if (row.logged) EXPECT_TRUE(log.Has(engine::LogType::Error, row.logged));
        else EXPECT_TRUE(log.Errors().empty());
    }
    // Suits count from 1 here, so 3 is diamonds and 5 has no word, which leaves the bare number as
    // the file name. That is the suit index 4 of the table above.
    EXPECT_EQ(screen->CreateSprite(5, 1), "Assets/client_res/ui_atlas/cards/1.asset");
    EXPECT_EQ(screen->CreateSprite(3, 12), "Assets/client_res/ui_atlas/cards/Diamonds12.asset");
}

// ReTest evaluates the hand a Go left behind; with none it must leave the label and the images
// alone.
TEST_F(TexasHarnesses, ReTestBeforeAnyGoLogsAndDoesNothing) {
    LogCapture log;
    ReTest();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "press Go first"));
    EXPECT_EQ(Label(), kBefore);
    EXPECT_EQ(Cleared(), 0u);
}

// The first seed whose seven distinct draws from the whole deck hold its last card.
uint64_t SeedDealingTheLastCard(int (*draw)()) {
    // The loop has no upper limit but ends quickly: seven of 52 cards include a given one about
    // 13% of the time, so some eight seeds are enough on average.
    for (uint64_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        std::set<int> held;
        while (held.size() < 7) held.insert(draw());
        if (held.count(51)) return seed;
    }
}

// The upper bound is exclusive, giving 0 to 51. This must match how the harnesses draw, or the
// seed found here would not deal them the last card.
int WholeDeck() { return engine::Random::Range(0, 52); }

TEST_F(TexasHarnesses, ASeededGoCanDealTheLastCardAndReTestNamesTheSameHand) {
    const uint64_t seed = SeedDealingTheLastCard(&WholeDeck);
    // The search has used up random numbers, so the generator is seeded again to replay the same
    // draws.
    engine::Random::InitState(seed);
    LogCapture log;
    Go();
    // The harness reports its drawn indices as an Error entry, so an error in the log is expected
    // here.
    EXPECT_TRUE(log.Has(engine::LogType::Error, "51, ")) << "index 51 is drawn, the king of clubs";
    ASSERT_EQ(screen->_reCardsLst.size(), 7u);
    // Index 51 becomes 0x4D: 51 / 13 is 3, plus 1 gives suit 4, and 51 % 13 is 12, plus 1 gives
    // rank 13, or D.
    EXPECT_NE(std::find(screen->_reCardsLst.begin(), screen->_reCardsLst.end(), 0x4D), screen->_reCardsLst.end());
    EXPECT_EQ(std::set<int32_t>(screen->_reCardsLst.begin(), screen->_reCardsLst.end()).size(), 7u);
    EXPECT_EQ(Cleared(), 7u);
    const std::string named = Label();
    EXPECT_EQ(named, TexasProbabilityTest::TypeName(TexasHandReference::Type(screen->_reCardsLst)));
    // Wiping the name first means a matching label can only come from ReTest.
    screen->_logLabel.Get()->SetText(kBefore);
    ReTest();
    EXPECT_EQ(Label(), named);

    // The other harness draws the same way.
    auto* helpers = world.CreateObject("ani")->AddComponent<TexalsAniTest>();
    engine::Random::InitState(seed);
    const std::vector<int32_t> drawn = helpers->GetRandomCards();
    EXPECT_EQ(helpers->randomCards.size(), 7u);
    EXPECT_EQ(helpers->randomCards.count(51), 1u);
    EXPECT_EQ(drawn, screen->_reCardsLst) << "the same seed deals the same cards, as card values";
}

TEST_F(TexasHarnesses, TheAnimationHarnessReparentsOnItsFirstButtonAndReadsHandCodes) {
    // Both harnesses put buttons at the same place, so the first is switched off; the widget count
    // and the clicks below then concern the second alone.
    screen->gameObject()->SetActive(false);
    auto* helpers = world.CreateObject("ani")->AddComponent<TexalsAniTest>();
    auto* oldParent = world.CreateObject("parent");
    auto* child = world.CreateObject("child", oldParent);
    auto* next = world.CreateObject("next");
    helpers->parent = engine::Handle<engine::GameObject>(oldParent);
    helpers->child = engine::Handle<engine::GameObject>(child);
    helpers->nextParent = engine::Handle<engine::GameObject>(next);
    Frame();
    ASSERT_EQ(engine::DevOverlay::Instance().WidgetsShown(), 3u);
    // The second button is pressed first, while the old parent still exists, so a wrong effect on
    // it would show.
    Press(50.f, 50.f);
    EXPECT_NE(helpers->parent.Get(), nullptr) << "the second button does nothing";
    Press(0.f, 50.f);
    Frame();
    EXPECT_EQ(helpers->parent.Get(), nullptr);
    // The child outlives its old parent because it was moved to the next one before that parent
    // went away.
    ASSERT_NE(helpers->child.Get(), nullptr);
    EXPECT_EQ(child->parent(), next);

    std::vector<int32_t> indices = {0, 12, 13, 51};
    EXPECT_EQ(TexalsAniTest::ConvertGinData(indices), (std::vector<int32_t>{0x11, 0x1D, 0x21, 0x4D}));
    // The code holds 3 in its top byte and zeros below, and that alone is enough to name the hand.
    EXPECT_EQ(TexalsAniTest::GetInfo(0x0300000000000000ull), "TwoPairs");
    // Holds two eights (0x18, 0x28) and two twos (0x12, 0x32); the king, five and nine are
    // unpaired.
    const std::vector<int32_t> hand = {0x18, 0x28, 0x12, 0x32, 0x4D, 0x15, 0x39};
    // Returns the text and also fills ginTypeCards, and it needs the code computed from this same
    // hand.
    const std::string text = helpers->GetTypeCards(hand, TexasHandReference::Code(hand));
    EXPECT_EQ(helpers->ginTypeCards.size(), 4u) << "the two pairs, not the kicker";
    EXPECT_EQ(text, TexalsAniTest::ShowCards(helpers->ginTypeCards));
}

}  // namespace
}  // namespace poke
