/*
 * Plays deals in a table scene, to the end or cut short, and checks how long they take, which
 * cards stay and where things come to rest. Info makes the deal's data, Deal starts a
 * DealingCardAni on a new object, and Frame or Run moves time on by hand. The deals of a test
 * share `kept`, which holds the joker card past the end of the animation that made it.
 */
#include <gtest/gtest.h>

#include <set>

#include "client/table/DealingCardAni.h"
#include "client/ui/SingleAnimation.h"
#include "engine/platform/Random.h"
#include "tests/support/cards/CardText.h"
#include "tests/table/TableScene.h"

namespace poke {
namespace {

using test::Card;

class Dealing : public test::TableScene {
protected:
    std::shared_ptr<DealtJokerCard> kept = std::make_shared<DealtJokerCard>();

    // `joker` is both the deal's wild rank and part of every hand card. `cards` may run from 0 to
    // 13, the length of `hand`: Info(7, 4) deals 2C, 3C, 4C and 5C.
    DealingInfo Info(int joker, int cards = 13) {
        DealingInfo info;
        info.BankerPosId = 2;
        info.FirstCardId = Card("9S");
        info.Joker = joker;
        const char* hand[] = {"2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C", "TC", "JC", "QC", "KC", "AC"};
        for (int i = 0; i < cards; ++i) info.mCards.emplace_back(Card(hand[i]), joker);
        return info;
    }
    // Init must come before Play, as it hands over the data, the scene parts and `kept`. With an
    // empty hand `done` runs before this returns, so a callback cannot count on the returned
    // pointer.
    DealingCardAni* Deal(DealingInfo info, std::function<void()> done) {
        auto* ob = world.CreateObject("2");
        auto* ani = ob->AddComponent<DealingCardAni>();
        ani->Init(std::move(info), parts, kept);
        ani->Play(std::move(done));
        return ani;
    }
    // Seconds from Play until the callback runs.
    double CallbackTime(DealingInfo info) {
        // -1 means the callback has not run, and is returned after 300 frames, ten seconds,
        // without it. `now` is raised after Frame, so a callback in the 92nd frame reads 91/30,
        // about 3.03 s; the tests allow 0.07 s, about two frames.
        double took = -1, now = 0;
        Deal(std::move(info), [&] { took = now; });
        for (int i = 0; i < 300 && took < 0; ++i) {
            Frame();
            now += 1.0 / 30;
        }
        return took;
    }
    int JokerCardsOnTable() const {
        int n = 0;
        for (auto* child : parts.view->gameObject()->children())
            if (auto* card = child->GetComponent<GinPokeMono>(); card && card->mData.mIsJoker() && card->value != Card("9S")) ++n;
        return n;
    }
};

TEST_F(Dealing, ADealWithoutAWildRankSkipsTheJokerStepAndEndsHalfASecondSooner) {
    const double withJoker = CallbackTime(Info(7));
    EXPECT_EQ(JokerCardsOnTable(), 1);
    struct Case {
        const char* name;
        int joker;
    };
    for (const Case& c : {Case{"gin deal, -1", -1}, Case{"rank 0", 0}, Case{"rank 14", 14}}) {
        SCOPED_TRACE(c.name);
        // The first deal left a joker card on the table and in `kept`, so holder and scene are
        // made anew; otherwise the checks for no joker card would see the old one.
        ResetCoreForTests();
        kept = std::make_shared<DealtJokerCard>();
        TableScene::TearDown();
        TableScene::SetUp();
        const double without = CallbackTime(Info(c.joker));
        // 2.4 s + 13 x 0.05 s without the joker step.
        EXPECT_NEAR(without, 2.4 + 13 * 0.05, 0.07);
        EXPECT_NEAR(withJoker - without, 0.5, 0.07);
        EXPECT_EQ(kept->Get(), nullptr) << "no joker card is made";
        EXPECT_EQ(JokerCardsOnTable(), 0);
    }
}

TEST_F(Dealing, EachDealsJokerCardReplacesTheLastAndTheReleaseEmptiesTheTable) {
    GinPokeCache::Instance().InitCache(20);
    // Compared again at the end, to show that the cards of all three deals came back to the cache.
    const int before = GinPokeCache::Instance().Count();
    for (int joker : {7, 3, 11}) {
        GinPokeCache::Instance().AddSingleCard2Cache();  // the table gives back the last hand
        DealingCardAni* ani = Deal(Info(joker, 5), nullptr);
        // By the first test's timing, five cards with a joker step take 2.4 + 5 x 0.05 + 0.5 =
        // 3.15 s, so the deal is just short of its end and DownDealingAni finishes it.
        Run(3.0);
        ani->DownDealingAni();
        world.Destroy(ani->gameObject());
        Frame();
        EXPECT_EQ(JokerCardsOnTable(), 1) << "joker " << joker;
        ASSERT_NE(kept->Get(), nullptr);
        EXPECT_EQ(kept->Get()->mData.mRank, joker);
    }
    kept->Release();
    GinPokeCache::Instance().AddSingleCard2Cache();
    EXPECT_EQ(JokerCardsOnTable(), 0);
    EXPECT_EQ(GinPokeCache::Instance().Count(), before);
}

TEST_F(Dealing, ATurnDuringTheHandStepJumpsEverythingToItsEndPlace) {
    // Copied first, so that the last check can tell whether the animation wrote to the seat's own
    // pose.
    const glm::vec3 seatPose = heads->heads[3]->mCardPos()->pos;
    DealingInfo info = Info(7);
    info.FirstCardId = Card("X1");  // a printed joker turned up
    DealingCardAni* ani = Deal(info, nullptr);
    Run(1.6);  // the hand has begun to leave the pile
    ani->DownDealingAni();
    EXPECT_FALSE(parts.Pointer_tr->gameObject()->activeSelf());
    EXPECT_EQ(heads->heads[2]->mBar()->localScale, glm::vec3(1.f));
    EXPECT_EQ(parts.headInfo[0]->mBar()->localScale, glm::vec3(1.f));
    EXPECT_EQ(parts.pileCard_tr->position(), poses[0]->pos);
    ASSERT_NE(kept->Get(), nullptr);
    EXPECT_EQ(kept->Get()->mRectTranseform()->position(), poses[1]->pos);
    EXPECT_EQ(kept->Get()->mRectTranseform()->localScale, glm::vec3(1.f));
    GinPokeMono* first = GinPokeMono::GetSingleCard(GinPokeData(Card("X1"), -1), nullptr);
    EXPECT_EQ(first->gameObject()->parent(), parts.ThrowCardParent_tr->gameObject());
    EXPECT_LT(first->mPoke()->color().r, 0.9f) << "a joker first card is grey";
    // Every hand card stops where it is.
    for (const GinPokeData& card : info.mCards) {
        if (!GinPokeMono::IsContainCard(card)) continue;
        GinPokeMono* mono = GinPokeMono::GetSingleCard(card, nullptr);
        EXPECT_FALSE(SingleAnimation::Get(mono->gameObject()).RunningTween().IsActive());
    }
    EXPECT_EQ(heads->heads[3]->mCardPos()->pos, seatPose) << "the seats' poses are unchanged";
}

TEST_F(Dealing, TheCompleteDealFansTheHandAndGreysAJokerFirstCard) {
    DealingInfo info = Info(-1, 4);
    info.FirstCardId = Card("X2");
    bool done = false;
    Deal(info, [&] { done = true; });
    Run(4.0);
    ASSERT_TRUE(done);
    for (int k = 0; k < 4; ++k) {
        GinPokeMono* card = GinPokeMono::GetSingleCard(info.mCards[static_cast<size_t>(k)], nullptr);
        EXPECT_EQ(card->gameObject()->parent(), parts.CardPos_tr->gameObject());
        EXPECT_NEAR(card->mRectTranseform()->localPosition().x, 60.f * static_cast<float>(k), 0.5f) << k;
    }
    GinPokeMono* first = GinPokeMono::GetSingleCard(GinPokeData(Card("X2"), -1), nullptr);
    EXPECT_LT(first->mPoke()->color().r, 0.9f);
    EXPECT_EQ(Count(DealingCardAni::kCardSound), 4);
    EXPECT_EQ(Count(DealingCardAni::kDealSound), 1) << "no joker step: the first card's sound only";
}

// A begin without its first open card (the field left out reads 0, as the
// tutorial's server sends it) turns no card up: the open pile stays empty
// for the turn's up card, played through or jumped to its end.
TEST_F(Dealing, ADealNamingNoFirstCardLeavesTheOpenPileEmpty) {
    for (bool jump : {false, true}) {
        SCOPED_TRACE(jump ? "jumped to its end" : "played through");
        DealingInfo info = Info(7, 4);
        info.FirstCardId = 0;
        bool done = false;
        DealingCardAni* ani = Deal(info, [&] { done = true; });
        if (jump) {
            Run(1.0);
            ani->DownDealingAni();
        } else {
            Run(4.0);
            EXPECT_TRUE(done);
        }
        EXPECT_EQ(parts.ThrowCardParent_tr->gameObject()->childCount(), 0u);
        EXPECT_FALSE(GinPokeMono::IsContainCard(GinPokeData(0, -1))) << "no card object of rank 0";
        // The callback refers to this round's `done`, so the animation has to go before the round
        // ends. Giving the cards back clears them for the second round.
        world.Destroy(ani->gameObject());
        Frame();
        GinPokeCache::Instance().AddSingleCard2Cache();
    }
}

TEST_F(Dealing, ThePointerTurnsOneDegreeShortOrPastAFullTurn) {
    std::set<float> angles;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeding before each deal makes the draws repeatable. The set keeps distinct angles, so a
        // size of two below means both directions came up within twelve deals.
        engine::Random::InitState(seed);
        DealingCardAni* ani = Deal(Info(-1, 1), nullptr);
        angles.insert(ani->SpinAngleForTests());
        world.Destroy(ani->gameObject());
        Frame();
    }
    for (float a : angles) EXPECT_TRUE(a == -359.f || a == -361.f) << a;
    EXPECT_EQ(angles.size(), 2u) << "seats on both sides of the dealer";
}

TEST_F(Dealing, AnEmptyHandRunsTheCallbackAtOnceAndAClosedViewIgnoresTheJump) {
    int called = 0;
    DealingCardAni* ani = Deal(Info(7, 0), [&] { ++called; });
    EXPECT_EQ(called, 1);
    parts.Pointer_tr->gameObject()->SetActive(true);
    // The animation sits on its own object and outlives the view, so the jump must return without
    // touching parts that are gone.
    world.Destroy(parts.view->gameObject());
    Frame();
    ani->DownDealingAni();
    EXPECT_EQ(kept->Get(), nullptr);
}

}  // namespace
}  // namespace poke
