/*
 * Exercises a store of shared records that is reached through a singleton and looked up by integer
 * key. Small record types report a fixed key; the tests store, fetch, replace and remove them, and
 * compare pointers to tell the same record from a new one. The last test runs the list of release
 * callbacks held by the record under key 2. The exact counts expected here hold only when a test
 * starts with an empty store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/GameInvoke.h"
#include "client/core/GlobalData.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// The key is a template argument, so Item<7> and Item<3> are distinct types and a typed lookup can
// tell them apart.
template <int Key>
struct Item : IGlobalData {
    int32_t getGlobalDataKey() override { return Key; }
};
using PoolPoint = Item<7>;
using EnterInfo = Item<3>;
// Shares key 3 with EnterInfo but is an unrelated type, so a typed lookup finds a record under the
// key and must still return null.
struct OtherAtThree : IGlobalData {
    int32_t getGlobalDataKey() override { return 3; }
};

TEST(GlobalData, GetSingleDataMakesOnceUntilLogout) {
    auto& g = GlobalData::Instance();
    auto a = g.GetSingleData<PoolPoint>(7);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(g.GetSingleData<PoolPoint>(7), a);
    EXPECT_EQ(GlobalData::GetData<PoolPoint>(eGlobalData::ePoolPoint), a);
    SingleBase::ReleaseAll();
    // The singleton is fetched again because the release pass may have ended the one behind g.
    // Holding a keeps the old record alive, so the new one cannot reuse its address.
    auto b = GlobalData::Instance().GetSingleData<PoolPoint>(7);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
}

TEST(GlobalData, GetSingleDataWithAForeignKeyStoresNothing) {
    test::LogCapture log;
    auto& g = GlobalData::Instance();
    EXPECT_EQ(g.GetSingleData<PoolPoint>(5), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "对应的T:Item<7>，getKey() != 5"), 1);
    // The record reports 7 while 5 was asked for, so it is refused and nothing may stay under 5.
    EXPECT_EQ(g.GetData(5), nullptr);
}

TEST(GlobalData, SetDataReplacesAndTypedGetLeavesOtherTypes) {
    test::LogCapture log;
    auto& g = GlobalData::Instance();
    auto first = std::make_shared<EnterInfo>();
    auto second = std::make_shared<EnterInfo>();
    EXPECT_EQ(g.SetData(first), 0);
    EXPECT_EQ(g.SetData(second), 0);
    EXPECT_EQ(g.GetData<EnterInfo>(3), second);
    EXPECT_EQ(g.GetData<OtherAtThree>(3), nullptr);
    EXPECT_EQ(g.GetData(3), second);  // still there
    EXPECT_EQ(g.SetData(nullptr), -1);
    // SetData reports null through its result alone; AddOrFreshGlobalData logs it, which moves the
    // count from 0 to 1.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Add null Global Data"), 0);
    g.AddOrFreshGlobalData(nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Add null Global Data"), 1);
    // Two records went in under key 3, but the second took the place of the first, so one entry
    // remains.
    EXPECT_EQ(g.Count(), 1u);
}

TEST(GlobalData, RemoveDropsOnlyTheItemItWasAskedFor) {
    auto& g = GlobalData::Instance();
    auto released = std::make_shared<EnterInfo>();
    auto successor = std::make_shared<EnterInfo>();
    auto pool = g.GetSingleData<PoolPoint>(7);
    g.SetData(released);
    g.SetData(successor);
    // A released owner that finds a successor under its key leaves it there.
    EXPECT_FALSE(g.Remove(3, released.get()));
    EXPECT_EQ(g.GetData(3), successor);
    EXPECT_TRUE(g.Remove(3, successor.get()));
    EXPECT_EQ(g.GetData(3), nullptr);
    EXPECT_FALSE(g.Remove(3));
    EXPECT_EQ(g.GetData(7), pool);
    EXPECT_TRUE(g.Remove(7));
    EXPECT_EQ(g.Count(), 0u);
    // A dropped record is made afresh on the next need.
    EXPECT_NE(g.GetSingleData<PoolPoint>(7), pool);
}

TEST(GameShareFunction, RunsCallbacksInOrderIncludingAppendedAndEmpties) {
    GameShareFunction::DoReleaseAction();  // nothing stored: nothing happens
    EXPECT_EQ(GlobalData::Instance().GetData(2), nullptr);

    test::LogCapture log;
    std::vector<std::string> ran;
    auto invoke = GlobalData::Instance().GetSingleData<GameInvoke>(2);
    // A appends C while the list is being run, so C comes after B, which was already queued. The
    // null entry is skipped, and the exception is logged without stopping the rest.
    invoke->mReleaseAc.push_back([&] {
        ran.push_back("A");
        invoke->mReleaseAc.push_back([&] { ran.push_back("C"); });
    });
    invoke->mReleaseAc.push_back(nullptr);
    invoke->mReleaseAc.push_back([&] { throw std::runtime_error("bad callback"); });
    invoke->mReleaseAc.push_back([&] { ran.push_back("B"); });
    GameShareFunction::DoReleaseAction();
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(invoke->mReleaseAc.empty());
    EXPECT_EQ(log.Count(engine::LogType::Exception, "bad callback"), 1);
}

}  // namespace
}  // namespace poke
