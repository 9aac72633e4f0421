// Which hand cards get a tip point at the start of an own turn, and whether
// any play is possible at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/malay/MalayRyPointTiper.h"
#include "tests/malay/MalayFixture.h"

namespace poke::test {
namespace {

TEST(MalayPointTiperTest, TipsFollowThePlaysAndTheJokersInHand) {
    // `possible` says whether any play exists and `all` whether every card is marked. The two are
    // separate, because a single joker can make a play possible without marking the whole hand.
    struct Case {
        const char* name;
        const char* hand;
        std::vector<const char*> plays;
        std::vector<const char*> table;
        bool possible, all;
        const char* tips;  // nullptr: none, and no hand marking
    };
    // A run of thirteen holds the full suit and has no room for another card, while one of twelve
    // still takes a joker. The cases keep `c_str()` pointers into these strings, so both must
    // outlive them.
    const std::string thirteen = "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS";
    const std::string twelve = "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS";
    const std::vector<Case> cases = {
        {"two jokers mark every card", "X1 X2 9H", {}, {}, true, true, nullptr},
        {"two jokers whatever the plays", "X1 X2 9H", {"9H 9C 9D"}, {}, true, true, nullptr},
        {"one joker, no play, a full table", "X1 9H", {}, {thirteen.c_str()}, false, false, nullptr},
        {"one joker, no play, an empty table", "X1 9H", {}, {}, false, false, nullptr},
        {"one joker, no play, a group with room", "X1 9H", {}, {thirteen.c_str(), twelve.c_str()}, true, false, "X1"},
        {"no joker, no play", "9H 2C", {}, {twelve.c_str()}, false, false, nullptr},
        // Each card once in first-seen order, then the hand's jokers.
        {"plays", "3S 4S 5S 5H 5D X1 KC", {"3S 4S 5S", "5S 5H 5D", "5H 5D X1=5C"}, {}, true, false,
         "3S 4S 5S 5H 5D X1=5C X1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = EnterTable();
        data->mHandCard.mClientCards = Cards(c.hand);
        LayTable(*data, c.table);
        std::vector<MalayRyItemPtr> plays;
        for (const char* p : c.plays) plays.push_back(std::make_shared<MalayRyTableItem>(Cards(p), 0, kSelf));
        int all = 0;
        std::vector<std::string> marked;
        // The first hook counts "mark all", the second records the marked cards. Both capture
        // locals of this loop pass, so they must be replaced at its end before those go out of
        // scope.
        MalayRyPointTiper::SetHooks({[&] { ++all; }, [&](const std::vector<int32_t>& v) { marked.push_back(MText(v)); }});
        auto& tiper = MalayRyPointTiper::Instance();
        tiper.FreshHandCardsTips(plays);
        EXPECT_EQ(tiper.HasPossible(), c.possible);
        EXPECT_EQ(tiper.mIsAll, c.all);
        EXPECT_EQ(all, c.all ? 1 : 0);
        if (c.tips) {
            ASSERT_TRUE(tiper.mCurTips.has_value());
            // For the last case, 5S and the second 5H and 5D are not repeated, and KC is in no
            // play. X1=5C and the plain X1 from the hand count as different entries, so both
            // appear.
            EXPECT_EQ(MText(*tiper.mCurTips), c.tips);
            EXPECT_EQ(marked, std::vector<std::string>{c.tips});
        } else {
            EXPECT_FALSE(tiper.mCurTips.has_value());
            EXPECT_TRUE(marked.empty());
        }
        // The decision is kept: marking again shows the same.
        tiper.DoTip();
        // A possible play calls one of the two hooks once in the refresh and once here, 2 in
        // total; without one, neither is called.
        EXPECT_EQ(all + static_cast<int>(marked.size()), (c.possible ? 2 : 0));
        MalayRyPointTiper::SetHooks({});
    }
}

TEST(MalayPointTiperTest, HandJokersInHandOrder) {
    auto data = EnterTable();
    // X2 comes first in the hand, so it comes first in the result; the jokers are not sorted by
    // number.
    data->mHandCard.mClientCards = Cards("X2 9H X1 2C");
    EXPECT_EQ(MText(MalayRyPointTiper::GetHandCardsJoker()), "X2 X1");
}

}  // namespace
}  // namespace poke::test
