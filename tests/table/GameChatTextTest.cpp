/*
 * Checks the text and layout helpers of the table chat and the click throttle of the table
 * buttons, without opening a view. Inputs and expected results mostly stand in small case tables,
 * and the trace names the case when a check fails. The phrase test needs two lookups in a row: a
 * row number gives a key from the phrase table, and the current language turns that key into
 * words. Sources and hooks are process-wide, so a reset registered here clears them between tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/core/Localization.h"
#include "client/table/GameChatUtil.h"
#include "client/table/GameCommonBtn.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

// Runs while the program loads; the bool exists just to make the registration happen. The hooks
// have to go because the throttle test's toast hook refers to a local vector, which is gone once
// that test returns.
const bool kResetSources = test::AlsoResetBetweenTests([] {
    GameChatUtil::SetSources(nullptr, nullptr);
    GameCommonBtn::SetHooks({});
    ResetCoreForTests();
});

// Rows 1..n whose "value" column is the phrase key itself.
struct Phrases : lua_table_interface {
    int rows = 3;
    bool ContainKey_int(int k) override { return k >= 1 && k <= rows; }
    int GetInt(int, const std::string&) override { return 0; }
    std::string GetStr(int k, const std::string&) override { return "P" + std::to_string(k); }
    float GetFloat(int, const std::string&) override { return 0.f; }
    // Fixed to the default three rows; a test that changes rows has to change this list with it.
    std::vector<int> GetKeys() override { return {1, 2, 3}; }
    int GetLength() override { return rows; }
};

// The limit counts UTF-16 units, not bytes or characters. 79 letters and the emoji make 81 units,
// and a cut at 80 would keep half of the pair, so 79 remain; 78 letters and the emoji make exactly
// 80, and just the "b" goes.
TEST(GameChatUtil, FreeTextIsCutToEightyUtf16UnitsNeverInsideACharacter) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"80 units unchanged", std::string(80, 'a'), std::string(80, 'a')},
        {"81 units: the first 80", std::string(81, 'a'), std::string(80, 'a')},
        {"a pair across the cut is left out whole", std::string(79, 'a') + emoji, std::string(79, 'a')},
        {"a pair ending at 80 stays", std::string(78, 'a') + emoji + "b", std::string(78, 'a') + emoji},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameChatUtil::CutFreeText(c.in), c.out);
    }
}

// "Abc\ndefghijk" has 12 units with its line feed and 11 without, so it escapes the cut. In the
// pair case the emoji takes units 10 and 11, so nine letters stay before the dots rather than ten.
TEST(GameChatUtil, NamesOverElevenUnitsShowTheirFirstTenAndDotsOnOneLine) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"11 units unchanged", "Abcdefghijk", "Abcdefghijk"},
        {"12 units cut", "Abcdefghijkl", "Abcdefghij..."},
        {"line feeds removed before counting", "Abc\ndefghijk", "Abcdefghijk"},
        {"the cut never splits a pair", "Abcdefghi\xF0\x9F\x98\x80xyz", "Abcdefghi..."},
        {"tags are text and count", "<b>Bobby</b>", "<b>Bobby</..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameChatUtil::ShortName(c.in), c.out);
    }
}

// A language that knows the three phrase keys, so a phrase that was looked
// up shows its words and one that was not shows nothing.
class PhraseWords : public localization_interface {
public:
    std::string GetStr(const std::string& key, const std::string&) override {
        static const std::map<std::string, std::string> words = {{"P1", "Hello"}, {"P2", "Well played"}, {"P3", "Bye"}};
        auto it = words.find(key);
        return it == words.end() ? "" : it->second;
    }
};

class PhraseLanguage : public ILanguageTableSource {
public:
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<PhraseWords>();
    }
};

struct QuietLanguageHost : ILocalizationHost {
    void StoreLanguage(const std::string&) override {}
    void ShowTips(const std::string&, float) override {}
};

// Row 2 gives the key "P2", which the language turns into "Well played". With free text present
// the phrase number is ignored, and tags stay as typed.
TEST(GameChatUtil, AChatShowsItsFreeTextElseAPhraseOfTheTableElseNothing) {
    Localization::Instance().SetTableSource(std::make_shared<PhraseLanguage>());
    Localization::Instance().SetHost(std::make_shared<QuietLanguageHost>());
    ASSERT_TRUE(Localization::ChangeLanguage("EN"));
    GameChatUtil::SetSources([] { return std::make_shared<Phrases>(); }, nullptr);
    auto chat = [](int phrase, const char* text) {
        game::RoomChat c;
        c.set_id("p1");
        c.set_enummessage(phrase);
        c.set_messagecontext(text);
        return c;
    };
    EXPECT_EQ(GameChatUtil::ChatText(chat(2, "hi <b>all</b>")), "hi <b>all</b>");
    EXPECT_EQ(GameChatUtil::ChatText(chat(2, "")), "Well played");
    EXPECT_EQ(GameChatUtil::PhraseText(1), "Hello");
    EXPECT_EQ(GameChatUtil::PhraseText(3), "Bye");
    for (int outside : {0, -1, 4, 1000}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(GameChatUtil::ChatText(chat(outside, "")), "");
        EXPECT_EQ(GameChatUtil::PhraseText(outside), "");
    }
    // Without a source even row 1, found a moment ago, has to give an empty text.
    GameChatUtil::SetSources(nullptr, nullptr);
    EXPECT_EQ(GameChatUtil::PhraseText(1), "");
}

// The height is both paddings, 100 per row and 10 between rows. Four items in three columns need
// two rows: 8 + 4 + 200 + 10 = 222. No items still leave the paddings, 12.
TEST(GameChatUtil, GridHeightCountsRowsPaddingsAndSpacingBetweenRows) {
    engine::GridLayoutGroup grid;
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.cellSize = {120.f, 100.f};
    grid.spacing = {12.f, 10.f};
    grid.padding.top = 8.f;
    grid.padding.bottom = 4.f;
    struct Case {
        int count;
        float height;
    };
    for (const Case& c : std::vector<Case>{{1, 112.f}, {3, 112.f}, {4, 222.f}, {7, 332.f}, {0, 12.f}}) {
        SCOPED_TRACE(c.count);
        EXPECT_FLOAT_EQ(GameChatUtil::GridContentHeight(grid, c.count), c.height);
    }
}

TEST(GameCommonBtn, AThrottledClickPassesOnlyMoreThanItsIntervalAfterTheLastAndWarnsOtherwise) {
    std::vector<std::string> toasts;
    GameCommonBtn::Hooks hooks;
    hooks.toast = [&](const std::string& text, float seconds) {
        EXPECT_FLOAT_EQ(seconds, 5.f);
        toasts.push_back(text);
    };
    GameCommonBtn::SetHooks(hooks);
    float last = 0.f;
    int runs = 0;
    // This form keeps the last click time outside the handler, so the test can move it back
    // instead of waiting ten seconds.
    PointerHandler click = GameCommonBtn::WarpClickFrequency(
        [&] { ++runs; }, [&] { return last; }, [&](float t) { last = t; }, 10.f, "wait");
    engine::PointerEventData data;
    const float start = static_cast<float>(engine::Time::realtimeSinceStartup());
    // The last time starts at 0: the first seconds of the run are refused.
    last = start - 5.f;
    click(data, nullptr);
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(toasts.size(), 1u);
    // Half a second past the interval. The accepted click must then store its own time, which is
    // why the next one is refused at once.
    last = start - 10.5f;
    click(data, nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(last, start, 0.5f);
    click(data, nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(toasts.size(), 2u);
}

}  // namespace
}  // namespace poke
