// The discard system on the table view: one discard a turn, the refused
// ones, the discard button's pulse, the grey pile cards before the draw,
// the first-game guide texts and the first pile card of a deal.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameObjectPool.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/NewTypePool.h"
#include "client/rummy500/Rummy500DiscardSystem.h"
#include "client/rummy500/RummyThrowHintSystem.h"
#include "client/table/TableCardSingleGet.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/rummy500/Rummy500ViewScene.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke::test {
namespace {

// The hooks installed in SetUp capture the fixture, so they are replaced by empty ones between
// tests; otherwise a later discard could call into a destroyed object.
const bool kResetFan = AlsoResetBetweenTests([] { Rummy500DiscardSystem::SetHandFan({}); });

// Taken from the system's own conversion, so tints can be compared exactly.
const engine::Color kGrey = Rummy500DiscardSystem::GetColorBy16(Rummy500DiscardSystem::kShaded);
const engine::Color kWhite = engine::Color::White();

// Runs the discard system against an open table view, with the hand fan replaced by two hooks. A
// test sets the table and the selection, posts a message, and reads the effect from the data, the
// view and the recorded bus.
class Rummy500Discard : public Rummy500ViewScene {
protected:
    rummy500_view* view = nullptr;
    std::unique_ptr<Rummy500DiscardSystem> system;
    std::unique_ptr<TableBus> log;
    // Read by the first hook whenever the system asks for the selection, so assigning it acts like
    // selecting cards in the fan.
    std::vector<int32_t> selected;
    int refreshes = 0;

    void SetUp() override {
        Rummy500ViewScene::SetUp();
        // Stored settings can outlast a test, so the key is removed before and after each one;
        // left behind, it would hide the guide texts.
        engine::Settings::DeleteKey(Rummy500DiscardSystem::kFirstGameKey);
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        GameObjectPool<RummyCardSingleGet>::SetPool(
            [] {
                // The least a card needs here is a root with a child named Card that has an Image,
                // since Tint finds it by that name.
                auto* card = engine::World::Instance().CreateObject("card");
                card->AddComponent<engine::RectTransform>();
                auto* face = engine::World::Instance().CreateObject("Card", card);
                face->AddComponent<engine::RectTransform>();
                face->AddComponent<engine::Image>();
                return card;
            },
            [](engine::GameObject*) {});
        view = OpenTableView();
        // A fatal failure here skips the test body, while TearDown still runs.
        ASSERT_NE(view, nullptr);
        Rummy500DiscardSystem::SetHandFan({[this] { return selected; }, [this] { ++refreshes; }});
        system = SystemBase::Create<Rummy500DiscardSystem>();
        log = std::make_unique<TableBus>(std::vector<eMsg>{eMsg::eR500SendDiscard, eMsg::eTableHintBlink,
                                                         eMsg::eThrowHintCalcBegin, eMsg::eThrowHintCalcEnd});
    }
    void TearDown() override {
        engine::Settings::DeleteKey(Rummy500DiscardSystem::kFirstGameKey);
        // The bus and the system go before the scene whose view and data they work with.
        log.reset();
        system.reset();
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        Rummy500ViewScene::TearDown();
    }
    TableBus& bus() const { return *log; }

    // Writes the state without sending a message, so a test must post one to make the system look
    // at it. The own turn is kept in two places, which have to agree. IsDiscard is not touched.
    void Table(const char* hand, const char* pile, bool myTurn, bool drawn) {
        data->mHandCardsData.SetDealCards(Cards(hand));
        data->mDisCardsData.mCards = Cards(pile);
        data->mDisCardsData.mClientCards = Cards(pile);
        data->mTurn.mIsMyTurn = myTurn;
        data->mExData.mHintActiveData()._isOwnTurn = myTurn;
        data->mExData.mHintActiveData()._isPickCard = drawn;
    }
    static void Post(eMsg ms) { MsgMgr::Instance().SendMsg(0, ms); }
    // Lists the card values sent since the bus was last cleared; a payload of another type would
    // throw.
    std::vector<int32_t> Sent() const {
        std::vector<int32_t> out;
        for (const auto& p : bus().Of(eMsg::eR500SendDiscard)) out.push_back(std::any_cast<int32_t>(p.extra));
        return out;
    }
    static engine::Color Tint(const char* card) {
        engine::GameObject* ob = TableCardSingleGet::Instance().GetSingleCard(Card(card), nullptr);
        return ob->Find("Card")->GetComponent<engine::Image>()->color();
    }
    bool ButtonShown() const { return view->discardHigh_img->gameObject()->activeSelf(); }
    bool TipShown() const { return view->card_tips_tr->gameObject()->activeSelf(); }
};

TEST_F(Rummy500Discard, TwoTapsInOneTurnSendOneDiscard) {
    Table("5H 6H 7H 9C", "2C", true, true);
    selected = Cards("7H");
    Post(eMsg::eR500MakeDiscard);
    // The selection still says 7H, as the hook does not follow the hand, so the system itself has
    // to refuse this second tap.
    Post(eMsg::eR500MakeDiscard);
    EXPECT_EQ(Sent(), Cards("7H"));
    EXPECT_EQ(*data->mHandCardsData.mClientCards, Cards("5H 6H 9C"));
    EXPECT_EQ(data->mDisCardsData.mClientCards, Cards("2C 7H"));
    EXPECT_EQ(refreshes, 1);
    ASSERT_EQ(bus().Of(eMsg::eTableHintBlink).size(), 1u);
    // The message carries no slots, so no meld stays offered after the discard.
    EXPECT_TRUE(bus().Of(eMsg::eTableHintBlink)[0].slots.empty());
    EXPECT_TRUE(system->IsDiscard);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(view->discardHigh_img->color().a, 0.f);

    // The next turn of the player allows one discard again.
    Post(eMsg::eFreshTurn);
    EXPECT_FALSE(system->IsDiscard);
    selected = Cards("9C");
    Post(eMsg::eR500MakeDiscard);
    // The bus was not cleared in between, so the discards of both turns are listed in order.
    EXPECT_EQ(Sent(), Cards("7H 9C"));
}

TEST_F(Rummy500Discard, ARefusedDiscardChangesNothing) {
    struct Case {
        const char* name;
        bool myTurn;
        const char* selected;
    } cases[] = {
        {"a rival's turn", false, "7H"},
        {"two cards selected", true, "6H 7H"},
        {"nothing selected", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture per case keeps one case's error from satisfying the next.
        LogCapture logs;
        Table("5H 6H 7H 9C", "2C", c.myTurn, true);
        selected = Cards(c.selected);
        bus().mPosts.clear();
        Post(eMsg::eR500MakeDiscard);
        EXPECT_TRUE(Sent().empty());
        EXPECT_TRUE(bus().Of(eMsg::eTableHintBlink).empty());
        EXPECT_EQ(*data->mHandCardsData.mClientCards, Cards("5H 6H 7H 9C"));
        EXPECT_EQ(data->mDisCardsData.mClientCards, Cards("2C"));
        EXPECT_FALSE(system->IsDiscard);
        EXPECT_TRUE(logs.Has(engine::LogType::Error, "failed to discard"));
    }
}

TEST_F(Rummy500Discard, TheButtonPulsesWhileExactlyOneDrawnCardIsSelected) {
    Table("5H 6H 7H 9C", "2C", true, true);
    selected = Cards("6H 7H");
    Post(eMsg::eDiscardTip);
    EXPECT_FALSE(ButtonShown());

    selected = Cards("7H");
    Post(eMsg::eDiscardTip);
    ASSERT_TRUE(ButtonShown());
    EXPECT_TRUE(system->mIsTips);
    // The alpha swings between 0.3 and 1 and back.
    float low = 1.f, high = 0.f;
    // low and high start at the opposite ends, so the samples pull them apart. Frames fall near
    // the turning points and not exactly on them, hence the tolerance of 0.05.
    for (int i = 0; i < 60; ++i) {
        Frame();
        const float a = view->discardHigh_img->color().a;
        low = std::min(low, a);
        high = std::max(high, a);
    }
    EXPECT_NEAR(low, 0.3f, 0.05f);
    EXPECT_NEAR(high, 1.f, 0.05f);

    // Unselecting hides it; before the draw it never shows.
    selected.clear();
    Post(eMsg::eDiscardTip);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(system->mIsTips);
    // The same cards showed the button with 7H selected; the missing draw is the one difference.
    Table("5H 6H 7H 9C", "2C", true, false);
    selected = Cards("7H");
    Post(eMsg::eDiscardTip);
    EXPECT_FALSE(ButtonShown());
}

TEST_F(Rummy500Discard, BeforeTheDrawOnlyUsablePileCardsLightUp) {
    // Held for the whole test, because it answers eThrowHintCalcBegin with the search whose end
    // lights the pile.
    auto hints = NewTypePool<RummyThrowHintSystem>::Get();
    // The 7H on top makes no meld with the hand; the 8H and 9H below it do.
    Table("6H KD QS 2C 3D", "9H 8H 7H", true, false);
    // Taking 8H brings the 7H above it along, and with 6H in hand that is the run 6H 7H 8H. Taking
    // 9H brings both and gives 7H 8H 9H. 7H alone leaves 6H 7H, one card short.
    Post(eMsg::eFreshTurn);
    EXPECT_EQ(bus().Of(eMsg::eThrowHintCalcBegin).size(), 1u);
    // All three stay grey until the search has ended, so no card looks usable too early.
    for (const char* card : {"9H", "8H", "7H"}) EXPECT_EQ(Tint(card), kGrey) << card;
    // The result arrives some frames later; thirty are enough for it here.
    Frame(30);
    ASSERT_EQ(bus().Of(eMsg::eThrowHintCalcEnd).size(), 1u);
    EXPECT_EQ(Tint("9H"), kWhite);
    EXPECT_EQ(Tint("8H"), kWhite);
    EXPECT_EQ(Tint("7H"), kGrey);

    // A draw from the stock lights every pile card.
    Post(eMsg::eSelfPickCard);
    for (const char* card : {"9H", "8H", "7H"}) EXPECT_EQ(Tint(card), kWhite) << card;

    // A rival's turn asks for no search and shades nothing.
    Table("6H KD QS 2C 3D", "9H 8H 7H", false, false);
    Post(eMsg::eFreshTurn);
    // This is still the one request from the player's own turn.
    EXPECT_EQ(bus().Of(eMsg::eThrowHintCalcBegin).size(), 1u);
    for (const char* card : {"9H", "8H", "7H"}) EXPECT_EQ(Tint(card), kWhite) << card;
}

TEST_F(Rummy500Discard, GuideTextsShowUntilAFirstRoundWasPlayed) {
    struct Case {
        const char* name;
        bool played;
        bool myTurn;
        bool drawn;
        const char* selected;
        const char* text;  // none: hidden
        bool atPick;
    } cases[] = {
        {"before the draw", false, true, false, "", "GV_40", true},
        {"one card to discard", false, true, true, "7H", "GV_41", false},
        {"two cards selected", false, true, true, "6H 7H", nullptr, false},
        {"a rival's turn", false, false, false, "", nullptr, false},
        {"a round played before", true, true, false, "", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting stays for the cases after it, so the one with a played round has to be the
        // last.
        if (c.played) engine::Settings::SetString(Rummy500DiscardSystem::kFirstGameKey, "1");
        Table("5H 6H 7H 9C", "2C", c.myTurn, c.drawn);
        selected = Cards(c.selected);
        Post(eMsg::eDiscardTip);
        if (c.text == nullptr) {
            EXPECT_FALSE(TipShown());
            continue;
        }
        ASSERT_TRUE(TipShown());
        // Compared through the localized string, so the check does not depend on the wording.
        EXPECT_EQ(view->card_tips_txt->text(), Localization::GetStr(c.text));
        engine::RectTransform* tag = c.atPick ? view->pick_tip_tag_tr : view->dis_tip_tag_tr;
        // One tip object serves both places and is moved between the two tags as their child.
        EXPECT_EQ(view->card_tips_tr->gameObject()->parent(), tag->gameObject());
        // Gives the tip time to settle at full scale.
        Frame(10);
        EXPECT_FLOAT_EQ(view->card_tips_tr->localScale.x, 1.f);
        // A discard, a draw or a take from the pile hides it.
        Post(eMsg::eR500GainDiscardReset);
        EXPECT_FALSE(TipShown());
    }
}

TEST_F(Rummy500Discard, TheDealLeavesOnlyItsFirstPileCard) {
    // The pile starts with other cards to show that both lists are replaced by the first card of
    // the deal and not added to.
    Table("5H 6H 7H 9C", "9H 8H", false, false);
    data->mGameBeginData.set_firstcardid(Card("7H"));
    Post(eMsg::eRummy500DealingCardsFinish);
    EXPECT_EQ(data->mDisCardsData.mClientCards, Cards("7H"));
    EXPECT_EQ(data->mDisCardsData.mCards, Cards("7H"));
}

TEST_F(Rummy500Discard, GameOverEndsTheSystem) {
    Table("5H 6H 7H 9C", "2C", true, true);
    selected = Cards("7H");
    // The own turn, the draw and a single selected card would allow a discard, so it is the end of
    // the game that stops it.
    Post(eMsg::eGameOver);
    Post(eMsg::eR500MakeDiscard);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace poke::test
