/*
 * Hooks a listener into GoogleTest during static initialisation, so the core reset and then the
 * added steps run around each test.
 */
#include "tests/support/reset/ResetBetweenTests.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "client/core/CoreTestReset.h"

namespace poke::test {
namespace {

std::vector<std::function<void()>>& Steps() {
    // Built on first use, so a static initialiser elsewhere can add a step before this file's own
    // statics are set up.
    static std::vector<std::function<void()>> steps;
    return steps;
}

void ResetAll() {
    ResetCoreForTests();
    for (const auto& step : Steps()) step();
}

class ResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetAll(); }
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return true;
}();

}  // namespace

bool AlsoResetBetweenTests(std::function<void()> step) {
    Steps().push_back(std::move(step));
    return true;
}

}  // namespace poke::test
