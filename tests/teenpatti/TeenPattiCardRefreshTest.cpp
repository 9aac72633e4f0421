// The chip, pot, deal, hand-state, flip, hand-type, forced-result, payout,
// seat-removal and rank refreshers, driven through the router's keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/lobby/SeasonManager.h"
#include "client/teenpatti/TeenPattiCardsFre.h"
#include "client/teenpatti/TeenPattiResultFre.h"
#include "client/ui/NumberShowAni.h"
#include "engine/tween/Tweens.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/log/LogCapture.h"
#include "tests/teenpatti/TeenPattiFreshFixture.h"

namespace poke {
namespace {

using test::Player;

// Seats the own player at 0, "a" at 1 and "b" at 3, so seat 2 starts empty and an index that
// confuses list position with seat number shows up. Tests needing other players call SeatAll
// again.
class TeenPattiCardRefreshTest : public test::TeenPattiFreshScene {
protected:
    // The base set-up has to run first, because seating writes into the round data and scene that
    // it builds. One test below also calls this by hand to get a new scene for each case.
    void SetUp() override {
        TeenPattiFreshScene::SetUp();
        SeatAll({Player(test::kSelf, 0), Player("a", 1), Player("b", 3)});
    }
    // Gives the view path of one seat's card group, so Group(1, "btnSee") is
    // "cardsGroupParent_tr/cardGroup_1/btnSee". The seat is the number in the group's name.
    std::string Group(int seat, const std::string& child) {
        return "cardsGroupParent_tr/cardGroup_" + std::to_string(seat) + "/" + child;
    }
    // Reads the cards through their handles, so a view destroyed meanwhile appears as "<gone>" in
    // the failed comparison instead of being dereferenced.
    std::vector<std::string> NamesOf(const std::vector<engine::Handle<GinPokeMono>>& cards) {
        std::vector<std::string> out;
        for (const auto& c : cards) out.push_back(c.Get() ? c->gameObject()->name() : "<gone>");
        return out;
    }
    // Reads the tint from the "Card" child's image, not from the card's root. Nothing here is
    // checked for null, so the seat must have been dealt its cards and index must be below their
    // number.
    engine::Color TintOf(int seat, int index) {
        engine::GameObject* parent = View(Group(seat, "parent"));
        return parent->GetChild(static_cast<size_t>(index))->Find("Card")->GetComponent<engine::Image>()->color();
    }
};

// Covers the three ways a queued bet can end: "a" lands by itself, "b" has no end action, and the
// own chip is still flying when the refresh is forced. The queue order is kept, so chips[0],
// chips[1] and chips[2] belong to seats 1, 3 and 0.
TEST_F(TeenPattiCardRefreshTest, EveryQueuedBetFliesFromItsSeatWithItsSound) {
    int landed = 0;
    data->mUiData.AddBetsAniInfo(std::make_shared<AddBetsData>("a", 20, [&] { ++landed; }));
    data->mUiData.AddBetsAniInfo(std::make_shared<AddBetsData>("b", 40, nullptr));
    data->mUiData.AddBetsAniInfo(std::make_shared<AddBetsData>(test::kSelf, 10, [&] { ++landed; }));
    Post(eTeenPattiUI::eAddBets);
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_EQ(chips[0].seat, 1);
    EXPECT_EQ(chips[1].seat, 3);
    EXPECT_EQ(chips[2].seat, 0);
    EXPECT_EQ(chips[1].amount, 40);
    EXPECT_EQ(sounds, (std::vector<int32_t>{55, 55, 55}));
    // The refresh must empty the queue, or the next eAddBets would send the same bets again.
    EXPECT_TRUE(data->mUiData.GetBetsAniInfos().empty());
    EXPECT_FLOAT_EQ(View("deskChips_tr")->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    // Starting a flight runs no end action; the action waits for its chip to end.
    EXPECT_EQ(landed, 0);
    chips[0].effect->Finish();
    // Forcing ends only what still flies, each end action once.
    Force(eTeenPattiUI::eAddBets);
    // One landing comes from the Finish above and one from forcing the own chip; the bet of "b"
    // has a null action and adds nothing. mEnds counts forced ends, so chips[0], which finished by
    // itself, stays at 0.
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(chips[0].effect->mEnds, 0);
    EXPECT_EQ(chips[2].effect->mEnds, 1);
}

// No frame is run and no chip is finished by hand, so landed can reach 1 only if the replay path
// runs the end action inside Post itself.
TEST_F(TeenPattiCardRefreshTest, InAReplayEveryChipLandsWithinTheRefresh) {
    int landed = 0;
    data->mIsReBuild = true;
    data->mUiData.AddBetsAniInfo(std::make_shared<AddBetsData>("a", 20, [&] { ++landed; }));
    Post(eTeenPattiUI::eAddBets);
    EXPECT_EQ(landed, 1);
}

TEST_F(TeenPattiCardRefreshTest, ThePotRollsOnAGoldTableAndIsWrittenAtOnceInAReplay) {
    data->mTableBets = 1500000;
    Post(eTeenPattiUI::eDeskBets);
    // The roll is checked by its target number, because the text may still be on its way there
    // right after Post.
    auto* roll = NumberShowAni::Get(View("deskChips_tr/deskNode_tr/totalChips_txt"));
    EXPECT_EQ(roll->GetToNum(), Decimal::FromInt(1500000));
    EXPECT_EQ(deskEffects, 1);

    // In a replay the text itself must be right without a frame passing: 2500000 reads "2.5M". The
    // desk effect count stays at the 1 from the first half.
    data->mIsReBuild = true;
    data->mTableBets = 2500000;
    Post(eTeenPattiUI::eDeskBets);
    EXPECT_EQ(TextAt("deskChips_tr/deskNode_tr/totalChips_txt"), "2.5M");
    EXPECT_EQ(deskEffects, 1);
}

// The inherited set-up has already built a scene, so it is torn down and built again with the gem
// flag, and the own player is seated anew. Gem amounts are kept in thousandths: 12345 stands for
// 12.345, and the written text shows two decimals, "12.34".
TEST_F(TeenPattiCardRefreshTest, AGemPotIsMoneyAndPlaysNoDeskEffect) {
    TearDown();
    Build(true);
    SeatAll({Player(test::kSelf, 0)});
    data->mTableBets = 12345;
    Post(eTeenPattiUI::eDeskBets);
    EXPECT_EQ(NumberShowAni::Get(View("deskChips_tr/deskNode_tr/totalChips_txt"))->GetToNum(),
              Decimal::FromThousandths(12345));
    EXPECT_EQ(deskEffects, 0);
    data->mIsReBuild = true;
    Post(eTeenPattiUI::eDeskBets);
    EXPECT_EQ(TextAt("deskChips_tr/deskNode_tr/totalChips_txt"), "12.34");
}

// Adds a watcher at seat 2, between players who do get cards, so a deal that merely counted seats
// would shift the cards of "b". Three players times three cards makes the nine cached cards just
// enough.
TEST_F(TeenPattiCardRefreshTest, TheDealTakesThreeCardsPerSeatedPlayerInSeatOrder) {
    SeatAll({Player(test::kSelf, 0), Player("a", 1), Player("w", 2, 0, true), Player("b", 3)});
    FillCache(9);
    data->mUiData.AddBetsAniInfo(std::make_shared<AddBetsData>("a", 5, nullptr));
    Post(eTeenPattiUI::eDealingCards);
    ASSERT_EQ(dealItems.size(), 1u);
    const auto& items = dealItems[0];
    ASSERT_EQ(items.size(), 9u) << "the watcher gets no cards";
    // Each card is written as seat:place:name, so "3:1:card_1" is the second card of seat 3. The
    // names start again at card_0 for each seat, since they follow the place in the hand and not a
    // running number.
    std::vector<std::string> got;
    for (const auto& item : items)
        got.push_back(std::to_string(item.mPosIndex) + ":" + std::to_string(item.mInnerIndex) + ":" +
                      item.mCard->gameObject()->name());
    EXPECT_EQ(got, (std::vector<std::string>{"0:0:card_0", "0:1:card_1", "0:2:card_2", "1:0:card_0", "1:1:card_1",
                                             "1:2:card_2", "3:0:card_0", "3:1:card_1", "3:2:card_2"}));
    // The cards wait under the deal root at scale 0, so they are not seen until the deal animation
    // brings them out.
    for (const auto& item : items) {
        EXPECT_EQ(item.mCard->gameObject()->parent(), View("dealCardRoot_tr"));
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(item.mCard->gameObject())->localScale.x, 0.f);
    }
    // The boot queue is handed over itself, for the deal to play and empty.
    EXPECT_EQ(dealBoots[0], &data->mUiData.GetBetsAniInfos());
}

// Takes a copy of the current hooks, clears the deal hook and sets the copy back, so the other
// hooks keep working. With no animation to play the boots, the refresh has to run their end
// actions and empty the queue itself.
TEST_F(TeenPattiCardRefreshTest, WithoutTheDealAnimationTheCardsLieAtTheirSeatsAtOnce) {
    TeenPattiFreshHooks hooks = TeenPattiFreshHooks::Get();
    hooks.dealCards = nullptr;
    TeenPattiFreshHooks::Set(hooks);
    FillCache(9);
    int boots = 0;
    data->mUiData.AddBetsAniInfo(std::make_shared<AddBetsData>("a", 5, nullptr));
    // The first boot has a null action and the second counts, so the null one must be passed over
    // without stopping the rest.
    data->mUiData.AddBetsAniInfo(std::make_shared<AddBetsData>("b", 5, [&] { ++boots; }));
    Post(eTeenPattiUI::eDealingCards);
    EXPECT_EQ(boots, 1);
    EXPECT_TRUE(data->mUiData.GetBetsAniInfos().empty());
    // Both records of a dealt card have to agree: the round's list of card views per seat and the
    // children under the seat's parent node.
    for (int seat : {0, 1, 3}) {
        ASSERT_EQ(data->GetUiCards().count(seat), 1u) << seat;
        EXPECT_EQ(data->GetUiCards().at(seat).size(), 3u);
        EXPECT_EQ(View(Group(seat, "parent"))->childCount(), 3u);
    }
}

// Each row sets one player's type and states what the seat shows. The see button appears for the
// own blind hand, with text GV_27, and for another player's seen hand, without text. A packed hand
// gets the label GV_29, and both packed and ended hands are dimmed to 0.5.
TEST_F(TeenPattiCardRefreshTest, HandStatesShowTheSeeButtonTheLabelAndTheTint) {
    for (int seat : {0, 1, 3}) DealTo(seat);
    struct Case {
        const char* role;
        PlayerGameType type;
        int seat;
        bool see, label;
        const char* seeText;
        const char* labelText;
        float tint;
    };
    const Case cases[] = {
        {test::kSelf, PlayerGameType::Dark, 0, true, false, "GV_27", "", 1.f},
        {"a", PlayerGameType::Dark, 1, false, false, "", "", 1.f},
        {test::kSelf, PlayerGameType::Know, 0, false, false, "", "", 1.f},
        {"a", PlayerGameType::Know, 1, true, false, "", "", 1.f},
        {"b", PlayerGameType::Pack, 3, false, true, "", "GV_29", 0.5f},
        {"b", PlayerGameType::End, 3, false, false, "", "", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " " + std::to_string(static_cast<int>(c.type)));
        // Button and label are first set to the opposite of what is expected and the texts are
        // emptied, so a refresh that does nothing fails, and nothing is left over from the row
        // before.
        View(Group(c.seat, "btnSee"))->SetActive(!c.see);
        View(Group(c.seat, "stateLabel"))->SetActive(!c.label);
        View(Group(c.seat, "btnSee/state"))->GetComponent<engine::Text>()->SetText("");
        View(Group(c.seat, "stateLabel/stateLabel"))->GetComponent<engine::Text>()->SetText("");
        // The type is written to the player's record, because the queued entry below carries just
        // the role and an end action; the refresh has to look the type up by role.
        data->mPlayers.GetPlayerById(c.role)->mType = c.type;
        int ran = 0;
        data->mUiData.AddHandCardsStateData(std::make_shared<HandCardsStateData>(c.role, [&] { ++ran; }));
        Post(eTeenPattiUI::eHandCards);
        EXPECT_EQ(Shown(Group(c.seat, "btnSee")), c.see);
        EXPECT_EQ(Shown(Group(c.seat, "stateLabel")), c.label);
        EXPECT_EQ(TextAt(Group(c.seat, "btnSee/state")), c.seeText);
        EXPECT_EQ(TextAt(Group(c.seat, "stateLabel/stateLabel")), c.labelText);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(TintOf(c.seat, k).r, c.tint);
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(data->mUiData.GetHandCardsStateData().empty());
    }
}

// Checks the click twice: first through the listener that the refresh puts on the own button, then
// by calling the handler with made-up objects whose parent names give the seat.
TEST_F(TeenPattiCardRefreshTest, OnlyTheOwnSeeButtonAsksToSee) {
    test::FreshBus bus({eMsg::eTP1SeeCard});
    data->mUiData.AddHandCardsStateData(std::make_shared<HandCardsStateData>(test::kSelf, nullptr));
    Post(eTeenPattiUI::eHandCards);
    engine::PointerEventData click;
    auto* relay = View(Group(0, "btnSee"))->GetComponent<EventListener>();
    ASSERT_TRUE(relay && relay->onClick);
    relay->onClick(click, View(Group(0, "btnSee")));
    EXPECT_EQ(bus.Count(eMsg::eTP1SeeCard), 1);

    struct Case {
        const char* parent;
        int sees;
        int logs;
    };
    // The seat is read from the parent's name. Seat 2 is a proper seat but not the own one, so it
    // is ignored without a log. A seat out of range, a negative one, a letter, a missing number
    // and trailing characters as in "0x" are each logged and send nothing.
    const Case cases[] = {{"cardGroup_0", 1, 0}, {"cardGroup_2", 0, 0}, {"cardGroup_9", 0, 1},
                          {"cardGroup_-1", 0, 1}, {"cardGroup_x", 0, 1}, {"cardGroup", 0, 1}, {"cardGroup_0x", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        // The bus still holds the message from the click or row before, so it is emptied to make
        // the count belong to this row.
        bus.mSeen.clear();
        auto* group = world.CreateObject(c.parent);
        auto* btn = world.CreateObject("btnSee", group);
        test::LogCapture log;
        TeenPattiHandCardsFre::OnClickSee(btn);
        EXPECT_EQ(bus.Count(eMsg::eTP1SeeCard), c.sees);
        EXPECT_EQ(log.Count("failed to read the see button's seat"), c.logs);
    }
    // A null button must simply return; there is nothing to compare, and getting past the call is
    // the check.
    TeenPattiHandCardsFre::OnClickSee(nullptr);
}

TEST_F(TeenPattiCardRefreshTest, FlipsShowTheSeatsValuesAndKeepAFacelessCardDown) {
    DealTo(0);
    DealTo(1);
    // The value is 255. The assertion after it secures the premise: if a sprite existed for this
    // value, the faceless branch would not be reached and the test would prove nothing.
    const int32_t noFace = 15 * 16 + 15;
    ASSERT_FALSE(GinPokeData::GetPokerSprite(GinPokeData(noFace, -1).mSuit, GinPokeData(noFace, -1).mRank));
    const std::vector<int32_t> own = {Card(1, 2), Card(2, 3), Card(4, 14)};
    data->mPlayers.SetCardInfo(test::kSelf, own, eCardsGroupType::Color);
    data->mPlayers.SetCardInfo("a", {Card(3, 5), noFace, Card(3, 7)}, eCardsGroupType::HighCard);
    // A later turn of the same role replaces the earlier one.
    data->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>("a", nullptr, false));
    // This entry differs from the one it replaces in both its action and its last flag, so the
    // flag seen in flipBacks[0] and the single run of the action tell which of the two was kept.
    int back = 0;
    data->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>("a", [&] { ++back; }, true));
    data->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>(test::kSelf, nullptr, false));
    // Seat 3 has no cards on the table: skipped.
    data->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>("b", nullptr, false));
    test::LogCapture log;
    Post(eTeenPattiUI::eHandCardsAni);
    // Four entries were queued but two flips start: the two for "a" become one, and "b" has no
    // cards to turn.
    ASSERT_EQ(flipCards.size(), 2u);
    // The map runs in role order: "a" before "me".
    EXPECT_EQ(NamesOf(flipCards[0]), (std::vector<std::string>{std::to_string(Card(3, 5)), std::to_string(Card(3, 7))}));
    EXPECT_TRUE(flipBacks[0]);
    EXPECT_EQ(data->GetUiCards().at(1)[1]->gameObject()->name(), "card_1") << "the faceless card keeps its place";
    EXPECT_EQ(log.Count("no face for that value"), 1);
    EXPECT_EQ(NamesOf(flipCards[1]),
              (std::vector<std::string>{std::to_string(own[0]), std::to_string(own[1]), std::to_string(own[2])}));
    // The third view must hold the third value, so besides the object's name the card's data is
    // also filled in hand order.
    EXPECT_EQ(data->GetUiCards().at(0)[2]->mData.mValue, own[2]);
    EXPECT_FALSE(flipBacks[1]);
    EXPECT_TRUE(data->mUiData.GetHandCardsAniData().empty());
    // Neither flip has finished yet, so forcing ends both; the own turn has no action, and the
    // action of "a" runs once.
    Force(eTeenPattiUI::eHandCardsAni);
    EXPECT_EQ(back, 1);
}

// An earlier refresh's turns are forgotten, not stopped; only a new turn of
// the same seat ends the one still working those cards.
TEST_F(TeenPattiCardRefreshTest, ALaterTurnEndsOnlyTheSameSeatsEarlierTurn) {
    // Two refreshes start turns on different seats, flips[0] for the own cards and flips[1] for
    // "a". Then two more refreshes turn "a" again, giving flips[2] and flips[3].
    DealTo(0);
    DealTo(1);
    data->mPlayers.SetCardInfo(test::kSelf, {Card(1, 2), Card(2, 3), Card(4, 14)}, eCardsGroupType::HighCard);
    data->mPlayers.SetCardInfo("a", {Card(3, 5), Card(3, 6), Card(3, 7)}, eCardsGroupType::HighCard);
    int ownDone = 0;
    data->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>(test::kSelf, [&] { ++ownDone; }, false));
    Post(eTeenPattiUI::eHandCardsAni);
    int revealDone = 0;
    data->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>("a", [&] { ++revealDone; }, true));
    Post(eTeenPattiUI::eHandCardsAni);
    ASSERT_EQ(flips.size(), 2u);
    EXPECT_GT(flips[0].use_count(), 1) << "the refresher still holds the own turn while it runs";
    EXPECT_EQ(flips[0]->mEnds, 0);
    Force(eTeenPattiUI::eHandCardsAni);
    EXPECT_EQ(flips[0]->mEnds, 0) << "a forced finish ends the latest refresh's turns only";
    EXPECT_EQ(revealDone, 1);
    // The own turn was left alone by the second refresh and by the forced finish, so its action
    // still runs when the turn ends by itself. Dropping the turn early would lose that action.
    flips[0]->Finish();
    EXPECT_EQ(ownDone, 1);

    data->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>("a", nullptr, true));
    Post(eTeenPattiUI::eHandCardsAni);
    data->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>("a", nullptr, false));
    Post(eTeenPattiUI::eHandCardsAni);
    ASSERT_EQ(flips.size(), 4u);
    // Starting flips[3] on the same seat has to end flips[2] first; otherwise two animations would
    // move the same card views.
    EXPECT_EQ(flips[2]->mEnds, 1) << "the same cards are never turned twice at once";
    EXPECT_EQ(flips[3]->mEnds, 0);
}

// Chips of an earlier refresh fly on to the desk.
TEST_F(TeenPattiCardRefreshTest, ChipsOfAnEarlierRefreshFlyOn) {
    // The first chip is in flight when a second refresh starts another. Forcing then reaches just
    // the second chip, so mEnds of the first stays 0, and its landing still counts once it
    // finishes by itself.
    int landed = 0;
    data->mUiData.AddBetsAniInfo(std::make_shared<AddBetsData>("a", 20, [&] { ++landed; }));
    Post(eTeenPattiUI::eAddBets);
    data->mUiData.AddBetsAniInfo(std::make_shared<AddBetsData>("b", 20, nullptr));
    Post(eTeenPattiUI::eAddBets);
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_GT(chips[0].effect.use_count(), 1) << "the refresher still holds the chip in flight";
    Force(eTeenPattiUI::eAddBets);
    EXPECT_EQ(chips[0].effect->mEnds, 0);
    chips[0].effect->Finish();
    EXPECT_EQ(landed, 1);
}

TEST_F(TeenPattiCardRefreshTest, MoreValuesThanCardViewsShowNoMoreThanTheViews) {
    // One of the three dealt views is destroyed and a frame is run, while the record is given four
    // values directly. The two views still alive set the limit, so two cards are flipped and no
    // index runs past the views or into the destroyed one.
    std::vector<GinPokeMono*> cards = DealTo(1);
    world.Destroy(cards[2]->gameObject());
    Frames(1.0 / 60);
    data->mPlayers.GetPlayerById("a")->mCards = {Card(1, 2), Card(1, 3), Card(1, 4), Card(1, 5)};
    data->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>("a", nullptr, false));
    Post(eTeenPattiUI::eHandCardsAni);
    ASSERT_EQ(flipCards.size(), 1u);
    EXPECT_EQ(flipCards[0].size(), 2u);
}

// Labels and jingles for every type; the voice by gender only for 0..5.
TEST_F(TeenPattiCardRefreshTest, TheWinnersHandTypeShowsItsLabelJingleAndVoice) {
    struct Case {
        int type;
        int32_t area;  // gender in bits 6..7
        const char* label;
        std::vector<int32_t> sounds;
    };
    // Where two sounds are expected, the first goes with the type and the second is the voice.
    // With area 0 the voice is 110 plus the type, so type 3 gives 113; with area 64, which sets
    // bit 6, it is 214 plus the type, so type 4 gives 218. Types 0 and 1 expect the voice alone.
    // Types 7 and -1 still show the node, with an empty text and no sound.
    const Case cases[] = {
        {0, 0, "GV_25", {110}},
        {1, 0, "GV_24", {111}},
        {2, 64, "GV_23", {59, 216}},
        {3, 0, "GV_19", {60, 113}},
        {4, 64, "GV_22", {58, 218}},
        {5, 64, "TUT_RUL_13C_11", {61, 219}},
        {5, 0, "TUT_RUL_13C_11", {61, 115}},
        {7, 64, "", {}},
        {-1, 0, "", {}},
    };
    data->mWinnerId = "a";
    // The own player is made the loser so that he takes part in the show, which the voice needs;
    // the next test varies this.
    data->mLoseId = test::kSelf;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.area));
        sounds.clear();
        auto p = Player("a", 1);
        p.mutable_info()->set_area(c.area);
        data->mPlayers.AddOrFreshPlayer(p);
        data->mPlayers.GetPlayerById("a")->mGrpEnum = static_cast<eCardsGroupType>(c.type);
        // Hidden before each row, so finding it shown afterwards is the work of this refresh.
        View(Group(1, "resultTypeNode"))->SetActive(false);
        Post(eTeenPattiUI::eCardsType);
        EXPECT_EQ(TextAt(Group(1, "resultTypeNode/result")), c.label);
        EXPECT_TRUE(Shown(Group(1, "resultTypeNode")));
        EXPECT_EQ(sounds, c.sounds);
    }
}

// Type 5 has the type's sound 61 and, with area 0, the voice 115. When neither winner nor loser is
// the own player the voice is left out, unless the end show flag is set. Type 6 and a winner
// without a record give no sound and no label at all.
TEST_F(TeenPattiCardRefreshTest, TheVoiceNeedsTheOwnPlayerInTheShowOrTheEndShowAndAKnownType) {
    struct Case {
        const char* winner;
        const char* loser;
        bool endShow;
        int type;
        std::vector<int32_t> sounds;
        bool label;
    };
    const Case cases[] = {
        {"a", "b", false, 5, {61}, true},
        {"a", "b", true, 5, {61, 115}, true},
        {test::kSelf, "a", false, 5, {61, 115}, true},
        {"a", "b", true, 6, {}, false},
        {"ghost", "b", true, 5, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.winner) + "/" + c.loser + (c.endShow ? " end" : ""));
        sounds.clear();
        data->mWinnerId = c.winner;
        data->mLoseId = c.loser;
        data->mIsEndShowCard = c.endShow;
        // The winner "ghost" has no record to write the type to, so the null check is needed here,
        // and the refresh meets the same missing player.
        if (auto record = data->mPlayers.GetPlayerById(c.winner)) record->mGrpEnum = static_cast<eCardsGroupType>(c.type);
        // The nodes of all seats are hidden and then searched, since the last two rows must leave
        // every seat without a label, not just the winner's.
        for (int seat = 0; seat < kTeenPattiSeats; ++seat) View(Group(seat, "resultTypeNode"))->SetActive(false);
        Post(eTeenPattiUI::eCardsType);
        EXPECT_EQ(sounds, c.sounds);
        bool any = false;
        for (int seat = 0; seat < kTeenPattiSeats; ++seat) any = any || Shown(Group(seat, "resultTypeNode"));
        EXPECT_EQ(any, c.label);
    }
}

// Follows the banner in time. At 0.25 s it is half filled, so filling takes about 0.5 s; at 0.55 s
// it is full and the text shows. At 2.45 s it still holds, and by 2.65 s the banner is gone and
// the settlement's action has run once.
TEST_F(TeenPattiCardRefreshTest, TheForcedResultBannerFillsHoldsAndThenLetsTheSettlementGoOn) {
    int settled = 0;
    data->mUiData.SetSettleEventData(std::make_shared<SettleEvent>([&] { ++settled; }));
    auto* top = View("effectNode/forceResultTopBg_tr")->GetComponent<engine::Image>();
    Post(eTeenPattiUI::eForceResult);
    EXPECT_TRUE(Shown("effectNode/forceResultTopBg_tr"));
    EXPECT_TRUE(Shown("effectNode/forceResultDownBg_tr"));
    Frames(0.25);
    EXPECT_NEAR(top->fillAmount(), 0.5f, 0.05f);
    Frames(0.3);
    EXPECT_FLOAT_EQ(top->fillAmount(), 1.f);
    EXPECT_TRUE(Shown("effectNode/forceResult_txt"));
    Frames(1.9);
    EXPECT_EQ(settled, 0);
    EXPECT_TRUE(Shown("effectNode/forceResultTopBg_tr"));
    Frames(0.2);
    EXPECT_EQ(settled, 1);
    EXPECT_FALSE(Shown("effectNode/forceResultTopBg_tr"));
    EXPECT_FALSE(Shown("effectNode/forceResult_txt"));
}

// Each row stops the settlement's action in another way: a replay, a forced finish, a destroyed
// view, or no event to run. The "no event" row has all flags false and is recognised by its name.
TEST_F(TeenPattiCardRefreshTest, ACutOrOrphanedBannerRunsNoContinuation) {
    struct Case {
        const char* name;
        bool replay, force, release;
    };
    const Case cases[] = {{"replay", true, false, false}, {"forced", false, true, false},
                          {"view released", false, false, true}, {"no event", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene is built for each row because one of them destroys the root, and because a
        // banner or event left from the row before would spoil the count.
        TearDown();
        SetUp();
        int settled = 0;
        if (std::string(c.name) != "no event")
            data->mUiData.SetSettleEventData(std::make_shared<SettleEvent>([&] { ++settled; }));
        data->mIsReBuild = c.replay;
        Post(eTeenPattiUI::eForceResult);
        // The replay flag is on just during Post, so the later frames run as in live play and
        // would show a wait started by mistake.
        data->mIsReBuild = false;
        // After one second the banner is full and holding, so the cut falls in the middle of its
        // run. The three seconds that follow go well past its normal end.
        Frames(1.0);
        if (c.force) Force(eTeenPattiUI::eForceResult);
        if (c.release) world.Destroy(root.Get());
        Frames(3.0);
        EXPECT_EQ(settled, 0);
        // With the root destroyed there is no node left to look up, so the hidden check is left
        // out for that row.
        if (!c.release) {
            EXPECT_FALSE(Shown("effectNode/forceResultTopBg_tr"));
        }
    }
}

// The heads are redrawn by an eFreshPlayer message that waits for the payout to end, not for its
// start. In a replay the message comes within Post, which raises the count from 1 to 2 with no
// payout finished by hand.
TEST_F(TeenPattiCardRefreshTest, ThePayoutsEndRedrawsTheHeads) {
    test::FreshBus bus({eMsg::eFreshPlayer});
    Post(eTeenPattiUI::eSettlementFre);
    ASSERT_EQ(payouts.size(), 1u);
    EXPECT_EQ(bus.Count(eMsg::eFreshPlayer), 0);
    payouts[0]->Finish();
    EXPECT_EQ(bus.Count(eMsg::eFreshPlayer), 1);
    Force(eTeenPattiUI::eSettlementFre);
    EXPECT_EQ(payouts[0]->mEnds, 0) << "a finished payout is not ended again";

    data->mIsReBuild = true;
    Post(eTeenPattiUI::eSettlementFre);
    EXPECT_EQ(bus.Count(eMsg::eFreshPlayer), 2);
}

TEST_F(TeenPattiCardRefreshTest, ALeavingPlayersSeatLosesItsCardsAndMarks) {
    DealTo(1);
    DealTo(3);
    // Counted after both deals, so the difference is just what the refresh gives back: three cards
    // from seat 1 and none from seat 3.
    const int cached = GinPokeCache::Instance().Count();
    data->mUiData.AddWillFreshData(std::make_shared<SingleCardsGrpData>("a", true));
    // The false flag means this player is not leaving, so the cards and button of seat 3 stay. The
    // unknown "ghost" after it must be passed over, and the queue is still emptied.
    data->mUiData.AddWillFreshData(std::make_shared<SingleCardsGrpData>("b", false));
    data->mUiData.AddWillFreshData(std::make_shared<SingleCardsGrpData>("ghost", true));
    Post(eTeenPattiUI::eFreshSingleCardsGrp);
    EXPECT_EQ(data->GetUiCards().count(1), 0u);
    EXPECT_EQ(GinPokeCache::Instance().Count(), cached + 3) << "the cards go back to the cache";
    EXPECT_FALSE(Shown(Group(1, "btnSee")));
    EXPECT_FALSE(Shown(Group(1, "stateLabel")));
    EXPECT_EQ(data->GetUiCards().at(3).size(), 3u);
    EXPECT_TRUE(Shown(Group(3, "btnSee")));
    EXPECT_TRUE(data->mUiData.GetWillFreshData().empty());
}

TEST_F(TeenPattiCardRefreshTest, ARankChangeOpensItsPopUpThreeSecondsLater) {
    // A rank change is pending when the last and the present item differ in index: 1 to 2 is a
    // change, 1 to 1 is none.
    auto pending = [](bool change) {
        game::SeasonInfoUpdateData info;
        info.mutable_lastitem()->set_index(1);
        info.mutable_nowitem()->set_index(change ? 2 : 1);
        SeasonManager::Instance().mRankUpdateInfo = info;
    };
    auto opened = [] { return test::OpenedCount("rankUpdate_view"); };
    pending(false);
    Post(eTeenPattiUI::eRankInfoUpdate);
    Frames(3.5);
    EXPECT_EQ(opened(), 0);

    pending(true);
    data->mIsReBuild = true;
    Post(eTeenPattiUI::eRankInfoUpdate);
    data->mIsReBuild = false;
    Frames(3.5);
    EXPECT_EQ(opened(), 0);

    // The replay neither opened the pop-up nor used up the pending change, so the same change can
    // still be shown by the live refresh that follows.
    ASSERT_TRUE(SeasonManager::Instance().RankChangePending());
    Post(eTeenPattiUI::eRankInfoUpdate);
    EXPECT_GT(engine::Tweens::ActiveCount(), 0u);
    Frames(2.9);
    EXPECT_EQ(opened(), 0);
    // The second Post comes 2.9 s into the first wait. After another 2.9 s nothing has opened,
    // though 5.8 s have passed since the first Post, so the first wait was dropped. The last 0.2 s
    // bring the new wait to 3.1 s and open the pop-up once.
    Post(eTeenPattiUI::eRankInfoUpdate);  // starts the wait again
    Frames(2.9);
    EXPECT_EQ(opened(), 0);
    Frames(0.2);
    EXPECT_EQ(opened(), 1);
}

}  // namespace
}  // namespace poke
