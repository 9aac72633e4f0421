/*
 * Exercises the window that spreads the discard pile: when it opens, how it lays out and tints its
 * cards, and how a tap takes a card. The tests set the pile, the turn and the search hints in
 * shared data, post the open message and then look at the card objects, the hand order and the
 * messages sent. A card is white and can be tapped when the hints hold its value, otherwise it is
 * grey. Taking a card also takes those above it, and the hints live in a singleton, so the tests
 * that light cards clear them before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeUtil.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/DiscardPileSingleGet.h"
#include "client/rummy500/Rummy500DiscardPileViewSystem.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/rummy500/Rummy500FanFixture.h"
#include "tests/support/log/LogCapture.h"
#include "client/rummy500/RummyThrowCardData.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

// `n` different cards, clubs first.
std::vector<int32_t> Deck(int n) {
    std::vector<int32_t> out;
    // Thirteen ranks to a suit: i = 12 gives suit 1 rank 13, i = 13 gives suit 2 rank 1, and a
    // pile of 27 ends at suit 3 rank 1. Values stay distinct and valid up to n = 52.
    for (int i = 0; i < n; ++i) out.push_back(GinPokeUtil::SuitRank2Value(1 + i / 13, 1 + i % 13));
    return out;
}

// Parsed by the function under test; with AB = 171 each channel is 171 / 255, about 0.67, at full
// alpha. A parser that failed would give white, and the checks for grey against white would then
// fail.
const engine::Color kGrey = Rummy500DiscardPileViewSystem::GetColorBy16("#ABABABFF");

class Rummy500Pile : public test::Rummy500Table {
protected:
    void SetUp() override {
        test::Rummy500Table::SetUp();
        system = SystemBase::Create<Rummy500DiscardPileViewSystem>();
    }
    void TearDown() override {
        // The system is dropped while the table fixture it works on still exists.
        system.reset();
        test::Rummy500Table::TearDown();
    }
    void Pile(const std::vector<int32_t>& cards) {
        // Both lists are filled alike: the client's copy is the one a local take shortens, as the
        // take tests read it back from there.
        data->mDisCardsData.mCards = cards;
        data->mDisCardsData.mClientCards = cards;
    }
    // By default opening is allowed: the own turn with no card drawn yet.
    void MyTurn(bool mine = true, bool drawn = false) {
        data->mTurn.mIsMyTurn = mine;
        data->mExData.mHintActiveData()._isPickCard = drawn;
    }
    static void Open() {
        MsgMgr::Instance().SendMsg(0, eMsg::eR500OpenDiscardPileView);
        Frame();
    }
    bool Shown() const { return view->discardPile_tr->gameObject()->activeSelf(); }
    // Asking for a value that the window holds returns the window's own object. For a value it
    // does not hold, the call would draw a new card from the pool and raise HeldCount, so use it
    // only while the window is open.
    static engine::GameObject* PileOb(const char* text) {
        return DiscardPileSingleGet::Instance().GetSingleCard(Card(text), nullptr);
    }
    static engine::Color Tint(engine::GameObject* ob) {
        return ob->Find("Card")->GetComponent<engine::Image>()->color();
    }
    std::unique_ptr<Rummy500DiscardPileViewSystem> system;
};

TEST_F(Rummy500Pile, TheWindowSpreadsThePileGreyAndFitsItsRowToThePileSize) {
    struct Case {
        int n;
        float spacing;
        bool wide;
    };
    // The sizes sit on both sides of each limit: 10 cards keep the frame and 11 widen it, 26 cards
    // keep the spacing of 40 and 27 tighten it to 38.
    for (const Case& c : {Case{10, 40.f, false}, Case{11, 40.f, true}, Case{26, 40.f, true}, Case{27, 38.f, true}}) {
        SCOPED_TRACE(c.n);
        // Spacing and frame size are put back by hand, since the row before may have changed them
        // and a narrow pile must be seen to leave them alone.
        group->spacing = kRowSpacing;
        view->discardUp_tr->sizeDelta = frameSize;
        Pile(Deck(c.n));
        MyTurn();
        Open();
        ASSERT_TRUE(Shown());
        EXPECT_EQ(view->discardbg_tr->gameObject()->childCount(), static_cast<size_t>(c.n));
        EXPECT_FLOAT_EQ(group->spacing, c.spacing);
        EXPECT_EQ(view->discardUp_tr->sizeDelta, c.wide ? glm::vec2(1200.f, 233.5f) : frameSize);
        engine::GameObject* bottom = view->discardbg_tr->gameObject()->GetChild(0);
        EXPECT_EQ(Tint(bottom), kGrey) << "no hints: every card grey";
        // Child 0 is the front of the list, so later children are the cards that lie above it.
        EXPECT_EQ(bottom->GetComponent<CardValueMono>()->CardValue(), Deck(c.n).front()) << "bottom first";
        const auto* rt = engine::RectTransform::Of(bottom);
        EXPECT_EQ(rt->localScale, glm::vec3(0.65f, 0.65f, 1.f));
        EXPECT_FLOAT_EQ(rt->sizeDelta.y, 152.f);
        MsgMgr::Instance().SendMsg(0, eMsg::eR500CloseDiscardPileView);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(DiscardPileSingleGet::Instance().HeldCount(), 0u) << "the window's cards go back to the pool";
        // Released cards reach the pool a frame later, so the next size starts with them available
        // again.
        Frame();
    }
}

TEST_F(Rummy500Pile, OpeningIsRefusedOffTurnAfterDrawingAndOnAnEmptyPile) {
    struct Case {
        const char* name;
        int n;
        bool mine, drawn, toast;
    };
    // One reason for refusal per row, with the other conditions in order, so no row can pass
    // because of a neighbour's reason. Only the rival's turn also shows a toast.
    for (const Case& c : {Case{"empty pile", 0, true, false, false}, Case{"a rival's turn", 3, false, false, true},
                          Case{"already drawn", 3, true, true, false}}) {
        SCOPED_TRACE(c.name);
        // The toast of the rival's turn would otherwise still be there when the next row expects
        // none.
        TipsMessage::Instance().ClearTips();
        test::LogCapture log;
        Pile(Deck(c.n));
        MyTurn(c.mine, c.drawn);
        Open();
        EXPECT_FALSE(Shown());
        EXPECT_EQ(DiscardPileSingleGet::Instance().HeldCount(), 0u);
        // The three refusals share one log line, which ends in the pile size: 0 for the empty
        // pile, 3 for the other two.
        EXPECT_TRUE(log.Has("当前弃牌堆无牌或不在轮次亦或已摸牌Count:" + std::to_string(c.n)));
        EXPECT_EQ(TipsMessage::Instance().IsHas(Localization::GetStr("TIPS_PJ_001")), c.toast);
    }
}

TEST_F(Rummy500Pile, ATakeMovesTheCardAndEveryCardAboveItToTheHand) {
    struct Case {
        const char* name;
        const char* taken;
        const char* pileAfter;
        const char* handAfter;
    };
    for (const Case& c : {Case{"the top card", "9H", "2S 7H 8H", "3C 4C 9H"},
                          Case{"the bottom card", "2S", "", "3C 4C 2S 7H 8H 9H"}}) {
        SCOPED_TRACE(c.name);
        Hand("3C 4C");
        Pile(Cards("2S 7H 8H 9H"));
        // Called directly, with no window open and no turn set: this covers just the move between
        // the two lists. Taking 2S from the bottom empties the pile, and the hand gets the cards
        // at its end in pile order.
        system->LocalGainDiscard(Card(c.taken));
        EXPECT_EQ(test::Names(data->mDisCardsData.mClientCards), test::Names(Cards(c.pileAfter)));
        EXPECT_EQ(test::Names(Order()), test::Names(Cards(c.handAfter)));
    }
}

TEST_F(Rummy500Pile, HtmlColoursParseAndAnythingElseIsWhite) {
    // Eight digits include the alpha, so 80 becomes 128 / 255; the six-digit form below gets an
    // alpha of 1, and lower case is accepted.
    EXPECT_EQ(Rummy500DiscardPileViewSystem::GetColorBy16("#FF000080"), (engine::Color{1.f, 0.f, 0.f, 128.f / 255.f}));
    EXPECT_EQ(Rummy500DiscardPileViewSystem::GetColorBy16("#00ff00"), (engine::Color{0.f, 1.f, 0.f, 1.f}));
    // Among the rejected inputs are a missing hash sign, seven digits instead of eight, and
    // letters outside the hex range.
    for (const char* bad : {"", "ABABABFF", "#ABABABF", "#GGGGGGGG"})
        EXPECT_EQ(Rummy500DiscardPileViewSystem::GetColorBy16(bad), engine::Color::White()) << bad;
}

// The pile search found melds for these cards.
void Usable(const char* text) {
    // Indexing creates an entry without any melds in it. The presence of the key is enough to
    // light the card.
    for (int32_t v : Cards(text)) RummyThrowCardData::Instance().mHints_[v];
}

TEST_F(Rummy500Pile, ATappedLitCardIsTakenWithTheCardsAboveItAndAGreyCardDoesNothing) {
    // Set up before the tap, so that the take's messages are recorded from the first one on.
    test::TableBus bus{{eMsg::eR500GainDiscardReset, eMsg::eR500GainDiscardSel, eMsg::eFreshUI}};
    RummyThrowCardData::Instance().ClearHints();
    Usable("7H");
    Hand("3C 4C");
    Pile(Cards("2S 7H 8H 9H"));
    MyTurn();
    Open();
    EXPECT_EQ(Tint(PileOb("7H")), engine::Color::White());
    // 8H lies above the lit 7H but has no hint of its own, so it stays grey even though it will go
    // along with the take.
    EXPECT_EQ(Tint(PileOb("8H")), kGrey);
    TapAt(engine::RectTransform::Of(PileOb("2S")));
    EXPECT_TRUE(Shown()) << "a grey card does nothing";
    TapAt(engine::RectTransform::Of(PileOb("7H")));
    EXPECT_FALSE(Shown());
    // Closing after a take also drops the tap handlers, so no card that went back to the pool can
    // start another take.
    EXPECT_EQ(system->TakeHandlerCount(), 0u);
    EXPECT_EQ(test::Names(data->mDisCardsData.mClientCards), test::Names(Cards("2S")));
    EXPECT_EQ(test::Names(Order()), test::Names(Cards("3C 4C 7H 8H 9H")));
    ASSERT_EQ(bus.Of(eMsg::eR500GainDiscardReset).size(), 1u);
    ASSERT_EQ(bus.Of(eMsg::eR500GainDiscardSel).size(), 1u);
    // The message carries the tapped card alone; the 8H and 9H that came along are seen only in
    // the hand order.
    EXPECT_EQ(std::any_cast<int32_t>(bus.Of(eMsg::eR500GainDiscardSel)[0].extra), Card("7H"));
    EXPECT_EQ(RummyThrowCardData::Instance().mSelectCard, Card("7H"));
    RummyThrowCardData::Instance().ClearHints();
}

TEST_F(Rummy500Pile, ATappedCardNoLongerOnThePileClosesTheWindowAndTakesNothing) {
    test::TableBus bus{{eMsg::eR500GainDiscardReset, eMsg::eR500GainDiscardSel}};
    test::LogCapture log;
    RummyThrowCardData::Instance().ClearHints();
    Usable("8H");
    Hand("3C");
    Pile(Cards("2S 7H 8H"));
    MyTurn();
    Open();
    // Fetched while the 8H is still on the pile, because the window's object has to outlast the
    // change to the data.
    engine::RectTransform* stale = engine::RectTransform::Of(PileOb("8H"));
    data->mDisCardsData.mClientCards = Cards("2S 7H");  // rewritten while the window stays open
    TapAt(stale);
    EXPECT_FALSE(Shown());
    // The bus listens for both take messages, so an empty record covers the reset as well as the
    // selection.
    EXPECT_TRUE(bus.mPosts.empty()) << "nothing taken, nothing sent";
    EXPECT_EQ(test::Names(Order()), test::Names(Cards("3C")));
    EXPECT_TRUE(log.Has("failed to take pile card"));
    // The window must release what it spread, not what the pile lists now, or the 8H would remain
    // held.
    EXPECT_EQ(DiscardPileSingleGet::Instance().HeldCount(), 0u) << "the gone card leaves the window too";
    RummyThrowCardData::Instance().ClearHints();
}

TEST_F(Rummy500Pile, HintsLightTheOpenWindowAndATurnChangeClosesItWithItsHandlers) {
    RummyThrowCardData::Instance().ClearHints();
    Pile(Cards("2S 7H 8H"));
    MyTurn();
    Open();
    EXPECT_EQ(Tint(PileOb("8H")), kGrey);
    Usable("8H");
    // The window is already open and is not opened again: the message alone makes it tint its
    // cards anew and attach the handlers.
    MsgMgr::Instance().SendMsg(0, eMsg::eThrowHintCalcEnd);
    EXPECT_EQ(Tint(PileOb("8H")), engine::Color::White()) << "hints that finish later light the card then";
    EXPECT_EQ(system->TakeHandlerCount(), 1u);
    // Kept from before the close, as asking for the 8H afterwards would take a card from the pool
    // instead of finding the window's one.
    EventListener* relay = PileOb("8H")->GetComponent<EventListener>();
    // The test leaves the turn data on the own turn, so it is the message that closes the window.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshTurn);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(system->TakeHandlerCount(), 0u);
    // The object is reused by later cards, so a handler left on it would fire for a card it was
    // not meant for.
    EXPECT_FALSE(relay->onClick);
    RummyThrowCardData::Instance().ClearHints();
}

}  // namespace
}  // namespace poke
