/*
 * Drives the language service with an in-memory table source and a host that records what it is
 * told. The source answers whether a language's asset exists and binds a table for the chunk it is
 * given; the service then writes the looked-up texts into the registered widgets and hands the
 * chosen name to the host. The fixture installs a new source and host before each test but loads
 * no language, so each test makes its own first change.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/core/Localization.h"

namespace poke {
namespace {

// Rows are stored under "key1/key2". A missing row gives "?" plus the first key, such as "?BYE",
// which differs from the empty text returned while no language is loaded.
struct Table : localization_interface {
    std::map<std::string, std::string> rows;
    std::string GetStr(const std::string& key1, const std::string& key2) override {
        auto it = rows.find(key1 + "/" + key2);
        return it == rows.end() ? "?" + key1 : it->second;
    }
};

// Language tables as the content would deliver them, by module path.
struct Source : ILanguageTableSource {
    // Outer key is the language name, inner map goes from text key to text, without the "/val"
    // suffix that RunAndBind adds.
    std::map<std::string, std::map<std::string, std::string>> languages;
    std::vector<std::string> chunks;
    bool HasAsset(const std::string& assetKey) override {
        for (auto& [name, rows] : languages) {
            if (assetKey == "Assets/client_res/lua_table/language_" + name + "/localization.txt") return true;
        }
        return false;
    }
    std::shared_ptr<localization_interface> RunAndBind(const std::string& chunk) override {
        // Recorded before the lookup, so a chunk that binds nothing is counted as well.
        chunks.push_back(chunk);
        for (auto& [name, rows] : languages) {
            // The slash ends the name, so "eng" does not match a path holding "language_english/".
            if (chunk.find("language_" + name + "/") != std::string::npos) {
                auto t = std::make_shared<Table>();
                // "HELLO" becomes "HELLO/val", so a row is found only when the second key asked
                // for is "val".
                for (auto& [k, v] : rows) t->rows[k + "/val"] = v;
                return t;
            }
        }
        return nullptr;
    }
};

struct Host : ILocalizationHost {
    std::vector<std::string> stored, tips;
    void StoreLanguage(const std::string& name) override { stored.push_back(name); }
    void ShowTips(const std::string& text, float seconds) override {
        // The seconds are cut to a whole number, so 5.0f is recorded as "@5".
        tips.push_back(text + "@" + std::to_string(static_cast<int>(seconds)));
    }
};

struct Text : ILocalizeText {
    // Lets a test tell a widget that was never written from one that was given an empty text.
    std::string shown = "<unset>";
    void SetLocalizedText(const std::string& text) override { shown = text; }
};

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = std::make_shared<Source>();
        // Only this table holds LGAGE_WARM0, the text expected in the tip when a language is
        // missing.
        source->languages["eng"] = {{"HELLO", "Hello"}, {"BYE", "Bye"}, {"LGAGE_WARM0", "No such language"}};
        source->languages["hin"] = {{"HELLO", "Namaste"}, {"BYE", "Alvida"}};
        host = std::make_shared<Host>();
        Localization::Instance().SetTableSource(source);
        Localization::Instance().SetHost(host);
    }
    std::shared_ptr<Source> source;
    std::shared_ptr<Host> host;
};

TEST_F(LocalizationTest, BeforeAnyLanguageTextsAreEmptyAndWidgetsWait) {
    Text t;
    EXPECT_EQ(Localization::GetStr("HELLO"), "");
    Localization::SetTxt(&t, "HELLO");
    // Registering without a language leaves the widget untouched but keeps its key, so the first
    // change can fill it.
    EXPECT_EQ(t.shown, "<unset>");
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    EXPECT_EQ(t.shown, "Hello");
    // Lua's require returns the cached module when package.loaded has one, so the entry is cleared
    // first; otherwise a reload would not run the table file again.
    EXPECT_EQ(source->chunks.back(),
              "package.loaded['lua_table/language_eng/localization'] = nil;"
              "require 'lua_table/language_eng/localization'");
}

TEST_F(LocalizationTest, SwitchingResetsEveryWidgetAndStoresTheChoice) {
    Text a, b;
    Localization::SetTxt(&a, "HELLO");
    Localization::SetTxt(&b, "HELLO");
    Localization::SetTxt(&b, "BYE");  // registered again: the new key wins
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    ASSERT_TRUE(Localization::ChangeLanguage("hin"));
    EXPECT_EQ(a.shown, "Namaste");
    EXPECT_EQ(b.shown, "Alvida");
    EXPECT_EQ(host->stored, (std::vector<std::string>{"eng", "hin"}));

    Localization::RemoveTxt(&b);
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    EXPECT_EQ(a.shown, "Hello");
    // No longer registered, so it keeps the text of the language that was loaded when it was
    // removed.
    EXPECT_EQ(b.shown, "Alvida");
    // Re-selecting the loaded language reloads its table.
    size_t runs = source->chunks.size();
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    EXPECT_EQ(source->chunks.size(), runs + 1);
}

TEST_F(LocalizationTest, MissingLanguageWarnsAndChangesNothing) {
    Text a;
    Localization::SetTxt(&a, "HELLO");
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    EXPECT_FALSE(Localization::ChangeLanguage("xyz"));
    // The tip is worded in the language still loaded, so the failed change must not drop the old
    // table first.
    EXPECT_EQ(host->tips, (std::vector<std::string>{"No such language@5"}));
    EXPECT_EQ(host->stored, (std::vector<std::string>{"eng"}));
    EXPECT_EQ(a.shown, "Hello");
    EXPECT_EQ(Localization::GetStr("BYE"), "Bye");
}

TEST_F(LocalizationTest, DestroyedWidgetIsForgotten) {
    auto gone = std::make_unique<Text>();
    Text kept;
    Localization::SetTxt(gone.get(), "HELLO");
    Localization::SetTxt(&kept, "BYE");
    // The next change must not write through the dead pointer, and the count has to fall from two
    // to one.
    gone.reset();  // destroyed without RemoveTxt
    ASSERT_TRUE(Localization::ChangeLanguage("hin"));
    EXPECT_EQ(kept.shown, "Alvida");
    EXPECT_EQ(Localization::Instance().RegisteredCount(), 1u);
}

}  // namespace
}  // namespace poke
