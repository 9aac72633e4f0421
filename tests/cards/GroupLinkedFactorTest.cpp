#include <gtest/gtest.h>

#include "client/cards/GroupLinkedFactor.h"
#include "client/cards/RummyRunLinked.h"
#include "client/cards/RummySetLinked.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

TEST(GroupLinkedFactor, NodeKindOfATableMeld) {
    struct Case {
        std::vector<int32_t> cards;
        bool made;
        eLinkedType type;
    } cases[] = {
        {Cards("7C 8C 9C"), true, eLinkedType::eRun},
        {Cards("9C 7C 8C"), true, eLinkedType::eRun},
        {Cards("7C 7D 7S"), true, eLinkedType::eSet},
        {Cards("7C 8D 9S"), false, eLinkedType::eNone},
        // A joker standing for the same card as the natural one is still one suit: a run.
        {{Card("7C"), strategyUtil::AddExtensionData(1, Card("7C"))}, true, eLinkedType::eRun},
        // A card value with no rank is refused rather than indexed.
        {{Card("7C"), 16 + 15}, false, eLinkedType::eNone},
    };
    for (const auto& c : cases) {
        LinkedHandle node = GroupLinkedFactor::CalcInfo(c.cards);
        ASSERT_EQ(static_cast<bool>(node), c.made);
        if (node) {
            EXPECT_EQ(node->GetType(), c.type);
        }
    }
}

TEST(GroupLinkedFactor, RunNodeSortsByRealRank) {
    LinkedHandle node =
        GroupLinkedFactor::CalcInfo({Card("9C"), strategyUtil::AddExtensionData(2, Card("8C")), Card("7C")});
    ASSERT_TRUE(node);
    const auto& cards = *node->GetInfo();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0], Card("7C"));
    EXPECT_EQ(strategyUtil::GetRealRank(cards[1]), 8);
    EXPECT_EQ(cards[2], Card("9C"));
}

}  // namespace
}  // namespace poke
