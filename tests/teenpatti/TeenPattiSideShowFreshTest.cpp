// The side show's refreshers: the own seat lifted over the dimming, the
// compared hands highlighted for 4 s and the result voice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/teenpatti/TeenPattiThanCardFre.h"
#include "tests/teenpatti/TeenPattiFreshFixture.h"

namespace poke {
namespace {

using test::Player;

// The own player sits at seat 0, a at 1 and b at 3, and these numbers are also the indices of
// their cardGroup nodes. Seat 2 stays empty, so a mix-up of list order and seat number would light
// the wrong group.
class TeenPattiSideShowFreshTest : public test::TeenPattiFreshScene {
protected:
    void SetUp() override {
        TeenPattiFreshScene::SetUp();
        SeatAll({Player(test::kSelf, 0), Player("a", 1), Player("b", 3)});
    }
    bool Lit(int seat) { return Shown("cardsGroupParent_tr/cardGroup_" + std::to_string(seat) + "/ThanCardEffect"); }
    // The result and both ids have to be in the data before the message goes out, because the
    // refresher reads them while it is being delivered. The expectations right after a call rely
    // on that too.
    void Compare(const std::string& winner, const std::string& loser) {
        data->mWinnerId = winner;
        data->mLoseId = loser;
        data->mUiData.AddThanCardObjData(loser);
        data->mUiData.AddThanCardObjData(winner);
        Post(eTeenPattiUI::ThanCardFollow);
    }
};

TEST_F(TeenPattiSideShowFreshTest, TheLiftRaisesTheOwnSeatAndTheHighlightPutsItBack) {
    engine::GameObject* group0 = View("cardsGroupParent_tr/cardGroup_0");
    Post(eTeenPattiUI::eThanCard);
    EXPECT_TRUE(Shown("cardsGroupParent_tr/thanCard_tr"));
    EXPECT_EQ(group0->parent(), View("ThanCardEffectExt_tr"));
    // The index is checked along with the parent: a group appended at the end would have the right
    // parent but the wrong place among its siblings.
    EXPECT_EQ(group0->GetSiblingIndex(), 0);
    EXPECT_EQ(View("ThanCardEffectExt_tr/head0_tr")->parent(), View("ThanCardEffectExt_tr"));

    Compare("a", "b");
    EXPECT_FALSE(Shown("cardsGroupParent_tr/thanCard_tr"));
    EXPECT_EQ(group0->parent(), View("cardsGroupParent_tr"));
    EXPECT_EQ(group0->GetSiblingIndex(), 0);
    ASSERT_NE(View("headParent_tr/head0_tr"), nullptr);
    EXPECT_EQ(View("headParent_tr/head0_tr")->GetSiblingIndex(), 0);

    // In a replay the lift only drops the dimming.
    data->mIsReBuild = true;
    // The comparison above already hid this node, so it is switched on again by hand to make the
    // drop visible.
    View("cardsGroupParent_tr/thanCard_tr")->SetActive(true);
    Post(eTeenPattiUI::eThanCard);
    EXPECT_FALSE(Shown("cardsGroupParent_tr/thanCard_tr"));
    EXPECT_EQ(group0->parent(), View("cardsGroupParent_tr"));
}

TEST_F(TeenPattiSideShowFreshTest, BothComparedSeatsGlowForFourSecondsWithoutBeingExtended) {
    Compare(test::kSelf, "a");
    EXPECT_TRUE(Lit(0));
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(3));
    EXPECT_TRUE(data->mUiData.GetThanCardObjData().empty());
    // Seat 1 takes part in both comparisons. At 3.0 + 1.1 = 4.1 s after the first one both lit
    // seats go dark, although the second is only 1.1 s old: a new comparison does not restart the
    // 4 s.
    Frames(3.0);
    Compare("b", "a");
    EXPECT_FALSE(Lit(0));
    EXPECT_TRUE(Lit(3));
    Frames(1.1);
    EXPECT_FALSE(Lit(1));
    EXPECT_FALSE(Lit(3));
    // A compared player who left takes every highlight away.
    data->mUiData.AddThanCardObjData("a");
    // No player called ghost is seated. The pair is taken as a whole, so a gets no highlight
    // either, and the queue is still emptied.
    data->mUiData.AddThanCardObjData("ghost");
    Post(eTeenPattiUI::ThanCardFollow);
    EXPECT_FALSE(Lit(1));
    EXPECT_TRUE(data->mUiData.GetThanCardObjData().empty());
    // A replay queues nothing for later.
    data->mIsReBuild = true;
    Compare("a", "b");
    EXPECT_FALSE(Lit(1));
    EXPECT_TRUE(data->mUiData.GetThanCardObjData().empty());
}

TEST_F(TeenPattiSideShowFreshTest, TheResultVoiceNeedsThreeSurvivorsTheOwnPartOrTheEndShowAndAKnownType) {
    struct Case {
        const char* name;
        const char* winner;
        const char* loser;
        bool endShow, twoLeft;
        int type;
        int32_t area;
        std::vector<int32_t> sounds;
    };
    // The expected ids add the winner's hand type to a base chosen by the winner's area: 110 + 3 =
    // 113 for area 0, 214 + 5 = 219 and 214 + 0 = 214 for area 64.
    const Case cases[] = {
        {"own win, gender 0", test::kSelf, "a", false, false, 3, 0, {113}},
        {"own loss, gender 1", "a", test::kSelf, false, false, 5, 64, {219}},
        {"others, no end show", "a", "b", false, false, 5, 0, {}},
        {"others, end show", "a", "b", true, false, 0, 64, {214}},
        {"two left", test::kSelf, "a", false, true, 3, 0, {}},
        {"unknown type", test::kSelf, "a", false, false, 6, 0, {}},
        {"type 7", test::kSelf, "a", false, false, 7, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sounds.clear();
        std::vector<game::GamePlayer> players = {Player(test::kSelf, 0), Player("a", 1), Player("b", 3)};
        // Only the winner gets the area, as the voice follows the winner even when the own player
        // lost.
        for (auto& p : players)
            if (p.info().roleid() == c.winner) p.mutable_info()->set_area(c.area);
        SeatAll(players);
        // With b packed, two of the three seated players are left, which is too few for a voice.
        if (c.twoLeft) data->mPlayers.SetPackCardState("b");
        data->mPlayers.GetPlayerById(c.winner)->mGrpEnum = static_cast<eCardsGroupType>(c.type);
        data->mIsEndShowCard = c.endShow;
        Compare(c.winner, c.loser);
        EXPECT_EQ(sounds, c.sounds);
    }
}

TEST_F(TeenPattiSideShowFreshTest, AHighlightHideOutlivingItsViewDoesNothing) {
    Compare("a", "b");
    // The router and the view go while the 4 s hide is still pending, and 4.5 s carries the clock
    // past its due time. There is nothing to compare afterwards; getting through the frames is the
    // result.
    router.reset();
    world.Destroy(root.Get());
    Frames(4.5);
}

}  // namespace
}  // namespace poke
