/*
 * Checks the containers that hold callbacks and run them on demand. SingleActionCalls keeps at
 * most one action for a pair of occasion and slot, while ActionCalls keeps a list of actions per
 * slot. The tests concentrate on what happens when an action changes the container during a pass,
 * and on wrappers that share one TranseData so that the action runs once across several
 * registrations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/ActionCalls.h"
#include "client/core/SingleActionCallUtil.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

TEST(SingleActionCalls, SameSlotReplacesAndNullIsRefused) {
    test::LogCapture log;
    SingleActionCalls calls;
    std::vector<std::string> ran;
    calls.AddAction(1, 3, [&] { ran.push_back("a"); });
    calls.AddAction(1, 3, [&] { ran.push_back("b"); });
    // A null action is logged as an error and takes no slot, which is why Slots(1) below lists 3
    // but not 4.
    calls.AddAction(1, 4, nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Add action is null"), 1);
    calls.DoAllAction(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
    EXPECT_EQ(calls.Slots(1), (std::vector<int32_t>{3}));
    // An unknown occasion and an unknown slot both give an empty result, not an exception.
    EXPECT_FALSE(calls.GetAction(9, 3));
    EXPECT_FALSE(calls.GetAction(1, 9));
}

TEST(SingleActionCalls, ClearingASlotMovesTheLastEntryForward) {
    SingleActionCalls calls;
    for (int pos : {5, 6, 7}) calls.AddAction(1, pos, [] {});
    // Removal fills the gap with the last entry: 5, 6, 7 becomes 7, 6. Code that relies on the
    // order of registration therefore cannot also clear single slots.
    calls.ClearAction(1, 5);
    EXPECT_EQ(calls.Slots(1), (std::vector<int32_t>{7, 6}));
    // Clearing an unknown slot or an unknown occasion leaves the entries as they are.
    calls.ClearAction(1, 99);
    calls.ClearAction(4, 5);
    EXPECT_EQ(calls.Slots(1), (std::vector<int32_t>{7, 6}));
}

TEST(SingleActionCalls, PassesSeeAddedEntriesAndSurviveDroppingTheOccasion) {
    SingleActionCalls calls;
    std::vector<std::string> ran;
    calls.AddAction(1, 0, [&] {
        ran.push_back("first");
        calls.AddAction(1, 1, [&] { ran.push_back("added"); });
    });
    calls.DoAllAction(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));

    ran.clear();
    // This action drops the list it is being run from. The pass must keep the old list alive until
    // it ends, so "old second" still runs, while the action added after the clear lands in a new
    // list that this pass does not visit.
    calls.AddAction(2, 0, [&] {
        ran.push_back("dropper");
        calls.ClearAction(2);
        calls.AddAction(2, 5, [&] { ran.push_back("new list"); });
    });
    calls.AddAction(2, 1, [&] { ran.push_back("old second"); });
    calls.DoAllAction(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"dropper", "old second"}));
    EXPECT_EQ(calls.Slots(2), (std::vector<int32_t>{5}));

    ran.clear();
    calls.DoAllActionWithClear(2);
    // The first call already emptied the occasion, so this one runs nothing and "new list" appears
    // once.
    calls.DoAllActionWithClear(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"new list"}));
}

TEST(SingleActionCallUtil, SharedTranseDataRunsTheActionOnce) {
    SingleActionCalls once, standing;
    auto data = std::make_shared<TranseData>();
    int runs = 0;
    // A vector of keys registers the action under each of them, here at slot 2 of occasions 1 and
    // 7. All the wrappers look at data->isDown, so after the run for 7 the calls for 1 and for the
    // standing container do nothing.
    SingleActionCallUtil::AddSingleDownAction(once, std::vector<int32_t>{1, 7}, 2, data, [&] { ++runs; });
    SingleActionCallUtil::AddSingleDownAction(standing, 3, 2, data, [&] { ++runs; });
    once.DoAllAction(7);
    once.DoAllAction(1);
    SingleActionCallUtil::DoAction(standing, 3, 2);
    SingleActionCallUtil::DoAction(standing, 8, 8);  // unknown: nothing
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(data->isDown);
    EXPECT_TRUE(once.GetAction(1, 2));  // the wrapper stays registered

    // A failing action leaves the flag clear, so the next firing runs it again.
    auto fresh = std::make_shared<TranseData>();
    bool fail = true;
    SingleActionCallsKeyStr keyed;
    SingleActionCallsKeyStrUtil::AddSingleDownAction(keyed, std::vector<int32_t>{4}, "warn", fresh, [&] {
        if (fail) throw std::runtime_error("x");
        ++runs;
    });
    // The exception passes through DoAction to the caller. isDown is set only by a run that
    // finishes, which is what makes the retry below possible.
    EXPECT_THROW(SingleActionCallsKeyStrUtil::DoAction(keyed, 4, "warn"), std::runtime_error);
    EXPECT_FALSE(fresh->isDown);
    fail = false;
    SingleActionCallsKeyStrUtil::DoAction(keyed, 4, "warn");
    EXPECT_EQ(runs, 2);
}

TEST(ActionCalls, SlotsRunInOrderWithAddedActions) {
    ActionCalls calls(2);
    std::vector<std::string> ran;
    // The action appends to slot 0 while slot 0 is running. The pass picks up the new entry at the
    // end, giving a, b, c, and DoAcClear then empties the slot, including c.
    calls.AddAc([&] {
        ran.push_back("a");
        calls.AddAc([&] { ran.push_back("c"); }, 0);
    }, 0);
    calls.AddAc([&] { ran.push_back("b"); }, 0);
    calls.AddAc(nullptr, 0);
    // Slot 1 has no actions, so running it does nothing; slot 0 stays untouched for the next line.
    calls.DoAc(1);
    calls.DoAcClear(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(calls.Count(0), 0);
}

}  // namespace
}  // namespace poke
