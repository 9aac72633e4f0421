// The cards inside one Malay table slot, on the view built from its template
// with the real card objects and the stepped clock: where a group's cards
// stand for their count and grid, what follows when an addition lands,
// cards leaving a group, a new grid, and letting go of the cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/malay/MalayRyHintHelper.h"
#include "client/malay/MalayRyTableItem.h"
#include "client/malay/tableItemPlayerFlag.h"
#include "engine/ui/widgets/Image.h"
#include "tests/malay/MalayGroupFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

class MalayGroupLayoutTest : public MalayGroupScene {
protected:
    void Add(int slot, const char* cards, const std::string& role = "r") {
        GroupView(slot)->FreshGroupWhenAdd(MalayRySequence(Cards(cards), slot, role));
    }
    std::vector<float> Xs(const char* cards) const {
        std::vector<float> out;
        for (int32_t v : Cards(cards)) out.push_back(CardRt(MText(v))->localPosition().x);
        return out;
    }
    static void ExpectXs(const std::vector<float>& got, const std::vector<float>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.01f) << "card " << i;
    }
    std::vector<tableItemPlayerFlag*> Flags(int slot) const {
        std::vector<tableItemPlayerFlag*> out;
        for (engine::GameObject* child : Slot(slot)->Find("flagRoot")->children())
            if (auto* f = child->GetComponent<tableItemPlayerFlag>(); f && !f->IsDestroying()) out.push_back(f);
        return out;
    }
};

TEST_F(MalayGroupLayoutTest, CardsStandAtTheirPlacesForTheCount) {
    // 3x3: slots 262 wide, cards 0.6 x 105 = 63 wide.
    struct Case {
        const char* cards;
        std::vector<float> xs;
    };
    const std::vector<Case> cases = {
        {"3C 4C 5C", {-94.5f, -44.5f, 5.5f}},
        // Four stand left-aligned, the first card's left edge 5 inside the slot's, 50 apart.
        {"3C 4C 5C 6C", {-94.5f, -44.5f, 5.5f, 55.5f}},
        // Five spread over the slot with 5 free at both ends.
        {"3C 4C 5C 6C 7C", {-94.5f, -47.25f, 0.f, 47.25f, 94.5f}},
        {"3C 4C 5C 6C 7C 8C 9C", {-94.5f, -63.f, -31.5f, 0.f, 31.5f, 63.f, 94.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        Add(2, c.cards);
        Run(0.4);
        EXPECT_EQ(OnSlot(2), c.cards);
        ExpectXs(Xs(c.cards), c.xs);
        const std::vector<int32_t> cards = Cards(c.cards);
        EXPECT_EQ(GroupView(2)->mCards.size(), cards.size());
        EXPECT_EQ(GroupView(2)->_mDatas, cards);
        for (int32_t v : cards) {
            EXPECT_EQ(CardRt(MText(v))->localScale, glm::vec3(0.6f, 0.6f, 1.f));
            EXPECT_FALSE(Ctl(MText(v))->mIsMoving);
            EXPECT_TRUE(GroupView(2)->IsContain(Ctl(MText(v))));
        }
    }
    EXPECT_FALSE(GroupView(3)->IsContain(Ctl("3C")));
}

TEST_F(MalayGroupLayoutTest, JokerOnASlotShowsTheCardItStandsFor) {
    Add(4, "X1=4H 5H 6H");
    Run(0.4);
    EXPECT_EQ(OnSlot(4), "X1 5H 6H");
    engine::GameObject* pre = CardRt("X1")->gameObject()->Find("pre");
    ASSERT_NE(pre, nullptr);
    EXPECT_TRUE(pre->activeSelf());
    EXPECT_NE(pre->GetComponent<engine::Image>()->sprite()->name.find("malay/joker_4"), std::string::npos);
}

TEST_F(MalayGroupLayoutTest, LandingShowsTheFlagThenAsksForBoomAndFormat) {
    using Lap = std::shared_ptr<MalayRyRoundEndMidder>;
    struct Case {
        const char* name;
        std::string role;
        bool lap;
        bool lapRunning;  // a pass's new cards are on their way
        bool flag;
    };
    const std::vector<Case> cases = {
        {"own cards end the running animation and show", kSelf, true, true, true},
        {"a rival's wait for the own animation", "r", true, true, false},
        {"a rival's after it", "r", true, false, true},
        {"no lap tracker before the deal", "r", false, false, false},
    };
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Add(slot, "5H 6H 7H", c.role);
        Run(0.4);
        data->mRoundEndMidder = c.lap ? std::make_shared<MalayRyRoundEndMidder>(std::vector<std::string>{kSelf, "r"})
                                      : Lap();
        if (c.lap && c.lapRunning) data->mRoundEndMidder->NewCardsAniBegin();
        data->mUiData.SetCurFlagData(nullptr);
        const int order = Slot(slot)->GetSiblingIndex();
        MalayBus bus;
        Add(slot, "4H 5H 6H 7H", c.role);
        // Drawn above the other slots while the cards move.
        EXPECT_EQ(Slot(slot)->GetSiblingIndex(), static_cast<int>(Slot(slot)->parent()->children().size()) - 1);
        Run(0.2);
        EXPECT_TRUE(bus.mKeys.empty());
        Run(0.2);
        EXPECT_EQ(Slot(slot)->GetSiblingIndex(), order);
        std::vector<eMalayRyUI> want;
        if (c.flag) want.push_back(eMalayRyUI::eGroupFlag);
        want.push_back(eMalayRyUI::eTableBoom);
        want.push_back(eMalayRyUI::eTableFormat);
        EXPECT_EQ(bus.mKeys, want);
        const auto current = data->mUiData.GetCurFlagData();
        if (c.flag) {
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->_groupIndex, slot);
            EXPECT_EQ(MText(current->_cardsDatas), "4H");  // only the added card
            EXPECT_EQ(current->_roleID, c.role);
        } else {
            EXPECT_EQ(current, nullptr);
        }
        if (c.lap && c.role == kSelf) {
            EXPECT_TRUE(data->mRoundEndMidder->CanShow());
        }
        ++slot;
    }
}

TEST_F(MalayGroupLayoutTest, ItemOfAnotherSlotIsRefused) {
    LogCapture log;
    GroupView(2)->FreshGroupWhenAdd(MalayRySequence(Cards("3C 4C 5C"), 3, "r"));
    Run(0.4);
    EXPECT_EQ(log.Count("the group index is error"), 1);
    EXPECT_EQ(OnSlot(2), "");
    EXPECT_FALSE(GroupView(2)->_mDatas.has_value());
}

TEST_F(MalayGroupLayoutTest, RefusedCardLeavesAndTheRestCloseUp) {
    MalayRyHandCardsManager::Instance().SetHandCardsArea(view->handCardsArea_tr);
    Add(0, "3C 4C 5C");
    Run(0.4);
    Add(0, "3C 4C 5C 6C", kSelf);
    Run(0.4);
    GroupView(0)->FreshPlayerFlagWhenAdd(Cards("6C"), kSelf);
    GroupView(0)->FreshPlayerFlagWhenAdd(Cards("4C"), "r");
    ASSERT_EQ(Flags(0).size(), 2u);

    GroupView(0)->FreshGroupWhenRemove(Cards("6C"));
    EXPECT_FALSE(GroupView(0)->IsContain(Ctl("6C")));
    EXPECT_FALSE(Flags(0)[0]->IsContain(CardRt("6C")));
    Run(0.4);
    ExpectXs(Xs("3C 4C 5C"), {-94.5f, -44.5f, 5.5f});
    EXPECT_EQ(GroupView(0)->_mDatas, Cards("3C 4C 5C"));
    // The flag over the card that left went when the cards landed; the other stays.
    ASSERT_EQ(Flags(0).size(), 1u);
    EXPECT_TRUE(Flags(0)[0]->IsContain(CardRt("4C")));
    // The hand's own relayout takes the card back into the row.
    data->mHandCard.mClientCards = Cards("6C");
    MalayRyHandCardsManager::Instance().RefreshCardList();
    EXPECT_EQ(CardRt("6C")->gameObject()->parent(), view->handCardsArea_tr->gameObject());
    EXPECT_EQ(OnSlot(0), "3C 4C 5C");

    // The whole group leaves: no tip, no flag.
    GroupView(0)->FreshGroupTip();
    GroupView(0)->FreshGroupWhenRemove(Cards("3C 4C 5C"));
    EXPECT_FALSE(GroupView(0)->IsTipped());
    EXPECT_TRUE(GroupView(0)->mCards.empty());
    EXPECT_TRUE(Flags(0).empty());
}

TEST_F(MalayGroupLayoutTest, NewGridMovesEveryLaidGroupAndItsFlags) {
    Add(0, "3C 4C 5C");
    Add(1, "7D 8D 9D");
    Run(0.4);
    GroupView(1)->FreshPlayerFlagWhenAdd(Cards("9D"), "r");
    GroupView(1)->FreshAllPlayerFlags();
    EXPECT_NEAR(Flags(1)[0]->_totalWidth, 63.f + 20.f, 0.01f);

    std::vector<const char*> groups(9, "3S 4S 5S");
    LayTable(*data, groups);
    format.Fresh();  // 3x4: cards 0.8 x 105 = 84 wide
    Run(0.4);
    ExpectXs(Xs("3C 4C 5C"), {-84.f, -34.f, 16.f});
    ExpectXs(Xs("7D 8D 9D"), {-84.f, -34.f, 16.f});
    EXPECT_EQ(CardRt("8D")->localScale, glm::vec3(0.8f, 0.6f, 1.f));
    EXPECT_NEAR(Flags(1)[0]->_totalWidth, 84.f + 20.f, 0.01f);
    // A slot that never held a group is left alone.
    EXPECT_FALSE(GroupView(5)->_mDatas.has_value());
}

// A new grid while an addition's cards are on their way moves them again; their
// landing still shows the flag and asks for the booms and the format, once.
TEST_F(MalayGroupLayoutTest, NewGridWhileCardsLandKeepsTheirLanding) {
    data->mRoundEndMidder = std::make_shared<MalayRyRoundEndMidder>(std::vector<std::string>{kSelf, "r"});
    Add(0, "3C 4C 5C");
    Run(0.1);
    MalayBus bus;
    std::vector<const char*> groups(9, "3S 4S 5S");
    LayTable(*data, groups);
    format.Fresh();
    Run(0.4);
    ExpectXs(Xs("3C 4C 5C"), {-84.f, -34.f, 16.f});
    EXPECT_EQ(bus.Count(eMalayRyUI::eGroupFlag), 1);
    EXPECT_EQ(bus.Count(eMalayRyUI::eTableBoom), 1);
    EXPECT_EQ(bus.Count(eMalayRyUI::eTableFormat), 1);
    const auto current = data->mUiData.GetCurFlagData();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(MText(current->_cardsDatas), "3C 4C 5C");
    Run(0.4);
    EXPECT_EQ(bus.Count(eMalayRyUI::eTableBoom), 1) << "the landing runs once";
}

TEST_F(MalayGroupLayoutTest, DisposeLetsGoOfTheCardsAndTheyGoBackToThePool) {
    Add(0, "3C 4C 5C 6C 7C");
    Run(0.4);
    GroupView(0)->FreshGroupTip();
    std::vector<const char*> groups(9, "3S 4S 5S");
    LayTable(*data, groups);
    format.Fresh();
    Run(0.1);
    const glm::vec3 halfway = CardRt("7C")->localPosition();
    GroupView(0)->Dispose();
    Run(0.4);
    EXPECT_EQ(CardRt("7C")->localPosition(), halfway);  // its move was stopped
    EXPECT_TRUE(GroupView(0)->mCards.empty());
    EXPECT_FALSE(GroupView(0)->IsTipped());

    const int idle = GameObjectPool<MalayRyCardSingleGet>::IdleCount();
    MalayRyTableCardSingleGet::Instance().ReleaseAllCard();
    Run(0.1);
    EXPECT_EQ(GameObjectPool<MalayRyCardSingleGet>::IdleCount(), idle + 5);
    EXPECT_EQ(OnSlot(0), "");
}

}  // namespace
}  // namespace poke::test
