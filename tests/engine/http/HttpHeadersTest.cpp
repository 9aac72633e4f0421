/*
 * Checks that HttpHeaders finds names without regard to case and keeps fields in the order added.
 */
#include <gtest/gtest.h>

#include "engine/http/HttpHeaders.h"

namespace engine {
namespace {

TEST(HttpHeaders, LooksUpNamesWithoutCaseAndKeepsOrder) {
    HttpHeaders h;
    h.Add("AppCode", "0");
    h.Add("Set-Cookie", "a=1");
    h.Add("set-cookie", "b=2");

    EXPECT_EQ(h.Get("appcode"), "0");
    EXPECT_EQ(h.Get("APPCODE"), "0");
    EXPECT_EQ(h.Get("Set-Cookie"), "a=1");
    EXPECT_FALSE(h.Get("AppCod").has_value());
    EXPECT_FALSE(h.Get("session").has_value());

    // Replaces both cookie fields with one, so three fields become two, and AppCode keeps its
    // place in front.
    h.Set("SET-COOKIE", "c=3");
    ASSERT_EQ(h.Fields().size(), 2u);
    EXPECT_EQ(h.Fields()[0].first, "AppCode");
    EXPECT_EQ(h.Get("set-cookie"), "c=3");
}

}  // namespace
}  // namespace engine
