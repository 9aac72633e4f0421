#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/malay/MalayRyCardText.h"
#include "client/malay/MalayRyCardValue.h"
#include "tests/support/cards/CardText.h"

namespace poke {
namespace {

using V = MalayRyCardValue;

// Suits as the card value numbers them.
constexpr int32_t kClub = 1, kDiamond = 2, kSpade = 3, kHeart = 4;
constexpr int32_t kSecondDeck = 128;

TEST(MalayCardTextTest, ReadsCardsJokersTheSecondDeckAndLaidJokers) {
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"4H", V::Make(kHeart, 4)},
        {"AC", V::Make(kClub, 1)},
        {"TS'", V::Make(kSpade, 10) + kSecondDeck},
        {"KD", V::Make(kDiamond, 13)},
        {"X1", 1},
        {"X2'", 2 + kSecondDeck},
        {"X1=4D", V::WithRepresent(1, V::Make(kDiamond, 4))},
        {"X2'=KC'", V::WithRepresent(2 + kSecondDeck, V::Make(kClub, 13) + kSecondDeck)},
        // Text that names no card.
        {"", -1},
        {"4", -1},
        {"4HH", -1},
        {"1H", -1},
        {"4Z", -1},
        {"4h", -1},
        {"X3", -1},
        {"XH", -1},
        {"4H''", -1},
        // Only a joker stands for a card, and only for a card that is no joker.
        {"4H=4D", -1},
        {"X1=X2", -1},
        {"X1=", -1},
        {"=4D", -1},
        {"X1=4D=5D", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(MalayRyCardText::Card(c.text), c.value);
    }
    EXPECT_EQ(V::Real(MalayRyCardText::Card("X1=4D")), V::Make(kDiamond, 4));
}

TEST(MalayCardTextTest, CardsAreSpaceSeparatedAndABadOneStaysInItsPlace) {
    EXPECT_EQ(MalayRyCardText::Cards("AD 2D  3D X1=4D "),
              (std::vector<int32_t>{V::Make(kDiamond, 1), V::Make(kDiamond, 2), V::Make(kDiamond, 3),
                                    V::WithRepresent(1, V::Make(kDiamond, 4))}));
    EXPECT_EQ(MalayRyCardText::Cards("AD ZZ 2D"), (std::vector<int32_t>{V::Make(kDiamond, 1), -1, V::Make(kDiamond, 2)}));
    EXPECT_TRUE(MalayRyCardText::Cards("").empty());
}

// The developer screens and the tests write the same cards the same way: every
// card of both decks, alone and as a laid joker stands for it.
TEST(MalayCardTextTest, AgreesWithTheTestsNotationOnEveryCardOfBothDecks) {
    std::vector<std::string> texts{"X1", "X2", "X1'", "X2'"};
    for (const char rank : std::string("A23456789TJQK"))
        for (const char suit : std::string("CDSH"))
            for (const char* copy : {"", "'"}) {
                const std::string card = std::string{rank, suit} + copy;
                texts.push_back(card);
                texts.push_back("X1=" + card);
                texts.push_back("X2'=" + card);
            }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_GE(MalayRyCardText::Card(text), 0);
        EXPECT_EQ(MalayRyCardText::Card(text), test::Card(text));
    }
    // Both refuse what no laid joker is, so a script or a screen naming one fails loudly.
    for (const char* text : {"4H=4D", "X1=X2", "X1=", "=4D", "X1=4D=5D", "X1=4Z"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MalayRyCardText::Card(text), -1);
        EXPECT_EQ(test::Card(text), -1);
    }
}

}  // namespace
}  // namespace poke
