/*
 * Checks that a boot script which never ends is stopped by the limits on time and memory, and that
 * the same environment can be used afterwards. Each case sets both limits, writes a runaway
 * luamain, boots it through Instance(), then mends the module and reloads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/content/lua/XLuaMgr.h"
#include "engine/platform/Config.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

class XLuaMgrBoundsTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetLua(); }
    void TearDown() override { test::ResetLua(); }
};

bool AnyHas(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST_F(XLuaMgrBoundsTest, ARunawayBootIsABootFailureAndTheEnvironmentGoesOn) {
    struct Case {
        const char* what;
        const char* boot;
        const char* error;
        int budgetMs;  // the growth only meets the cap within a generous budget
    };
    // Each script sets booting before it runs away, so the test can tell that it really started.
    // The growing table is a local, so nothing refers to it once the script is stopped and its
    // memory can be reclaimed for the later calls under the same cap.
    const std::vector<Case> cases = {
        {"endless loop", "booting = true while true do end", "ran past its budget of 50 ms", 50},
        {"table grown without end", "booting = true local t = {} local i = 0 while true do i = i + 1 t[i] = {i} end",
         "Lua memory cap of 16 MiB reached", 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ResetLua();
        // Both limits are set before Instance(), since the boot it starts must already run under
        // them.
        engine::Config::Set("lua.callBudgetMs", c.budgetMs);
        engine::Config::Set("lua.memoryCapMiB", 16);
        test::ContentFolder content;
        content.AddModule("lua_txt/luamain", c.boot);
        test::UseFolder(content);
        test::LogCapture log;
        XLuaMgr& m = XLuaMgr::Instance();  // boots
        EXPECT_TRUE(AnyHas(log.Errors(), std::string("lua do string wrong!")));
        EXPECT_TRUE(AnyHas(log.Errors(), c.error)) << (log.Errors().empty() ? "" : log.Errors().back());
        EXPECT_EQ(m.mViewEffect(), nullptr) << "a boot that did not finish binds nothing";
        EXPECT_EQ(XLuaMgr::env().Global("booting").As<bool>(), true);

        // The environment answers the next call, and mended content boots.
        ASSERT_TRUE(XLuaMgr::env().DoString("after = 1").ok());
        // Two empty tables are enough: binding needs no functions in them, as those are looked up
        // when a read is made.
        content.AddModule("lua_txt/luamain", "view_effect = {} single_value = {}");
        m.ReloadLua();
        EXPECT_NE(m.mViewEffect(), nullptr);
        EXPECT_TRUE(XLuaMgr::env().Global("single_value").IsTable());
    }
}

}  // namespace
}  // namespace poke
