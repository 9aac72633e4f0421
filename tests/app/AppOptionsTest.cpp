/*
 * Runs the command-line parser on argument lists and checks the default size, a given size, and
 * that a malformed one is reported through the error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace poke {
namespace {

TEST(AppOptions, SizeIsWidthByHeightInPixelsWithinWhatTheRendererDraws) {
    const AppOptions plain = AppOptions::Parse({"cardroom", "--screenshot", "a.png"});
    EXPECT_EQ(plain.width, 1280);
    EXPECT_EQ(plain.height, 720);
    const AppOptions wide = AppOptions::Parse({"cardroom", "--screenshot", "a.png", "--size", "2340x1080"});
    EXPECT_TRUE(wide.error.empty()) << wide.error;
    EXPECT_EQ(wide.width, 2340);
    EXPECT_EQ(wide.height, 1080);
    // One fault each: a missing height, again behind the x, a missing width, zero, a negative,
    // 9000 across, a letter inside a number, a third part.
    for (const char* bad : {"2340", "2340x", "x1080", "0x720", "1280x-1", "9000x100", "12a0x720", "1280x720x2"}) {
        SCOPED_TRACE(bad);
        const AppOptions o = AppOptions::Parse({"cardroom", "--size", bad});
        EXPECT_NE(o.error.find("--size"), std::string::npos);
    }
    EXPECT_FALSE(AppOptions::Parse({"cardroom", "--size"}).error.empty());
}

}  // namespace
}  // namespace poke
