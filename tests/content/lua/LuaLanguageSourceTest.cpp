#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/content/lua/LuaLanguageSource.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/Localization.h"
#include "client/net/NetErrorCode.h"
#include "engine/platform/Settings.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/log/LogCapture.h"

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
    keys.push_back("WATCH_button_3");  // the guest prompt's award (not key-shaped for the scan below)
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

// Every key the client's code and templates name, read from the sources
// themselves: string literals shaped like keys in client/ (an upper-case
// word, then words of any case joined by "_", as in "EXIT_tips_4"; less the
// few that name other things), every literal handed straight to the lookup,
// the "localKey" of every template, and the keys formed at run time. Each
// must have an English text that is not the key.
TEST_F(LuaLanguageSourceTest, EveryKeyTheCodeAndTemplatesNameHasAProperText) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(fs::is_directory("client")) << "run from the source folder";
    std::set<std::string> keys;
    const std::regex literal(R"re("([A-Z][A-Z0-9]*(?:_[A-Za-z0-9]+)+)")re");
    // A whole literal argument of the lookup, whatever its shape (not the
    // head of a key built at run time, which is followed by "+").
    const std::regex lookup(R"re(Localization::(?:GetStr|SetTxt)\(\s*(?:[^,()"]*,\s*)?"([^"]+)"\s*[,)])re");
    // Key-shaped literals that are not localisation keys.
    // (LOGIN_FACEBOOK_REWARD, the lobby's BROKE_TIME, GOLDS_INVITE_FRIEND and
    // RATE_REWARD, and the private tables' MAX_CHAAL, MAX_POT, MAX_TURN_TEEN,
    // PRIVITE_TALBE_OPEN and RUMMY500_LEAVE_POINT, and the tutorials' rewards
    // FNISH_TUT_13 and FNISH_TUT_10, and the Rummy 500 board's RUMMY_500_JIESUAN_TIME,
    // and the red/black table's MAX_BET_REDANDBLUE, and the withdrawal limits MIN_ONCE_WITHDRAW_NUMBER,
    // MAX_ONCE_WITHDRAW_NUMBER, MAX_DAILY_WITHDRAW_NUMBER and MAX_DAILY_WITHDRAW_NUMBER_2,
    // and the world chat's LEVEL_CHAT and NUM_CHAT_COLOUR, are rows of the constants table `single_value`; the hold'em hand types
    // HIGH_CARD to ROYAL_FLUSH are the fields of the scripts' table `eTexasType`.)
    const std::set<std::string> notKeys = {"WAYLAND_DISPLAY",     "INTERNETDEFAULT_URLKEY", "LOGIN_FACEBOOK_REWARD",
                                           "BROKE_TIME",          "GOLDS_INVITE_FRIEND",    "RATE_REWARD",
                                           "MAX_CHAAL",           "MAX_POT",                "MAX_TURN_TEEN",
                                           "PRIVITE_TALBE_OPEN",  "RUMMY500_LEAVE_POINT",   "FNISH_TUT_13",
                                           "FNISH_TUT_10",        "FNISH_TUT_Ry500",        "RUMMY_500_JIESUAN_TIME",
                                           "MAX_BET_REDANDBLUE",  "MIN_ONCE_WITHDRAW_NUMBER",
                                           "MAX_ONCE_WITHDRAW_NUMBER", "MAX_DAILY_WITHDRAW_NUMBER",
                                           "MAX_DAILY_WITHDRAW_NUMBER_2", "KYC_tr",
                                           "LEVEL_CHAT",          "NUM_CHAT_COLOUR",
                                           "HIGH_CARD",           "ONE_PAIRS",              "TWO_PAIRS",
                                           "THREE_KIND",          "FULL_HOUSE",             "FOUR_KIND",
                                           "STRAIGHT_FLUSH",      "ROYAL_FLUSH"};
    // Every row of the constants table is read by its name, never shown.
    std::set<std::string> constants;
    {
        std::ifstream in("assets/client_res/lua_table/single_value/single_value.txt");
        ASSERT_TRUE(in) << "the constants table is missing";
        const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::regex row(R"re(\n\s*([A-Z][A-Z0-9_]*)\s*=\s*\{)re");
        for (std::sregex_iterator it(table.begin(), table.end(), row), end; it != end; ++it) constants.insert((*it)[1]);
        ASSERT_TRUE(constants.count("NUM_SEND_GOLD")) << "the constants table reads no rows";
    }
    for (const auto& entry : fs::recursive_directory_iterator("client")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        const std::string code((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
            const std::string key = (*it)[1];
            if (key.rfind("CMD_", 0) == 0 || notKeys.count(key) || constants.count(key)) continue;  // message names
            keys.insert(key);
        }
        for (std::sregex_iterator it(code.begin(), code.end(), lookup), end; it != end; ++it) keys.insert((*it)[1]);
    }
    for (const char* shown : {"REAL_WALLET_WITHDRAW_37", "LOBBY_TIPS_8", "EXIT_tips_4", "OVERTIME_tips_1", "OVERTIME_tips_2"})
        EXPECT_TRUE(keys.count(shown)) << "the scan misses " << shown;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (auto it = node.find("localKey"); it != node.end() && it->is_string()) keys.insert(it->get<std::string>());
            for (const auto& [k, v] : node.items()) walk(v);
        } else if (node.is_array()) {
            for (const auto& v : node) walk(v);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator("assets/client_res/prefab"))
        if (entry.path().extension() == ".prefab") {
            std::ifstream in(entry.path());
            walk(nlohmann::json::parse(in));
        }
    for (int i = 1; i <= 12; ++i) keys.insert("TIPS_LIST_" + std::to_string(i));  // the wait mask's hints
    for (int i = 1; i <= 9; ++i) keys.insert("TIPS_LOADING_" + std::to_string(i));
    for (const auto& [code, developerText] : NetErrorCode::mErrorCode()) keys.insert(NetErrorCode::ErrorKey(code));

    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    for (const std::string& key : keys) {
        const std::string text = Localization::GetStr(key);
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_NE(text, key) << key << " has no text";
    }
    // The currency sign stands before amounts: a sign, not a sentence.
    EXPECT_EQ(Localization::GetStr("REAL_WALLET_WITHDRAW_37"), "\u20B9");
}

TEST_F(LuaLanguageSourceTest, ReloadingTheSameLanguageRunsItsModuleAgain) {
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    auto r = XLuaMgr::env().DoString("localization.rows.NET_6.val = 'changed'");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(Localization::GetStr("NET_6"), "changed") << "texts are read afresh";

    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    EXPECT_EQ(Localization::GetStr("NET_6"), "Network");
}

// A text once answered is kept until the content Lua loads again or a
// language binds anew; a lookup that fails is asked (and logged) every time.
TEST_F(LuaLanguageSourceTest, KeptTextsGoWithAReloadOrANewTable) {
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    EXPECT_EQ(Localization::GetStr("NET_6"), "Network");
    ASSERT_TRUE(XLuaMgr::env().DoString("localization.rows.NET_6.val = 'changed'").ok());
    EXPECT_EQ(Localization::GetStr("NET_6"), "Network") << "kept";
    XLuaMgr::Instance().ReloadLua();
    EXPECT_EQ(Localization::GetStr("NET_6"), "changed") << "the reload dropped what was kept";

    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    EXPECT_EQ(Localization::GetStr("NET_6"), "Network") << "the new table's text";

    ASSERT_TRUE(XLuaMgr::env().DoString("function localization:GetStr() error('broken row') end").ok());
    test::LogCapture log;
    EXPECT_EQ(Localization::GetStr("NET_7"), "");
    EXPECT_EQ(Localization::GetStr("NET_7"), "");
    EXPECT_EQ(log.Errors().size(), 2u) << "failures are not kept";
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
