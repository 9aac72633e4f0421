#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/content/lua/LuaLanguageSource.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/Localization.h"
#include "engine/platform/Settings.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/LogCapture.h"

namespace poke {
namespace {

class LuaLanguageSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetLua();
        test::UseBuiltinContent();
        LuaLanguageSource::Install();
    }
    void TearDown() override { test::ResetLua(); }
};

TEST_F(LuaLanguageSourceTest, EnglishTableLoadsIntoTheConfigurationEnvironment) {
    EXPECT_EQ(Localization::GetStr("NET_6"), "");  // nothing loaded yet

    ASSERT_TRUE(Localization::ChangeLanguage("eng"));

    EXPECT_EQ(Localization::GetStr("NET_6"), "Network");
    EXPECT_EQ(Localization::GetStr("LOBBY_TIPS_8"), "The server is under maintenance. Please come back in {0} minutes.");
    EXPECT_EQ(engine::Settings::GetString("LANGUAGE", ""), "eng");
    EXPECT_TRUE(XLuaMgr::env().Global("localization").IsTable()) << "one environment for tables and texts";
}

TEST_F(LuaLanguageSourceTest, EveryKeyTheClientShowsHasAnEnglishText) {
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    std::vector<std::string> keys = {"LGAGE_WARM0", "NET_6", "NET_8", "TUT_TIT_07", "SHARED_9", "SHARED_10",
                                     "SHARED_18", "SHARED_22", "LOBBY_TIPS_8", "QUIT_GAME_01", "QUIT_GAME_02",
                                     "REAL_WALLET_WITHDRAW_37", "SERVER_ERROR_172"};
    for (int i = 1; i <= 9; ++i) keys.push_back("TIPS_LOADING_" + std::to_string(i));
    // Keys named by the built-in tables.
    for (const char* k : {"SHOP_POPULAR", "SHOP_BEST_VALUE", "ITEM_PRIVATE_TABLE", "ITEM_CHAT_COLOUR", "CHAT_PHRASE_1",
                          "AREA_1", "ACTIVITY_TITLE_2", "SPIN_TASK_PLAY"})
        keys.push_back(k);
    for (const std::string& key : keys) {
        const std::string text = Localization::GetStr(key);
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_NE(text, key) << key << " has no text";
    }
    EXPECT_EQ(Localization::GetStr("NO_SUCH_KEY"), "NO_SUCH_KEY") << "the table shows a missing key as itself";
}

TEST_F(LuaLanguageSourceTest, ReloadingTheSameLanguageRunsItsModuleAgain) {
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    auto r = XLuaMgr::env().DoString("localization.rows.NET_6.val = 'changed'");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(Localization::GetStr("NET_6"), "changed") << "texts are read afresh";

    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    EXPECT_EQ(Localization::GetStr("NET_6"), "Network");
}

TEST_F(LuaLanguageSourceTest, UnknownAndUnsafeNamesChangeNothing) {
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    test::LogCapture log;
    const std::vector<std::string> names = {
        "xyz",                                 // no table
        "ENG",                                 // not [a-z_]+
        "eng'] = nil; marker = 1 --",          // would run inside the reload chunk
        "../language_eng",                     // climbs folders
        "",
    };
    for (const std::string& name : names) {
        EXPECT_FALSE(Localization::ChangeLanguage(name)) << name;
        EXPECT_EQ(Localization::GetStr("NET_6"), "Network") << name;
    }
    EXPECT_FALSE(XLuaMgr::env().Global("marker").IsValid());
    EXPECT_EQ(engine::Settings::GetString("LANGUAGE", ""), "eng");
}

TEST_F(LuaLanguageSourceTest, OnlyLanguageReloadChunksAreRun) {
    XLuaMgr::Instance();
    LuaLanguageSource source;
    test::LogCapture log;
    EXPECT_EQ(source.RunAndBind("marker = 1"), nullptr);
    EXPECT_EQ(source.RunAndBind("package.loaded['lua_table/language_eng/localization'] = nil;require "
                                "'lua_table/language_hin/localization'"),
              nullptr);
    EXPECT_FALSE(XLuaMgr::env().Global("marker").IsValid());
    EXPECT_NE(source.RunAndBind(Localization::ReloadChunk("lua_table/language_eng/localization")), nullptr);
}

TEST_F(LuaLanguageSourceTest, ABrokenLanguageModuleKeepsThePreviousTable) {
    test::ContentFolder folder;
    folder.AddModule("lua_txt/luamain", "");
    folder.AddModule("lua_table/language_eng/localization",
                     "localization = { GetStr = function(self, k, c) return 'eng:' .. k end }");
    folder.AddModule("lua_table/language_hin/localization", "error('broken table')");
    test::UseFolder(folder);
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    test::LogCapture log;

    EXPECT_FALSE(Localization::ChangeLanguage("hin"));

    EXPECT_EQ(Localization::GetStr("NET_6"), "eng:NET_6");
    EXPECT_FALSE(log.Errors().empty());
}

}  // namespace
}  // namespace poke
