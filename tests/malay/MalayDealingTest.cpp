// The deal of the own hand on the stepped clock, through the round's refresh
// dispatch with the table view built from its template: the cards slide in
// from the right turned half a turn, one every 0.05 s, and turn back; the
// deal of n ends after n x 0.05 + 1.5 s with the hand sorted and laid out and
// one eDealingEnd, however it ends; eGameOver stops it without one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyDealingCardFre.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "tests/malay/MalayDealFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// Twenty different cards, two jokers among them, in no sorted order. They must differ because
// CardOf finds a card object by its value.
constexpr const char* kTwenty = "9S 2H X1 KD 4C 7H AS JD 3C 8D TH 5S QC 6H X2 2D KS 9C 4H 7D";

class MalayDealingTest : public MalayCardsScene {
protected:
    std::unique_ptr<MalayRoundPosts> bus;

    void SetUp() override {
        MalayCardsScene::SetUp();
        // Created after the scene and dropped before it, so the recorder sees only what happens
        // during the test body and not the game over sent by teardown.
        bus = std::make_unique<MalayRoundPosts>(std::vector<eMsg>{eMsg::eDealingEnd});
    }
    void TearDown() override {
        bus.reset();
        MalayCardsScene::TearDown();
    }

    void DealHand(std::string_view hand) {
        data->mHandCard.mCards = Cards(hand);
        // The second list is the one the end of the deal sorts; it starts out in the dealt order.
        data->mHandCard.mClientCards = data->mHandCard.mCards;
        Fresh(eMalayRyUI::eDealingCard);
    }
    static engine::RectTransform* CardOf(int32_t v) {
        return engine::RectTransform::Of(MalayRyTableCardSingleGet::Instance().GetSingleCard(v, nullptr));
    }
    // The slot of card i of n in the 1000-wide hand row.
    static glm::vec3 Target(int32_t i, int32_t n) {
        // Slots come from the manager's own layout, so the tests check that cards reach their
        // slot, not which numbers the layout gives.
        return MalayRyHandCardsManager::Instance().GetCardPos(i, n, 1000.f);
    }
    // Degrees the card is still turned about the vertical axis.
    static float Turned(const engine::RectTransform* card) {
        // This is the quaternion's whole angle, so a tilt about another axis would show up here
        // too.
        return glm::degrees(glm::angle(card->localRotation));
    }
    std::string HandRow() const {
        std::vector<int32_t> values;
        for (const auto& h : MalayRyHandCardsManager::Instance().CardsList())
            if (auto* c = h.Get()) values.push_back(c->cardValue());
        return MText(values);
    }
    int Ends() const { return bus->Count(eMsg::eDealingEnd); }
};

TEST_F(MalayDealingTest, CardsSlideInTurnedOneEveryFiftiethAndTurnBack) {
    const std::vector<int32_t> hand = Cards(kTwenty);
    DealHand(kTwenty);
    // The clock has not moved yet: the checks up to the first RunFine see what the refresh
    // dispatch leaves behind at once, with all cards waiting at the same start point.
    EXPECT_EQ(SoundCount(11), 1);
    for (size_t i = 0; i < hand.size(); ++i) {
        engine::RectTransform* card = CardOf(hand[i]);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->gameObject()->parent(), view->handCardsArea_tr->gameObject());
        EXPECT_EQ(card->localPosition(), glm::vec3(670.f, 0.f, 0.f)) << i;
        EXPECT_NEAR(Turned(card), 180.f, 0.01f) << i;
        EXPECT_EQ(card->localScale, glm::vec3(1.f));
    }
    // Later cards draw above earlier ones.
    for (size_t i = 1; i < hand.size(); ++i)
        EXPECT_LT(CardOf(hand[i - 1])->gameObject()->GetSiblingIndex(), CardOf(hand[i])->gameObject()->GetSiblingIndex());

    // 0.9 s: the first card has landed and is turning back; the last (due at
    // 0.95 s) has not moved yet.
    RunFine(0.9);
    engine::RectTransform* first = CardOf(hand.front());
    engine::RectTransform* last = CardOf(hand.back());
    // Being in its slot while still between 1 and 179 degrees shows that the slide finishes before
    // the turn does.
    EXPECT_NEAR(first->localPosition().x, Target(0, 20).x, 0.01f);
    EXPECT_GT(Turned(first), 1.f);
    EXPECT_LT(Turned(first), 179.f);
    EXPECT_EQ(last->localPosition(), glm::vec3(670.f, 0.f, 0.f));

    // The last turn ends at 19 x 0.051 + 1.5 s, just before the deal's end.
    RunFine(2.49 - 0.9);
    // The last turn is over at 19 x 0.051 + 1.5 = 2.469 s and the deal ends at 20 x 0.05 + 1.5 =
    // 2.5 s. Reading at 2.49 s falls between the two: all cards rest, but no end has been posted.
    for (size_t i = 0; i < hand.size(); ++i) {
        EXPECT_NEAR(CardOf(hand[i])->localPosition().x, Target(static_cast<int32_t>(i), 20).x, 0.01f) << i;
        EXPECT_NEAR(Turned(CardOf(hand[i])), 0.f, 0.01f) << i;
    }
    EXPECT_EQ(Ends(), 0);
    EXPECT_TRUE(MalayRyHandCardsManager::Instance().CardsList().empty()) << "the row is laid only at the end";
}

TEST_F(MalayDealingTest, DealOfNEndsAfterNTimesAFiftiethAndASecondAndAHalf) {
    struct Case {
        const char* name;
        const char* hand;
        double end;
    };
    // The length is n x 0.05 + 1.5: 2.5 s for twenty cards, 2.15 s for thirteen, and the bare 1.5
    // s for none.
    const Case cases[] = {
        {"twenty", kTwenty, 2.5},
        {"thirteen", "9S 2H X1 KD 4C 7H AS JD 3C 8D TH 5S QC", 13 * 0.05 + 1.5},
        {"empty hand", "", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene and run one after another, so the counts have to start from
        // zero for each.
        bus->posts.clear();
        sounds.clear();
        DealHand(c.hand);
        EXPECT_EQ(SoundCount(11), 1) << "the deal sounds even with nothing to deal";
        // The end is bracketed by 0.02 s on either side. For thirteen cards nothing may be posted
        // by 2.13 s and one end must be there by 2.17 s.
        RunFine(c.end - 0.02);
        EXPECT_EQ(Ends(), 0);
        RunFine(0.04);
        EXPECT_EQ(Ends(), 1);
        RunFine(2.0);
        EXPECT_EQ(Ends(), 1) << "exactly one end per deal";
    }
}

TEST_F(MalayDealingTest, TheEndSortsTheHandAndLaysItInTheRow) {
    DealHand("9S 2H X1 KD 4C");
    // Five cards end at 5 x 0.05 + 1.5 = 1.75 s, so 1.8 s is just past the end.
    RunFine(1.8);
    ASSERT_EQ(Ends(), 1);
    // Jokers first, then by suit (spades, hearts, clubs, diamonds) and rank.
    const std::string sorted = HandRow();
    EXPECT_EQ(MText(data->mHandCard.mClientCards), sorted);
    // X1 is the only joker in this hand and was dealt third, so finding it in front shows that the
    // row was reordered.
    EXPECT_EQ(sorted.substr(0, 2), "X1");
    // Sorting gives the cards new slots, so positions are compared only after some more time on
    // the clock.
    RunFine(0.5);
    const auto& row = MalayRyHandCardsManager::Instance().CardsList();
    ASSERT_EQ(row.size(), 5u);
    for (size_t i = 0; i < row.size(); ++i) {
        auto* rt = engine::RectTransform::Of(row[i]->gameObject());
        EXPECT_NEAR(rt->localPosition().x, Target(static_cast<int32_t>(i), 5).x, 0.01f) << i;
        EXPECT_NEAR(Turned(rt), 0.f, 0.01f);
    }
}

TEST_F(MalayDealingTest, PlayBeginningMidDealSnapsTheCardsAndEndsOnce) {
    const std::vector<int32_t> hand = Cards(kTwenty);
    DealHand(kTwenty);
    RunFine(1.0);
    // Cut at 1.0 s of a 2.5 s deal, when the later half of the cards can't have finished their
    // turn yet. The end must be posted inside this call, before the clock moves again.
    Force(eMalayRyUI::eDealingCard);
    EXPECT_EQ(Ends(), 1) << "at once";
    EXPECT_EQ(MalayRyHandCardsManager::Instance().CardsList().size(), 20u);
    for (int32_t v : hand) {
        EXPECT_NEAR(Turned(CardOf(v)), 0.f, 0.01f) << MText(v);
        EXPECT_EQ(CardOf(v)->localScale, glm::vec3(1.f));
    }
    // Three seconds reach well past the 1.5 s that were left, so a timer still alive would post a
    // second end here.
    RunFine(3.0);
    EXPECT_EQ(Ends(), 1) << "the pending timer does nothing";
    Force(eMalayRyUI::eDealingCard);
    EXPECT_EQ(Ends(), 1) << "a cut after the end does nothing";
}

TEST_F(MalayDealingTest, GameOverStopsTheDealWhereItIsWithoutAnEnd) {
    const std::vector<int32_t> hand = Cards(kTwenty);
    DealHand(kTwenty);
    RunFine(0.6);
    // The message has to come before the reset, as the dispatcher must still be there to receive
    // it and stop the deal.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    fresh.reset();
    std::vector<glm::vec3> at;
    // Positions are taken after the stop, with some cards under way and the later ones not yet
    // started. Any tween left running would move one of them during the next 3 s.
    for (int32_t v : hand) at.push_back(CardOf(v)->localPosition());
    RunFine(3.0);
    EXPECT_EQ(Ends(), 0);
    EXPECT_TRUE(MalayRyHandCardsManager::Instance().CardsList().empty()) << "no hand refresh";
    for (size_t i = 0; i < hand.size(); ++i) EXPECT_EQ(CardOf(hand[i])->localPosition(), at[i]) << "nothing moves";
}

TEST_F(MalayDealingTest, CardsComeFromThePoolAndGoBackUntouched) {
    const std::vector<int32_t> hand = Cards(kTwenty);
    GameObjectPool<MalayRyCardSingleGet>::Init(25);
    RunFine(0.05);
    // The idle count is measured instead of taken to be 25, so the later checks depend only on the
    // twenty cards that leave and return.
    const int idle = GameObjectPool<MalayRyCardSingleGet>::IdleCount();
    DealHand(kTwenty);
    EXPECT_EQ(GameObjectPool<MalayRyCardSingleGet>::IdleCount(), idle - 20);
    RunFine(0.5);
    // The table closes mid-deal: the deal is disposed, the objects released.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    fresh.reset();
    std::vector<engine::GameObject*> obs;
    // The objects are collected before the release, while the table still maps each value to its
    // object. Afterwards they can be watched in the pool only through these pointers.
    for (int32_t v : hand) obs.push_back(MalayRyTableCardSingleGet::Instance().GetSingleCard(v, nullptr));
    MalayRyTableCardSingleGet::Instance().ReleaseAllCard();
    RunFine(0.05);
    EXPECT_EQ(GameObjectPool<MalayRyCardSingleGet>::IdleCount(), idle);
    std::vector<glm::vec3> at;
    for (engine::GameObject* ob : obs) at.push_back(engine::RectTransform::Of(ob)->localPosition());
    RunFine(2.5);
    for (size_t i = 0; i < obs.size(); ++i)
        EXPECT_EQ(engine::RectTransform::Of(obs[i])->localPosition(), at[i]) << "no animation moves a pooled card";
}

TEST_F(MalayDealingTest, ANewDealReplacesARunningOneAndOnlyItEnds) {
    DealHand(kTwenty);
    RunFine(1.0);
    DealHand("9S 2H X1");
    // The first deal would have ended at 2.5 s on the clock, the second ends at 1.0 + 0.15 + 1.5 =
    // 2.65 s. This stops at 2.63 s, past the first time and short of the second, so an end seen
    // here could only come from the replaced deal.
    RunFine(3 * 0.05 + 1.5 - 0.02);
    EXPECT_EQ(Ends(), 0) << "the first deal's timer is gone";
    RunFine(0.04);
    EXPECT_EQ(Ends(), 1);
    EXPECT_EQ(MalayRyHandCardsManager::Instance().CardsList().size(), 3u);
}

TEST_F(MalayDealingTest, WithoutAHandRowTheDealStillEndsAndSaysWhy) {
    LogCapture log;
    // Without a view in the round's data the deal has no row to put cards in.
    data->mView = nullptr;
    DealHand("9S 2H X1");
    EXPECT_EQ(log.Count("failed to show the Malay deal: no hand row"), 1);
    // Three dealt cards would take 1.65 s. An end by 1.52 s shows that with no row the deal is
    // timed like one of no cards.
    RunFine(1.52);
    EXPECT_EQ(Ends(), 1);
}

}  // namespace
}  // namespace poke::test
