// The table meld slots of the view opened from its template: a tap on a
// tipped slot chooses it (or a new meld) and drops the laid hint, never a new
// meld once slots 0 to 17 are taken; a meld shown in a slot blinks only the
// cards it gained; a null meld clears the slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/cards/RummySeleData.h"
#include "client/core/GameObjectPool.h"
#include "client/core/ListPool.h"
#include "client/rummy500/Rummy500CardsGroup.h"
#include "client/table/CardSingleGet.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/ui/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/rummy500/Rummy500ViewScene.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// Opens the table view with a card pool and hooks of its own. The hooks let a test set the
// selected cards through selection and count tutorial steps in tutorialSteps, without the real
// hand or tutorial.
class MeldSlots : public Rummy500ViewScene {
protected:
    rummy500_view* view = nullptr;
    std::vector<int32_t> selection;
    int tutorialSteps = 0;

    void SetUp() override {
        Rummy500ViewScene::SetUp();
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        // The factory builds the shape the tests read back: a root with a child named Card that
        // carries the Image, whose colour Tint returns.
        GameObjectPool<RummyCardSingleGet>::SetPool(
            [] {
                auto* go = engine::World::Instance().CreateObject("card");
                go->AddComponent<engine::RectTransform>();
                auto* face = engine::World::Instance().CreateObject("Card", go);
                face->AddComponent<engine::RectTransform>();
                face->AddComponent<engine::Image>();
                return go;
            },
            [](engine::GameObject*) {});
        Rummy500CardsGroup::Hooks hooks;
        // The hook reads the member at the time of the call, so a test can change selection after
        // the view has opened. It captures the fixture, which is why TearDown replaces the hooks.
        hooks.selectedCards = [this] { return selection; };
        // The tutorial counts as running in every test here, so an accepted tap has to add one
        // step and a refused one none.
        hooks.isInTutorial = [] { return true; };
        hooks.triggerTutorial = [this] { ++tutorialSteps; };
        Rummy500CardsGroup::SetHooks(hooks);
        view = OpenTableView();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // The hooks and the pool are static and are cleared before the scene goes down; hooks left
        // behind would point at a destroyed fixture.
        Rummy500CardsGroup::SetHooks({});
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        Rummy500ViewScene::TearDown();
    }
    Rummy500CardsGroup* Slot(int n) {
        return Rummy500CardsGroup::Get(view->melds_tr->gameObject()->Find("meld" + std::to_string(n)));
    }
    // Melds laid by server replies in slots 0 to `last`.
    void LayMelds(int last) {
        for (int g = 0; g <= last; ++g)
            data->mTableGroupData->AddOrFreshServerGroup(g, Cards("3C 3D 3S"), "rival");
    }
    // Appends one list to the hints and creates the outer list when there is none, so repeated
    // calls build up several hints in order.
    void HintOf(const char* cards) {
        if (!data->mHintData) data->mHintData = std::make_shared<CardLists>();
        CardList list = ListPool<int32_t>::Get();
        *list = Cards(cards);
        data->mHintData->push_back(std::move(list));
    }
    // A tap as the slot's click relay hands it on.
    static void Tap(Rummy500CardsGroup* slot) {
        auto* relay = slot->gameObject()->GetComponent<EventListener>();
        ASSERT_NE(relay, nullptr);
        ASSERT_TRUE(relay->onClick);
        engine::PointerEventData ev;
        relay->onClick(ev, slot->gameObject());
    }
    static engine::Color Tint(engine::GameObject* card) {
        return card->Find("Card")->GetComponent<engine::Image>()->color();
    }
};

TEST_F(MeldSlots, ATappedTipChoosesItsSlotOrANewMeldAndDropsTheLaidHint) {
    struct Case {
        const char* name;
        int highest;  // the highest slot holding a meld, -1 for none
        int tapped;
        int chosen;
    };
    // A tapped slot up to the highest meld is chosen as it is; one beyond it becomes slot 18, the
    // new meld. With melds in 0 to 2, a tap on 7 gives 18, and on an empty table even slot 0 does.
    const std::vector<Case> cases = {
        {"an existing meld", 5, 3, 3},
        {"the highest meld", 5, 5, 5},
        {"an empty slot past the melds", 2, 7, 18},
        {"the new-meld slot", 2, 18, 18},
        {"an empty table", -1, 0, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->mTableGroupData->ClearDataExcept18Linked();
        LayMelds(c.highest);
        data->mHintData.reset();
        HintOf("4H 5H 6H");
        HintOf("9S 9D 9C");
        // The same three cards as the second hint but in another order, so the laid hint has to be
        // found by its cards and not by their sequence.
        selection = Cards("9D 9S 9C");
        // No slot has the number -5, so any choice made by the tap shows as a change.
        RummySeleData::Instance().SetGroupIdx(-5);
        tutorialSteps = 0;
        TableBus bus({eMsg::eNotifySelectGroup});

        Rummy500CardsGroup* slot = Slot(c.tapped);
        slot->StartHighLight(0.f);
        ASSERT_TRUE(slot->IsTip());
        Tap(slot);

        EXPECT_EQ(RummySeleData::Instance().mSelectGroup, c.chosen);
        EXPECT_EQ(bus.mPosts.size(), 1u);
        EXPECT_EQ(tutorialSteps, 1);
        ASSERT_EQ(data->mHintData->size(), 1u);
        EXPECT_EQ(*(*data->mHintData)[0], Cards("4H 5H 6H"));
        // The slots belong to one view shared by all cases, so the tip is switched off before the
        // next case may use the same slot.
        slot->StopHighLight();
    }
}

// Two states without a tip are tried: a slot that was never tipped and one whose tip was switched
// off again. Neither tap may touch the selection, the hints or the tutorial.
TEST_F(MeldSlots, ATapWithoutTheTipDoesNothing) {
    HintOf("9S 9D 9C");
    selection = Cards("9S 9D 9C");
    RummySeleData::Instance().SetGroupIdx(-5);
    TableBus bus({eMsg::eNotifySelectGroup});
    Rummy500CardsGroup* slot = Slot(4);
    Tap(slot);
    slot->StartHighLight(0.f);
    slot->StopHighLight();
    Tap(slot);
    EXPECT_TRUE(bus.mPosts.empty());
    EXPECT_EQ(RummySeleData::Instance().mSelectGroup, -5);
    EXPECT_EQ(data->mHintData->size(), 1u);
    EXPECT_EQ(tutorialSteps, 0);
}

TEST_F(MeldSlots, NoNewMeldIsOfferedOnceSlotsZeroToSeventeenHoldMelds) {
    // Slots 0 to 16 are taken, seventeen in all, which leaves exactly one for a new meld.
    LayMelds(16);
    Rummy500CardsGroup* newMeld = Slot(18);
    newMeld->StartHighLight(0.f);
    ASSERT_TRUE(newMeld->IsTip()) << "slot 17 is still free";
    // Kept only to compare addresses later: the node in slot 18 must be the same object, not an
    // equal replacement.
    IRummyLinked* newMeldNode = (*data->mTableGroupData->mLinks)[18].get();

    // One reply naming slot 17 fills the table while the tip is on.
    data->mTableGroupData->AddOrFreshServerGroup(17, Cards("KC KD KS"), "rival");
    HintOf("9S 9D 9C");
    selection = Cards("9S 9D 9C");
    RummySeleData::Instance().SetGroupIdx(-5);
    TableBus bus({eMsg::eNotifySelectGroup});
    LogCapture log;
    // The tip was allowed when it was switched on, but the table has filled since. The tap
    // therefore has to look at the table again instead of relying on the tip.
    Tap(newMeld);

    EXPECT_TRUE(bus.mPosts.empty());
    EXPECT_EQ(RummySeleData::Instance().mSelectGroup, -5);
    EXPECT_EQ(data->mHintData->size(), 1u) << "nothing was laid";
    // The refused tap also takes the outdated tip away, so the slot does not go on inviting a move
    // that cannot be made.
    EXPECT_FALSE(newMeld->IsTip());
    EXPECT_EQ((*data->mTableGroupData->mLinks)[18].get(), newMeldNode) << "slot 18 stays the new-meld node";
    EXPECT_TRUE(log.Has("the table holds 18 melds"));

    newMeld->StartHighLight(0.f);
    EXPECT_FALSE(newMeld->IsTip()) << "a full table offers no new meld";
    // Laying on a meld still works.
    Rummy500CardsGroup* full = Slot(17);
    full->StartHighLight(0.f);
    Tap(full);
    EXPECT_EQ(RummySeleData::Instance().mSelectGroup, 17);
    // The bus was still empty after the refused tap, so this one post comes from the tap on slot
    // 17.
    EXPECT_EQ(bus.mPosts.size(), 1u);
}

TEST_F(MeldSlots, TheTipBlinksTheFrameAndTheFinger) {
    Rummy500CardsGroup* slot = Slot(2);
    slot->StartHighLight(0.f);
    EXPECT_EQ(slot->mHighFrame->color().a, 1.f);
    // While the tip is on, the finger hangs under the root of the cards; stopping the tip returns
    // it to the slot itself.
    EXPECT_EQ(slot->mFinger->gameObject()->parent(), slot->_groupRoot->gameObject());
    // A frame is about a thirtieth of a second: 9 frames make 0.3 s, and 8 more bring it to 17
    // frames, or 0.57 s.
    Frame(9);  // 0.3 s: the raised look
    EXPECT_FLOAT_EQ(slot->mHighFrame->rectTransform()->localScale.x, 1.1f);
    Frame(8);  // 0.57 s: plain again
    EXPECT_FLOAT_EQ(slot->mHighFrame->rectTransform()->localScale.x, 1.f);
    slot->StopHighLight();
    EXPECT_EQ(slot->mHighFrame->color().a, 0.f);
    EXPECT_EQ(slot->mFinger->color().a, 0.f);
    EXPECT_EQ(slot->mFinger->gameObject()->parent(), slot->gameObject());
    // These frames would bring the raised look back if the blink were still running after the
    // stop.
    Frame(10);
    EXPECT_FLOAT_EQ(slot->mHighFrame->rectTransform()->localScale.x, 1.f);
}

TEST_F(MeldSlots, AMeldThatGainsACardBlinksOnlyThatCard) {
    Rummy500CardsGroup* slot = Slot(0);
    slot->InitMetrix();
    const glm::vec3 normal(0.97f);
    const std::vector<int32_t> three = Cards("5H 6H 7H");
    slot->FreshGroup(&three, normal);
    // Forty frames are about 1.3 s, long enough for the blink of the first three cards to end, so
    // any green seen later comes from the second call.
    Frame(40);
    const std::vector<int32_t> four = Cards("5H 6H 7H 8H");
    slot->FreshGroup(&four, normal);

    auto card = [&](const char* c) { return TableCardSingleGet::Instance().GetSingleCard(Card(c), nullptr); };
    for (const char* c : {"5H", "6H", "7H", "8H"}) EXPECT_EQ(card(c)->parent(), slot->_groupRoot->gameObject()) << c;
    int greenFrames = 0, greenRuns = 0;
    bool wasGreen = false;
    // Thirty-three frames cover about 1.1 s, a little more than the blink. A run is counted when
    // green follows a frame that was not green, so two separate flashes give 2 however many frames
    // they last.
    for (int f = 0; f < 33; ++f) {
        Frame();
        const bool green = Tint(card("8H")) == slot->_tipCardColor;
        greenFrames += green;
        greenRuns += green && !wasGreen;
        wasGreen = green;
        // Checked in every frame, since a short flash of an old card would be missed by a check at
        // the end.
        EXPECT_EQ(Tint(card("5H")), slot->_initCardColor) << "frame " << f;
    }
    EXPECT_EQ(greenRuns, 2) << "twice green within 1 s";
    EXPECT_GT(greenFrames, 0);
    EXPECT_EQ(Tint(card("8H")), slot->_initCardColor) << "ends on the normal tint";
    EXPECT_FALSE(slot->mEmpty());
    EXPECT_EQ(slot->mCards, four);
}

TEST_F(MeldSlots, TheOtherAreaScaleUsesTheOtherLayoutAndANullMeldClears) {
    Rummy500CardsGroup* slot = Slot(1);
    slot->InitMetrix();
    const std::vector<int32_t> meld = Cards("9C 9D 9S");
    slot->FreshGroup(&meld, glm::vec3(0.97f));
    engine::GameObject* first = TableCardSingleGet::Instance().GetSingleCard(Card("9C"), nullptr);
    engine::GameObject* middle = TableCardSingleGet::Instance().GetSingleCard(Card("9D"), nullptr);
    // Applies the matrix to the zero point, which gives the place where that layout puts the
    // slot's centre.
    auto origin = [](const glm::mat4& m) { return glm::vec3(m * glm::vec4(0.f, 0.f, 0.f, 1.f)); };
    // The middle card of three sits on the slot's centre in either layout.
    EXPECT_LT(glm::length(engine::RectTransform::Of(middle)->position() - origin(slot->_normalMatrix)), 1e-3f);
    const glm::vec3 normalAt = engine::RectTransform::Of(first)->position();

    slot->UpdateRangeScale(glm::vec3(0.72f));
    EXPECT_LT(glm::length(engine::RectTransform::Of(middle)->position() - origin(slot->_outRangeMatrix)), 1e-3f);
    EXPECT_NE(engine::RectTransform::Of(first)->position(), normalAt);
    // If both layouts had the same centre, the two checks on the middle card could not tell one
    // from the other.
    EXPECT_NE(origin(slot->_outRangeMatrix), origin(slot->_normalMatrix));

    // The card is moved by hand to a place no layout would choose; were the cards laid out again,
    // the position would be overwritten.
    engine::RectTransform::Of(first)->SetPosition({1.f, 2.f, 3.f});
    slot->UpdateRangeScale(glm::vec3(0.72f));
    EXPECT_EQ(engine::RectTransform::Of(first)->position(), glm::vec3(1.f, 2.f, 3.f)) << "the same scale lays nothing";

    // The tip is switched on first so that the null meld has one to remove, along with the cards
    // and the meld picture.
    slot->StartHighLight(0.f);
    slot->FreshGroup(nullptr, glm::vec3(0.72f));
    EXPECT_FALSE(slot->IsTip());
    EXPECT_TRUE(slot->mEmpty());
    EXPECT_TRUE(slot->mCards.empty());
    EXPECT_EQ(slot->mMeldIMG->color().a, 0.f);
}

}  // namespace
}  // namespace poke::test
