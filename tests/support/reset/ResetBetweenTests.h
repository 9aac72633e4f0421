#pragma once

#include <functional>

namespace poke::test {

// Linking poke_test_support makes every test start, and end, on a fresh
// engine with a stepped clock and no singletons (ResetCoreForTests). A test
// binary whose code keeps more state of its own adds the reset of it here,
// from a static initialiser; the steps run after the core reset, in the order
// they were added. Returns true, for use as an initialiser.
bool AlsoResetBetweenTests(std::function<void()> step);

}  // namespace poke::test
