/*
 * Covers what happens to the bound tables after the boot: live reads, failing reads, reloading,
 * rebinding one store table, patches and the helpers offered to scripts. The tests change the
 * environment with RunLua() or through the content folder, then look through the C++ accessors, or
 * the other way round. An accessor stays tied to the table it was bound to, so replacing a global
 * shows only after the manager has bound it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "client/content/lua/LuaAccessors.h"
#include "client/content/lua/XLuaMgr.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// A failed assert inside the Lua code arrives here as an error result and fails the test.
// ASSERT_TRUE leaves only this function, so the calling test goes on.
void RunLua(const std::string& code) {
    auto r = XLuaMgr::env().DoString(code);
    ASSERT_TRUE(r.ok()) << r.error().message;
}

class XLuaMgrTablesTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetLua(); }
    void TearDown() override { test::ResetLua(); }
};

TEST_F(XLuaMgrTablesTest, ReadsAreNeverCached) {
    test::UseBuiltinContent();
    XLuaMgr& m = XLuaMgr::Instance();
    auto gold = m.buy_gold();
    ASSERT_EQ(gold->GetInt(1, "discount"), 0);
    // Row 9 must be missing at first, otherwise finding it later would not show a fresh read.
    ASSERT_FALSE(m.server_ip()->ContainKey_int(9));

    RunLua("buy_gold.rows[1].discount = 55; server_ip.rows[9] = { value = 'x', time = 1 }");
    RunLua("view_effect.values.localServer = 1; single_value.rows.MAX_POT.value = 7");

    EXPECT_EQ(gold->GetInt(1, "discount"), 55);
    EXPECT_TRUE(m.server_ip()->ContainKey_int(9));
    // The keys come in ascending order, so the new row 9 follows 1, 2 and 3 as the last one.
    EXPECT_EQ(m.server_ip()->GetKeys().back(), 9);
    EXPECT_FLOAT_EQ(m.mViewEffect()->GetFloat("localServer"), 1.0f);
    EXPECT_EQ(m.detsingle_valueail()->GetInt("MAX_POT", "value"), 7);

    // A Lua function replaced on the table is called from then on.
    RunLua("function buy_gold:GetLength() return 42 end");
    EXPECT_EQ(gold->GetLength(), 42);
}

// A failed read raises, so that no reader takes a made-up 0 for a price or
// a limit; only nil as text is a value (the empty text).
TEST_F(XLuaMgrTablesTest, MissingFunctionsLuaErrorsAndWrongResultsRaise) {
    test::ContentFolder folder;
    // Each table is broken in its own way: buy_gold and single_value have no functions,
    // view_effect returns a number for a vector, and server_ip raises, returns nil or mixes key
    // types. Nothing of this disturbs the boot, because the functions run only when a read calls
    // them.
    folder.AddModule("lua_txt/luamain", R"(
buy_gold = {}
single_value = {}
view_effect = { GetVector3 = function() return 5 end }
server_ip = { GetInt = function(self, k, c) error('row ' .. k .. ' is broken') end,
              GetStr = function() return nil end,
              GetKeys = function() return { 1, 'two' } end }
)");
    test::UseFolder(folder);
    XLuaMgr& m = XLuaMgr::Instance();

    struct Case {
        const char* what;
        std::function<void()> read;
        const char* says;
    };
    // says is the part of the message that leads to the cause. GetInt(3, "time") hands 3 to Lua as
    // k, so the text must hold "row 3 is broken". A text key among the numbers fails the whole key
    // list and is not skipped.
    const std::vector<Case> cases = {
        {"a missing GetInt", [&] { m.buy_gold()->GetInt(1, "discount"); }, "no such function GetInt"},
        {"a missing ContainKey_str", [&] { m.detsingle_valueail()->ContainKey_str("MAX_POT"); },
         "no such function ContainKey_str"},
        {"a missing GetAudioInt", [&] { m.mViewEffect()->GetAudioInt("pick"); }, "no such function GetAudioInt"},
        {"a vector that is no table", [&] { m.mViewEffect()->GetVector3("tableOffset"); }, "not a table"},
        {"a Lua error", [&] { m.server_ip()->GetInt(3, "time"); }, "row 3 is broken"},
        {"a key list with a text key", [&] { m.server_ip()->GetKeys(); }, "GetKeys"},
        // A global the content never set binds all the same; its reads fail one by one.
        {"a table never set", [&] { m.season()->GetLength(); }, "GetLength"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            // Reached only if the read returned normally, which is the failure this test looks
            // for.
            ADD_FAILURE() << c.what << " gave a value";
        } catch (const LuaTableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.what << ": " << e.what();
        }
    }
    EXPECT_EQ(m.server_ip()->GetStr(1, "value"), "") << "nil is the empty text, not an error";
}

TEST_F(XLuaMgrTablesTest, ReloadForgetsOnlyContentModules) {
    test::ContentFolder folder;
    // loads lives in the environment and survives the reload, so it counts how often each module's
    // code ran. A module that require still remembers does not run a second time.
    folder.AddModule("lua_txt/luamain", R"(
loads = loads or {}
loads.main = (loads.main or 0) + 1
require 'lua_table/buy_gold/buy_gold'
require 'helpers/keep'
require 'my_lua_table_x'
)");
    folder.AddModule("lua_table/buy_gold/buy_gold", R"(
loads.gold = (loads.gold or 0) + 1
buy_gold = { GetLength = function() return loads.gold end }
)");
    folder.AddModule("helpers/keep", "loads.keep = (loads.keep or 0) + 1");
    folder.AddModule("my_lua_table_x", "loads.inner = (loads.inner or 0) + 1");
    test::UseFolder(folder);
    XLuaMgr& m = XLuaMgr::Instance();
    auto first = m.buy_gold();

    m.ReloadLua();

    // A module that never ran has no counter and reads as 0.
    auto count = [](const char* name) { return XLuaMgr::env().Global("loads").Get<int>(name, 0); };
    EXPECT_EQ(count("main"), 2);
    EXPECT_EQ(count("gold"), 2);
    EXPECT_EQ(count("inner"), 2) << "\"lua_table\" anywhere in the name";
    EXPECT_EQ(count("keep"), 1);
    EXPECT_NE(m.buy_gold(), first) << "bound again";
    EXPECT_EQ(m.buy_gold()->GetLength(), 2);
}

TEST_F(XLuaMgrTablesTest, LoadStoreConfigRebindsOnlyItsOwnTable) {
    test::UseBuiltinContent();
    XLuaMgr& m = XLuaMgr::Instance();
    auto gold = m.buy_gold();
    auto gems = m.buying_diamonds();
    auto sounds = m.sound_effects();
    // The module is loaded already, so require keeps it; the global is what counts.
    RunLua("buy_gold = { GetLength = function() return 99 end }");
    RunLua("buying_diamonds = { GetLength = function() return 77 end }");

    m.LoadStoreConfig(true);
    EXPECT_NE(m.buy_gold(), gold);
    EXPECT_EQ(m.buy_gold()->GetLength(), 99);
    EXPECT_EQ(m.buying_diamonds(), gems);
    // The global buying_diamonds is already the new table with length 77, but the old accessor
    // still reads the table it was bound to, which has 4 rows. LoadStoreConfig(true) touched only
    // buy_gold.
    EXPECT_EQ(m.buying_diamonds()->GetLength(), 4);

    m.LoadStoreConfig(false);
    EXPECT_NE(m.buying_diamonds(), gems);
    EXPECT_EQ(m.buying_diamonds()->GetLength(), 77);
    EXPECT_EQ(m.sound_effects(), sounds);
}

TEST_F(XLuaMgrTablesTest, ScriptsReachTheManager) {
    test::UseBuiltinContent();
    XLuaMgr& m = XLuaMgr::Instance();
    auto gold = m.buy_gold();
    RunLua("XLuaMgr.LoadStoreConfig(true)");
    EXPECT_NE(m.buy_gold(), gold);
    // The changed row belongs to the table loaded before. ReloadLua() runs the content module
    // again, which builds a new table with discount 0.
    RunLua("buy_gold.rows[1].discount = 5; XLuaMgr.ReloadLua()");
    EXPECT_EQ(m.buy_gold()->GetInt(1, "discount"), 0) << "the content was loaded afresh";
}

TEST_F(XLuaMgrTablesTest, PatchFromTheBootContentReplacesAnOperationUntilRemoved) {
    test::ContentFolder folder;
    // The patch records its argument and replaces the body. For false it calls the body through
    // patch.base, but with true, so a call meant for the diamonds rebinds buy_gold; that makes it
    // visible that the body ran.
    folder.AddModule("lua_txt/luamain", R"(
buy_gold = { GetLength = function() return 1 end }
store_calls = {}
patch.install('XLuaMgr.LoadStoreConfig', function(self, isGold)
  store_calls[#store_calls + 1] = isGold
  if not isGold then patch.base('XLuaMgr.LoadStoreConfig', self, true) end
end)
)");
    // An empty module: requiring it succeeds and leaves the buy_gold set by luamain as it is.
    folder.AddModule("lua_table/buy_gold/buy_gold", "");
    test::UseFolder(folder);
    XLuaMgr& m = XLuaMgr::Instance();
    auto gold = m.buy_gold();

    m.LoadStoreConfig(true);
    EXPECT_EQ(m.buy_gold(), gold) << "the patch ran instead of the body";
    EXPECT_EQ(XLuaMgr::env().Global("store_calls").Get<bool>(1), true);

    // The patch may still run the operation's own body.
    m.LoadStoreConfig(false);
    EXPECT_NE(m.buy_gold(), gold);
    gold = m.buy_gold();

    RunLua("patch.remove('XLuaMgr.LoadStoreConfig')");
    m.LoadStoreConfig(true);
    EXPECT_NE(m.buy_gold(), gold) << "the body runs again";
    // Still the two entries from the patched calls, true and false. The call after patch.remove
    // added none.
    EXPECT_EQ(XLuaMgr::env().Global("store_calls").Length(), 2);
}

TEST_F(XLuaMgrTablesTest, LuaServersByName) {
    test::UseBuiltinContent();
    auto servers = XLuaMgr::Instance().local_server_lua();
    for (const char* name : {"gin13", "gin10", "rummy500", "malay_ry"}) {
        EXPECT_NE(servers->GetLuaServer(name), nullptr) << name;
    }
    EXPECT_EQ(servers->GetLuaServer("poker"), nullptr);

    auto gin13 = servers->GetLuaServer("gin13");
    engine::LuaRef outer = XLuaMgr::env().NewTable();
    outer.Set("name", "connection");
    EXPECT_TRUE(gin13->Init(outer));
    EXPECT_TRUE(gin13->Client2Server("guid", 16385));
    EXPECT_TRUE(gin13->FrameLogic());
    // Looks at the same server from the Lua side, to show that the three calls reached it with
    // their arguments: the table given to Init, one message with id and time, and one tick.
    RunLua(R"(
local s = local_server_lua:GetLuaServer('gin13')
assert(s.outer.name == 'connection')
assert(s.received[1].id == 'guid' and s.received[1].ms == 16385)
assert(s.ticks == 1)
)");

    test::LogCapture log;
    RunLua("local_server_lua.servers.gin10.Client2Server = function() error('bad move') end");
    // An error in a server's function is logged and gives false, unlike a failed table read, which
    // raises.
    EXPECT_FALSE(servers->GetLuaServer("gin10")->Client2Server("guid", 1));
    EXPECT_TRUE(Contains(log.Errors(), "bad move"));
}

TEST_F(XLuaMgrTablesTest, ScriptHelpersMakeAndReadContainers) {
    test::UseBuiltinContent();
    XLuaMgr::Instance();
    // Indexes start at 0, unlike in Lua tables: the list holds 4 and 5, setItem at 1 turns it into
    // 4 and 9, and the last place of the array of three is 2. IsNull holds for nil but not for
    // false.
    RunLua(R"(
local list = XluaCreateGeneral.CreateListInstance('int')
list:Add(4); list:Add(5)
XLuaUtil.setItem(list, 1, 9)
assert(XLuaUtil.getItem(list, 0) == 4 and XLuaUtil.getItem(list, 1) == 9)

local array = XluaCreateGeneral.CreateArrayInstance('string', 3)
assert(array.Count == 3)
XLuaUtil.setItem(array, 2, 'x')
assert(XLuaUtil.getItem(array, 2) == 'x')

local dic = XluaCreateGeneral.CreateDictionaryInstance('int', 'string')
XLuaUtil.setItemDic(dic, 7, 'seven')
assert(XLuaUtil.getItemDic(dic, 7) == 'seven')

local t = XluaCreateGeneral.MakeGenericDictionaryType('int', 'string')
assert(t.kind == 'dictionary' and t.key == 'int' and t.value == 'string')
assert(XluaCreateGeneral.MakeGenericListType('int').element == 'int')

assert(XLuaUtil.IsNull(nil) and not XLuaUtil.IsNull(list) and not XLuaUtil.IsNull(false))
)");
    // A wrong element type is the container's error, not a crash.
    auto bad = XLuaMgr::env().DoString(
        "local l = XluaCreateGeneral.CreateListInstance('int'); l:Add(1); XLuaUtil.setItem(l, 0, 'x')");
    // The list was made for int, so storing 'x' is refused and comes back as a failed result of
    // DoString.
    EXPECT_FALSE(bad.ok());
}

}  // namespace
}  // namespace poke
