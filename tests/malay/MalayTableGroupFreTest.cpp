// The Malay table-group refresher through the refresh dispatch, on the view
// built from its template with the real card objects and the stepped clock:
// new cards gather in the middle of the table (a rival's from its head) and
// then join their slot, cards leaving a group, an addition whose cards the
// slot already holds, the end of a pass, the replay, and Dispose.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyTableBoomFre.h"
#include "client/malay/MalayRyTableGroupFre.h"
#include "client/malay/MalayRyUIFreshSystem.h"
#include "client/malay/tableItemPlayerFlag.h"
#include "tests/malay/MalayGroupFixture.h"

namespace poke::test {
namespace {

class MalayTableGroupFreTest : public MalayGroupScene {
protected:
    std::unique_ptr<MalayRyUIFreshSystem> system;
    MalayRyTableGroupFre* groups = nullptr;

    void SetUp() override {
        MalayGroupScene::SetUp();
        if (HasFatalFailure()) return;
        system = SystemBase::Create<MalayRyUIFreshSystem>();
        groups = dynamic_cast<MalayRyTableGroupFre*>(system->mModual().GetUiModule(2));
        ASSERT_NE(groups, nullptr) << "key 2 holds the table-group refresher";
        MalayRyHandCardsManager::Instance().SetHandCardsArea(view->handCardsArea_tr);
    }
    void TearDown() override {
        system.reset();
        MalayGroupScene::TearDown();
    }
    engine::GameObject* Middle() const { return view->midderLayer_tr->gameObject(); }
    // A rival's play as the server reports it (the model queues and posts).
    void Rival(int slot, const char* cards, const std::string& role = "r") {
        ASSERT_TRUE(data->mTable.UpdateOrFreshServerTableDatas(Cards(cards), slot, role, 0));
    }
    // Lies in the hand row.
    void InHand(const char* cards) {
        data->mHandCard.mCards = Cards(cards);
        data->mHandCard.mClientCards = data->mHandCard.mCards;
        MalayRyHandCardsManager::Instance().RefreshCardList();
        Run(0.4);
    }
    glm::vec3 InMiddle(engine::GameObject* node) const {
        return view->midderLayer_tr->InverseTransformPoint(engine::RectTransform::Of(node)->position());
    }
    static void Post(eMalayRyUI key) { MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, key); }
};

TEST_F(MalayTableGroupFreTest, RivalCardsFlyFromItsHeadThroughTheMiddleOntoTheSlot) {
    MalayBus bus;
    Rival(0, "5H 6H 7H");
    EXPECT_TRUE(data->mUiData.GetFreshTableItemDatas().empty());
    EXPECT_EQ(bus.Count(eMalayRyUI::eTableGroupTip), 1);
    const glm::vec3 head = InMiddle(data->mHeadUi->GetHeadByPos(1)->gameObject());
    for (const char* c : {"5H", "6H", "7H"}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(CardRt(c)->gameObject()->parent(), Middle());
        EXPECT_NEAR(CardRt(c)->localPosition().x, head.x, 0.01f);
        EXPECT_NEAR(CardRt(c)->localPosition().y, head.y, 0.01f);
        EXPECT_EQ(CardRt(c)->localScale, glm::vec3(0.f));
        EXPECT_TRUE(Ctl(c)->mIsMoving);
    }
    Run(0.5);  // gathered in a centred row at full size
    EXPECT_NEAR(CardRt("6H")->localPosition().x, 0.f, 0.01f);
    EXPECT_EQ(CardRt("6H")->localScale, glm::vec3(1.f));
    EXPECT_EQ(OnSlot(0), "");
    Run(0.5);  // held, then onto the slot
    EXPECT_EQ(OnSlot(0), "5H 6H 7H");
    EXPECT_TRUE(Ctl("5H")->mIsMoving);
    Run(0.4);
    EXPECT_FALSE(Ctl("5H")->mIsMoving);
    EXPECT_NEAR(CardRt("5H")->localPosition().x, -94.5f, 0.01f);
    EXPECT_EQ(groups->GetController(0), GroupView(0));
    // The landing asked for the grid again.
    EXPECT_EQ(data->mUiData.GetGroupFlagDatas().size(), 1u);
}

TEST_F(MalayTableGroupFreTest, WhereLaidCardsStart) {
    InHand("9S TS JS");
    struct Case {
        const char* name;
        std::string role;
        bool fromHead;
    };
    // Own cards start where they lie; a role without a head starts from the
    // middle of the table, at scale 0 too.
    const std::vector<Case> cases = {
        {"own", kSelf, false},
        {"seated rival", "r", true},
        {"role without a seat", "gone", false},
    };
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> cards = {"9S", "TS", "JS"};
        const glm::vec3 before = CardRt("9S")->position();
        const engine::GameObject* parentBefore = CardRt("9S")->gameObject()->parent();
        data->mTable.mClientDatas.clear();
        data->mTable.mServerDatas.clear();
        if (c.role == kSelf)
            data->mTable.AddFreshClientGroup(slot, Cards("9S TS JS"));
        else
            Rival(slot, "9S TS JS", c.role);
        if (c.role == kSelf) {
            // Kept its place on the screen, now on the middle layer.
            EXPECT_NE(parentBefore, Middle());
            EXPECT_NEAR(CardRt("9S")->position().x, before.x, 0.01f);
            EXPECT_NEAR(CardRt("9S")->position().y, before.y, 0.01f);
            EXPECT_NE(CardRt("9S")->localScale, glm::vec3(0.f));
        } else {
            const glm::vec3 from =
                c.fromHead ? InMiddle(data->mHeadUi->GetHeadByPos(1)->gameObject()) : glm::vec3(0.f);
            EXPECT_NEAR(CardRt("9S")->localPosition().x, from.x, 0.01f);
            EXPECT_NEAR(CardRt("9S")->localPosition().y, from.y, 0.01f);
            EXPECT_EQ(CardRt("9S")->localScale, glm::vec3(0.f));
        }
        EXPECT_EQ(CardRt("9S")->gameObject()->parent(), Middle());
        Run(1.4);
        EXPECT_EQ(OnSlot(slot), "9S TS JS");
        ++slot;
    }
}

TEST_F(MalayTableGroupFreTest, AdditionTheSlotAlreadyHoldsIsLaidAtOnce) {
    // The own group landed, then the server confirms it with the joker
    // standing for another card: the same card objects, nothing new to fly.
    data->mTable.AddFreshClientGroup(0, Cards("X1=4H 5H 6H"));
    Run(1.4);
    ASSERT_EQ(OnSlot(0), "X1 5H 6H");
    ASSERT_TRUE(data->mTable.UpdateOrFreshServerTableDatasWhenSuccess(Cards("X1=7H 5H 6H"), 0, 0));
    EXPECT_TRUE(groups->mAnis[0].size() == 1 && groups->mTweens[0].size() == 1) << "only the first flight";
    for (const char* c : {"X1", "5H", "6H"}) EXPECT_EQ(CardRt(c)->gameObject()->parent(), CardsArea(0)) << c;
    EXPECT_EQ(GroupView(0)->_mDatas, Cards("X1=7H 5H 6H"));
    Run(0.4);
    EXPECT_NE(CardRt("X1")->gameObject()->Find("pre")->GetComponent<engine::Image>()->sprite()->name.find("joker_7"),
              std::string::npos);
}

TEST_F(MalayTableGroupFreTest, RefusalWhileCardsFlyCancelsTheirLanding) {
    Rival(0, "3D 4D 5D");
    Run(1.4);
    InHand("6D 9C");
    data->mTable.AddFreshClientGroup(0, Cards("3D 4D 5D 6D"));
    EXPECT_EQ(CardRt("6D")->gameObject()->parent(), Middle());
    Run(0.3);
    data->mTable.UpdateOrFreshServerTableDatasWhenFail();
    data->mHandCard.UpdateOrFreshServerCardsWhenFail();
    Run(2.0);
    EXPECT_EQ(OnSlot(0), "3D 4D 5D");
    EXPECT_EQ(GroupView(0)->_mDatas, Cards("3D 4D 5D"));
    EXPECT_EQ(CardRt("6D")->gameObject()->parent(), view->handCardsArea_tr->gameObject());

    // A refused new group in a slot no addition reached here draws nothing.
    data->mTable.AddFreshClientGroup(data->mTable.GetNewGroupIndex(), Cards("9C 9C 9C"));
    data->mTable.UpdateOrFreshServerTableDatasWhenFail();
    Run(2.0);
    EXPECT_EQ(OnSlot(1), "");
    EXPECT_EQ(groups->GetController(1), nullptr);
}

TEST_F(MalayTableGroupFreTest, UpdateThatShrinksDrawsOnlyTheCardsThatLeft) {
    Rival(2, "7C 8C 9C TC");
    Run(1.4);
    // An update record whose group lost TC and gained JC in the same change.
    auto item = MalayRyTableData::GetTableItem(Cards("7C 8C 9C JC"), 2, "r");
    data->mUiData.AddFreshTableItemData(std::make_shared<FreshTableItemData>(
        item, FreshTableItemData::eFreshEnum::eUpdate, Cards("7C 8C 9C TC")));
    Post(eMalayRyUI::eTableGroup);
    Run(1.4);
    // The slot lets go of TC (whoever holds it takes it) and closes up.
    EXPECT_EQ(GroupView(2)->_mDatas, Cards("7C 8C 9C"));
    EXPECT_FALSE(GroupView(2)->IsContain(Ctl("TC")));
    EXPECT_NEAR(CardRt("9C")->localPosition().x, 5.5f, 0.01f);
    EXPECT_NE(CardRt("JC")->gameObject()->parent(), CardsArea(2));
    EXPECT_FALSE(GroupView(2)->IsContain(Ctl("JC")));
}

TEST_F(MalayTableGroupFreTest, EmptyQueueEndsThePassAndClearsEveryFlag) {
    Rival(0, "3D 4D 5D");
    Rival(1, "8S 8H 8D");
    Run(1.4);
    for (int slot : {0, 1}) {
        GroupView(slot)->FreshPlayerFlagWhenAdd(GroupView(slot)->_mDatas.value(), "r");
        ASSERT_EQ(GroupView(slot)->_playerFlagList.size(), 1u);
    }
    Post(eMalayRyUI::eTableGroup);
    Run(0.1);
    for (int slot : {0, 1}) {
        EXPECT_TRUE(GroupView(slot)->_playerFlagList.empty());
        EXPECT_TRUE(Slot(slot)->Find("flagRoot")->children().empty());
    }
}

TEST_F(MalayTableGroupFreTest, ReplayLaysEveryChangeAtOnce) {
    data->mIsReBuild = true;
    Rival(0, "3D 4D 5D");
    Rival(0, "3D 4D 5D 6D");
    Rival(1, "QS QH QD");
    EXPECT_TRUE(data->mUiData.GetFreshTableItemDatas().empty());
    EXPECT_TRUE(groups->mTweens.empty());
    EXPECT_TRUE(Middle()->children().empty());
    EXPECT_EQ(OnSlot(0), "3D 4D 5D 6D");
    EXPECT_EQ(OnSlot(1), "QS QH QD");
}

TEST_F(MalayTableGroupFreTest, BoomOverACardOnNoSlotCountsAtOnceAndOneUnderAFlagFlies) {
    Rival(0, "3D 4D 5D");
    Run(1.4);
    GroupView(0)->FreshPlayerFlagWhenAdd(Cards("3D 4D 5D"), "r");
    InHand("9S");
    MalayRyTableBoomFre booms;
    data->mUiData.ClearFreshBoomDatas();
    data->mUiData.AddFreshBoomData(std::make_shared<FreshBoomData>(Cards("9S"), 2));
    booms.Fresh();
    EXPECT_EQ(data->mBoomNums, 3) << "the hand's card lies on no slot";
    data->mUiData.AddFreshBoomData(std::make_shared<FreshBoomData>(Cards("3D 4D 5D"), 1));
    booms.Fresh();
    EXPECT_EQ(data->mBoomNums, 3) << "flies from the flag first";
    Run(2.8);
    EXPECT_EQ(data->mBoomNums, 4);
}

TEST_F(MalayTableGroupFreTest, GameOverStopsFlightsAndLetsGoOfTheSlots) {
    Rival(0, "3D 4D 5D");
    Run(1.4);
    Rival(1, "QS QH QD");
    Run(0.2);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    Run(2.0);
    EXPECT_EQ(OnSlot(1), "");
    EXPECT_TRUE(groups->mAnis.empty());
    EXPECT_TRUE(groups->mTweens.empty());
    EXPECT_TRUE(groups->_controllers.empty());
    EXPECT_TRUE(GroupView(0)->mCards.empty());
}

}  // namespace
}  // namespace poke::test
