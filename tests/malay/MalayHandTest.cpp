/*
 * Checks the hand manager's layout, sorting, selection, pending plays, tutorial steps and tips,
 * along with the card objects behind them. A test deals a hand through the fixture, touches cards
 * or posts messages, then compares the row, the selection and the two data copies as text. Hands
 * are written as card names, where a trailing ' marks the second copy and X1=7C a joker standing
 * for another card. Order within the compared text matters throughout, since it shows sort
 * stability and selection order.
 */
#include <gtest/gtest.h>

#include "client/malay/MalayRyHintHelper.h"
#include "client/malay/MalayRyMidders.h"
#include "tests/malay/MalayHandFixture.h"

namespace poke::test {
namespace {

// Measured from the centre of the parent area, so a row in a 1000 wide area runs from -500 to 500.
glm::vec3 Pos(MalayRyCardController* c) { return engine::RectTransform::Of(c->gameObject())->localPosition(); }

TEST_F(MalayHand, RowStandsLeftAlignedUpToEightThenSpansTheArea) {
    struct Case {
        const char* hand;
        float firstLeft;
        float step;
    };
    // Margins of 10 on both sides and one card width of 105 leave 875 for eight gaps, a step of
    // 109.375. The first centre is -500 + 10 + 52.5 = -437.5 and the ninth is 437.5, whose right
    // edge is 490.
    const float spread9 = (kAreaWidth - 20.f - 105.f) / 8.f;
    for (const Case& c : {Case{"AC 2C 3C 4C 5C 6C 7C 8C", 10.f, 90.87f}, Case{"AC 2C 3C 4C 5C 6C 7C 8C 9C", 10.f, spread9}}) {
        Deal(c.hand);
        const auto& row = Hand().CardsList();
        ASSERT_EQ(row.size(), Cards(c.hand).size()) << c.hand;
        for (size_t i = 0; i < row.size(); ++i) {
            const glm::vec3 p = Pos(row[i].Get());
            EXPECT_NEAR(p.x, -kAreaWidth / 2 + c.firstLeft + 52.5f + static_cast<float>(i) * c.step, 0.01f) << c.hand << " #" << i;
            EXPECT_EQ(p.y, 0.f);
            EXPECT_EQ(row[i].Get()->gameObject()->parent(), mArea);
        }
    }
    // Nine cards: the last card's right edge lies 10 inside the area.
    EXPECT_NEAR(Pos(Hand().CardsList().back().Get()).x + 52.5f, kAreaWidth / 2 - 10.f, 0.01f);
}

TEST_F(MalayHand, SortsAlternateSuitThenRankWithJokersLeftAndTheServerCopyFollows) {
    Deal("5H X2 3S AC' X1 3C AC 5D");
    Hand().Sort();
    // Suits run C, D, S, H here. AC' was dealt before AC and stays before it, which shows that
    // equal cards keep their order.
    EXPECT_EQ(MText(mData->mHandCard.mClientCards), "X2 X1 AC' AC 3C 5D 3S 5H") << "suit order, copies stable";
    EXPECT_EQ(mData->mHandCard.mCards, mData->mHandCard.mClientCards);
    Hand().Sort();
    EXPECT_EQ(MText(mData->mHandCard.mClientCards), "X2 X1 AC' AC 3C 3S 5D 5H") << "rank order";
    EXPECT_EQ(mData->mHandCard.mCards, mData->mHandCard.mClientCards);
    // RstData restarts the alternation; without it this third sort would not show whether the
    // reset had any effect, as the first sort is by suit too.
    Hand().RstData();
    Hand().Sort();
    EXPECT_EQ(MText(mData->mHandCard.mClientCards), "X2 X1 AC' AC 3C 5D 3S 5H") << "suit order again after a reset";
}

TEST_F(MalayHand, TouchTogglesTheSelectionAndARelayoutDropsIt) {
    Deal("2C 3C 4C 9H");
    Touch("3C");
    Touch("9H");
    EXPECT_EQ(Selected(), "3C 9H");
    EXPECT_EQ(Pos(Row("3C")).y, 30.f);
    Touch("3C");
    EXPECT_EQ(Selected(), "9H");
    EXPECT_EQ(Pos(Row("3C")).y, 0.f);
    Touch("3C");
    // Touching 3C again puts it at the end: the list follows the order of touches, not the row.
    EXPECT_EQ(Selected(), "9H 3C") << "selection order";
    Hand().Sort();
    Hand().RefreshCardList();
    EXPECT_EQ(Hand().GetSelectedCardsListCount(), 0);
    for (auto& h : Hand().CardsList()) EXPECT_FALSE(h.Get()->mIsSelected);
}

TEST_F(MalayHand, TouchesPostTheTipsOnlyWithAHintStateAndAreIgnoredWhileTheFoldIsOut) {
    Deal("2C 3C");
    MalayPostCount tips(eMsg::eFreshTipWhenHasSelCard);
    Touch("2C");
    EXPECT_EQ(tips.mCount, 0) << "no hint state";
    mData->mHelper = std::make_shared<MalayRyHintHelper>();
    Touch("3C");
    EXPECT_EQ(tips.mCount, 1);
    mData->mOperator = std::make_shared<MalayRyAskFlodOperatorMidder>();
    // Were this touch handled, it would deselect 3C and leave just 2C.
    Touch("3C");
    EXPECT_EQ(Selected(), "2C 3C") << "ignored";
    EXPECT_EQ(tips.mCount, 1);
}

// Follows both copies through a play that is refused once and then confirmed. The client copy
// loses the played cards at once, while the server copy holds them until an answer comes.
TEST_F(MalayHand, ASortDuringAPendingPlayKeepsItsCardsForTheRefusalAndDropsThemOnConfirmation) {
    Deal("9H 4C 5C X1 6C 2D");
    // The own play 4C 5C X1 is out; the shown hand lacks it.
    mData->mHandCard.RemoveLocalCards(Cards("4C 5C X1"));
    EXPECT_EQ(RowText(), "9H 6C 2D");
    Hand().Sort();
    EXPECT_EQ(MText(mData->mHandCard.mClientCards), "6C 2D 9H");
    // 4C 5C X1 stood behind 9H in the server copy, so they move along behind 9H when it sorts to
    // the end.
    EXPECT_EQ(MText(mData->mHandCard.mCards), "6C 2D 9H 4C 5C X1") << "pending cards after the card they followed";
    mData->mHandCard.UpdateOrFreshServerCardsWhenFail();
    EXPECT_EQ(RowText(), "6C 2D 9H 4C 5C X1") << "every card back";

    mData->mHandCard.RemoveLocalCards(Cards("4C 5C X1"));
    Hand().Sort();
    // The second sort is by rank, giving 2D 6C 9H. The confirmed joker carries the card it stands
    // for, yet must still match the plain X1 in the server copy.
    mData->mHandCard.UpdateOrFreshServerCardsWhenSuccess(Cards("4C 5C X1=3C"));
    EXPECT_EQ(MText(mData->mHandCard.mCards), "2D 6C 9H");
    EXPECT_EQ(RowText(), "2D 6C 9H");
}

TEST_F(MalayHand, AConfirmedPlayWhoseCardsAlreadyLeftTheServerCopyLaysNothing) {
    Deal("2C 3C 4C 9H");
    Touch("9H");
    // KS is not in the server copy, so nothing is removed. A surviving selection is the sign that
    // the row was not laid again, since a relayout clears it.
    mData->mHandCard.UpdateOrFreshServerCardsWhenSuccess(Cards("KS"));
    EXPECT_EQ(Selected(), "9H") << "no relayout";
    mData->mHandCard.UpdateOrFreshServerCardsWhenSuccess(Cards("2C"));
    EXPECT_EQ(Hand().GetSelectedCardsListCount(), 0) << "laid again";
    EXPECT_EQ(RowText(), "3C 4C 9H");
}

TEST_F(MalayHand, AJokerShowsTheTableFaceWithItsRankOnAGroupAndItsOwnFaceBackInTheHand) {
    Deal("X1 6C");
    MalayRyCardController* joker = Row("X1");
    engine::GameObject* pre = joker->gameObject()->Find("pre");
    ASSERT_NE(pre, nullptr);
    // The value holds both the joker and the 7C it stands for; the rank of the latter picks the
    // joker_7 picture. Raycasts go off on the table and must come back on with InitHandCard, or
    // the card would take no touch in the hand.
    joker->InitTableGroup(Card("X1=7C"));
    EXPECT_EQ(joker->mCardImg->sprite()->name, MalayRyCardController::kTableJoker);
    EXPECT_TRUE(pre->activeSelf());
    EXPECT_EQ(pre->GetComponent<engine::Image>()->sprite()->name, "Assets/client_res/ui_atlas/malay/joker_7.asset");
    EXPECT_FALSE(joker->mCardImg->raycastTarget);
    joker->InitHandCard();
    EXPECT_FALSE(pre->activeSelf());
    EXPECT_NE(joker->mCardImg->sprite()->name, MalayRyCardController::kTableJoker);
    EXPECT_EQ(joker->mPreValue, -1);
    EXPECT_TRUE(joker->mCardImg->raycastTarget);
}

TEST_F(MalayHand, TutorialStepCompletesOnlyOnTheExactSetAndTouchesWaitForAStep) {
    int triggered = 0;
    bool inTutorial = true;
    // Both hooks refer to locals of this test, which is why TearDown has to clear them.
    MalayRyHandCardsManager::SetTutorialHooks({[&] { return inTutorial; }, [&] { ++triggered; }});
    Deal("2C 3C 4C 9H");
    Touch("2C");
    EXPECT_EQ(Hand().GetSelectedCardsListCount(), 0) << "no step sets a group";
    MalayPostCount arrow(eMsg::eRefreshTutorialArrowWhenGroupCards);
    Hand().SetGuideGroupEvent(std::vector<engine::GameObject*>{Row("2C")->gameObject(), Row("3C")->gameObject(),
                                                               Row("4C")->gameObject()});
    // The selection grows to 4C 9H 2C: three cards like the step's group, but the wrong set.
    // Dropping 9H and adding 3C gives 4C 2C 3C, which matches although the order differs. The five
    // touches post five arrow messages.
    Touch("4C");
    Touch("9H");
    Touch("2C");
    Touch("9H");
    EXPECT_EQ(triggered, 0);
    Touch("3C");
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(arrow.mCount, 5);
    EXPECT_FALSE(Hand().GetTutorialGroupCardsList().has_value()) << "marks cleared";
    EXPECT_TRUE(Hand().GetTutorialGroupCardsListForCompare().empty());
}

TEST_F(MalayHand, PointTipsMarkBothCopiesAndTheHintTipsMarkExactlyItsCards) {
    Deal("7H 2C 7H' 9S");
    // KD is not in the hand and is passed over, here and in the later tip lists.
    std::vector<int32_t> tips = Cards("7H KD");
    Hand().FreshHandCardsTipPoint(tips);
    auto tipShown = [](std::string_view card) { return Row(card)->_point->gameObject()->activeSelf(); };
    EXPECT_TRUE(tipShown("7H"));
    EXPECT_TRUE(tipShown("7H'"));
    EXPECT_FALSE(tipShown("2C"));
    // Values with represented-card bits are cut to their plain cards in place.
    std::vector<int32_t> hint = {Card("9S") | (Card("8S") << 9), Card("2C")};
    Hand().ResetHandCardsTipPointWithoutGroup(hint);
    EXPECT_EQ(MText(hint), "9S 2C");
    EXPECT_TRUE(tipShown("9S"));
    EXPECT_TRUE(tipShown("2C"));
    EXPECT_FALSE(tipShown("7H"));
    Hand().FreshHandCardsByTipsData(Cards("2C 9S KD"));
    EXPECT_EQ(Selected(), "2C 9S");
    Hand().SetHandCardsDisable();
    EXPECT_FALSE(tipShown("2C"));
    EXPECT_EQ(Row("2C")->mCardImg->color().r, 0.5f);
}

TEST_F(MalayHand, TheSourceKeepsOneObjectPerCardAndGivesThemBackCleanOnViewClose) {
    MalayRyTableCardSingleGet& source = MalayRyTableCardSingleGet::Instance();
    engine::GameObject* joker = source.GetSingleCard(Card("X1=7C"), nullptr);
    EXPECT_EQ(source.GetSingleCard(Card("X1"), nullptr), joker) << "one object per plain value";
    MalayRyCardController* card = MalayRyCardController::Get(joker);
    card->InitTableGroup(Card("X1=7C"));
    // The object is put in a changed state on purpose, so the checks below can show that face,
    // colour, size and marks are restored before it is used again.
    card->ColorChange(true);
    const int idle = GameObjectPool<MalayRyCardSingleGet>::IdleCount();
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewClose);
    Run(0.1);  // the pool takes it back a moment later
    EXPECT_EQ(GameObjectPool<MalayRyCardSingleGet>::IdleCount(), idle + 1);
    EXPECT_EQ(joker->GetComponent<MalayRyCardController>(), nullptr) << "controller removed";
    EXPECT_FALSE(joker->Find("pre")->activeSelf());
    EXPECT_FALSE(joker->Find("tip")->activeSelf());
    auto* face = joker->Find("Card")->GetComponent<engine::Image>();
    EXPECT_TRUE(face->raycastTarget);
    EXPECT_EQ(face->color().r, 1.f);
    EXPECT_EQ(engine::RectTransform::Of(joker)->sizeDelta, glm::vec2(105.f, 152.f));
}

TEST_F(MalayHand, TheTipMessageSelectsItsCardsOnlyWhileTheManagerIsSubscribed) {
    Deal("2C 3C 4C 9H");
    // Taking std::any lets the test post a wrong payload as well; the string below must leave the
    // selection as it was.
    auto post = [](std::any extra) { MsgMgr::Instance().SendMsg(0, eMsg::eFreshHandCardsTip, std::move(extra)); };
    post(Cards("3C"));
    EXPECT_EQ(Hand().GetSelectedCardsListCount(), 0) << "not subscribed by the table's own flow";
    Hand().Initialize();
    Touch("9H");
    post(Cards("4C 2C"));
    EXPECT_EQ(Selected(), "4C 2C") << "the selection is reset first";
    post(std::string("no list"));
    EXPECT_EQ(Selected(), "4C 2C");
    Hand().Dispose();
    post(Cards("3C"));
    EXPECT_EQ(Selected(), "4C 2C");
}

}  // namespace
}  // namespace poke::test
