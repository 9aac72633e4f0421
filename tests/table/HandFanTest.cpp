/*
 * Tests the fan of hand cards from layout to gestures. The fixture deals cards into the shared
 * CardOperatorManager, injects pointer events through a real canvas and event system, and lets
 * frames pass until the cards have glided to their slots. ScriptedGame stands on the other side,
 * answers whether a discard is allowed and records what the fan asks for. Most checks therefore
 * compare three things: the recorded calls, the order of the fan's list and the positions of the
 * cards. Positions are in the hand container's space, whose origin is the centre of the circle the
 * cards stand on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <utility>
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
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/cards/CardText.h"
#include "tests/table/TableFixture.h"

namespace poke {
namespace {

// The radius works out at 1550 from the first slot checked below: -478.98 / cos 108 degrees. With
// the container at -1700, the top of the arc lies 150 below the screen centre.
constexpr float kR = CardOperatorManager::kRadius;
constexpr float kCardH = GinPokeMono::CARDHEIGHT;
// Where the hand container's origin (the fan centre) sits below the screen centre.
constexpr float kCentreY = -1700.f;

// The game as the fan sees it, scripted: a hand of values and a switch for
// the discard gate; every call the fan makes is noted.
struct ScriptedGame : ICardOperator {
    bool canDiscard = true;
    // The same hand in two forms, plain values and card data. Deal fills both from one text so
    // that they agree index by index.
    std::vector<int32_t> values;
    std::vector<GinPokeData> cards;
    std::vector<std::string> calls;

    bool isCanDiscardCard(int32_t) override { return canDiscard; }
    // A discard is noted by the card's value, while ChangeCard notes indices in the hand. The
    // expected strings in the tests differ accordingly.
    void DiscardCard(int32_t hand) override { calls.push_back("discard " + std::to_string(hand)); }
    void ChangeCard(int32_t ori, int32_t to) override {
        calls.push_back("change " + std::to_string(ori) + ">" + std::to_string(to));
    }
    void SetCards(const std::vector<GinPokeData>& c) override { calls.push_back("set " + std::to_string(c.size())); }
    std::vector<int32_t>& OriCards() override { return values; }
    const std::vector<GinPokeData>& mCards() override { return cards; }
    bool mIsNeedGroup() override { return false; }
    int32_t mCanDiscardCardsNums() override { return 14; }
};

// A 1280x720 overlay canvas with an event system, the hand container far
// below the screen centre so that the fan's top shows, and the game above.
class HandFan : public test::TableFixture {
protected:
    void SetUp() override {
        test::TableFixture::SetUp();
        auto& world = engine::World::Instance();
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto* canvasOb = world.CreateObject("Canvas");
        canvasOb->AddComponent<engine::RectTransform>();
        auto* canvas = canvasOb->AddComponent<engine::Canvas>();
        canvasOb->AddComponent<engine::CanvasScaler>();
        canvasOb->AddComponent<engine::GraphicRaycaster>();
        canvas->UpdateRootTransform();
        auto* handOb = world.CreateObject("CardPos_tr", canvasOb);
        hand = handOb->AddComponent<engine::RectTransform>();
        hand->anchoredPosition = {0.f, kCentreY};
        hand->sizeDelta = {10.f, 10.f};
        // The hooks go by position: whether a tutorial runs, a tutorial step done, a sound to
        // play. Each captures this fixture.
        CardOperator::SetHooks({[this] { return inTutorial; }, [this] { ++tutorialSteps; },
                                [this](int id) { sounds.push_back(id); }});
        // The manager is a singleton and works with a pointer to this fixture's member, so the
        // game has to be set anew for every test.
        CardOperatorManager::Instance().mOperCenter(&game);
    }
    void TearDown() override {
        // The hooks point into the fixture, which is about to go, so they are dropped before the
        // rest is torn down.
        CardOperator::SetHooks({});
        test::TableFixture::TearDown();
    }

    // Deals `text` (card notation) into the fan and lets the cards settle.
    std::vector<GinPokeMono*> Deal(std::string_view text) {
        std::vector<GinPokeMono*> objects;
        game.cards = test::GinCards(text);
        game.values = test::Cards(text);
        for (const GinPokeData& card : game.cards) objects.push_back(GinPokeMono::GetSingleCard(card, hand));
        // Drawn in hand order, as the view's fresh objects are.
        for (size_t i = 0; i < objects.size(); ++i) objects[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
        // The order of the objects is the order of the slots: objects[i] goes to slot i, and a
        // test may use its index into the returned vector as the card's first hand index.
        CardOperatorManager::Instance().InitCardsData(objects, nullptr);
        Settle();
        return objects;
    }
    // A card glides to its slot over several frames. Position checks made before this would read
    // it on its way, whereas TargetPosition and SlotPose can be read at once.
    static void Settle() { Frame(120); }

    // The screen point of a point in the hand container.
    glm::vec2 Screen(glm::vec2 local) const { return glm::vec2(hand->TransformPoint(glm::vec3(local, 0.f))); }
    // A point of the card that no right-hand neighbour covers.
    glm::vec2 Grip(GinPokeMono* card) const {
        // The shift is in the card's own space, so it turns with the card. Neighbours to the right
        // are drawn later and lie on top, which leaves the left part free to be pressed.
        return glm::vec2(card->mRectTranseform()->TransformPoint({-40.f, 0.f, 0.f}));
    }
    // Presses the card, drags through `path` (container points) and releases at the last.
    void Drag(GinPokeMono* card, const std::vector<glm::vec2>& path, bool release = true) {
        // The press lands on the card's grip, not on the first path point, so the first move
        // already covers a distance. The path must not be empty when the drag is released, since
        // the release reads its last point.
        events->InjectPointerDown(Grip(card));
        for (glm::vec2 p : path) events->InjectPointerMove(Screen(p));
        // With release off the pointer stays down, so a test can look at the fan in the middle of
        // a drag and end it itself.
        if (release) events->InjectPointerUp(Screen(path.back()));
    }
    static glm::vec3 Local(GinPokeMono* card) { return card->mRectTranseform()->localPosition(); }
    static float TurnDegrees(GinPokeMono* card) {
        const glm::quat q = card->mRectTranseform()->localRotation;
        // In glm, roll is the turn about the z axis, the one that tilts a card in the plane of the
        // screen. Positive is counterclockwise.
        return glm::degrees(glm::roll(q));
    }
    // Hands over the calls noted so far and leaves the list empty, so the next check sees only
    // what came after.
    std::vector<std::string> Take() { return std::exchange(game.calls, {}); }

    engine::EventSystem* events = nullptr;
    engine::RectTransform* hand = nullptr;
    ScriptedGame game;
    bool inTutorial = false;
    int tutorialSteps = 0;
    std::vector<int> sounds;
};

const char* k13 = "AC 2C 3C 5D 6D 7D 9S TS JS QH KH AH 4H";
const char* k14 = "AC 2C 3C 5D 6D 7D 9S TS JS QH KH AH 4H 8S";

TEST_F(HandFan, SlotsSpanThirtySixDegreesOnTheArc) {
    struct Case {
        const char* hand;
        float step;
    };
    // The 36 degrees are divided by the number of gaps, not of cards: 13 cards have 12 gaps of 3
    // degrees, 14 cards have 13 gaps of about 2.77.
    for (const Case& c : {Case{k13, 3.f}, Case{k14, 36.f / 13.f}}) {
        SCOPED_TRACE(c.hand);
        CardOperatorManager::Instance().ClearAll();
        const std::vector<GinPokeMono*> cards = Deal(c.hand);
        EXPECT_NEAR(glm::degrees(CardOperatorManager::Instance().CardIntervalDegree()), c.step, 1e-4);
        for (size_t i = 0; i < cards.size(); ++i) {
            // Slot 0 is at 108 degrees on the left and the angle falls to the right. The last of
            // 14 cards stands at 108 - 13 * 36 / 13 = 72, so the fan is symmetrical about the
            // upright 90.
            const float theta = 108.f - static_cast<float>(i) * c.step;
            const glm::vec3 at = Local(cards[i]);
            EXPECT_NEAR(at.x, kR * std::cos(glm::radians(theta)), 0.05) << i;
            EXPECT_NEAR(at.y, kR * std::sin(glm::radians(theta)), 0.05) << i;
            EXPECT_NEAR(TurnDegrees(cards[i]), theta - 90.f, 0.01) << "the top points away from the centre, " << i;
        }
        // The outer slots do not depend on the number of cards, so the same numbers hold for both
        // hands: 1550 * cos 108 = -478.98 and 1550 * sin 108 = 1474.14.
        EXPECT_NEAR(Local(cards.front()).x, -478.98f, 0.01);
        EXPECT_NEAR(Local(cards.front()).y, 1474.14f, 0.01);
        EXPECT_NEAR(glm::degrees(TurnDegrees(cards.back()) * std::numbers::pi_v<float> / 180.f), -18.f, 0.01);
    }
}

TEST_F(HandFan, ALoneCardStandsUprightAtTheTopAndKeepsTheStep) {
    CardOperatorManager& fan = CardOperatorManager::Instance();
    Deal(k13);
    // The step of 3 degrees left by 13 cards. One card or none has no gap to divide by, so this
    // value has to survive every case below.
    const float step = fan.CardIntervalDegree();
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    GinPokeMono* lone = GinPokeMono::GetSingleCard(GinPokeData(test::Card("8H"), -1), hand);
    const std::vector<Case> cases = {
        {"init with one", [&] { fan.ClearAll(); fan.InitCardsData({lone}, nullptr); }},
        {"init with none", [&] { fan.ClearAll(); fan.InitCardsData({}, nullptr); }},
        {"refresh with one", [&] { fan.RefreshCardList({lone}, nullptr); }},
        {"refresh with none", [&] { fan.RefreshCardList({}, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The card is moved away from the top first, so finding it there afterwards shows that the
        // case itself laid it out.
        lone->mRectTranseform()->SetLocalPosition({300.f, 200.f, 0.f});
        c.act();
        Settle();
        EXPECT_FLOAT_EQ(fan.CardIntervalDegree(), step) << "no division by zero, the held step stays";
        // The two cases without cards have no pose to check. For them the unchanged step is the
        // whole result.
        if (fan.CardsList().empty()) continue;
        EXPECT_NEAR(Local(lone).x, 0.f, 0.01);
        EXPECT_NEAR(Local(lone).y, kR, 0.01);
        EXPECT_NEAR(TurnDegrees(lone), 0.f, 0.01);
    }
    for (int count : {0, 1}) {
        // Asking for a pose is not a pure question: with two cards or more it also sets the held
        // step, as the pick below shows. Counts 0 and 1 must leave it alone and answer with the
        // top of the arc.
        const CardOperatorManager::Pose pose = fan.GetOrgPosAndRot(0, count);
        EXPECT_EQ(pose.position, glm::vec3(0.f, kR, 0.f)) << count;
        EXPECT_FLOAT_EQ(fan.CardIntervalDegree(), step) << count;
    }
    // The pick animation asks for slot 13 of 14: the held step follows.
    const CardOperatorManager::Pose pick = fan.GetOrgPosAndRot(13, 14);
    // Slot 13 of 14 is the right end, at 72 degrees. The held step goes from 3 to 36 / 13 although
    // the fan has not been given 14 cards.
    EXPECT_NEAR(pick.position.x, kR * std::cos(glm::radians(72.f)), 0.05);
    EXPECT_NEAR(glm::degrees(fan.CardIntervalDegree()), 36.f / 13.f, 1e-4);
}

TEST_F(HandFan, AddCardOnAnEmptyFanAddsWithoutLayingOut) {
    CardOperatorManager& fan = CardOperatorManager::Instance();
    GinPokeMono* card = GinPokeMono::GetSingleCard(GinPokeData(test::Card("8H"), -1), hand);
    card->mRectTranseform()->SetLocalPosition({300.f, 200.f, 0.f});
    // The card has been put at an arbitrary place, and a fan that was empty must not move it.
    fan.AddCard(card);
    Settle();
    ASSERT_EQ(fan.CardsList().size(), 1u);
    EXPECT_EQ(Local(card), glm::vec3(300.f, 200.f, 0.f)) << "a card not laid out stays where it stands";

    GinPokeMono* second = GinPokeMono::GetSingleCard(GinPokeData(test::Card("9H"), -1), hand);
    fan.AddCard(second);
    Settle();
    // The second card triggers the layout for both. Two cards have one gap of 36 degrees, so they
    // stand at 108 and 72.
    EXPECT_NEAR(Local(card).x, kR * std::cos(glm::radians(108.f)), 0.05) << "two cards span the fan";
    EXPECT_NEAR(Local(second).x, kR * std::cos(glm::radians(72.f)), 0.05);
}

// Zones of a drag that may discard (14 cards, a pick made): the card is
// released over the fan, in the gap zone or off the fan.
TEST_F(HandFan, ReleaseZonesReorderReturnOrDiscard) {
    struct Case {
        const char* name;
        float releaseY;  // distance of the release point from the fan centre
        bool gateOpen;
        std::vector<std::string> calls;
        bool backInFan;
    };
    // Both distances are measured outwards from the arc in card heights: 0.85 still lies in the
    // gap zone, 1.5 is beyond it. The index a card would take depends on how far along the arc it
    // is, not on this distance.
    const float gap = kR + 0.85f * kCardH, off = kR + 1.5f * kCardH;
    const int32_t card4 = test::Card("5D");
    const std::vector<Case> cases = {
        {"over the fan: dropped at the new index", kR, true, {"change 3>8"}, true},
        {"gap zone: back into the fan, reordered", gap, true, {"change 3>8"}, true},
        {"off the fan: discarded", off, true, {"discard " + std::to_string(card4)}, false},
        {"off the fan while a guide closes the gate: returned", off, false, {"change 3>8"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardOperatorManager& fan = CardOperatorManager::Instance();
        fan.ClearAll();
        const std::vector<GinPokeMono*> cards = Deal(k14);
        GinPokeMono* dragged = cards[3];
        GinPokeMono* guide = c.gateOpen ? nullptr : cards[0];
        // The guide names another card than the dragged one. Its mere presence closes the discard
        // gate, even though the game itself would allow the discard.
        fan.SetGuideMoveEvent(guide, guide ? 5 : -1);
        // Along the arc to between slots 8 and 9, then out to the release distance.
        const float x = (Local(cards[8]).x + Local(cards[9]).x) / 2.f;
        // The point of the arc above x is (x, sqrt(R * R - x * x)). Made a unit vector, it gives
        // the way straight out from the centre, so multiplying by releaseY sets the distance
        // exactly.
        const glm::vec2 dir = glm::normalize(glm::vec2(x, std::sqrt(kR * kR - x * x)));
        // The first move brings the card sideways to its new index, the second takes it out. The
        // last, one unit further, is needed because a move is judged by the place the card had
        // before it.
        Drag(dragged, {{x, 0.f}, dir * c.releaseY, dir * c.releaseY + glm::vec2(1.f, 0.f)});
        EXPECT_EQ(Take(), c.calls);
        // Whatever the zone, the release ends the drag and no card stays chosen.
        EXPECT_FALSE(fan.GetChooseCard());
        const auto& list = fan.CardsList();
        const bool listed = fan.GetCardOperator(dragged) != nullptr;
        EXPECT_EQ(listed, c.backInFan);
        if (c.backInFan) {
            // The card left index 3 and came in at 8, so the cards from 4 to 8 each moved down by
            // one. List, drawing order and slot have to tell the same story.
            ASSERT_EQ(list.size(), 14u);
            EXPECT_EQ(list[8]->SelfObject(), dragged);
            EXPECT_EQ(dragged->gameObject()->GetSiblingIndex(), 8);
            Settle();
            EXPECT_NEAR(Local(dragged).x, fan.SlotPose(8).position.x, 0.05) << "it glides to its slot";
        } else {
            ASSERT_EQ(list.size(), 13u);
            Settle();
            // The step is not worked out anew for 13 cards. Slot 12 is at 108 - 12 * 36 / 13,
            // about 74.8 degrees, and not at 72, so the fan is left open on the right.
            EXPECT_NEAR(Local(list[12]->SelfObject()).x, fan.SlotPose(12).position.x, 0.05)
                << "the others close up on slots 0 .. 12 with the held step";
        }
        // The cases share one manager, so the guide is taken off before the next.
        fan.SetGuideMoveEvent(nullptr, -1);
    }
}

TEST_F(HandFan, GapZoneLeavesAGapAndOffTheFanClosesUpOneMoveLate) {
    CardOperatorManager& fan = CardOperatorManager::Instance();
    const std::vector<GinPokeMono*> cards = Deal(k14);
    // Just to the right of slot 6, so that the dragged card's index comes out as 6 without
    // standing on the border to slot 5.
    const float x = Local(cards[6]).x + 5.f;
    const glm::vec2 up = glm::normalize(glm::vec2(x, std::sqrt(kR * kR - x * x)));
    Drag(cards[2], {{x, 0.f}, up * (kR + 0.85f * kCardH), up * (kR + 0.85f * kCardH) + glm::vec2(1.f, 0.f)}, false);
    const auto chosen = fan.GetChooseCard();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->NowIndex(), 6);
    const auto& list = fan.CardsList();
    // The dragged card is out of the list while it is held, so list index and slot part ways at
    // the gap: entries 0 to 5 keep their slots, entries from 6 on go one slot further.
    ASSERT_EQ(list.size(), 13u);
    EXPECT_NEAR(list[5]->TargetPosition().x, fan.SlotPose(5).position.x, 0.01);
    EXPECT_NEAR(list[6]->TargetPosition().x, fan.SlotPose(7).position.x, 0.01) << "slot 6 stays open";
    // The two cards on either side of the gap grow a little. Entry 7 is no neighbour of it and
    // keeps its size.
    EXPECT_EQ(list[5]->CurScaleFactor(), glm::vec2(1.1f));
    EXPECT_EQ(list[6]->CurScaleFactor(), glm::vec2(1.1f));
    EXPECT_EQ(list[7]->CurScaleFactor(), glm::vec2(1.f));
    EXPECT_EQ(cards[2]->gameObject()->GetSiblingIndex(), 0) << "in the gap zone the card goes under the others";

    // The first move past the fan's edge still judges the old place.
    const glm::vec2 far = up * (kR + 1.5f * kCardH);
    // The card lay in the gap zone before this move, so the gap is still there after it. The next
    // move finds the card off the fan and closes the gap.
    events->InjectPointerMove(Screen(far));
    EXPECT_NEAR(list[6]->TargetPosition().x, fan.SlotPose(7).position.x, 0.01);
    events->InjectPointerMove(Screen(far + glm::vec2(1.f, 0.f)));
    EXPECT_NEAR(list[6]->TargetPosition().x, fan.SlotPose(6).position.x, 0.01) << "off the fan they close up";
    EXPECT_EQ(list[5]->CurScaleFactor(), glm::vec2(1.f));
    // Ends the press that Drag left open.
    events->InjectPointerUp(Screen(far));
}

TEST_F(HandFan, WithoutADiscardTheCardRidesAboveTheArcAndOnlyReorders) {
    CardOperatorManager& fan = CardOperatorManager::Instance();
    const std::vector<GinPokeMono*> cards = Deal(k14);
    // The gate is closed only after the deal, so the fan has to ask the game during the drag and
    // cannot rely on an earlier answer.
    game.canDiscard = false;
    const float x = Local(cards[10]).x + 5.f;
    // The pointer goes to y 1900, while the arc's highest point is 1550. The card must follow it
    // in x only.
    Drag(cards[1], {{x, 0.f}, {x, 1900.f}}, false);
    const glm::vec3 at = Local(cards[1]);
    EXPECT_NEAR(at.x, x, 0.01);
    EXPECT_NEAR(at.y, std::sqrt(kR * kR - x * x) + 30.f, 0.01) << "30 above the arc under the pointer";
    events->InjectPointerUp(Screen({x, 1900.f}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"change 1>10"}));
    EXPECT_EQ(fan.CardsList().size(), 14u);
}

TEST_F(HandFan, ADropAtTheOldIndexCallsNoChange) {
    const std::vector<GinPokeMono*> cards = Deal(k14);
    // Two units to the right and back again is a drag, but the card's index stays 4. A change from
    // 4 to 4 must not be reported to the game.
    Drag(cards[4], {glm::vec2(Local(cards[4])) + glm::vec2(2.f, 0.f), glm::vec2(Local(cards[4]))});
    EXPECT_TRUE(Take().empty());
    // Both sounds come all the same, since they belong to the gesture and not to its result.
    EXPECT_EQ(sounds, (std::vector<int>{CardOperator::kSoundDragBegin, CardOperator::kSoundRelease}));
}

TEST_F(HandFan, ADoubleClickUnderTheWindowDiscards) {
    struct Case {
        const char* name;
        double gap;
        bool canDiscard;
        bool discards;
    };
    // The first two gaps enclose the window: clicks 0.1 s apart count as a double click, clicks
    // 0.25 s apart no longer do.
    const std::vector<Case> cases = {
        {"0.1 s apart", 0.1, true, true},
        {"0.25 s apart", 0.25, true, false},
        {"0.5 s apart", 0.5, true, false},
        {"0.1 s apart, no discard now", 0.1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardOperatorManager& fan = CardOperatorManager::Instance();
        fan.ClearAll();
        const std::vector<GinPokeMono*> cards = Deal(k14);
        game.canDiscard = c.canDiscard;
        events->InjectClick(Grip(cards[5]));
        EXPECT_EQ(fan.GetSelectedCardsCount(), 1);
        // Anything noted for the first click is dropped, so that the comparison below is about the
        // second click alone.
        Take();
        // Only the engine's clock moves between the clicks, so the gap does not depend on how fast
        // the test runs.
        engine::Engine::Instance().Step(c.gap);
        events->InjectClick(Grip(cards[5]));
        const std::vector<std::string> expected =
            c.discards ? std::vector<std::string>{"discard " + std::to_string(cards[5]->mData.mValue)}
                       : std::vector<std::string>{};
        EXPECT_EQ(Take(), expected);
        // This holds with and without a discard: a second click that comes too late is an ordinary
        // click on a selected card and takes the selection back.
        EXPECT_EQ(fan.GetSelectedCardsCount(), 0) << "the second click unselects in every case";
        Frame(10);
    }
}

// A card's relay keeps the handlers of the operator that set them; once
// that operator is gone they do nothing, also after newer operators have
// taken the places of the old ones among the live operators.
TEST_F(HandFan, HandlersOfADroppedOperatorDoNothing) {
    CardOperatorManager& fan = CardOperatorManager::Instance();
    const std::vector<GinPokeMono*> cards = Deal(k13);
    engine::GameObject* ob = cards[4]->gameObject();
    // These are copies, so they outlive the relay's handlers being replaced and can be called as a
    // late event would call them.
    const auto oldClick = EventListener::get(ob)->onClick;
    const auto oldDrag = EventListener::get(ob)->onDragBegin;
    ASSERT_TRUE(oldClick);
    engine::PointerEventData data;
    data.position = Grip(cards[4]);

    // The same card objects get new operators here, which ends the life of the one the copies
    // belong to.
    fan.RefreshCardList(cards, nullptr);
    oldClick(data, ob);
    oldDrag(data, ob);
    EXPECT_EQ(fan.GetSelectedCardsCount(), 0);
    EXPECT_FALSE(fan.GetChooseCard());
    // The relay itself now speaks for the newest operator.
    EventListener::get(ob)->onClick(data, ob);
    // The same click with the same data now has an effect, which shows that the two calls above
    // failed for the dead operator and not for a bad event.
    EXPECT_EQ(fan.GetSelectedCardsCount(), 1);

    fan.ClearAll();
    Frame(10);
    Deal(k13);
    // There are 13 live operators again. A handler that remembered a place in the list instead of
    // its own operator would select a card here.
    oldClick(data, ob);
    EXPECT_EQ(fan.GetSelectedCardsCount(), 0);
}

TEST_F(HandFan, ARefreshEndsADragAndClearsTheSelection) {
    CardOperatorManager& fan = CardOperatorManager::Instance();
    const std::vector<GinPokeMono*> cards = Deal(k14);
    events->InjectClick(Grip(cards[0]));
    // The pointer stays down, so the refresh comes in the middle of the drag, with another card
    // selected as well.
    Drag(cards[3], {glm::vec2(Local(cards[8]))}, false);
    ASSERT_TRUE(fan.GetChooseCard());
    fan.RefreshCardList(cards, nullptr);
    EXPECT_FALSE(fan.GetChooseCard());
    EXPECT_EQ(fan.GetSelectedCardsCount(), 0);
    for (const auto& op : fan.CardsList()) EXPECT_EQ(op->CurScaleFactor(), glm::vec2(1.f));
    // The release now belongs to no drag. It must neither discard nor report a change to the game.
    events->InjectPointerUp(Screen(glm::vec2(Local(cards[8]))));
    EXPECT_TRUE(Take().empty()) << "the rest of the drag is ignored";
    Settle();
    EXPECT_NEAR(Local(cards[3]).x, fan.SlotPose(3).position.x, 0.05) << "the card glides to its new slot";
}

TEST_F(HandFan, SelectionScalingAndTheDiscardFromTheSelection) {
    CardOperatorManager& fan = CardOperatorManager::Instance();
    const std::vector<GinPokeMono*> cards = Deal(k14);
    const auto& list = fan.CardsList();
    // The clicked card grows to 1.2 and its direct neighbours to 1.1. The two ends are tried
    // because each has a neighbour on one side only, and going past the list has to be avoided.
    fan.UpdateScaleFactorWhenClick(list.front());
    EXPECT_EQ(list[0]->CurScaleFactor(), glm::vec2(1.2f));
    EXPECT_EQ(list[1]->CurScaleFactor(), glm::vec2(1.1f));
    EXPECT_EQ(list[2]->CurScaleFactor(), glm::vec2(1.f));
    fan.UpdateScaleFactorWhenClick(list.back());
    EXPECT_EQ(list[12]->CurScaleFactor(), glm::vec2(1.1f));
    EXPECT_EQ(list[13]->CurScaleFactor(), glm::vec2(1.2f));
    // Scaling starts from scratch with each click, so the former card shrinks back.
    EXPECT_EQ(list[0]->CurScaleFactor(), glm::vec2(1.f));

    // Each call turns the card's selection over. The second call for list[2] further down
    // unselects it.
    fan.UpdateScaleWhenClick(list[2]);
    fan.UpdateScaleWhenClick(list[4]);
    fan.DiscardCardFromHandCards();
    EXPECT_TRUE(Take().empty()) << "two selected cards are no discard";
    EXPECT_EQ(fan.GetSelectedCardsCount(), 2);
    fan.UpdateScaleWhenClick(list[2]);
    // The throw button's message takes the same way as the direct call. With exactly one card
    // selected it discards that card and empties the selection.
    MsgMgr::Instance().SendMsg(0, eMsg::eThrowCardClick);
    EXPECT_EQ(Take(), (std::vector<std::string>{"discard " + std::to_string(cards[4]->mData.mValue)}));
    EXPECT_EQ(fan.GetSelectedCardsCount(), 0);
}

TEST_F(HandFan, AMoveGuideIsMetOnlyByADropOnTheFanAtItsIndex) {
    CardOperatorManager& fan = CardOperatorManager::Instance();
    const std::vector<GinPokeMono*> cards = Deal(k14);
    fan.SetGuideMoveEvent(cards[0], 8);
    // The game would allow a discard, so the guide alone closes the gate.
    EXPECT_FALSE(fan.IsCanBeDiscard());
    const float x = (Local(cards[8]).x + Local(cards[9]).x) / 2.f;
    const glm::vec2 dir = glm::normalize(glm::vec2(x, std::sqrt(kR * kR - x * x)));
    // Released in the gap zone the card does go back into the fan, but the guide asks for a drop
    // on the fan itself and stays set.
    Drag(cards[0], {{x, 0.f}, dir * (kR + 0.85f * kCardH), dir * (kR + 0.85f * kCardH) + glm::vec2(1.f, 0.f)});
    EXPECT_EQ(tutorialSteps, 0) << "a return from the gap zone does not count";
    // This time the release point lies on the arc, at slot 8, so zone and index both match the
    // guide.
    Drag(cards[0], {glm::vec2(Local(cards[8])), glm::vec2(Local(cards[8])) + glm::vec2(1.f, 0.f)});
    EXPECT_EQ(tutorialSteps, 1);
    EXPECT_EQ(fan.GetGuideMoveEventCard(), nullptr);
    // Meeting the guide removes it, and with it the closed gate.
    EXPECT_TRUE(fan.IsCanBeDiscard());
}

}  // namespace
}  // namespace poke
