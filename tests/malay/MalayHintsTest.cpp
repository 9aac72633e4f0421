/*
 * Exercises the hint helpers, the click handlers and the lap order without a scene view of the
 * page: cards are dealt, a helper or the checker searches them, and a Calc call on a slot either
 * plays or offers a choice. The fixture's hooks stand at the end of that path and record plays and
 * point tips. A shown hint supplies the candidates for MalayRyHintCalcMidder, while
 * MalayRyClickCalcMidder takes them from the shared MalayRummyCalcator. The last test is separate
 * and follows who leads a lap as players drop out.
 */
#include <gtest/gtest.h>

#include "client/malay/MalayRummyCalcator.h"
#include "client/malay/MalayRyHintHelper.h"
#include "tests/malay/MalayHandFixture.h"

namespace poke::test {
namespace {

// The hand and table of the row fixture, with the own plays recorded.
class MalayHints : public MalayHand {
protected:
    void SetUp() override {
        MalayHand::SetUp();
        // The hooks are static and capture this, so they must not outlive the fixture. A play is
        // recorded as slot and cards, for example "1: 8H 9H TH JH".
        MalayRyHintHelper::SetHooks({[this](const MalayRyItemPtr& item) {
                                         mSticks.push_back(std::to_string(item->GetGroupIndex()) + ": " +
                                                           MText(item->Cards()));
                                         // Dropping the helper here is what makes a second Calc in
                                         // the same turn find nothing to play.
                                         mData->mHelper.reset();
                                     },
                                     [this](const MalayRyKeyedItems& unique) { mPointTips = unique.size(); }});
    }
    void TearDown() override {
        MalayRyHintHelper::SetHooks({});
        MalayHand::TearDown();
    }
    // Hand and table must be in place before InitData, which searches them, and mHelper must be
    // set because the Calc calls receive only a slot. The returned reference is not to be used
    // after a play, since the hook releases the helper.
    template <class Helper>
    Helper& Turn(std::string_view hand, const std::vector<const char*>& table) {
        LayTable(*mData, table);
        Deal(hand);
        auto helper = std::make_shared<Helper>();
        mData->mHelper = helper;
        helper->InitData(false);
        return *helper;
    }
    std::vector<std::string> JokerChoice() const {
        std::vector<std::string> out;
        for (const auto& item : mData->mUiData.GetJokerSelTableDatas())
            out.push_back(std::to_string(item->GetGroupIndex()) + ": " + MText(item->Cards()));
        return out;
    }

    std::vector<std::string> mSticks;
    size_t mPointTips = 0;
};

MalayRyItemPtr Item(int32_t slot, std::string_view cards) {
    return std::make_shared<MalayRyTableItem>(Cards(cards), slot, "");
}

TEST_F(MalayHints, PressesCycleThroughTheHintsAndANewHelperStartsAgain) {
    Deal("3H 4H 5H 9C 9D 9S KS KD KH");
    MalayRyResults results;
    for (const char* play : {"3H 4H 5H", "9C 9D 9S", "KS KD KH"}) results.Add(0, Item(0, play));
    std::vector<std::string> shown;
    // The first turn presses four times over three hints, so the fourth wraps to "3H 4H 5H". The
    // second turn builds a new helper from the same results and presses once, giving the first
    // hint again instead of the second.
    for (int turn = 0; turn < 2; ++turn) {
        SelfTurnHintHelper helper;
        ASSERT_TRUE(helper.InitFromResults(results));
        for (int press = 0; press < (turn == 0 ? 4 : 1); ++press) {
            helper.DoPossible();
            shown.push_back(Selected());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3H 4H 5H", "9C 9D 9S", "KS KD KH", "3H 4H 5H", "3H 4H 5H"}));
    // The hook assigns the size and does not add it up, so this is the count of the latest report.
    EXPECT_EQ(mPointTips, 3u) << "the unique candidates go to the point tipper";
}

TEST_F(MalayHints, OneCardForTwoGroupsIsOneHintMarkingBothAndAClickPlaysItThere) {
    MalayBus bus;
    auto& helper = Turn<SelfTurnHintHelper>("8H 2C", {"5H 6H 7H", "9H TH JH"});
    // 8H fits behind 5H 6H 7H and in front of 9H TH JH, yet both places share one entry because
    // the hand cards are the same.
    ASSERT_EQ(helper._possibles.size(), 1u);
    helper.DoPossible();
    EXPECT_EQ(Selected(), "8H");
    EXPECT_EQ(mData->mUiData.GetSupposeTableGroupTipsIndexList(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(bus.Count(eMalayRyUI::eTableGroupTip), 1);
    EXPECT_TRUE(Row("8H")->_point->gameObject()->activeSelf());
    EXPECT_FALSE(Row("2C")->_point->gameObject()->activeSelf());
    // The argument is the table slot clicked, which picks one of the two tipped groups.
    MalayRyHintCalcMidder().Calc(1);
    EXPECT_EQ(mSticks, (std::vector<std::string>{"1: 8H 9H TH JH"}));
    MalayRyHintCalcMidder().Calc(0);
    EXPECT_EQ(mSticks.size(), 1u) << "the play cleared the helper: one play a turn";
}

TEST_F(MalayHints, AHintWithJokerArrangementsOffersTheChoiceInsteadOfPlaying) {
    MalayBus bus;
    auto& helper = Turn<SelfTurnHintHelper>("5H 6H X1", {});
    ASSERT_EQ(helper._possibles.size(), 1u);
    MalayRyHintCalcMidder().Calc(0);
    EXPECT_TRUE(JokerChoice().empty()) << "no hint shown yet";
    helper.DoPossible();
    EXPECT_EQ(MText(helper._curTabItems.front()->Cards()), "X1=4H 5H 6H");
    // Slot 3 is not where the hint leads. The two clicks on slot 0 each ask for the choice, but
    // the second must not queue the same two arrangements again.
    MalayRyHintCalcMidder().Calc(3);
    MalayRyHintCalcMidder().Calc(0);
    MalayRyHintCalcMidder().Calc(0);
    EXPECT_TRUE(mSticks.empty());
    EXPECT_EQ(JokerChoice(), (std::vector<std::string>{"0: X1=4H 5H 6H", "0: 5H 6H X1=7H"})) << "listed once";
    EXPECT_EQ(bus.Count(eMalayRyUI::eJokerSelect), 2);
}

TEST_F(MalayHints, OnAnotherPlayersTurnTheHintSelectsButMarksNoGroup) {
    MalayBus bus;
    // Same cards as a tip on the own turn would use; only the helper type differs, and with it the
    // group marks and their message.
    auto& helper = Turn<NoSelfTurnHintHelper>("8H 2C", {"5H 6H 7H"});
    helper.DoPossible();
    EXPECT_EQ(Selected(), "8H");
    EXPECT_TRUE(mData->mUiData.GetSupposeTableGroupTipsIndexList().empty());
    EXPECT_EQ(bus.Count(eMalayRyUI::eTableGroupTip), 0);
}

TEST_F(MalayHints, AClickPlaysTheCheckersOnlyCandidateAndOffersSeveral) {
    LayTable(*mData, {"5H 6H 7H"});
    MalayRummyCalcator& checker = MalayRummyCalcator::Instance();
    // The checker keeps its result by slot and Calc reads it from there. 8H has one candidate, at
    // slot 0, so that click plays at once.
    checker.PossibleCalc(Cards("8H"), false);
    MalayRyClickCalcMidder().Calc(1);
    EXPECT_TRUE(mSticks.empty()) << "no candidate there";
    MalayRyClickCalcMidder().Calc(0);
    EXPECT_EQ(mSticks, (std::vector<std::string>{"0: 5H 6H 7H 8H"}));
    checker.PossibleCalc(Cards("5H 6H X1"), false);
    // Candidates for a new group are filed under the next free index. The joker can be 4H or 7H,
    // so there are at least two, and the click queues them without adding a play.
    const int32_t fresh = mData->mTable.GetNewGroupIndex();
    MalayRyClickCalcMidder().Calc(fresh);
    EXPECT_EQ(mSticks.size(), 1u);
    EXPECT_EQ(JokerChoice().size(), checker.mCalcResults().Find(fresh)->size());
    EXPECT_GE(JokerChoice().size(), 2u);
}

TEST_F(MalayHints, TheLapFollowsTheFirstPlayerStillInTheRound) {
    MalayRyRoundEndMidder laps({"a", "b", "c", "d"});
    struct Step {
        const char* fold;
        game::S2CFold_FoldStatus status;
        const char* first;
    };
    EXPECT_FALSE(laps.Check(""));
    EXPECT_TRUE(laps.Check("a"));
    EXPECT_FALSE(laps.Check("b"));
    // The steps build on each other: a failed fold keeps "a" first, a real one passes the lead to
    // "b", and "c" leaving changes nothing. When "b" goes out, "c" is already gone, so the lead
    // skips to "d".
    for (const Step& s : {Step{"a", game::S2CFold_FoldStatus_Faild, "a"}, Step{"a", game::S2CFold_FoldStatus_Fold, "b"},
                          Step{"c", game::S2CFold_FoldStatus_Out, "b"}, Step{"b", game::S2CFold_FoldStatus_Out, "d"}}) {
        laps.Fresh(s.fold, s.status);
        EXPECT_TRUE(laps.Check(s.first)) << s.fold << " status " << s.status;
    }
    EXPECT_TRUE(laps.CanShow());
    laps.NewCardsAniBegin();
    EXPECT_FALSE(laps.CanShow());
    laps.NewCardsAniEnd();
    EXPECT_TRUE(laps.CanShow());
}

}  // namespace
}  // namespace poke::test
