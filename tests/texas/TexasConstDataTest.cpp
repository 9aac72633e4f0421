// The card index and the straight patterns: every card value maps to its own
// index and back, each pattern holds the five cards it names, and the card
// list check rejects what the evaluations must never see.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <set>
#include <vector>

#include "client/texas/TexasConstData.h"
#include "client/texas/TexasConstData_lua.h"
#include "engine/lua/LuaState.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

using C = TexasConstData;

TEST(TexasConstDataTest, CardIndexCoversTheDeckOnce) {
    std::set<int32_t> seen;
    for (int32_t suit = 1; suit <= 4; ++suit) {
        for (int32_t rank = 1; rank <= 13; ++rank) {
            const int32_t v = (suit << 4) | rank;
            ASSERT_TRUE(C::IsValidCard(v));
            const int32_t i = C::CardIndex(v);
            EXPECT_EQ(i % 13, rank - 1);
            EXPECT_EQ(i / 13, suit - 1);
            EXPECT_EQ(C::CardValue(i), v);
            seen.insert(i);
        }
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 51);
    // Ace of clubs, king of hearts, ten of spades.
    EXPECT_EQ(C::CardIndex(0x11), 0);
    EXPECT_EQ(C::CardIndex(0x4D), 51);
    EXPECT_EQ(C::CardIndex(0x3A), 35);
}

TEST(TexasConstDataTest, IsValidCardRejectsJokersAndStrayBits) {
    for (int32_t v : {0x00, 0x10, 0x0E, 0x1E, 0x1F, 0x51, 0x61, 0x71, 0x0D, 0x91, 0x111, -1}) {
        EXPECT_FALSE(C::IsValidCard(v)) << v;
    }
}

TEST(TexasConstDataTest, StraightPatternsHoldTheirFiveRanks) {
    const auto& normal = C::mNormalStriaghtContainer;
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(std::popcount(normal[k]), 5) << k;
        EXPECT_EQ(normal[k] >> 13, 0u) << k;
    }
    EXPECT_EQ(normal[0], 0x1Fu);          // ace to five
    EXPECT_EQ(normal[8], 0x1F00u);        // nine to king
    EXPECT_EQ(normal[9], 0x1E01u);        // ten to ace
    EXPECT_EQ(normal[4], uint64_t{0x1F} << 4);

    for (std::size_t s = 0; s < 4; ++s) {
        for (std::size_t k = 0; k < 10; ++k) {
            const uint64_t m = C::mFlushStriaghtContainer[s * 10 + k];
            EXPECT_EQ(m, normal[k] << (13 * s)) << s << "/" << k;
            // Every card of the pattern is of suit s.
            for (int b = 0; b < 52; ++b) {
                if ((m >> b) & 1) {
                    EXPECT_EQ(static_cast<std::size_t>(b / 13), s);
                }
            }
        }
        EXPECT_EQ(C::mRoyalFlushStriaghtContainer[s], C::mFlushStriaghtContainer[s * 10 + 9]);
    }
    // The royal flush of hearts: ten, jack, queen, king and ace of hearts.
    uint64_t hearts = 0;
    for (int32_t v : {0x4A, 0x4B, 0x4C, 0x4D, 0x41}) hearts |= uint64_t{1} << C::CardIndex(v);
    EXPECT_EQ(C::mRoyalFlushStriaghtContainer[3], hearts);
}

TEST(TexasConstDataTest, ValidCardsRejectsBadAndRepeatedValues) {
    struct Case {
        std::vector<int32_t> cards;
        bool ok;
        const char* logged;
    };
    const Case cases[] = {
        {{}, true, nullptr},
        {{0x11, 0x4D, 0x3A, 0x21, 0x2C, 0x1B, 0x31}, true, nullptr},
        {{0x11, 0x4D, 0x11}, false, "comes twice"},
        {{0x11, 0x00}, false, "is not a card"},
        {{0x4E}, false, "is not a card"},
        {{0x51}, false, "is not a card"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(C::ValidCards(c.cards.data(), c.cards.size(), "check the cards"), c.ok);
        if (c.logged) {
            EXPECT_EQ(log.Count(engine::LogType::Error, "failed to check the cards: "), 1);
            EXPECT_TRUE(log.Has(c.logged));
        } else {
            EXPECT_TRUE(log.Errors().empty());
        }
    }
}

TEST(TexasConstDataTest, ScriptsReadTheHandTypes) {
    engine::LuaState lua;
    OpenTexasTypeLua(lua);
    auto r = lua.DoString(R"(
        names = { "HIGH_CARD", "ONE_PAIRS", "TWO_PAIRS", "THREE_KIND", "STRAIGHT", "FLUSH", "FULL_HOUSE",
                  "FOUR_KIND", "STRAIGHT_FLUSH", "ROYAL_FLUSH" }
        wrong = 0
        for n, name in ipairs(names) do
            if eTexasType[name] ~= n then wrong = wrong + 1 end
        end
    )");
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_EQ(lua.Global("wrong").As<int>().value_or(-1), 0);
}

}  // namespace
}  // namespace poke::test
