/*
 * Checks two hint searches: one for what the own hand can lay, one for what taking a card from the
 * discard pile would allow. Both start from a post and move on as the engine steps, so a test
 * posts, runs Frames, then reads the results and the end posts its TableBus recorded. Hand results
 * land in the table data's mHintData. Pile results are kept per card in the RummyThrowCardData
 * singleton until a take makes one card's hints current. PileTable extends HintTable with the pile
 * and the pooled search system.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/cards/strategyUtil.h"
#include "client/core/MsgMgr.h"
#include "client/core/NewTypePool.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500Hint.h"
#include "client/rummy500/RummyThrowCardData.h"
#include "client/rummy500/RummyThrowHintSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "tests/rummy500/Rummy500Fixture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

// Each step is a thirtieth of a second of engine time. The searches move on by frames, so nothing
// is found until this runs.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(1.0 / 30);
}

// A hint as sorted card names, so sets compare whatever their order.
std::vector<std::string> Sorted(const std::vector<int32_t>& cards) {
    auto names = test::Names(cards);
    std::sort(names.begin(), names.end());
    return names;
}

// A null list and an empty one both give an empty set, null entries are skipped and equal hints
// fold into one. Tests that must notice a missing list or a double check those apart.
std::set<std::vector<std::string>> HintSet(const CardLists* hints) {
    std::set<std::vector<std::string>> out;
    if (hints == nullptr) return out;
    for (const auto& h : *hints)
        if (h) out.insert(Sorted(*h));
    return out;
}

bool Holds(const std::vector<int32_t>& hint, int32_t card) {
    return std::find(hint.begin(), hint.end(), card) != hint.end();
}

// A table with melds and the own hand, and the hint posts.
struct HintTable {
    std::shared_ptr<Rummy500Data> data = test::EnterTable();
    test::TableBus bus{{eMsg::eHintCalcEnd, eMsg::eThrowHintCalcEnd}};

    // Each meld string becomes a group of its own, numbered by its place in the list and owned by
    // "rival", so extensions are tested on melds that are not the player's.
    explicit HintTable(const char* hand, std::vector<const char*> melds = {}) {
        for (size_t g = 0; g < melds.size(); ++g)
            data->mTableGroupData->AddOrFreshServerGroup(static_cast<int32_t>(g), Cards(melds[g]), "rival");
        data->mHandCardsData.SetDealCards(Cards(hand));
    }
    size_t Ends(eMsg ms) const { return bus.Of(ms).size(); }
};

TEST(Rummy500Hint, FindsLayableCombinationsAndStopsOnceItHoldsFive) {
    struct Case {
        const char* name;
        const char* hand;
        std::vector<const char*> melds;
        std::set<std::vector<std::string>> hints;
    } cases[] = {
        // Runs in clubs, diamonds and spades, then four sets in one step: seven,
        // and the TH that extends the table's hearts is never reached.
        {"more than five",
         "2C 2D 2S 3C 3D 3S 4C 4D 4S 5C 5D 5S 6C TH",
         {"7H 8H 9H"},
         {Sorted(Cards("2C 3C 4C 5C 6C")), Sorted(Cards("2D 3D 4D 5D")), Sorted(Cards("2S 3S 4S 5S")),
          Sorted(Cards("2C 2D 2S")), Sorted(Cards("3C 3D 3S")), Sorted(Cards("4C 4D 4S")),
          Sorted(Cards("5C 5D 5S"))}},
        {"two", "5H 6H 7H 9C 9D 9S KD", {}, {Sorted(Cards("5H 6H 7H")), Sorted(Cards("9C 9D 9S"))}},
        {"an extension", "TH 2C 5D", {"7H 8H 9H"}, {Sorted(Cards("TH"))}},
        {"nothing", "2C 5D 9S KH", {"7H 8H 9H"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HintTable table(c.hand, c.melds);
        MsgMgr::Instance().SendMsg(0, eMsg::eHintCalcBegin);
        Frames(20);
        ASSERT_EQ(table.Ends(eMsg::eHintCalcEnd), 1u);
        ASSERT_TRUE(table.data->mHintData);
        EXPECT_EQ(HintSet(table.data->mHintData.get()), c.hints);
        // HintSet folds equal hints, so the list's size is compared too and a hint found twice
        // would show.
        EXPECT_EQ(table.data->mHintData->size(), c.hints.size());
    }
}

TEST(Rummy500Hint, RunsOneStepAFrameAndNotDuringAReplay) {
    HintTable table("5H 6H 7H 9C 9D 9S KD");
    MsgMgr::Instance().SendMsg(0, eMsg::eHintCalcBegin);
    // The request itself runs nothing; each frame moves the search one step.
    EXPECT_EQ(table.Ends(eMsg::eHintCalcEnd), 0u);
    Frames(1);
    EXPECT_EQ(table.Ends(eMsg::eHintCalcEnd), 0u);
    Frames(20);
    EXPECT_EQ(table.Ends(eMsg::eHintCalcEnd), 1u);

    MsgMgr::Instance().SendMsg(0, eMsg::eRebuildGameBegin);
    // A request during a replay is dropped, not kept for later: the count stays at 1, and after
    // the replay one new request takes it to 2.
    MsgMgr::Instance().SendMsg(0, eMsg::eHintCalcBegin);
    Frames(20);
    EXPECT_EQ(table.Ends(eMsg::eHintCalcEnd), 1u);
    MsgMgr::Instance().SendMsg(0, eMsg::eRebuildGameEnd);
    MsgMgr::Instance().SendMsg(0, eMsg::eHintCalcBegin);
    Frames(20);
    EXPECT_EQ(table.Ends(eMsg::eHintCalcEnd), 2u);
}

TEST(Rummy500Hint, IsMadeOnceAndKeptAcrossTables) {
    auto first = test::EnterTable();
    ASSERT_TRUE(Rummy500Hint::HasInstance());
    // A service destroyed and made again could sit at the same address; the generation number
    // tells the two apart.
    const uint64_t generation = Rummy500Hint::InstanceGeneration();
    ASSERT_TRUE(Rummy500Hint::Instance().Runner());
    engine::GameObject* runner = Rummy500Hint::Instance().Runner()->gameObject();
    EXPECT_EQ(runner->name(), "calc_hint");

    // The next table reuses the service, its object and its one subscription.
    HintTable second("5H 6H 7H 9C 9D 9S KD");
    EXPECT_EQ(Rummy500Hint::InstanceGeneration(), generation);
    EXPECT_EQ(Rummy500Hint::Instance().Runner()->gameObject(), runner);
    // Game over does not end this service, so the request after it is still answered. Exactly one
    // end post also shows that entering a second table did not subscribe it twice.
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    MsgMgr::Instance().SendMsg(0, eMsg::eHintCalcBegin);
    Frames(20);
    EXPECT_EQ(second.Ends(eMsg::eHintCalcEnd), 1u);
    EXPECT_EQ(second.data->mHintData->size(), 2u);
}

TEST(Rummy500Hint, TheHintButtonWaitsForHintsAndEveryFlag) {
    struct Case {
        const char* name;
        const char* hand;
        bool ownTurn, drawn, searched;
        bool canBeHint;
    } cases[] = {
        {"hints, every flag", "5H 6H 7H 9C 9D 9S KD", true, true, true, true},
        {"no hints", "2C 5D 9S KH", true, true, true, false},
        {"search not ended", "5H 6H 7H 9C 9D 9S KD", true, true, false, false},
        {"before the draw", "5H 6H 7H 9C 9D 9S KD", true, false, true, false},
        {"a rival's turn", "5H 6H 7H 9C 9D 9S KD", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HintTable table(c.hand);
        EXPECT_FALSE(table.data->mExData.CanBeHint()) << "no search has run";
        MsgMgr::Instance().SendMsg(0, eMsg::eHintCalcBegin);
        Frames(20);
        // Set by hand after the search, so the case's values replace whatever the flags held by
        // then. That also allows hints to exist while the finished flag is off.
        HintActiveData& flags = table.data->mExData.mHintActiveData();
        flags._isOwnTurn = c.ownTurn;
        flags._isPickCard = c.drawn;
        flags._isCalcFinish = c.searched;
        EXPECT_EQ(table.data->mExData.CanBeHint(), c.canBeHint);
    }
}

// The pile search with its pooled system taken as an entry takes it.
struct PileTable : HintTable {
    // Taken after the base has entered its table and, as a member of the derived struct, given
    // back to the pool before the base's members are destroyed.
    NewTypePool<RummyThrowHintSystem>::Handle system = NewTypePool<RummyThrowHintSystem>::Get();

    PileTable(const char* hand, const char* pile, std::vector<const char*> melds = {}) : HintTable(hand, melds) {
        // The pile is listed bottom first and set in both copies; the search data is filled from
        // the client one.
        data->mDisCardsData.mCards = Cards(pile);
        data->mDisCardsData.mClientCards = Cards(pile);
        RummyThrowCardData::Instance().SetThrowCards(data->mDisCardsData.mClientCards);
    }
    void Search() {
        MsgMgr::Instance().SendMsg(0, eMsg::eThrowHintCalcBegin);
        Frames(60);
    }
    static std::set<std::vector<std::string>> Of(const char* card) {
        return HintSet(RummyThrowCardData::Instance().HintsOf(Card(card)));
    }
};

// With 6H in hand, 7H makes two cards, too few for a run, so it has no entry. Taking 8H brings 7H
// along and gives 6H 7H 8H; taking 9H brings both and gives the run of four. The other hand cards
// fit nothing.
TEST(Rummy500PileHint, EachPileCardIsSearchedWithEveryCardAboveIt) {
    // Bottom 9H (A), then 8H (B), top 7H (C): the 6H alone makes no run with C.
    PileTable table("6H KD QS 2C 3D", "9H 8H 7H");
    table.Search();
    ASSERT_EQ(table.Ends(eMsg::eThrowHintCalcEnd), 1u);
    const RummyThrowCardData& pile = RummyThrowCardData::Instance();
    EXPECT_FALSE(pile.ContainCard(Card("7H")));
    ASSERT_TRUE(pile.ContainCard(Card("8H")));
    ASSERT_TRUE(pile.ContainCard(Card("9H")));
    EXPECT_EQ(PileTable::Of("8H"), (std::set{Sorted(Cards("6H 7H 8H"))}));
    EXPECT_EQ(PileTable::Of("9H"), (std::set{Sorted(Cards("6H 7H 8H 9H"))}));
    // The pile algorithm keeps its results per card.
    EXPECT_TRUE(table.system->mAllHint_->empty());
    EXPECT_FALSE(table.data->mHintData);
}

TEST(Rummy500PileHint, APrintedJokerKeepsOnlyMeldsThatUseIt) {
    const int32_t joker = Card("X1");
    struct Case {
        const char* name;
        int32_t onPile;
    } cases[] = {
        {"printed", joker},
        // A joker once laid keeps the card it stood for in its high bits.
        {"with its represented card", strategyUtil::AddExtensionData(joker, Card("8C"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hand's own 5H 6H 7H needs no joker: taking it gains nothing there.
        PileTable table("5H 6H 7H 9C 9D KS", "");
        // Written over the empty pile because one case needs a joker with extra bits. The list
        // runs from the bottom, so the joker lies on top of 2S.
        table.data->mDisCardsData.mClientCards = {Card("2S"), c.onPile};
        RummyThrowCardData::Instance().SetThrowCards(table.data->mDisCardsData.mClientCards);
        table.Search();
        const RummyThrowCardData& pile = RummyThrowCardData::Instance();
        ASSERT_TRUE(pile.ContainCard(c.onPile));
        // The lookup ignores the represented card: the bare joker finds the entry in both cases.
        ASSERT_TRUE(pile.ContainCard(joker));
        const CardLists* hints = pile.HintsOf(joker);
        ASSERT_NE(hints, nullptr);
        EXPECT_TRUE(HintSet(hints).count(Sorted(Cards("9C 9D X1"))));
        for (const auto& h : *hints) EXPECT_TRUE(Holds(*h, joker)) << testing::PrintToString(test::Names(*h));
        // Taking 2S would bring the joker too and make 9C 9D X1, yet 2S has no entry, as that meld
        // does not use 2S itself.
        EXPECT_FALSE(pile.ContainCard(Card("2S")));
    }
}

TEST(Rummy500PileHint, TakingACardMakesItsHintsCurrent) {
    PileTable table("6H KD QS 2C 3D", "9H 8H 7H");
    table.Search();
    // The selection is stored first because the post carries no card.
    RummyThrowCardData::Instance().SetSelelctCard(Card("8H"));
    MsgMgr::Instance().SendMsg(0, eMsg::eThrowHintSelect);
    // The pile search ends with its own post, so this first eHintCalcEnd comes from the take.
    ASSERT_EQ(table.Ends(eMsg::eHintCalcEnd), 1u);
    ASSERT_TRUE(table.data->mHintData);
    EXPECT_EQ(HintSet(table.data->mHintData.get()), (std::set{Sorted(Cards("6H 7H 8H"))}));
    // The card stays searchable for the next take.
    EXPECT_TRUE(RummyThrowCardData::Instance().ContainCard(Card("8H")));

    // A card with no stored hints leaves the current hints empty, still announced.
    RummyThrowCardData::Instance().SetSelelctCard(Card("7H"));
    MsgMgr::Instance().SendMsg(0, eMsg::eThrowHintSelect);
    EXPECT_EQ(table.Ends(eMsg::eHintCalcEnd), 2u);
    EXPECT_TRUE(table.data->mHintData->empty());
}

TEST(Rummy500PileHint, AReplayHoldsTheSearchUntilItEnds) {
    PileTable table("6H KD QS 2C 3D", "9H 8H 7H");
    // Both the search and the take are ignored while the replay runs. The search is not caught up
    // afterwards either, so it is asked for again once the replay ends.
    MsgMgr::Instance().SendMsg(0, eMsg::eRebuildGameBegin);
    table.Search();
    RummyThrowCardData::Instance().SetSelelctCard(Card("8H"));
    MsgMgr::Instance().SendMsg(0, eMsg::eThrowHintSelect);
    EXPECT_EQ(table.Ends(eMsg::eThrowHintCalcEnd), 0u);
    EXPECT_EQ(table.Ends(eMsg::eHintCalcEnd), 0u);
    EXPECT_FALSE(RummyThrowCardData::Instance().ContainCard(Card("8H")));
    MsgMgr::Instance().SendMsg(0, eMsg::eRebuildGameEnd);
    table.Search();
    EXPECT_EQ(table.Ends(eMsg::eThrowHintCalcEnd), 1u);
    EXPECT_TRUE(RummyThrowCardData::Instance().ContainCard(Card("8H")));
}

TEST(Rummy500PileHint, GameOverAndThePoolEndTheSystem) {
    PileTable table("6H KD QS 2C 3D", "9H 8H 7H");
    ASSERT_TRUE(table.system->Runner());
    EXPECT_EQ(table.system->Runner()->gameObject()->name(), "calc_hint");
    // A search still running at the game's end never reports.
    MsgMgr::Instance().SendMsg(0, eMsg::eThrowHintCalcBegin);
    // One frame leaves the search unfinished, so game over has something to stop.
    Frames(1);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    EXPECT_FALSE(table.system->Runner());
    table.Search();
    EXPECT_EQ(table.Ends(eMsg::eThrowHintCalcEnd), 0u);

    // Back to the pool and out again: subscribed anew, with a new search object.
    RummyThrowHintSystem* raw = table.system.get();
    // Giving the handle back parks the object in the pool instead of destroying it; the kept raw
    // pointer shows that the next Get returns the same one.
    table.system.reset();
    EXPECT_EQ(NewTypePool<RummyThrowHintSystem>::CountInactive(), 1);
    table.system = NewTypePool<RummyThrowHintSystem>::Get();
    EXPECT_EQ(table.system.get(), raw);
    ASSERT_TRUE(table.system->Runner());
    table.Search();
    EXPECT_EQ(table.Ends(eMsg::eThrowHintCalcEnd), 1u);
    // Returned while subscribed, it hears nothing more.
    table.system.reset();
    // The count is still 1 from the search before, so the returned system did not answer this
    // request.
    table.Search();
    EXPECT_EQ(table.Ends(eMsg::eThrowHintCalcEnd), 1u);
}

}  // namespace
}  // namespace poke
