/*
 * Checks what RoleInfo keeps from login and what it derives from its source. Stored replies feed
 * the player's own id and the log file name, while gold and the detail table decide the stake
 * index. That index in turn fills the default settings record when no stored one exists. Tests
 * share one fake source with the singleton and change it between calls.
 */
#include <gtest/gtest.h>

#include "client/core/CustomDebugWriter.h"
#include "client/core/SingleBase.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "tests/core/role/FakeTables.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// Builds the smallest reply the tests need; gold defaults to 0 where only the id matters.
role::LoginRsp LoginReply(const std::string& roleId, int gold = 0) {
    role::LoginRsp rsp;
    rsp.mutable_playeinfo()->set_roleid(roleId);
    rsp.mutable_playeinfo()->set_gold(gold);
    return rsp;
}

class RoleInfoTest : public ::testing::Test {
protected:
    // The singleton may outlive a test, so each test installs its own source before anything reads
    // from it.
    void SetUp() override { RoleInfo::Instance().SetSource(source); }

    std::shared_ptr<test::FakeRoleSource> source = std::make_shared<test::FakeRoleSource>();
};

TEST_F(RoleInfoTest, StoresRepliesAndNamesTheLogFileAfterTheRole) {
    account::LoginRsp account;
    account.set_token("tok");
    account.set_account("acc-1");
    RoleInfo::Instance().SetLoginAccount(account);
    RoleInfo::Instance().SetLoginRsp(LoginReply("R1001", 500));

    EXPECT_EQ(RoleInfo::Instance().mAccountRsp->token(), "tok");
    EXPECT_EQ(RoleInfo::Instance().mLoginRsp->playeinfo().gold(), 500);
    EXPECT_EQ(RoleInfo::Instance().mSelfId(), "R1001");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(CustomDebugWriter::Instance().saveFile().rfind("log_R1001_", 0), 0u);

    // A new login replaces the old reply.
    RoleInfo::Instance().SetLoginRsp(LoginReply("R2002"));
    EXPECT_EQ(RoleInfo::Instance().mSelfId(), "R2002");
}

TEST_F(RoleInfoTest, RepliesSurviveLogout) {
    RoleInfo::Instance().SetLoginRsp(LoginReply("R1001"));
    SingleBase::ReleaseAll();
    // Checked first because Instance() could otherwise create an empty object and hide the loss of
    // the old one.
    ASSERT_TRUE(RoleInfo::HasInstance());
    EXPECT_EQ(RoleInfo::Instance().mSelfId(), "R1001");
}

TEST_F(RoleInfoTest, SelfIdTest) {
    RoleInfo::Instance().SetLoginRsp(LoginReply("R1001"));
    struct Case {
        const char* id;
        // The literal "guid" also stands for the player, and the comparison is case-sensitive.
        bool self;
    } cases[] = {{"R1001", true}, {"guid", true}, {"R1002", false}, {"", false}, {"r1001", false}};
    for (const Case& c : cases) EXPECT_EQ(RoleInfo::Instance().isSelfId(c.id), c.self) << c.id;
}

TEST_F(RoleInfoTest, SelfIdBeforeLoginOrWithoutRoleIdMatchesOnlyThePlaceholder) {
    test::LogCapture log;
    // Reading the id before login gives an empty string and logs an error instead of failing.
    EXPECT_EQ(RoleInfo::Instance().mSelfId(), "");
    EXPECT_TRUE(RoleInfo::Instance().isSelfId("guid"));
    EXPECT_FALSE(RoleInfo::Instance().isSelfId(""));
    EXPECT_GE(log.Count(engine::LogType::Error, "failed to read the role id"), 1);

    // A reply without a role id must not make every empty seat the player's.
    RoleInfo::Instance().SetLoginRsp(role::LoginRsp());
    EXPECT_FALSE(RoleInfo::Instance().isSelfId(""));
    EXPECT_TRUE(RoleInfo::Instance().isSelfId("guid"));
    // With no role id to use, the file name carries 000 in its place.
    EXPECT_EQ(CustomDebugWriter::Instance().saveFile().rfind("log_000_", 0), 0u);
}

TEST_F(RoleInfoTest, StakeIndexIsTheHighestMinimumTheGoldReaches) {
    for (int n = 0; n < 4; ++n) {
        // Column n holds the minimum for index n. Gold of 999 reaches 100 and 500 but not 1000,
        // giving index 1, and 99 reaches none, giving -1. The last case does not fit in 32 bits,
        // so it would expose a narrowed gold value.
        static const int kMin[] = {100, 500, 1000, 5000};
        source->detail->cells[{Play_13, "min_choose_value_" + std::to_string(n)}] = kMin[n];
    }
    struct Case {
        int64_t gold;
        int index;
    } cases[] = {{99, -1}, {100, 0}, {999, 1}, {1000, 2}, {4999, 2}, {5000, 3}, {int64_t{1} << 40, 3}};
    for (const Case& c : cases) {
        source->gold = c.gold;
        EXPECT_EQ(RoleInfo::Instance().GetPlayMehodPointIndex(Play_13), c.index) << c.gold;
    }
}

TEST_F(RoleInfoTest, StakeIndexWithoutGoldOrTableIsNone) {
    test::LogCapture log;
    source->gold.reset();
    EXPECT_EQ(RoleInfo::Instance().GetPlayMehodPointIndex(Play_13), -1);
    source->gold = 1000;
    source->detail.reset();
    EXPECT_EQ(RoleInfo::Instance().GetPlayMehodPointIndex(Play_13), -1);
    RoleInfo::Instance().SetSource(nullptr);
    EXPECT_EQ(RoleInfo::Instance().GetPlayMehodPointIndex(Play_13), -1);
    // One error for each of the three missing inputs: the gold, the detail table and the source
    // itself.
    EXPECT_EQ(log.Count(engine::LogType::Error, "failed to choose a stake"), 3);
}

TEST_F(RoleInfoTest, SetInfoItemReplacesEveryEntryOfItsPlayMethod) {
    RoleInfo& r = RoleInfo::Instance();
    // No list at all is distinct from an empty list, hence the optional.
    EXPECT_FALSE(r.GetSetInfoList().has_value());
    r.SetSetInfoList(
        std::vector<SetInfo>{{Play_Gin, 0, 0, 0, 1}, {Play_13, 1, 0, 0, 0}, {Play_Gin, 2, 0, 0, 2}});

    const SetInfo gin{Play_Gin, 3, 1, 1, 9};
    r.SetSetInfoItem(gin);
    // Both Gin entries are overwritten where they stand, so the duplicate is kept and the Play_13
    // entry between them does not move.
    const std::vector<SetInfo> expected{gin, {Play_13, 1, 0, 0, 0}, gin};
    EXPECT_EQ(*r.GetSetInfoList(), expected);

    // No Pool entry exists to replace, so the record is appended and the size grows from 3 to 4.
    const SetInfo pool{Play_Pool, 1, 0, 0, 101};
    r.SetSetInfoItem(pool);
    EXPECT_EQ(r.GetSetInfoList()->back(), pool);
    EXPECT_EQ(r.GetSetInfoList()->size(), 4u);
}

TEST_F(RoleInfoTest, SetInfoItemCreatesTheList) {
    RoleInfo::Instance().SetSetInfoItem({Play_13, 2, 0, 0, 0});
    ASSERT_TRUE(RoleInfo::Instance().GetSetInfoList().has_value());
    EXPECT_EQ(RoleInfo::Instance().GetSetInfoList()->size(), 1u);
    EXPECT_EQ(RoleInfo::Instance().GetSetInfo(Play_13)->point, 2);
}

TEST_F(RoleInfoTest, MissingSetInfoOfGinOrPoolIsAFreshUnstoredRecord) {
    // No cell is set for Gin's minimum 0, so it reads 0 and is reached. Gold of 1000 also reaches
    // minimum 1 exactly but not 2000, which gives point 1.
    source->gold = 1000;
    source->detail->cells[{Play_Gin, "min_choose_value_1"}] = 1000;
    source->detail->cells[{Play_Gin, "min_choose_value_2"}] = 2000;
    source->detail->cells[{Play_Gin, "min_choose_value_3"}] = 3000;
    source->detail->cells[{Play_Gin, "default_condition"}] = 100;
    // Every Pool minimum is above 1000, so the record is still created, but with point -1.
    source->detail->cells[{Play_Pool, "min_choose_value_0"}] = 5000;
    source->detail->cells[{Play_Pool, "min_choose_value_1"}] = 6000;
    source->detail->cells[{Play_Pool, "min_choose_value_2"}] = 7000;
    source->detail->cells[{Play_Pool, "min_choose_value_3"}] = 8000;
    source->detail->cells[{Play_Pool, "default_condition"}] = 201;

    std::optional<SetInfo> gin = RoleInfo::Instance().GetSetInfo(Play_Gin);
    ASSERT_TRUE(gin.has_value());
    EXPECT_EQ(*gin, (SetInfo{Play_Gin, 1, 0, 0, 100}));
    std::optional<SetInfo> pool = RoleInfo::Instance().GetSetInfo(Play_Pool);
    ASSERT_TRUE(pool.has_value());
    EXPECT_EQ(*pool, (SetInfo{Play_Pool, -1, 0, 0, 201}));

    // Nothing is stored, and the configuration is read again on each call.
    EXPECT_FALSE(RoleInfo::Instance().GetSetInfoList().has_value());
    source->detail->cells[{Play_Gin, "default_condition"}] = 250;
    EXPECT_EQ(RoleInfo::Instance().GetSetInfo(Play_Gin)->settleCondition, 250);
}

// Asked twice because the two paths differ: first there is no list, then there is one without a
// Play_13 entry. Neither builds a default record.
TEST_F(RoleInfoTest, MissingSetInfoOfOtherPlayMethodsIsNone) {
    EXPECT_FALSE(RoleInfo::Instance().GetSetInfo(Play_13).has_value());
    RoleInfo::Instance().SetSetInfoItem({Play_Gin, 0, 0, 0, 0});
    EXPECT_FALSE(RoleInfo::Instance().GetSetInfo(Play_13).has_value());
    EXPECT_EQ(RoleInfo::Instance().GetSetInfo(Play_Gin)->gameType, Play_Gin);
}

}  // namespace
}  // namespace poke
