#include <gtest/gtest.h>

#include "client/core/CoreTestReset.h"

namespace {

// Every test starts without singletons, on a fresh engine with a stepped clock.
class ResetCore : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { poke::ResetCoreForTests(); }
    void OnTestEnd(const ::testing::TestInfo&) override { poke::ResetCoreForTests(); }
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetCore);
    return true;
}();

}  // namespace
