/*
 * Checks how a dealt hand is cut into groups, how the groups tile the card fan by angle, and how
 * cards change groups when dragged, picked, removed, sorted or grouped by hand. The fixture builds
 * a canvas and registers a fake game with CardOperatorManager; Deal then lays the cards on the fan
 * and lets CardGroupManager build its bars from the same cards. Both managers are singletons, so a
 * test that deals twice clears the fan in between. Results are read from the group list, the bar
 * objects, the posted eFreshGroupResult messages and the orders the game receives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/core/MsgMgr.h"
#include "client/table/CardGroupManager.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableInterfaces.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"
#include "tests/table/TableScene.h"

namespace poke {
namespace {

// One full turn. Fan angles are compared around this value, not around zero: a card at the top of
// the circle reads 2 pi and a card left of it reads more.
constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// The game as the groups see it: a hand, the switch for groups, and the
// orders handed back to it.
struct GroupingGame : ICardOperator {
    bool needGroup = true;
    std::vector<int32_t> values;
    std::vector<GinPokeData> cards;
    // Holds one text per SetCards call, so an empty list proves that no order was handed back.
    std::vector<std::string> handedBack;

    bool isCanDiscardCard(int32_t) override { return true; }
    void DiscardCard(int32_t) override {}
    void ChangeCard(int32_t, int32_t) override {}
    void SetCards(const std::vector<GinPokeData>& c) override { handedBack.push_back(test::Text(c)); }
    std::vector<int32_t>& OriCards() override { return values; }
    const std::vector<GinPokeData>& mCards() override { return cards; }
    bool mIsNeedGroup() override { return needGroup; }
    int32_t mCanDiscardCardsNums() override { return 14; }
};

// A fan of the dealt hand on a canvas, the bar container beside it.
class CardGroups : public test::TableFixture {
protected:
    engine::RectTransform* hand = nullptr;
    engine::RectTransform* barRoot = nullptr;
    GroupingGame game;
    CardGroupManager& groups() { return CardGroupManager::Instance(); }

    void SetUp() override {
        test::TableFixture::SetUp();
        auto& world = engine::World::Instance();
        auto* canvasOb = world.CreateObject("Canvas");
        canvasOb->AddComponent<engine::RectTransform>();
        canvasOb->AddComponent<engine::Canvas>()->UpdateRootTransform();
        canvasOb->AddComponent<engine::CanvasScaler>();
        hand = world.CreateObject("CardPos_tr", canvasOb)->AddComponent<engine::RectTransform>();
        hand->anchoredPosition = {0.f, -1700.f};
        barRoot = world.CreateObject("GroupPos_tr", canvasOb)->AddComponent<engine::RectTransform>();
        barRoot->anchoredPosition = {0.f, -1700.f};
        // The manager gets the address of the fixture member, so a later change such as
        // `game.needGroup = false` shows in its next answer.
        CardOperatorManager::Instance().mOperCenter(&game);
    }

    // Deals `text` into the fan, lets it settle and builds the groups from it.
    void Deal(std::string_view text) {
        // Both lists come from one text and so stay in step, card for card.
        game.cards = test::GinCards(text);
        game.values = test::Cards(text);
        std::vector<GinPokeMono*> objects;
        for (const GinPokeData& card : game.cards) objects.push_back(GinPokeMono::GetSingleCard(card, hand));
        // GetSingleCard may return an object that already hangs under `hand`, so the order of the
        // calls alone does not settle the sibling order.
        for (size_t i = 0; i < objects.size(); ++i) objects[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
        CardOperatorManager::Instance().InitCardsData(objects, nullptr);
        Frame(120);
        groups().InitGroupData(game.cards, barRoot);
    }
    // Each group as "cards:type", e.g. "AC 2C:0".
    std::vector<std::string> Shape() {
        std::vector<std::string> out;
        // The number after the colon is the group's place: 0 for the first of several, 1 for one
        // in between, 2 for the last. A lone group counts as last.
        for (const auto& bar : groups().CardGroupList())
            out.push_back(test::Text(bar->GetCardsDataList()) + ":" + std::to_string(static_cast<int>(bar->PosType())));
        return out;
    }
    CardOperatorManager::CardOp Op(const char* card) {
        // Finds the object by card value, so the card must have been dealt before; the fan has no
        // operator for a card it does not hold.
        return CardOperatorManager::Instance().GetCardOperator(
            GinPokeMono::GetSingleCard(GinPokeData(test::Card(card), -1), nullptr));
    }
    // Puts the card where the fan measure reads `angle` (radians).
    void PlaceAt(const CardOperatorManager::CardOp& op, float angle) {
        // Theta is zero at the top of the circle and grows to the left. For an angle of 2 pi +
        // 0.2, theta is 0.2 and the card lands at about x = -0.199 r, y = 0.980 r.
        const float theta = angle - kTwoPi;
        const float r = CardOperatorManager::kRadius;
        op->SelfObject()->mRectTranseform()->SetLocalPosition({-r * std::sin(theta), r * std::cos(theta), 0.f});
    }
    // A destroyed bar remains a child until the frame has run, so tests that drop bars call Frame
    // before counting.
    int Bars() const { return static_cast<int>(barRoot->gameObject()->childCount()); }
};

TEST_F(CardGroups, TheHandIsCutIntoRunsOfOneSuit) {
    struct Case {
        const char* hand;
        std::vector<std::string> shape;
    };
    // A new group starts where the suit changes, not once per suit: 7C and 7C' stay apart because
    // 7D lies between them. A hand of one card yields no group, yet the refresh message is still
    // posted and the tick still runs.
    for (const Case& c : {Case{"AC 2C 5D 6D 9S", {"AC 2C:0", "5D 6D:1", "9S:2"}},
                          Case{"3H 4H 5H 6H", {"3H 4H 5H 6H:2"}},
                          Case{"3H 4H 5H KS", {"3H 4H 5H:0", "KS:2"}},
                          Case{"7C 7D 7C'", {"7C:0", "7D:1", "7C':2"}},
                          Case{"AC", {}}}) {
        SCOPED_TRACE(c.hand);
        CardOperatorManager::Instance().ClearAll();
        // Must exist before Deal, since the message is posted while the groups are built. A new
        // recorder per case starts its count at zero.
        test::BusRecorder bus({eMsg::eFreshGroupResult});
        Deal(c.hand);
        EXPECT_EQ(Shape(), c.shape);
        EXPECT_EQ(Bars(), static_cast<int>(c.shape.size())) << "one bar object per group, under the container";
        EXPECT_EQ(bus.seen.size(), 1u);
        EXPECT_TRUE(groups().IsTickRunning());
    }
}

TEST_F(CardGroups, EachBarIsLabelledAndColouredByItsMeld) {
    // InitGroupData hands the manager the bar container, so a hand is dealt before bars are made
    // directly with CreateGroupBar.
    Deal("3S 4S 5S");
    struct Case {
        const char* cards;
        int joker;
        const char* label;
        engine::Color colour;
        bool ok;
    };
    const float a = CardGroupBar::kAlpha;
    // Runs are green whether pure or impure, sets blue, all else here red with an empty label. The
    // joker argument makes a rank wild: with 9, the 9D in "3S 4S 9D" fills in for a spade, so the
    // run is impure. Two cards in sequence are not yet a meld.
    for (const Case& c : {Case{"3S 4S 5S", -1, "pure", {0.f, 1.f, 0.f, a}, true},
                          Case{"3S X1 5S", -1, "impure", {0.f, 1.f, 0.f, a}, true},
                          Case{"3S 4S 9D", 9, "impure", {0.f, 1.f, 0.f, a}, true},
                          Case{"7C 7D 7H", -1, "Set", {0.f, 0.f, 1.f, a}, true},
                          Case{"3S 4S", -1, "", {1.f, 0.f, 0.f, a}, false},
                          Case{"3S 9D KH", -1, "", {1.f, 0.f, 0.f, a}, false}}) {
        SCOPED_TRACE(c.cards);
        auto bar = groups().CreateGroupBar(std::make_shared<std::vector<GinPokeData>>(test::GinCards(c.cards, c.joker)),
                                           GroupPosType::Last);
        EXPECT_EQ(bar->Label(), c.label);
        EXPECT_EQ(bar->BarObject()->GetComponent<engine::Image>()->color(), c.colour);
        EXPECT_EQ(bar->IsOk(), c.ok);
        // The bar was made outside the dealt groups, so the test itself removes it before the next
        // case.
        bar->Destory();
    }
}

TEST_F(CardGroups, TheRangesTileTheFanFromTheLeftAndADraggedCardMovesBetweenGroups) {
    Deal("AC 2C 3C 5D 6D 7D 9S TS JS QS KS AS 2S");
    groups().DragUpdate();
    const float step = CardOperatorManager::Instance().CardIntervalDegree();
    ASSERT_NEAR(glm::degrees(step), 3.f, 1e-4f);
    const float org = CardOperatorManager::Instance().CardOrgRadian();
    // Thirteen cards at 3 degrees span 12 steps, or 36 degrees. Centred on the top, the first card
    // therefore sits 18 degrees, pi / 10, to the left.
    EXPECT_NEAR(org, kTwoPi + std::numbers::pi_v<float> / 10.f, 1e-4f);
    const auto& bars = groups().CardGroupList();
    ASSERT_EQ(bars.size(), 3u);
    // With 3, 3 and 7 cards the groups begin at 18, 9 and 0 degrees past 2 pi, and the last one
    // ends at -21. Each begins where its left neighbour ends.
    const float begins[] = {org, org - 3 * step, org - 6 * step};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(bars[i]->BeginDegree(), begins[i], 1e-5f) << i;
        EXPECT_NEAR(bars[i]->EndDegree(), begins[i] - static_cast<float>(bars[i]->GetGroupDataListCount()) * step, 1e-5f)
            << i;
    }

    struct Case {
        float degreesPast2Pi;
        int group;
    };
    CardOperatorManager::CardOp six = Op("6D");
    // The outer groups are open towards their free side: 40 lies left of the first begin at 18 and
    // -60 right of the last end at -21, yet both are claimed. The position alone decides, so 6D
    // can test as inside a group it does not belong to.
    for (const Case& c : {Case{40.f, 0}, Case{12.f, 0}, Case{9.5f, 0}, Case{5.f, 1}, Case{0.5f, 1}, Case{-1.f, 2},
                          Case{-60.f, 2}}) {
        PlaceAt(six, kTwoPi + glm::radians(c.degreesPast2Pi));
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(bars[static_cast<size_t>(g)]->IsRangeOfGroupRadians(six.get()), g == c.group)
                << c.degreesPast2Pi << " degrees, group " << g;
    }

    // The tick: 6D dragged over the first group leaves the second and joins the first.
    test::BusRecorder bus({eMsg::eFreshGroupResult});
    // The tick moves the chosen card, so it has to be set before the tick runs. At 12 degrees it
    // lies in the first group's span of 18 to 9.
    CardOperatorManager::Instance().SetChooseCard(six);
    PlaceAt(six, kTwoPi + glm::radians(12.f));
    groups().RegistrBarUpdateTimer();
    EXPECT_EQ(groups().GetCardGroupIndex(six->SelfObject()->mData), 0);
    EXPECT_EQ(test::Text(bars[1]->GetCardsDataList()), "5D 7D");
    EXPECT_EQ(bus.seen.size(), 1u) << "the join is posted";

    // In the gap zone it belongs to no group; dropped there it joins the group under it.
    groups().IsChooseCardOutOfGroup(true);
    groups().RegistrBarUpdateTimer();
    EXPECT_EQ(groups().GetCardGroupIndex(six->SelfObject()->mData), -1);
    EXPECT_EQ(bus.seen.size(), 2u) << "the leave out of the fan is posted";
    // While the flag is set no group claims the card, so it must be cleared before the drop or the
    // search would find nothing.
    groups().IsChooseCardOutOfGroup(false);
    PlaceAt(six, kTwoPi + glm::radians(5.f));
    groups().DragEndUpdateWhenInvailArea(six.get());
    EXPECT_EQ(groups().GetCardGroupIndex(six->SelfObject()->mData), 1);
    EXPECT_EQ(bus.seen.size(), 3u);
}

TEST_F(CardGroups, ASingleGroupTakesEveryCardOnTheFan) {
    Deal("3H 4H 5H 6H");
    groups().DragUpdate();
    CardOperatorManager::CardOp four = Op("4H");
    // With no neighbour on either side the lone range is open both ways, so even 60 degrees off
    // the top still counts as inside.
    for (float deg : {60.f, 0.f, -60.f}) {
        PlaceAt(four, kTwoPi + glm::radians(deg));
        EXPECT_TRUE(groups().CardGroupList().front()->IsRangeOfGroupRadians(four.get())) << deg;
    }
    // The flag overrides the angle: the card has not moved since the last check, but the group no
    // longer claims it.
    groups().IsChooseCardOutOfGroup(true);
    EXPECT_FALSE(groups().CardGroupList().front()->IsRangeOfGroupRadians(four.get()));
}

TEST_F(CardGroups, APickedCardOpensAGroupAfterAMeldAndExtendsAnythingElse) {
    Deal("3S 4S 5S");
    // The last group is a complete run, so 9H opens its own. The old group was the lone one, typed
    // 2, and becomes 0 now that another follows it.
    groups().AddCard(GinPokeData(test::Card("9H"), -1));
    EXPECT_EQ(Shape(), (std::vector<std::string>{"3S 4S 5S:0", "9H:2"}));
    // A lone 9H is no meld, so 2C joins it even though the suits differ.
    groups().AddCard(GinPokeData(test::Card("2C"), -1));
    EXPECT_EQ(Shape(), (std::vector<std::string>{"3S 4S 5S:0", "9H 2C:2"}));
    groups().AddCard(GinPokeData(test::Card("2C"), -1));
    EXPECT_EQ(Shape(), (std::vector<std::string>{"3S 4S 5S:0", "9H 2C:2"})) << "a card already held is not added";

    groups().DestroyAll();
    groups().AddCard(GinPokeData(test::Card("KD"), -1));
    EXPECT_EQ(Shape(), (std::vector<std::string>{"KD:2"})) << "with no group the card opens one";
}

TEST_F(CardGroups, RemovingTheLastCardOfAGroupDropsItAndRetilesTheOthers) {
    Deal("9H 3S 4S 5S");
    groups().DragUpdate();
    ASSERT_EQ(Shape(), (std::vector<std::string>{"9H:0", "3S 4S 5S:2"}));
    test::BusRecorder bus({eMsg::eFreshGroupResult});
    groups().RemoveCard(GinPokeData(test::Card("9H"), -1));
    Frame();  // deferred destruction
    EXPECT_EQ(Shape(), (std::vector<std::string>{"3S 4S 5S:2"}));
    EXPECT_EQ(Bars(), 1);
    // The survivor must start at the fan's left edge, where 9H's group used to begin, and cover
    // three steps, one per card. Keeping its old begin would leave a gap that belongs to no card.
    const float org = CardOperatorManager::Instance().CardOrgRadian();
    const float step = CardOperatorManager::Instance().CardIntervalDegree();
    EXPECT_NEAR(groups().CardGroupList().front()->BeginDegree(), org, 1e-5f);
    EXPECT_NEAR(groups().CardGroupList().front()->EndDegree(), org - 3 * step, 1e-5f);
    EXPECT_EQ(bus.seen.size(), 1u);
    groups().RemoveCard(GinPokeData(test::Card("KD"), -1));
    EXPECT_EQ(bus.seen.size(), 1u) << "a card in no group posts nothing";
    EXPECT_EQ(Shape(), (std::vector<std::string>{"3S 4S 5S:2"}));
}

TEST_F(CardGroups, ReSortingKeepsTheMeldsAndCutsTheRestBySuitAfterThem) {
    {
        SCOPED_TRACE("only melds");
        Deal("3S 4S 5S 7H 8H 9H");
        // A copy of the list, not a reference. The comparison after the sort is between the bar
        // pointers, so it also fails if equal groups were rebuilt as new bars.
        const auto before = groups().CardGroupList();
        groups().GroupsSort();
        EXPECT_EQ(groups().CardGroupList(), before);
        EXPECT_TRUE(game.handedBack.empty());
    }
    {
        SCOPED_TRACE("loose cards");
        // The managers still hold the first block's melds; the frame afterwards lets the deferred
        // destruction finish before the new deal.
        CardOperatorManager::Instance().ClearAll();
        Frame();
        Deal("3S 4S 5S 9H 2C KH");
        test::LogCapture log;
        groups().GroupsSort();
        // The deal gives four groups, since 2C separates 9H from KH. The spade run stays as it is,
        // and the three loose cards are pooled and cut again with clubs before hearts.
        EXPECT_EQ(Shape(), (std::vector<std::string>{"3S 4S 5S:0", "2C:1", "9H KH:2"}));
        EXPECT_EQ(game.handedBack, std::vector<std::string>{"3S 4S 5S 2C 9H KH"});
        EXPECT_EQ(log.Count(engine::LogType::Error, "error appear sort function， count : 6"), 1)
            << "a total other than 13 or 14 is logged";
        Frame();
        EXPECT_EQ(Bars(), 3) << "the loose groups' old bars are gone";
    }
}

TEST_F(CardGroups, GroupingTheSelectionMakesItTheFirstGroup) {
    Deal("AC 2C 3C 5D 6D 7D 9S TS JS QS KS AS 2S");
    groups().Grouping();
    EXPECT_TRUE(game.handedBack.empty()) << "no selection: nothing happens";
    // The cards are clicked in the order 7D, 3C, and that order is kept in the new group; it is
    // not sorted by rank or suit.
    for (const char* card : {"7D", "3C"}) CardOperatorManager::Instance().UpdateScaleWhenClick(Op(card));
    ASSERT_EQ(CardOperatorManager::Instance().GetSelectedCardsCount(), 2);
    groups().Grouping();
    // The chosen cards leave their old groups, which shrink to "AC 2C" and "5D 6D" and move back
    // one place. The game gets the same 13 cards as one flat order, and the selection is emptied.
    EXPECT_EQ(Shape(), (std::vector<std::string>{"7D 3C:0", "AC 2C:1", "5D 6D:1", "9S TS JS QS KS AS 2S:2"}));
    EXPECT_EQ(game.handedBack, std::vector<std::string>{"7D 3C AC 2C 5D 6D 9S TS JS QS KS AS 2S"});
    EXPECT_EQ(CardOperatorManager::Instance().GetSelectedCardsCount(), 0);
}

TEST_F(CardGroups, TheServerGroupsFollowTheGroupsAndExistOnlyWhileTheGameAsksForThem) {
    game.needGroup = false;
    EXPECT_EQ(groups().GetCardGroupsOrgData(), nullptr);
    game.needGroup = true;
    const auto* none = groups().GetCardGroupsOrgData();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->empty());
    Deal("AC 2C 5D 6D 9S");
    // The address stays the same while the content is refilled from the current groups, so a
    // caller that needs the earlier content has to copy it.
    const auto* sent = groups().GetCardGroupsOrgData();
    EXPECT_EQ(sent, none) << "the same list every call";
    ASSERT_EQ(sent->size(), 3u);
    const std::vector<std::vector<int32_t>> expect = {test::Cards("AC 2C"), test::Cards("5D 6D"), test::Cards("9S")};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::vector<int32_t>((*sent)[i].cards().begin(), (*sent)[i].cards().end()), expect[i]) << i;
}

}  // namespace
}  // namespace poke
