/*
 * Checks the two sources that hand out card objects by value, one for the table and one for the
 * pile window, over the one pool they share. A get takes an object from the pool or returns the
 * one already held for that value, and a release cleans it and gives it back a frame later. Idle
 * and held counts show where the objects are at each step. Both sources empty themselves when the
 * view closes.
 */
#include <gtest/gtest.h>

#include "client/cards/strategyUtil.h"
#include "client/core/MsgMgr.h"
#include "client/table/CardSingleGet.h"
#include "client/table/TableCardSingleGet.h"
#include "client/rummy500/DiscardPileSingleGet.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/rummy500/Rummy500CardPoolFixture.h"
#include "tests/support/cards/CardText.h"

namespace poke {
namespace {

using test::Card;

// A card object's motion, as the game's card component runs it.
struct Mover : engine::Component, ICardMotion {
    // Counts the stops, so a release that ends the movement twice fails as clearly as one that
    // never ends it.
    int ended = 0;
    void EndAni() override { ++ended; }
};

engine::Image* Face(engine::GameObject* ob) { return ob->Find("Card")->GetComponent<engine::Image>(); }

// What a table leaves on a card object before giving it back.
void Wear(engine::GameObject* ob) {
    // Each property set here differs from what a fresh card has: grey against white, width 0
    // against 105, anchors in a corner against the centre. A reset that forgets one of them is
    // therefore caught.
    Face(ob)->SetColor({0.5f, 0.5f, 0.5f, 1.f});
    Face(ob)->raycastTarget = false;
    auto* rt = engine::RectTransform::Of(ob);
    rt->sizeDelta = {0.f, 152.f};
    rt->anchorMin = rt->anchorMax = {0.f, 1.f};
}

using Rummy500PileCardSources = test::Rummy500CardPool;

TEST_F(Rummy500PileCardSources, ACardIsKeyedByItsPlainValue) {
    TableCardSingleGet& get = TableCardSingleGet::Instance();
    const int32_t plain = Card("X1");
    // A joker that carries the 7H it stands for: the number differs from the plain joker, yet both
    // must lead to the same object.
    const int32_t shown = strategyUtil::AddExtensionData(plain, Card("7H"));
    engine::GameObject* ob = get.GetSingleCard(shown, nullptr);
    ASSERT_NE(ob, nullptr);
    EXPECT_EQ(get.GetSingleCard(plain, nullptr), ob) << "the represented card does not make a second object";
    EXPECT_EQ(ob->GetComponent<CardValueMono>()->CardValue(), plain);
    // Counted after both gets, so the one release below must raise it by exactly one.
    const int idle = GameObjectPool<RummyCardSingleGet>::IdleCount();
    get.ReleaseCard(shown);
    Frame();  // the pool takes it back a moment later
    EXPECT_EQ(GameObjectPool<RummyCardSingleGet>::IdleCount(), idle + 1) << "released by the plain value";
    EXPECT_NE(get.GetSingleCard(plain, nullptr), nullptr);
}

TEST_F(Rummy500PileCardSources, AReleasedCardComesBackAsNew) {
    struct Case {
        const char* name;
        ICardSingleGet* source;
        // The two sources differ here: a table card takes pointer events again after its release,
        // a pile window card does not.
        bool pointerTarget;  // what the face's flag is after the release
    };
    const Case cases[] = {{"table cards", &TableCardSingleGet::Instance(), true},
                          {"pile window", &DiscardPileSingleGet::Instance(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* ob = c.source->GetSingleCard(Card("9S"), nullptr);
        ASSERT_NE(ob, nullptr);
        // Added before the release, because that is the call that has to find the motion on the
        // card and end it.
        auto* mover = ob->AddComponent<Mover>();
        Wear(ob);
        c.source->ReleaseCard(Card("9S"));
        // Checked before the next frame: the cleaning belongs to ReleaseCard itself and does not
        // wait for the pool.
        EXPECT_EQ(mover->ended, 1) << "its movement stopped";
        EXPECT_EQ(Face(ob)->color(), engine::Color::White());
        EXPECT_EQ(Face(ob)->raycastTarget, c.pointerTarget);
        const auto* rt = engine::RectTransform::Of(ob);
        EXPECT_EQ(rt->sizeDelta, glm::vec2(105.f, 152.f));
        EXPECT_EQ(rt->anchorMin, glm::vec2(0.5f, 0.5f));
        EXPECT_EQ(rt->anchorMax, glm::vec2(0.5f, 0.5f));
        // The object returns to the shared pool, so the test's own component must not travel with
        // it into the next case.
        engine::World::Instance().Destroy(mover);
        Frame();
    }
}

TEST_F(Rummy500PileCardSources, TheHandAndThePileWindowShowOneValueAtOnceAndBothEmptyWhenTheViewCloses) {
    engine::GameObject* inHand = TableCardSingleGet::Instance().GetSingleCard(Card("QD"), nullptr);
    engine::GameObject* inPile = DiscardPileSingleGet::Instance().GetSingleCard(Card("QD"), nullptr);
    ASSERT_NE(inHand, nullptr);
    ASSERT_NE(inPile, nullptr);
    // Each source keeps its own record of held values, so the same QD can lie in the hand and in
    // the window as two objects.
    EXPECT_NE(inHand, inPile);
    EXPECT_EQ(DiscardPileSingleGet::Instance().HeldCount(), 1u);
    // Taken while both objects are out, so the two returns show up as a difference of 2 whatever
    // the pool held before.
    const int idle = GameObjectPool<RummyCardSingleGet>::IdleCount();
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewClose);
    Frame();
    EXPECT_EQ(DiscardPileSingleGet::Instance().HeldCount(), 0u);
    EXPECT_EQ(GameObjectPool<RummyCardSingleGet>::IdleCount(), idle + 2) << "both back in the one pool";
    DiscardPileSingleGet::Instance().GetSingleCard(Card("QD"), nullptr);
    // Clearing the old data empties the window's source too, and the count is already zero without
    // a frame in between.
    MsgMgr::Instance().SendMsg(0, eMsg::eClearOldData);
    EXPECT_EQ(DiscardPileSingleGet::Instance().HeldCount(), 0u);
}

}  // namespace
}  // namespace poke
