// The table area of the Malay view on the stepped clock: the format
// refresher's active slots and grids, the frames resized for a grid, the
// tip refresher's fingers and the touch on a tipped slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/malay/MalayRyTableFormatFre.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/MalayRyTableData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "tests/malay/MalayViewFixture.h"

namespace poke::test {
namespace {

// SetUp opens the view, and the tests then drive the two refreshers by hand. A test sets the
// round's data, calls Fresh and reads the resulting scene objects back through the helpers here.
class MalayTableLayoutTest : public MalayViewScene {
protected:
    malayRy_view* view = nullptr;

    void SetUp() override {
        MalayViewScene::SetUp();
        view = OpenTableView();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use `view` without
        // checking it again.
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // The handler is static and would outlive the test. One test installs a lambda that
        // captures a local vector by reference, so it is dropped here, before the scene goes down.
        MalayRyTableGroupController::SetStickHandler(nullptr);
        MalayViewScene::TearDown();
    }
    // Slots are found by name, tabItem_0 to tabItem_23. The other helpers dereference the result
    // at once, so pass only numbers the template has.
    engine::GameObject* Slot(int i) const {
        return view->tableContent_tr->gameObject()->Find("tabItem_" + std::to_string(i));
    }
    MalayRyTableGroupController* GroupView(int i) const { return MalayRyTableGroupController::Get(Slot(i)); }
    // `n` groups of three on the client table, slot by slot.
    void Groups(int n) {
        // Parentheses make this n copies of one string, and 0 gives an empty table. The groups are
        // all alike because only their number matters to the layout.
        std::vector<const char*> groups(static_cast<size_t>(n), "3C 4C 5C");
        LayTable(*data, groups);
    }
    // Walks all 24 slots in ascending order, so a gap in the active ones shows up when the result
    // is compared with Upto.
    std::vector<int> ActiveSlots() const {
        std::vector<int> out;
        for (int i = 0; i < 24; ++i)
            if (Slot(i)->activeSelf()) out.push_back(i);
        return out;
    }
    // `last` is included: Upto(0) is {0} and Upto(10) holds eleven slots.
    static std::vector<int> Upto(int last) {
        std::vector<int> out;
        for (int i = 0; i <= last; ++i) out.push_back(i);
        return out;
    }
    // Queues the slots in the round's data, then lets the refresher take the queue. Fresh empties
    // the list, so each call stands for a whole new set of tips, and an empty call removes the old
    // ones.
    void Tip(std::vector<int32_t> slots) {
        for (int32_t s : slots) data->mUiData.AddSupposeTableGroupTipsIndex(s);
        tips.Fresh();
    }
    engine::Image* FrameImage(int i) const { return Slot(i)->Find("frame")->GetComponent<engine::Image>(); }
    engine::Image* Finger(int i) const { return GroupView(i)->_finger; }

    // Both refreshers last for the whole test, so a second Fresh works on the state the first one
    // left.
    MalayRyTableFormatFre format;
    MalayRyTableGroupTipFre tips;
};

TEST_F(MalayTableLayoutTest, GridAndActiveSlotsFollowTheGroupCount) {
    struct Case {
        int groups;
        eTableWide wide;
        glm::vec2 scale;
    };
    // One slot more than the groups is shown, and that count decides the grid. 8 groups need 9
    // slots, which just fill 3x3; 9 groups need 10 and move to 3x4. In the same way 12 groups (13
    // slots) leave 3x4, 16 (17) leave 4x4 and 20 (21) leave 4x5.
    const std::vector<Case> cases = {
        {0, eTableWide::_3x3, {1.f, 1.f}},     {8, eTableWide::_3x3, {1.f, 1.f}},
        {9, eTableWide::_3x4, {0.74f, 1.f}},   {11, eTableWide::_3x4, {0.74f, 1.f}},
        {12, eTableWide::_4x4, {0.74f, 0.714f}}, {16, eTableWide::_4x5, {0.58f, 0.714f}},
        {20, eTableWide::_4x6, {0.51f, 0.714f}}, {23, eTableWide::_4x6, {0.51f, 0.714f}},
        {24, eTableWide::_4x6, {0.51f, 0.714f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups);
        Groups(c.groups);
        format.Fresh();
        // The extra slot is the empty one after the last group: 8 groups give slots 0 to 8. The
        // numbers end at 23, so 23 and 24 groups both show all 24 slots.
        EXPECT_EQ(ActiveSlots(), Upto(std::min(c.groups, 23)));
        EXPECT_EQ(format._curWide, c.wide);
        // This counts groups, not slots: with 8 groups it is 8 while nine slots are active.
        EXPECT_EQ(format._existTabItemNum, c.groups);
        EXPECT_FLOAT_EQ(view->tableContent_tr->localScale.x, c.scale.x);
        EXPECT_FLOAT_EQ(view->tableContent_tr->localScale.y, c.scale.y);
        ASSERT_NE(data->mCardFormat, nullptr);
        EXPECT_EQ(data->mCardFormat->GetFrameSize(), MalayRyFormat(c.wide).GetFrameSize());
        // Both lists are emptied so that the next case counts only its own groups. The refresher
        // itself is not reset, so each case also starts from the grid of the one before.
        data->mTable.mClientDatas.clear();
        data->mTable.mServerDatas.clear();
    }
}

TEST_F(MalayTableLayoutTest, NinthGroupResizesEveryActiveFrameAndTheTenthOnlyShowsASlot) {
    format.Fresh();  // the deal: only slot 0, 3x3
    EXPECT_EQ(ActiveSlots(), Upto(0));
    Groups(9);
    format.Fresh();
    const MalayRyFormat grid(eTableWide::_3x4);
    auto* frame = Slot(4)->Find("frame")->GetComponent<engine::RectTransform>();
    // The frame's scale is already the new one before any frame has run; only its size moves over
    // time.
    EXPECT_EQ(glm::vec2(frame->localScale), grid.GetFrameScaleRate());
    const glm::vec2 start = frame->sizeDelta;
    Frame(3);  // 0.1 s: on the way
    EXPECT_NE(frame->sizeDelta, start);
    EXPECT_NE(frame->sizeDelta, grid.GetFrameSize());
    // Seven frames in all, about 0.23 s at 30 frames a second, by which time the resize has ended.
    Frame(4);
    EXPECT_EQ(frame->sizeDelta, grid.GetFrameSize());
    // Slot 9 is the empty slot that nine groups add, and its frame must reach the new size too.
    auto* nine = Slot(9)->Find("frame")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(nine->sizeDelta, grid.GetFrameSize());

    // The tenth group stays on the grid: the same format record, one more slot.
    const auto record = data->mCardFormat;
    // A size no grid would give. If the next Fresh started the resize again, the frame would leave
    // 1x1 during the seven frames below.
    frame->sizeDelta = {1.f, 1.f};
    // Index 9 is the tenth group, since groups count from 0.
    data->mTable.UpdateOrFreshServerTableDatas(Cards("3D 4D 5D"), 9, "r", 0);
    format.Fresh();
    Frame(7);
    EXPECT_EQ(data->mCardFormat, record);
    // Ten groups plus the empty slot after them make slots 0 to 10.
    EXPECT_EQ(ActiveSlots(), Upto(10));
    EXPECT_EQ(frame->sizeDelta, glm::vec2(1.f, 1.f));
}

TEST_F(MalayTableLayoutTest, NoViewDrawsNothing) {
    // The view stays open in the scene; only the round's pointer to it is cleared, and that alone
    // must stop both refreshers.
    data->mView = nullptr;
    format.Fresh();
    data->mUiData.AddSupposeTableGroupTipsIndex(1);
    tips.Fresh();
    EXPECT_EQ(data->mCardFormat, nullptr);
    // The queued tip is dropped even though nothing could be drawn, so it can't turn up later on
    // another view.
    EXPECT_TRUE(data->mUiData.GetSupposeTableGroupTipsIndexList().empty());
}

TEST_F(MalayTableLayoutTest, SlotViewKnowsItsNumberAndIsBoundOnce) {
    MalayRyTableGroupController* first = GroupView(17);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mGroupIndex, 17);
    EXPECT_EQ(first->_orgSiblingIndex, Slot(17)->GetSiblingIndex());
    // Asking again must return the same controller, or the tip state would be split between two of
    // them.
    EXPECT_EQ(GroupView(17), first);
    EXPECT_FALSE(first->IsTipped());
    // The frame takes no touches until its slot is tipped.
    EXPECT_FALSE(FrameImage(17)->raycastTarget);
}

TEST_F(MalayTableLayoutTest, TipsFollowTheLatestListOnly) {
    Tip({2, 5});
    EXPECT_TRUE(data->mUiData.GetSupposeTableGroupTipsIndexList().empty());
    for (int s : {2, 5}) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(GroupView(s)->IsTipped());
        EXPECT_TRUE(FrameImage(s)->raycastTarget);
        EXPECT_TRUE(Finger(s)->gameObject()->activeSelf());
        // While it shows, the finger hangs on the shared finger layer instead of its slot;
        // removing the tip has to bring it back.
        EXPECT_EQ(Finger(s)->gameObject()->parent(), view->fingerLayer_tr->gameObject());
    }
    EXPECT_FALSE(GroupView(3)->IsTipped());

    // Slot 5 is in both lists and stays tipped, slot 2 is only in the old one and loses its tip,
    // and 99 and -1 match no slot.
    Tip({5, 99, -1});  // slots outside the table are skipped
    EXPECT_FALSE(GroupView(2)->IsTipped());
    EXPECT_FALSE(FrameImage(2)->raycastTarget);
    engine::GameObject* parked = Finger(2)->gameObject();
    EXPECT_FALSE(parked->activeSelf());
    EXPECT_EQ(parked->parent(), Slot(2));
    // The finger returns as the slot's last child, after its other children.
    EXPECT_EQ(parked->GetSiblingIndex(), static_cast<int>(Slot(2)->children().size()) - 1);
    // Position and scale are checked because a change of parent could leave the finger with values
    // from the layer.
    EXPECT_EQ(Finger(2)->rectTransform()->localPosition(), glm::vec3(-30.f, 15.f, 0.f));
    EXPECT_EQ(Finger(2)->rectTransform()->localScale, glm::vec3(1.f));
    EXPECT_TRUE(GroupView(5)->IsTipped());

    Tip({});
    EXPECT_FALSE(GroupView(5)->IsTipped());
    EXPECT_FALSE(Finger(5)->gameObject()->activeSelf());
}

TEST_F(MalayTableLayoutTest, FingerBlinksEveryHalfSecondWithOneLoopPerSlot) {
    Tip({4});
    // Reads the sprite anew on each call and gives an empty string when there is none, so a
    // missing image fails the check instead of crashing.
    auto name = [this] { return Finger(4)->sprite() ? Finger(4)->sprite()->name : std::string(); };
    EXPECT_NE(name().find("tutorial/hand1"), std::string::npos);
    // 16 frames are about 0.53 s, just past the first half-second swap.
    Frame(16);
    EXPECT_NE(name().find("tutorial/hand2"), std::string::npos);
    // Tipped again by the next refresh: still one loop, going on from the image shown.
    Tip({4});
    // The new tip swaps the image on the next frame and counts its half seconds from there: hand1
    // after 1 frame, hand2 after 15 more, hand1 after another 15. A loop left over from the first
    // tip would swap in between and break this rhythm.
    Frame(1);
    EXPECT_NE(name().find("tutorial/hand1"), std::string::npos);
    Frame(15);
    EXPECT_NE(name().find("tutorial/hand2"), std::string::npos);
    Frame(15);
    EXPECT_NE(name().find("tutorial/hand1"), std::string::npos);
}

TEST_F(MalayTableLayoutTest, TouchPlaysOnlyOnATippedSlot) {
    std::vector<int32_t> played;
    MalayRyTableGroupController::SetStickHandler([&played](int32_t slot) { played.push_back(slot); });
    // Clicking a slot without a tip must not reach the handler, even though one is installed.
    GroupView(6)->OnClick();
    EXPECT_TRUE(played.empty());
    Tip({6});
    GroupView(6)->OnClick();
    EXPECT_EQ(played, std::vector<int32_t>{6});
    // Dispose removes the tips, so the click after it adds nothing and `played` still holds the
    // single 6.
    tips.Dispose();
    GroupView(6)->OnClick();
    EXPECT_EQ(played, std::vector<int32_t>{6});
    EXPECT_FALSE(GroupView(6)->IsTipped());
}

}  // namespace
}  // namespace poke::test
