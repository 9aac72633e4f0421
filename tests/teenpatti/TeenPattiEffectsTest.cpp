// The Teen Patti effects on the table view built from the repository's
// templates, on the stepped clock: the boot chips and the deal for five and
// two seats, End at any moment, a seat emptied mid-deal, the flips with the
// card's back, the bet chip, the pot to the winner, the forced-result banner
// and the desk's burst played once.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeUtil.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/teenpatti/TeenPattiEffectUtil.h"
#include "client/teenpatti/TeenPattiEffect_CardsFlip.h"
#include "client/teenpatti/TeenPattiEffect_DealCards.h"
#include "client/teenpatti/TeenPattiEffect_DownChip.h"
#include "client/teenpatti/TeenPattiEffect_ForceResult.h"
#include "client/teenpatti/TeenPattiEffect_Settlement.h"
#include "client/ui/effects/FrameAnimation.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/teenpatti/TeenPattiViewFixture.h"

namespace poke::test {
namespace {

// These ids are counted in the scene's heard log, so a test that runs several cases and counts
// sounds clears that log before each case.
constexpr int kBootChipSound = 55;
constexpr int kDealSound = 11;
constexpr int kFlipSound = 40;
constexpr int kPotSound = 53;

// Positions and scales match when they lie less than 0.05 apart, which absorbs the small error a
// stepped tween leaves behind.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 0.05f; }
// A quaternion and its negative are the same rotation, so the absolute value of the dot product is
// compared. The dot product is the cosine of half the angle between them, so 0.9999 lets a card be
// about 1.6 degrees off and still pass.
bool Upright(GinPokeMono* card) {
    return std::abs(glm::dot(card->mRectTranseform()->localRotation, glm::quat(1.f, 0.f, 0.f, 0.f))) > 0.9999f;
}
// Same comparison as Upright, against a half turn about the y axis. A card caught in the middle of
// its turn satisfies neither check.
bool FaceDown(GinPokeMono* card) {
    const glm::quat want = engine::QuatFromEuler({0.f, 180.f, 0.f});
    return std::abs(glm::dot(card->mRectTranseform()->localRotation, want)) > 0.9999f;
}

// Gives each test an open table view and short ways to the nodes the effects move things between.
// Chips travel between Pool and Desk, while cards go from the deal root to the Group of their
// seat.
class TeenPattiEffectsTest : public TeenPattiViewScene {
protected:
    void SetUp() override {
        TeenPattiViewScene::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the helpers below can use
        // the view's nodes without checking them for null.
        ASSERT_NE(OpenTableView(), nullptr);
        // The boot is 200 while QueueBoots queues 999, so a chip labelled 200 proves that the
        // label comes from the round's boot and not from the queue entry.
        data->mGameBeginData.set_basic(200);
    }
    engine::GameObject* Pool() const { return view->chipsNodeParent_tr->gameObject(); }
    engine::GameObject* Desk() const { return view->deskChips_tr->gameObject(); }
    // This inner node is where a dealt card ends up; the card positions in the tests are local to
    // it.
    engine::GameObject* Group(int seat) const {
        return view->cardsGroupParent_tr->gameObject()->Find("cardGroup_" + std::to_string(seat) + "/parent");
    }
    int ShownChips() const {
        int n = 0;
        // The desk has other children too, and an idle chip is inactive, so both the name and the
        // active flag are needed. Each true result adds one to the count.
        for (engine::GameObject* c : Desk()->children()) n += c->name() == "addBetsItem" && c->activeSelf();
        return n;
    }
    // Three face-down cards per seat, waiting at the deal root, seat by seat as the dealing refresher makes them.
    std::vector<std::shared_ptr<DealCardEffectItem>> Items(const std::vector<int>& seats) {
        // The result is indexed as seat order times three plus the card's place in the hand, so
        // with seats 0 and 1 the second seat owns items 3 to 5. Tests below rely on this layout.
        std::vector<std::shared_ptr<DealCardEffectItem>> items;
        for (int seat : seats)
            for (int k = 0; k < 3; ++k) {
                // Value 0 makes a card without a face, which is all a deal needs because these
                // cards stay on their backs.
                GinPokeMono* card = GinPokeCache::Instance().GetFromCache(GinPokeData(0, -1));
                card->gameObject()->SetName("card_" + std::to_string(k));
                // Puts the card at the deal root, the parent the timeline test expects until the
                // card's turn comes.
                view->SetCardsInitState(card->gameObject());
                items.push_back(std::make_shared<DealCardEffectItem>(card, k, seat));
            }
        return items;
    }
    // The boot of every seated player; the round-begin stage puts its event on the last entry.
    void QueueBoots(const std::vector<std::string>& ids, int* events) {
        // The reference matters: the effect is built from this same queue, and the test later
        // checks that the queue itself has been emptied.
        auto& queue = data->mUiData.GetBetsAniInfos();
        for (size_t i = 0; i < ids.size(); ++i) {
            std::function<void()> event;
            // Entries before the last carry an empty function. The counter is captured by pointer,
            // so it must live longer than the effect that may call the event.
            if (i + 1 == ids.size()) event = [events] { ++*events; };
            queue.push_back(std::make_shared<AddBetsData>(ids[i], 999, event));
        }
    }
    // Builds a card in the state a finished deal leaves it in: under its group, at scale 0.65,
    // turned by 180 degrees and showing its back. The flip tests start from there.
    GinPokeMono* FaceCard(int32_t value, engine::GameObject* parent) {
        GinPokeMono* card = GinPokeCache::Instance().GetFromCache(GinPokeData(value, -1));
        card->gameObject()->SetParent(parent);
        card->mRectTranseform()->localScale = glm::vec3(0.65f);
        TeenPattiEffectUtil::SetTurn(card, 180.f);
        TeenPattiEffectUtil::ShowBack(card, true);
        return card;
    }
};

// The table's timeline: chips land at 0.8 s, card k is dealt at 1.0 + 0.2 k,
// the last lands 0.4 s later, the own lift ends 0.8 s after that.
TEST_F(TeenPattiEffectsTest, DealTimelineForFiveAndTwoSeats) {
    struct Case {
        std::vector<std::string> ids;
        double callbackAt;
    };
    // Five seats take 15 cards: the last, k = 14, leaves at 1.0 + 2.8 = 3.8 s, lands at 4.2 s and
    // the lift ends at 5.0 s. Two seats take 6 cards: k = 5 leaves at 2.0 s, lands at 2.4 s and
    // the lift ends at 3.2 s.
    const std::vector<Case> cases = {{{kSelf, "r1", "r2", "r3", "r4"}, 5.0}, {{kSelf, "r1"}, 3.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        SeatPlayers(c.ids);
        heard->ids.clear();
        int events = 0, callbacks = 0;
        QueueBoots(c.ids, &events);
        std::vector<int> seats;
        for (size_t i = 0; i < c.ids.size(); ++i) seats.push_back(static_cast<int>(i));
        auto items = Items(seats);
        TeenPattiEffect_DealCards deal(items, view->cardsGroupParent_tr->gameObject(), data->mUiData.GetBetsAniInfos());
        deal.Begin([&] { ++callbacks; });
        // Checked before the clock moves, so Begin itself must put the chips out and ask for one
        // sound per boot.
        EXPECT_EQ(heard->Count(kBootChipSound), static_cast<int>(c.ids.size()));
        ASSERT_EQ(ShownChips(), static_cast<int>(c.ids.size()));
        for (engine::GameObject* chip : Desk()->children()) {
            if (chip->name() != "addBetsItem") continue;
            EXPECT_EQ(chip->Find("coinNum")->GetComponent<engine::Text>()->text(), "200") << "every chip shows the boot";
        }
        // Stops just short of the landing at 0.8 s; the next step of 0.06 s crosses it. The other
        // timing checks bracket their moments in the same way.
        Run(0.77);
        EXPECT_EQ(events, 0);
        EXPECT_EQ(ShownChips(), static_cast<int>(c.ids.size()));
        Run(0.06);  // 0.83 s: landed
        EXPECT_EQ(events, 1);
        EXPECT_TRUE(data->mUiData.GetBetsAniInfos().empty()) << "the boot queue is emptied by its event";
        EXPECT_EQ(ShownChips(), 0) << "the boot chips are back in the pool";

        // Card k leaves the deal root at 1.0 + 0.2 k, lap by lap in seat order.
        std::vector<engine::Handle<GinPokeMono>> order;
        // Turns the seat-by-seat items into dealing order. With two seats the item indices become
        // 0, 3, 1, 4, 2, 5.
        for (size_t lap = 0; lap < 3; ++lap)
            for (size_t s = 0; s < seats.size(); ++s) order.emplace_back(items[s * 3 + lap]->mCard);
        // Tracks the time already run, 0.77 + 0.06 so far, so that each wait below is measured
        // from the start of the deal and the waits do not add up to a drift.
        double now = 0.83;
        for (size_t k = 0; k < order.size(); ++k) {
            const double dealtAt = 1.0 + 0.2 * static_cast<double>(k);
            // Looks 0.03 s before and 0.03 s after each departure. For the first card this wait is
            // 1.0 - 0.03 - 0.83 = 0.14 s.
            Run(dealtAt - 0.03 - now);
            EXPECT_EQ(order[k]->gameObject()->parent(), view->dealCardRoot_tr->gameObject()) << "card " << k;
            Run(0.06);
            now = dealtAt + 0.03;
            EXPECT_NE(order[k]->gameObject()->parent(), view->dealCardRoot_tr->gameObject()) << "card " << k;
        }
        EXPECT_EQ(heard->Count(kDealSound), static_cast<int>(order.size()));
        // With five seats the clock stands at 3.83 s here, so this runs 1.12 s and stops at 4.95
        // s, just before the callback is due.
        Run(c.callbackAt - 0.05 - now);
        EXPECT_EQ(callbacks, 0);
        EXPECT_FALSE(deal.IsFinish());
        Run(0.1);
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(deal.IsFinish());
        for (const auto& item : items) {
            GinPokeMono* card = item->mCard.Get();
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->gameObject()->parent(), Group(item->mPosIndex));
            // Cards of a hand lie 35 units apart, so their x positions are 0, 35 and 70.
            EXPECT_TRUE(Near(card->mRectTranseform()->localPosition(), {35.f * item->mInnerIndex, 0.f, 0.f}));
            EXPECT_TRUE(Near(card->mRectTranseform()->localScale, glm::vec3(0.65f)));
            EXPECT_TRUE(FaceDown(card)) << "a dealt card lies face down";
            EXPECT_TRUE(TeenPattiEffectUtil::IsBackShown(card)) << "and shows its back, never a mirrored face";
        }
        for (size_t s = 0; s < seats.size(); ++s) EXPECT_EQ(data->GetUiCards().at(static_cast<int32_t>(s)).size(), 3u);
        // The next case uses the same seats and expects exactly three card views in each, so none
        // may remain from this one.
        data->ClearUiCards();
    }
}

// Whatever phase End interrupts, the hands must look as if the deal had played to its end. Three
// seats take nine cards, so undisturbed the last leaves at 2.6 s and the callback runs at 3.8 s.
TEST_F(TeenPattiEffectsTest, EndAtAnyMomentPlacesTheHandsAndRunsTheBootEventOnce) {
    struct Case {
        const char* name;
        double endAt;
        int events;
    };
    // At 0.5 s the chips are still flying, so End has to run the boot event itself. At 2.0 s and
    // 5.5 s the landing has already run it, and End must not run it again. The total is therefore
    // 1 in each case.
    for (const Case& c : {Case{"during the chip flight", 0.5, 1}, Case{"during the deal", 2.0, 1},
                          Case{"after the callback", 5.5, 1}}) {
        SCOPED_TRACE(c.name);
        SeatPlayers({kSelf, "r1", "r2"});
        int events = 0, callbacks = 0;
        QueueBoots({kSelf, "r1", "r2"}, &events);
        auto items = Items({0, 1, 2});
        TeenPattiEffect_DealCards deal(items, view->cardsGroupParent_tr->gameObject(), data->mUiData.GetBetsAniInfos());
        deal.Begin([&] { ++callbacks; });
        Run(c.endAt);
        // This is 0 for the first two cases and 1 for the last, whose own callback came at 3.8 s.
        // End adds one more in each.
        const int before = callbacks;
        deal.End();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(callbacks, before + 1) << "End runs the callback, also after the effect finished";
        EXPECT_EQ(ShownChips(), 0);
        for (const auto& item : items) {
            GinPokeMono* card = item->mCard.Get();
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->gameObject()->parent(), Group(item->mPosIndex));
            EXPECT_TRUE(Near(card->mRectTranseform()->localPosition(), {35.f * item->mInnerIndex, 0.f, 0.f}));
            EXPECT_TRUE(Near(card->mRectTranseform()->localScale, glm::vec3(0.65f)));
            EXPECT_TRUE(FaceDown(card));
            EXPECT_TRUE(TeenPattiEffectUtil::IsBackShown(card));
        }
        // Longer than the whole 3.8 s timeline, so a timer or tween that survived End would have
        // fired by now and shown in the count.
        Run(6.0);
        EXPECT_EQ(callbacks, before + 1) << "nothing of the deal runs on after End";
        deal.End();
        EXPECT_EQ(events, c.events) << "a second End runs no boot event again";
        data->ClearUiCards();
    }
}

// A seat may empty between two cards of a running deal. The cards for that seat must leave the
// table while the remaining seat's hand goes on to the callback.
TEST_F(TeenPattiEffectsTest, ACardOnItsWayToAnEmptiedSeatGoesBackToTheCache) {
    SeatPlayers({kSelf, "r1"});
    int events = 0, callbacks = 0;
    QueueBoots({kSelf, "r1"}, &events);
    auto items = Items({0, 1});
    TeenPattiEffect_DealCards deal(items, view->cardsGroupParent_tr->gameObject(), data->mUiData.GetBetsAniInfos());
    deal.Begin([&] { ++callbacks; });
    // With two seats the cards leave at 1.0, 1.2, 1.4 s and so on, so 1.35 s falls after r1's
    // first card and before the own second one.
    Run(1.35);  // two cards dealt, one each
    ASSERT_EQ(data->GetUiCards().at(1).size(), 1u);
    data->mPlayers.RemovePlayer("r1");
    // Counted after the removal, so the three cards expected below are those returned while the
    // deal runs on.
    const int cached = GinPokeCache::Instance().Count();
    // r1's remaining cards are due at 1.6 and 2.0 s, and the clock reaches 2.35 s here.
    Run(1.0);  // r1's second and third cards come due
    EXPECT_EQ(data->GetUiCards().count(1), 0u) << "the emptied seat holds no card views";
    EXPECT_EQ(GinPokeCache::Instance().Count(), cached + 3) << "its dealt card and the two on their way";
    // r1's items by seat are 3 to 5: the first was dealt, the other two were on their way.
    EXPECT_EQ(items[3]->mCard->gameObject()->parent(), GinPokeCache::Instance().mCacheParent());
    for (size_t i = 4; i < 6; ++i) EXPECT_FALSE(items[i]->mCard) << "item " << i << " forgets its card";
    // Brings the clock to 5.35 s, well past the 3.2 s at which a deal for two seats completes.
    Run(3.0);
    EXPECT_EQ(callbacks, 1) << "the own hand still completes";
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(items[i]->mCard->gameObject()->parent(), Group(0));
    data->ClearUiCards();
}

// The deal's own callback follows the lift of the own hand. Without cards for seat 0 that lift
// never comes, so whoever waits for the callback has to call End.
TEST_F(TeenPattiEffectsTest, AWatcherDealCompletesOnlyThroughEndAndNoBootStartsNoDeal) {
    // A watcher: the own seat gets no cards.
    SeatPlayers({kSelf, "r1", "r2"});
    int events = 0, callbacks = 0;
    QueueBoots({"r1", "r2"}, &events);
    TeenPattiEffect_DealCards watch(Items({1, 2}), view->cardsGroupParent_tr->gameObject(),
                                    data->mUiData.GetBetsAniInfos());
    watch.Begin([&] { ++callbacks; });
    // Six cards for two seats have all landed by 2.4 s, so after 6 s the missing callback is not a
    // matter of waiting longer.
    Run(6.0);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(watch.IsFinish());
    watch.End();
    EXPECT_EQ(callbacks, 1);
    data->ClearUiCards();

    // No boot queued: no chip flies and no card leaves the deal root.
    auto items = Items({0, 1});
    // The previous deal's boot event emptied the queue. The deal is started by the landing of the
    // boot chips, so with no chips the cards wait at the deal root however long the clock runs.
    TeenPattiEffect_DealCards idle(items, view->cardsGroupParent_tr->gameObject(), data->mUiData.GetBetsAniInfos());
    idle.Begin([&] { ++callbacks; });
    Run(6.0);
    for (const auto& item : items) EXPECT_EQ(item->mCard->gameObject()->parent(), view->dealCardRoot_tr->gameObject());
    EXPECT_EQ(callbacks, 1);
    // End does not depend on the deal having started: it takes the cards from the deal root to
    // their seats just the same.
    idle.End();
    EXPECT_EQ(items[0]->mCard->gameObject()->parent(), Group(0));
    data->ClearUiCards();
}

// A side-show reveal turns the hand up in 0.9 s, holds it 1 s and turns it
// down in 0.9 s; the back takes over at the half-way point of each turn and
// stays on a card that has no face.
TEST_F(TeenPattiEffectsTest, RevealTurnsUpHoldsAndTurnsDownWithTheBackSwitchedHalfWay) {
    // Three cards share the 0.9 s turn, so each takes 0.3 s and passes its edge 0.15 s after it
    // starts. The checks at 0.1 and 0.2 s lie on either side of that point for the first card.
    engine::GameObject* group = Group(1);
    std::vector<GinPokeMono*> cards = {FaceCard(GinPokeUtil::SuitRank2Value(GinPokeData::Heart, 1), group),
                                       FaceCard(GinPokeUtil::SuitRank2Value(GinPokeData::Spade, 13), group),
                                       FaceCard(0, group)};
    int callbacks = 0;
    // The second argument selects a reveal, which turns the hand down again; with false the cards
    // stay up.
    TeenPattiEffect_CardsFlip flip(cards, true);
    flip.Begin([&] { ++callbacks; });
    EXPECT_EQ(heard->Count(kFlipSound), 1);
    Run(0.1);
    EXPECT_TRUE(TeenPattiEffectUtil::IsBackShown(cards[0])) << "still past its edge";
    Run(0.1);  // 0.2 s: the first card is past half-way
    EXPECT_FALSE(TeenPattiEffectUtil::IsBackShown(cards[0]));
    EXPECT_TRUE(TeenPattiEffectUtil::IsBackShown(cards[1])) << "the next card waits its turn";
    Run(0.75);  // 0.95 s: all three up
    EXPECT_TRUE(Upright(cards[0]) && Upright(cards[1]) && Upright(cards[2]));
    EXPECT_FALSE(TeenPattiEffectUtil::IsBackShown(cards[1]));
    EXPECT_TRUE(TeenPattiEffectUtil::IsBackShown(cards[2])) << "a card without a face keeps its back";
    EXPECT_TRUE(Near(cards[2]->mRectTranseform()->localScale, glm::vec3(0.65f)));
    // The hold lasts from 0.9 to 1.9 s, so at 1.85 s the hand is still up. One flip sound per card
    // has been heard by then.
    Run(0.9);  // 1.85 s: held
    EXPECT_TRUE(Upright(cards[0]));
    EXPECT_EQ(heard->Count(kFlipSound), 3);
    // The whole run takes 0.9 + 1 + 0.9 = 2.8 s; the callback is checked at 2.75 s and again at
    // 2.85 s.
    Run(0.9);  // 2.75 s: turning down
    EXPECT_EQ(callbacks, 0);
    Run(0.1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(flip.IsFinish());
    for (GinPokeMono* card : cards) {
        EXPECT_TRUE(FaceDown(card));
        EXPECT_TRUE(TeenPattiEffectUtil::IsBackShown(card));
    }
    // A finished flip ignores End, unlike the deal, whose End runs the callback again even after
    // it has finished.
    flip.End();
    EXPECT_EQ(callbacks, 1) << "End after the finish changes nothing";
    for (GinPokeMono* card : cards) EXPECT_TRUE(FaceDown(card));
}

// End skips what is left of the flip and puts every card straight into the state that kind of flip
// finishes in: up for a show, down for a reveal.
TEST_F(TeenPattiEffectsTest, EndOfAFlipPutsTheHandInItsFinalState) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "a reveal" : "a show");
        engine::GameObject* group = Group(2);
        std::vector<GinPokeMono*> cards;
        for (int r : {2, 3, 4}) cards.push_back(FaceCard(GinPokeUtil::SuitRank2Value(GinPokeData::Club, r), group));
        int callbacks = 0;
        TeenPattiEffect_CardsFlip flip(cards, back);
        flip.Begin([&] { ++callbacks; });
        // At 0.4 s the first card is up, the second is in the middle of its turn and the third has
        // not started, so End has to settle three different states.
        Run(0.4);
        flip.End();
        EXPECT_EQ(callbacks, 1);
        // IsFinish reports a flip that played out by itself; one cut short by End stays unfinished
        // although its callback has run.
        EXPECT_FALSE(flip.IsFinish());
        for (GinPokeMono* card : cards) {
            EXPECT_EQ(back ? FaceDown(card) : Upright(card), true);
            EXPECT_EQ(TeenPattiEffectUtil::IsBackShown(card), back);
            EXPECT_TRUE(Near(card->mRectTranseform()->localScale, glm::vec3(0.65f)));
        }
        Run(3.0);
        EXPECT_EQ(callbacks, 1);
        // Clears the group for the second pass, which takes its cards from the same cache.
        for (GinPokeMono* card : cards) GinPokeCache::Instance().Add2Cache(card);
    }
}

// A bet chip flies for 0.4 s, then goes back to the pool hidden. Landing and End share one
// completion, so the callback runs once whichever comes first.
TEST_F(TeenPattiEffectsTest, BetChipFliesFromTheSeatAndIsReusedFromThePool) {
    SeatPlayers({kSelf, "r1", "r2"});
    int callbacks = 0;
    TeenPattiEffect_DownChip first(2, Pool(), Desk(), 1500);
    first.Begin([&] { ++callbacks; });
    ASSERT_EQ(ShownChips(), 1);
    // The raw pointer is kept to compare it with the chip that the second effect takes; the chip
    // object outlives its flight because the pool keeps it.
    engine::GameObject* chip = first.mCom.Get();
    EXPECT_EQ(chip->Find("coinNum")->GetComponent<engine::Text>()->text(), "1,500");
    // Checks at 0.37 and 0.43 s bracket the landing at 0.4 s.
    Run(0.37);
    EXPECT_EQ(callbacks, 0);
    Run(0.06);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(first.IsFinish());
    EXPECT_EQ(chip->parent(), Pool());
    EXPECT_FALSE(chip->activeSelf());
    first.End();
    EXPECT_EQ(callbacks, 1) << "End after the landing does nothing";

    // The idle chip is taken again: no second chip is made.
    TeenPattiEffect_DownChip second(1, Pool(), Desk(), 700);
    second.Begin([&] { ++callbacks; });
    EXPECT_EQ(second.mCom.Get(), chip);
    EXPECT_FLOAT_EQ(chip->GetComponent<engine::CanvasGroup>()->alpha, 1.f) << "the earlier fade stops";
    // Half-way through the flight, so here it is End that completes the effect, returns the chip
    // and runs the callback.
    Run(0.2);
    second.End();
    EXPECT_EQ(callbacks, 2);
    second.End();
    EXPECT_EQ(callbacks, 2);
    // The pool holds one chip after two bets, which shows that the second took the first one's
    // chip instead of adding another.
    EXPECT_EQ(Pool()->children().size(), 1u);
    EXPECT_FALSE(chip->activeSelf());
}

// The pot moves to the winner's seat and then fades out. A winner who is not seated gives no
// target, yet the fade and the callback must still follow.
TEST_F(TeenPattiEffectsTest, ThePotFliesToTheWinnerOrFadesWhereItStands) {
    struct Case {
        const char* winner;
        glm::vec3 to;
    };
    // A place unlike any default, so the case without a seated winner can tell a desk left alone
    // from one that was reset.
    const glm::vec3 start{35.5f, 95.5f, 0.f};
    for (const Case& c : {Case{"r2", TeenPattiEffectUtil::kSeatPos[2]}, Case{"gone", start}}) {
        SCOPED_TRACE(c.winner);
        SeatPlayers({kSelf, "r1", "r2"});
        auto* desk = view->deskChips_tr;
        desk->SetLocalPosition(start);
        data->mWinnerId = c.winner;
        heard->ids.clear();
        int callbacks = 0;
        TeenPattiEffect_Settlement pay;
        // The first case leaves the group faded to 0, so the second needs it visible again for the
        // final alpha check to mean anything.
        pay.mCnvsGrp->alpha = 1.f;
        pay.Begin([&] { ++callbacks; });
        EXPECT_EQ(heard->Count(kPotSound), 1);
        // The flight is over by now but the fade is not, which is why the position is right while
        // the callback is still to come.
        Run(0.43);
        EXPECT_TRUE(Near(desk->localPosition(), c.to));
        EXPECT_EQ(callbacks, 0);
        Run(0.5);
        EXPECT_EQ(callbacks, 1) << "the callback runs, so the heads are refreshed";
        EXPECT_TRUE(pay.IsFinish());
        EXPECT_FLOAT_EQ(pay.mCnvsGrp->alpha, 0.f);
        pay.End();
        EXPECT_EQ(callbacks, 1);
    }
    // Ended in flight: the callback runs, the desk stays where it is.
    int callbacks = 0;
    TeenPattiEffect_Settlement pay;
    pay.Begin([&] { ++callbacks; });
    Run(0.2);
    // Read just before End and compared a full second later, so a tween that kept running would
    // show as movement.
    const glm::vec3 at = view->deskChips_tr->localPosition();
    pay.End();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(pay.IsFinish());
    Run(1.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Near(view->deskChips_tr->localPosition(), at));
}

// The bars fill first, the label appears when they are full, and all three nodes hide together.
// The checks fall at 0.1, 0.23, 1.66 and 1.73 s.
TEST_F(TeenPattiEffectsTest, ForcedResultBannerFillsShowsItsLabelAndHidesAt1_7s) {
    auto image = [](engine::RectTransform* rt) { return rt->gameObject()->GetComponent<engine::Image>(); };
    engine::Image* top = image(view->forceResultTopBg_tr);
    engine::Image* down = image(view->forceResultDownBg_tr);
    engine::Text* label = view->forceResult_txt;
    TeenPattiEffect_ForceResult banner(top, down, label);
    // These hold before Begin: the constructor itself shows the bars, empties them and hides the
    // label.
    EXPECT_TRUE(top->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(top->fillAmount(), 0.f);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    int callbacks = 0;
    banner.Begin([&] { ++callbacks; });
    Run(0.1);
    EXPECT_GT(top->fillAmount(), 0.f);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    Run(0.13);
    EXPECT_FLOAT_EQ(down->fillAmount(), 1.f);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    Run(1.43);  // 1.66 s
    EXPECT_TRUE(top->gameObject()->activeSelf());
    Run(0.07);
    EXPECT_FALSE(top->gameObject()->activeSelf() || down->gameObject()->activeSelf() ||
                 label->gameObject()->activeSelf());
    EXPECT_TRUE(banner.IsFinish());
    EXPECT_EQ(callbacks, 0) << "the banner does not use its callback";

    // The first banner left these nodes hidden and filled, so a new one on the same nodes relies
    // on its constructor to set them up again.
    TeenPattiEffect_ForceResult cut(top, down, label);
    // An empty callback is accepted, in keeping with the banner making no use of it.
    cut.Begin(nullptr);
    Run(0.5);
    // Cut short during the display, the banner hides its nodes at once but does not count as
    // finished.
    cut.End();
    EXPECT_FALSE(top->gameObject()->activeSelf() || label->gameObject()->activeSelf());
    EXPECT_FALSE(cut.IsFinish());
}

// The desk's burst plays its frames once per pot change and leaves the desk clear.
TEST_F(TeenPattiEffectsTest, DeskBurstPlaysOnceAndStartsAgainOnEachPlay) {
    engine::GameObject* burst = view->deskNode_tr->gameObject()->Find("glodsEffect");
    ASSERT_NE(burst, nullptr);
    auto* frames = burst->GetComponent<FrameAnimation>();
    ASSERT_NE(frames, nullptr);
    auto* image = burst->GetComponent<engine::Image>();
    frames->PlayOnce();
    // One frame has to pass before the animation's state is read, here and after each later
    // PlayOnce.
    Frame();
    std::vector<int> seen;
    for (int i = 0; i < 30; ++i) {
        // A frame may be shown for several steps, so only changes are recorded. A run that reads
        // 0, 0, 1, 1, 2, -1 becomes 0, 1, 2, -1.
        if (seen.empty() || seen.back() != frames->CurrentFrame()) seen.push_back(frames->CurrentFrame());
        Frame();
    }
    ASSERT_GE(seen.size(), 3u);
    // The last entry is left out because it is the -1 that marks the end. With 0, 1, 2, -1 the
    // loop compares entries 1 and 2 with the ones before them.
    for (size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1) << "frames in order, once";
    EXPECT_EQ(seen.back(), -1) << "played out";
    // Playing out leaves the image transparent, and the next PlayOnce has to make it opaque again.
    EXPECT_FLOAT_EQ(image->color().a, 0.f);
    frames->PlayOnce();
    Frame();
    EXPECT_EQ(frames->CurrentFrame(), 0);
    EXPECT_FLOAT_EQ(image->color().a, 1.f);
    Run(0.3);
    frames->PlayOnce();  // a pot change mid-play starts it again
    Frame();
    EXPECT_EQ(frames->CurrentFrame(), 0);
}

}  // namespace
}  // namespace poke::test
