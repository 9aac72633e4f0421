// Clicks on the heads of the real table view: a seated slot opens its
// player's profile built from the slot's record; an empty slot and the
// others' head open none.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/lobby/GameLobby.h"
#include "client/redblack/red_black_view.h"
#include "client/table/GameCommonBtn.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/redblack/RedBlackViewFixture.h"

namespace poke::test {
namespace {

// Turns clicks into a list of profiles by comparing the number of opened profile views before and
// after each press.
class HeadClicks : public RedBlackViewFixture {
protected:
    void SetUp() override {
        RedBlackViewFixture::SetUp();
        // A recording view takes the profile's name, so an opening can be counted without the real
        // profile screen.
        UIManager::RegisterView<RecordedView>("roleinfo_view_v2");
    }
    void TearDown() override {
        // The hooks are static and would carry over into the next test.
        GameCommonBtn::SetHooks({});
        RedBlackViewFixture::TearDown();
    }
    static EventListener* ClicksOf(int32_t slot) {
        // Null when the head takes no clicks, which Click reports as a failure.
        return View()->GetHeadPos(slot)->gameObject()->GetComponent<EventListener>();
    }
    // A press; the profile it hands to the profile view is recorded.
    void Click(int32_t slot) {
        EventListener* relay = ClicksOf(slot);
        ASSERT_TRUE(relay && relay->onClick) << "slot " << slot << " takes no click";
        engine::PointerEventData press;
        // selectPlayerData is static and keeps the last profile, so it is read just when this
        // press raised the count; otherwise an old profile would pass for a new one.
        const int opened = OpenedCount("roleinfo_view_v2");
        relay->onClick(press, View()->GetHeadPos(slot)->gameObject());
        if (OpenedCount("roleinfo_view_v2") > opened) profiles.push_back(RoleProfile::selectPlayerData);
    }

    std::vector<RoleDisplayInfo> profiles;
};

TEST_F(HeadClicks, ASeatedSlotOpensItsPlayersProfileAnEmptyOneNothing) {
    Enter();
    PushShow(Show({"r0", "r1", kSelf}, {"w0"}));
    ASSERT_NE(View(), nullptr);
    struct Row {
        int32_t slot;
        const char* profile;  // empty: nothing opens
    };
    // Three rich players fill slots 0 to 2 and the one winner slot 3, so slot 4 is empty. The own
    // player opens the same profile from the listed slot 2 and from the own seat 6.
    const Row rows[] = {{0, "r0"}, {2, kSelf}, {3, "w0"}, {4, ""}, {6, kSelf}};
    for (const Row& row : rows) {
        // Cleared for each row, so a size of 1 belongs to this click.
        profiles.clear();
        const int opened = OpenedCount("roleinfo_view_v2");
        Click(row.slot);
        const bool shows = *row.profile != '\0';
        EXPECT_EQ(OpenedCount("roleinfo_view_v2") - opened, shows ? 1 : 0) << row.slot;
        ASSERT_EQ(profiles.size(), shows ? 1u : 0u) << row.slot;
        if (shows) {
            EXPECT_EQ(profiles.back().roleId, row.profile) << row.slot;
        }
    }
    profiles.clear();
    Click(RedBlackFightPlayer::otherIdx);
    EXPECT_TRUE(profiles.empty()) << "the others' head opens no profile: it asks for the player list";

    profiles.clear();
    Click(0);
    ASSERT_EQ(profiles.size(), 1u);
    const RoleDisplayInfo& r0 = profiles.back();
    EXPECT_EQ(r0.name, "name-r0");
    EXPECT_EQ(r0.gold, 1000);
    EXPECT_EQ(r0.gem, 3);
    EXPECT_EQ(r0.icon, 2);
    EXPECT_EQ(r0.avator, "https://pics.example/r0.png");
    // Fields that the slot's record does not fill stay zero.
    EXPECT_EQ(r0.win + r0.lost + r0.winMax + r0.chat + r0.area + r0.gender, 0);

    // Listed nowhere else, the own seat shows the own record.
    PushShow(Show({"r0"}, {"w0"}));
    // The list still holds r0's profile, so the name below also proves that this click added a new
    // one.
    Click(RedBlackFightPlayer::selfIdx);
    const RoleDisplayInfo& own = profiles.back();
    EXPECT_EQ(own.name, "Me Myself");
    EXPECT_EQ(own.icon, 7);
    // Compared with the table's record and not a fixed amount, so the profile and the head cannot
    // drift apart.
    EXPECT_EQ(own.gold, Table()->SelfHead()->mGold) << "the slot's record, as the head shows it";
}

}  // namespace
}  // namespace poke::test
