// Player flags on the Malay table: the flag refresher places the queued
// record matching the current one, flags span their cards at the grid's card
// scale with their player's pictures, flags left without cards go, the round
// end clears them, and a boom flies from the flag over its first card.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/malay/MalayRyGroupFlagFre.h"
#include "client/malay/MalayRyTableBoomFre.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/tableItemPlayerFlag.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "tests/malay/MalayViewFixture.h"

namespace poke::test {
namespace {

// Seats two players, opens the table view and stands in for the card lookup. `Lay` creates the
// card objects, `Queue` and `Land` feed the refresher through the UI data, and `Flags` reads the
// result back from the scene.
class MalayPlayerFlagTest : public MalayViewScene {
protected:
    malayRy_view* view = nullptr;
    // Filled by `Lay` and keyed by card value, so laying the same card twice would leave the later
    // object here.
    std::map<int32_t, engine::RectTransform*> cards;

    void SetUp() override {
        MalayViewScene::SetUp();
        view = OpenTableView();
        ASSERT_NE(view, nullptr);
        // Each player goes into both the id and the position dictionary. The position returns as
        // the flag's `mPosIndex`, and the picture names count one higher: position 1 uses "p2".
        for (const auto& [id, pos] : {std::pair{std::string(kSelf), 0}, std::pair{std::string("r"), 1}}) {
            data->mPlayer.AddPlayer2IDDic(Seat(id, pos));
            data->mPlayer.AddPlayer2PosDic(Seat(id, pos));
        }
        // The lookup captures this fixture, and a card that was not laid gives null, which the
        // boom test relies on.
        MalayRyTableGroupController::SetCardSource([this](int32_t v) {
            auto it = cards.find(v);
            return it == cards.end() ? nullptr : it->second;
        });
    }
    void TearDown() override {
        // Must be reset before the scene goes: the controller would otherwise keep a callback into
        // a destroyed fixture and its card pointers.
        MalayRyTableGroupController::SetCardSource(nullptr);
        MalayViewScene::TearDown();
    }
    engine::GameObject* Slot(int i) const {
        return view->tableContent_tr->gameObject()->Find("tabItem_" + std::to_string(i));
    }
    // Card objects on slot `slot`, 50 apart from x = 0.
    void Lay(int slot, const char* text) {
        float x = 0.f;
        for (int32_t v : Cards(text)) {
            auto* ob = engine::World::Instance().CreateObject(MText(v), Slot(slot)->Find("cardsArea"));
            auto* rt = ob->AddComponent<engine::RectTransform>();
            rt->sizeDelta = {105.f, 152.f};
            rt->SetLocalPosition({x, 0.f, 0.f});
            x += 50.f;
            cards[v] = rt;
        }
    }
    // Collects flags from the slot's scene children, not from the controller's own list, so a test
    // can compare the two.
    std::vector<tableItemPlayerFlag*> Flags(int slot) const {
        std::vector<tableItemPlayerFlag*> out;
        for (engine::GameObject* child : Slot(slot)->Find("flagRoot")->children())
            if (auto* f = child->GetComponent<tableItemPlayerFlag>()) out.push_back(f);
        return out;
    }
    // Returns the queued record itself, so a test can check which one is left in the queue.
    MalayRyUi::FlagRecord Queue(int slot, const char* text, const std::string& role) {
        auto r = std::make_shared<FreshFlagData>(slot, Cards(text), role);
        data->mUiData.AddGroupFlagData(r);
        return r;
    }
    // Makes a record the current one and refreshes. The refresh uses it up, whether or not it
    // matched, so every landing needs a new one.
    void Land(int slot, const char* text, const std::string& role) {
        data->mUiData.SetCurFlagData(std::make_shared<FreshFlagData>(slot, Cards(text), role));
        flags.Fresh();
    }
    // A missing image or sprite reads as an empty name, which is also how a flag without a badge
    // is recognised.
    static std::string SpriteOf(engine::Image* image) { return image && image->sprite() ? image->sprite()->name : ""; }

    MalayRyGroupFlagFre flags;
};

TEST_F(MalayPlayerFlagTest, MatchingRecordIsPlacedAndTakenOff) {
    Lay(2, "5H 6H 7H 8H");
    // Both records lie on the same slot, so the slot alone cannot decide which of them matches.
    const auto other = Queue(2, "5H 6H", kSelf);
    const auto rival = Queue(2, "7H 8H", "r");
    // No current flag: nothing.
    flags.Fresh();
    EXPECT_TRUE(Flags(2).empty());
    // A current flag that matches nothing only clears itself.
    Land(2, "9H", "r");
    EXPECT_TRUE(Flags(2).empty());
    EXPECT_EQ(data->mUiData.GetCurFlagData(), nullptr);
    EXPECT_EQ(data->mUiData.GetGroupFlagDatas().size(), 2u);

    // One shared card is enough to match: 8H by "r" finds the queued 7H 8H. The flag then covers
    // the whole record, so it contains 7H as well, and the record of the other player stays
    // queued.
    Land(2, "8H", "r");
    ASSERT_EQ(Flags(2).size(), 1u);
    EXPECT_EQ(data->mUiData.GetGroupFlagDatas(), std::vector<MalayRyUi::FlagRecord>{other});
    EXPECT_EQ(data->mUiData.GetCurFlagData(), nullptr);
    tableItemPlayerFlag* flag = Flags(2).front();
    EXPECT_TRUE(flag->gameObject()->activeSelf());
    EXPECT_EQ(flag->mPosIndex, 1);
    EXPECT_TRUE(flag->IsContain(cards[Card("7H")]));
    EXPECT_FALSE(flag->IsContain(cards[Card("5H")]));
    EXPECT_NE(SpriteOf(flag->mPos).find("malay/img_p2"), std::string::npos);
    EXPECT_NE(SpriteOf(flag->mPoint).find("malay/pot_p2"), std::string::npos);
    EXPECT_NE(SpriteOf(flag->mFrame).find("malay/border_p2"), std::string::npos);
}

TEST_F(MalayPlayerFlagTest, FlagSpansItsCardsAtTheCardScale) {
    data->mCardFormat = std::make_shared<MalayRyFormat>(eTableWide::_3x3);
    // Taken from the format, so the expected sizes follow its scale rate instead of fixing a
    // number here.
    const float w = 105.f * data->mCardFormat->GetCardScaleRate().x;
    Lay(0, "5H 6H 7H");
    struct Case {
        const char* name;
        const char* covered;
        float width;
        float x;
    };
    // A flag reaches 10 past its cards on both sides: width is one scaled card, plus the distance
    // from first to last card, plus 20. Its centre is the first card's x plus half that width,
    // minus half a card, minus 10. For 5H 6H at 0 and 50 this gives 25, midway between them,
    // whatever the scale; for 6H alone it gives 50.
    const std::vector<Case> cases = {
        {"one card", "6H", w + 20.f, 50.f + (w + 20.f) / 2.f - w / 2.f - 10.f},
        {"cards 50 apart", "5H 6H", w + 50.f + 20.f, (w + 70.f) / 2.f - w / 2.f - 10.f},
        {"three cards", "5H 6H 7H", w + 100.f + 20.f, (w + 120.f) / 2.f - w / 2.f - 10.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view0 = MalayRyTableGroupController::Get(Slot(0));
        // Removes the flag of the case before, since all cases share slot 0 and expect exactly one
        // flag.
        view0->FreshPlayerFlagWhenRoundEnd();
        view0->FreshPlayerFlagWhenAdd(Cards(c.covered), kSelf);
        view0->FreshAllPlayerFlags();
        ASSERT_EQ(view0->_playerFlagList.size(), 1u);
        auto* rt = view0->_playerFlagList.front()->gameObject()->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rt->sizeDelta.x, c.width);
        EXPECT_FLOAT_EQ(rt->sizeDelta.y, 112.f);
        EXPECT_FLOAT_EQ(rt->localPosition().x, c.x);
        EXPECT_EQ(view0->_playerFlagList.front()->mPosIndex, 0);
    }
}

TEST_F(MalayPlayerFlagTest, FlagsWithoutCardsGoAndTheRoundEndClearsAll) {
    Lay(3, "5H 6H 7H 8H");
    auto* slot = MalayRyTableGroupController::Get(Slot(3));
    // Three flags in a row: 5H, then 6H, then 7H 8H. The first two are emptied together, because a
    // loop that erases an entry and then steps on would skip the second.
    slot->FreshPlayerFlagWhenAdd(Cards("5H"), kSelf);
    slot->FreshPlayerFlagWhenAdd(Cards("6H"), "r");
    slot->FreshPlayerFlagWhenAdd(Cards("7H 8H"), "r");
    // Two flags in a row lose their cards: both go, the one after them stays.
    for (tableItemPlayerFlag* f : Flags(3))
        if (f->IsContain(cards[Card("5H")]) || f->IsContain(cards[Card("6H")]))
            f->RemoveData({tableItemPlayerFlag::CardRef(cards[Card("5H")]),
                           tableItemPlayerFlag::CardRef(cards[Card("6H")])});
    // `RemoveData` just takes the cards out of a flag; this refresh is what drops the empty flags
    // from the list.
    slot->FreshAllPlayerFlags();
    // A frame has to pass before the scene's children are compared with the controller's list.
    Frame();
    ASSERT_EQ(slot->_playerFlagList.size(), 1u);
    EXPECT_TRUE(slot->_playerFlagList.front()->IsContain(cards[Card("8H")]));
    EXPECT_EQ(Flags(3).size(), 1u);
    // The remaining flag still holds its cards, and the round end has to remove it all the same.
    slot->FreshPlayerFlagWhenRoundEnd();
    Frame();
    EXPECT_TRUE(slot->_playerFlagList.empty());
    EXPECT_TRUE(Flags(3).empty());
    // No cards: no flag at all.
    slot->FreshPlayerFlagWhenAdd({}, kSelf);
    EXPECT_TRUE(slot->_playerFlagList.empty());
}

TEST_F(MalayPlayerFlagTest, FlagOfAPlayerNoLongerSeatedShowsNoBadge) {
    Lay(1, "5H 6H 7H");
    // "gone" is in neither player dictionary. The flag is placed nevertheless, with position -1
    // and no picture.
    Queue(1, "5H 6H 7H", "gone");
    Land(1, "7H", "gone");
    ASSERT_EQ(Flags(1).size(), 1u);
    EXPECT_EQ(Flags(1).front()->mPosIndex, -1);
    EXPECT_EQ(SpriteOf(Flags(1).front()->mPos), "");
}

TEST_F(MalayPlayerFlagTest, BoomFliesFromTheFlagOverItsFirstCard) {
    Lay(5, "9C TC JC");
    Queue(5, "9C TC JC", "r");
    // The flag must be placed first, because the boom takes its starting point from it.
    Land(5, "9C TC JC", "r");
    ASSERT_EQ(Flags(5).size(), 1u);
    MalayRyTableBoomFre booms;
    data->mUiData.AddFreshBoomData(std::make_shared<FreshBoomData>(Cards("9C TC JC"), 2));
    booms.Fresh();
    ASSERT_FALSE(view->boomLayer_tr->gameObject()->children().empty());
    auto* label = view->boomLayer_tr->gameObject()->children().back()->GetComponent<engine::RectTransform>();
    // Flag and label hang under different parents, so their world positions are compared and not
    // their local ones.
    const glm::vec3 flagAt = Flags(5).front()->gameObject()->GetComponent<engine::RectTransform>()->position();
    const glm::vec3 labelAt = label->position();
    EXPECT_NEAR(labelAt.x, flagAt.x, 0.01f);
    EXPECT_NEAR(labelAt.y, flagAt.y, 0.01f);
    EXPECT_FALSE(Slot(5)->Find("effectArea")->children().empty());
    // A boom over a card that lies on no slot is counted at once.
    data->mUiData.AddFreshBoomData(std::make_shared<FreshBoomData>(Cards("2D 3D 4D"), 3));
    booms.Fresh();
    EXPECT_EQ(data->mBoomNums, 4);
    booms.Dispose();
}

}  // namespace
}  // namespace poke::test
