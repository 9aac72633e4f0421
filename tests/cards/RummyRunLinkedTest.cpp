#include <gtest/gtest.h>

#include "client/cards/CardsCalcInfo.h"
#include "client/cards/GroupLinkedFactor.h"
#include "client/cards/RummyRunLinked.h"
#include "client/cards/RummySeleData.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

std::vector<int32_t> Laid(const std::string& joker, const std::string& standsFor) {
    return {strategyUtil::AddExtensionData(Card(joker), Card(standsFor))};
}

TEST(RummyRunLinked, JoiningATableRun) {
    struct Case {
        const char* table;
        const char* selection;
        bool connects;
        std::array<const char*, 3> choices;  // cards the jokers would stand for, per choice
        int32_t choice;
        const char* jokersStandFor;  // after Confire(choice), in joker order
    } cases[] = {
        {"5C 6C 7C", "8C", true, {"", "", ""}, 0, ""},
        // The gap at 8 takes the first joker.
        {"5C 6C 7C", "9C X1", true, {"", "", ""}, 0, "8C"},
        {"5C 6C 7C", "9C TC", false, {"", "", ""}, 0, ""},
        {"5C 6C 7C", "8D", false, {"", "", ""}, 0, ""},
        {"5C 6C 7C", "6C", false, {"", "", ""}, 0, ""},
        {"5C 6C 7C", "X1", true, {"4C", "8C", ""}, 1, "8C"},
        {"5C 6C 7C", "X1 X2", true, {"3C 4C", "4C 8C", "8C 9C"}, 0, "3C 4C"},
        {"5C 6C 7C", "X1 X2", true, {"3C 4C", "4C 8C", "8C 9C"}, 2, "8C 9C"},
        // Both jokers fill the gaps at 8 and 9; one joker is not enough.
        {"5C 6C 7C", "TC X1 X2", true, {"", "", ""}, 0, "8C 9C"},
        {"5C 6C 7C", "TC X1", false, {"", "", ""}, 0, ""},
        // The ace is low only: Q K A is a run node with the gaps 2 to J.
        {"QS KS AS", "X1", false, {"", "", ""}, 0, ""},
        // Three left-over jokers have a fourth placement that no choice list holds.
        {"5C 6C 7C", "X1 X2 X1", true, {"2C 3C 4C", "3C 4C 8C", "4C 8C 9C"}, 2, "4C 8C 9C"},
        {"JS QS KS", "X1", true, {"TS", "", ""}, 0, "TS"},
        {"AH 2H 3H", "X1", true, {"", "4H", ""}, 1, "4H"},
        // A joker no choice offers a rank would stand for no card.
        {"AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD", "X1", false, {"", "", ""}, 0, ""},
        {"2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD", "X1", true, {"AD", "", ""}, 0, "AD"},
        {"2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD", "X1 X2", false, {"", "", ""}, 0, ""},
        {"AD 2D 3D 4D 6D 7D 8D 9D TD JD QD KD", "X1", true, {"", "", ""}, 0, "5D"},  // the gap takes it
        {"AD 2D 3D 4D 6D 7D 8D 9D TD JD QD KD", "X1 X2", false, {"", "", ""}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " + " + c.selection);
        LinkedHandle node = GroupLinkedFactor::CalcInfo(Cards(c.table));
        ASSERT_TRUE(node);  // one suit always makes a run node
        ASSERT_EQ(node->GetType(), eLinkedType::eRun);
        auto data = RummySeleData::InnerGeter::GetData();
        data->Init(Cards(c.selection));
        ASSERT_EQ(node->Connect(*data), c.connects);
        if (!c.connects) {
            continue;
        }
        node->Select(*data);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(data->mChooseJoker[k], Cards(c.choices[k])) << "choice " << k;
        }
        node->Confire(*data, c.choice);
        std::vector<int32_t> standFor;
        for (int32_t j : data->mJokers) standFor.push_back(strategyUtil::GetExtensionData(j));
        EXPECT_EQ(standFor, Cards(c.jokersStandFor));
        // Natural cards first, then the laid jokers.
        auto all = data->GetDatas();
        EXPECT_EQ(all.size(), data->mNormals.size() + data->mJokers.size());
    }
}

TEST(RummyRunLinked, TableRunWithALaidJoker) {
    std::vector<int32_t> cards = Cards("7C 8C");
    cards.push_back(Laid("X1", "9C")[0]);
    LinkedHandle node = GroupLinkedFactor::CalcInfo(cards);
    ASSERT_TRUE(node);
    ASSERT_EQ(node->GetType(), eLinkedType::eRun);
    auto* run = static_cast<RummyRunLinked*>(node.get());
    EXPECT_EQ(run->mLinkMin, 7);
    EXPECT_EQ(run->mLinkMax, 9);
    auto data = RummySeleData::InnerGeter::GetData();
    data->Init(Cards("9C"));
    EXPECT_FALSE(node->Connect(*data));  // the joker holds the 9
    data->Init(Cards("TC"));
    EXPECT_TRUE(node->Connect(*data));
}

TEST(RummyRunLinked, ExtensionOffers) {
    LinkedHandle node = GroupLinkedFactor::CalcInfo(Cards("6C 7C 8C"));
    ASSERT_TRUE(node);
    CardsCalcInfo hand;
    hand.ClearInfo();
    hand.CalcInfo(Cards("4C 3C X1 9D"));
    struct Case {
        int32_t budget;
        std::vector<std::vector<int32_t>> offers;
    } cases[] = {
        {1, {Cards("X1 4C 3C"), Cards("X1")}},
        {0, {}},
    };
    for (const auto& c : cases) {
        CardLists offers;
        node->eatCard(hand.mSuit2Cards_, hand.mRank2Cards_, hand.mJoker_, c.budget, offers);
        std::vector<std::vector<int32_t>> got;
        for (auto& o : offers) got.push_back(*o);
        EXPECT_EQ(got, c.offers) << "budget " << c.budget;
    }
}

}  // namespace
}  // namespace poke
