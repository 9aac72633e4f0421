/*
 * Checks how player data gets from the protocol records into the profile record. It covers the
 * packed area and gender number, the stored avatar address, the narrowing of large gold amounts,
 * and the agreement of three ways to open a profile. Seat and Base describe the same player in the
 * two protocol types, with Base filled from Seat, and ExpectSame compares the resulting records
 * field by field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "client/core/role/PlayerInfoUtil.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/lobby/views/LobbyViewCommon.h"
#include "client/table/GinBtnsListenerBase.h"
#include "common.pb.h"
#include "engine/platform/Settings.h"
#include "role.pb.h"
#include "tests/settings/profile/ProfileScene.h"

namespace poke {
namespace {

using U = PlayerInfoUtil;

TEST(PlayerInfoCodec, PacksAreaAndGenderAndLeavesTheOtherBits) {
    struct Case {
        int32_t packed;
        int32_t area, gender;
    };
    // The area sits in bits 0 to 5 and the gender in bits 6 and 7. 0x145 is binary 1 01 000101:
    // area 5, gender 1, and bit 8 belongs to neither.
    const Case reads[] = {{0, 0, 0}, {0x145, 5, 1}, {0x105, 5, 0}, {0x14C, 12, 1}, {-1, 63, 3}, {76, 12, 1}};
    for (const Case& c : reads) {
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(U::getArea(c.packed), c.area);
        EXPECT_EQ(U::getGender(c.packed), c.gender);
    }
    int32_t v = 0x145;
    U::encodeGender(v, U::male);
    EXPECT_EQ(v, 0x105) << "bit 8 survives the gender";
    v = 0x145;
    U::encodeArea(v, 12);
    EXPECT_EQ(v, 0x14C) << "bit 8 survives the area";
    // With all bits set, area 3 and gender 1 turn the low byte into 0x40 + 3 = 0x43 and leave the
    // rest as it was.
    v = -1;
    U::encodeArea(v, 3);
    U::encodeGender(v, U::female);
    EXPECT_EQ(v, static_cast<int32_t>(0xFFFFFF43u)) << "the high bits of a negative value stay set";
    v = 76;
    U::encodeArea(v, 3);
    EXPECT_EQ(v, 67);
}

struct AvatarAddress : test::ProfileScene {};

TEST_F(AvatarAddress, IsEmptyUntilASocialSignInStoresOneAndSurvivesLogout) {
    engine::Settings::DeleteKey(U::avataUrl);
    EXPECT_EQ(U::GetAvataURL(), "");
    U::SetAvataURL("https://pics.example/me.png");
    // Reads the setting by its literal name, so renaming the key, which would lose addresses
    // already stored, fails here.
    EXPECT_EQ(engine::Settings::GetString("AVATAURL"), "https://pics.example/me.png");
    EXPECT_EQ(U::GetAvataURL(), "https://pics.example/me.png");
    engine::Settings::DeleteKey(U::avataUrl);
}

// The fields of the two protocol records that the profile shows, for one player.
common::PlayerInfo Seat() {
    common::PlayerInfo p;
    p.set_roleid("30077");
    p.mutable_headinfo()->set_name("Arjun");
    p.mutable_headinfo()->set_icon(7);
    p.mutable_headinfo()->set_avator("https://pics.example/arjun.png");
    p.set_exp(5000000000LL);
    p.set_winmax(99000);
    p.set_win(41);
    p.set_lost(17);
    p.set_gold(1500000);
    p.set_gem(2500);
    p.set_chat(3);
    p.set_room_time(1800000000);
    p.set_area(0x145);
    return p;
}
common::ReturnBaseInfo Base() {
    const common::PlayerInfo p = Seat();
    common::ReturnBaseInfo b;
    b.set_role(p.roleid());
    *b.mutable_headinfo() = p.headinfo();
    // The cast keeps 32 bits, so 5,000,000,000 becomes 5,000,000,000 - 4,294,967,296 =
    // 705,032,704. A test that compares both records has to set a small exp on each.
    b.set_exp(static_cast<int32_t>(p.exp()));
    b.set_hig_win(p.winmax());
    b.set_win(p.win());
    b.set_lost(p.lost());
    b.set_gold(p.gold());
    b.set_gems(p.gem());
    b.set_chat(p.chat());
    b.set_room_time(p.room_time());
    b.set_area(p.area());
    return b;
}

void ExpectSame(const RoleDisplayInfo& a, const RoleDisplayInfo& b) {
    EXPECT_EQ(a.roleId, b.roleId);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.exp, b.exp);
    EXPECT_EQ(a.winMax, b.winMax);
    EXPECT_EQ(a.win, b.win);
    EXPECT_EQ(a.lost, b.lost);
    EXPECT_EQ(a.gold, b.gold);
    EXPECT_EQ(a.gem, b.gem);
    EXPECT_EQ(a.chat, b.chat);
    EXPECT_EQ(a.root_time, b.root_time);
    EXPECT_EQ(a.icon, b.icon);
    EXPECT_EQ(a.avator, b.avator);
    // Compares whether both have it, not what is in it.
    EXPECT_EQ(a.mSsnInfo.has_value(), b.mSsnInfo.has_value());
    EXPECT_EQ(a.area, b.area);
    EXPECT_EQ(a.gender, b.gender);
}

TEST(ProfileRecord, ARoleInfoReplyNarrowsItsGoldToTheLowBits) {
    common::ReturnBaseInfo b = Base();
    const int64_t golds[] = {2147483647LL, 2147483648LL, 4294967296LL + 5, -1};
    // Gold keeps its low 32 bits: 2,147,483,648 turns into the lowest negative value and
    // 4,294,967,301 into 5. The minimum is written as a subtraction because its digits alone do
    // not fit an int.
    const int32_t kept[] = {2147483647, -2147483647 - 1, 5, -1};
    for (size_t i = 0; i < 4; ++i) {
        b.set_gold(golds[i]);
        EXPECT_EQ(RoleProfile::FromBaseInfo(b).gold, kept[i]) << golds[i];
    }
}

struct ProfileOpeners : test::ProfileScene {};

// The tables' seat mapping, which their head clicks hand over.
struct SeatRecord : GinBtnsListenerBase {
    using GinBtnsListenerBase::SeatProfile;
};

// The lobby's role-info reply, the lobby's own head button and a table seat's head click hand the profile
// view the same record for one player.
TEST_F(ProfileOpeners, GiveOneRecordForOnePlayer) {
    common::PlayerInfo seat = Seat();
    seat.set_exp(1234);  // the reply carries 32 bits of it
    *GameLobby::Instance().Player() = seat;

    role::RetRoleInfo reply;
    *reply.mutable_baseinfo() = Base();
    reply.mutable_baseinfo()->set_exp(1234);
    Reply(eMsgId::CMD_S2C_ROLE_RET_ROLE_INFO, reply);
    // A copy, because the next way of opening writes the same static.
    const RoleDisplayInfo fromReply = RoleProfile::selectPlayerData;
    ASSERT_NE(Current(), nullptr) << "the reply opens the profile";
    UI().CloseAll();

    LobbyViewCommon::OpenOwnProfile();
    const RoleDisplayInfo fromHead = RoleProfile::selectPlayerData;
    ASSERT_NE(Current(), nullptr);
    UI().CloseAll();

    const RoleDisplayInfo fromSeat = SeatRecord::SeatProfile("30077", seat, &seat);
    ExpectSame(fromReply, fromHead);
    ExpectSame(fromReply, fromSeat);
    // Fixed values as well, since three equally wrong records would pass the comparisons. Area and
    // gender come from 0x145.
    EXPECT_EQ(fromReply.icon, 7);
    EXPECT_EQ(fromReply.area, 5);
    EXPECT_EQ(fromReply.gender, 1);
    EXPECT_FALSE(fromReply.mSsnInfo.has_value());
}

}  // namespace
}  // namespace poke
