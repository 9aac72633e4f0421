/*
 * Checks the boundary between C++ and Lua: calls in both directions, value conversion, table
 * access, error reporting and the lifetime of references. A failure on either side comes back as a
 * failed result and also goes to the state's error hook, which the fixture records for the tests
 * to count. Many tests end by checking that the Lua stack is empty, since a value left behind by
 * one call would pile up over later ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lua/LuaState.h"
#include "engine/lua/StringToHash.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

class LuaCallTest : public ::testing::Test {
protected:
    LuaCallTest() {
        // Both vectors grow together, so wheres[i] is the place reported for errors[i].
        lua.SetErrorHook([this](std::string_view where, const LuaError& e) {
            wheres.emplace_back(where);
            errors.push_back(e);
        });
    }
    LuaState lua;
    std::vector<std::string> wheres;
    std::vector<LuaError> errors;
};

TEST_F(LuaCallTest, LuaErrorIsReportedWithTracebackAndStateGoesOn) {
    ASSERT_TRUE(lua.DoString("function inner() error('boom') end\nfunction outer() inner() end").ok());
    // The text given to CallAt is what the hook receives as the place of the error.
    auto r = lua.Global("outer").CallAt<void>("test outer");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("boom"), std::string::npos);
    EXPECT_NE(r.error().traceback.find("inner"), std::string::npos) << r.error().traceback;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(wheres[0], "test outer");
    int top = lua_gettop(lua.Raw());
    EXPECT_EQ(top, 0);
    // The next item goes on.
    ASSERT_TRUE(lua.DoString("ok = 1").ok());
    EXPECT_EQ(lua.Global("ok").As<int>(), 1);
}

TEST_F(LuaCallTest, CppExceptionInABindingIsReportedAndStateGoesOn) {
    lua.SetGlobal("explode", lua.MakeFunction("explode", [](int n) -> int {
        if (n > 0) throw std::runtime_error("too big");
        return n;
    }));
    // The C++ exception does not leave DoString; it arrives as a Lua error made of a prefix and
    // the what() text.
    auto r = lua.DoString("explode(3)");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("C++ exception: too big"), std::string::npos) << r.error().message;
    // pcall inside Lua sees it as an ordinary error.
    ASSERT_TRUE(
        lua.DoString("local ok, e = pcall(explode, 1); caught = not ok and e:find('too big') ~= nil").ok());
    // The chunk calls e:find, so this also shows that the caught error value is a string.
    EXPECT_EQ(lua.Global("caught").As<bool>(), true);
    // -4 passes the n > 0 check and is returned. The fallback 0 would show up if the call had
    // failed.
    EXPECT_EQ(lua.Global("explode").Call<int>(-4).value_or(0), -4);
    EXPECT_EQ(lua_gettop(lua.Raw()), 0);
}

TEST_F(LuaCallTest, BindingArgumentsAreChecked) {
    // The expected argument types come from the lambda's signature. 1.5 is refused for its
    // fraction, and 2^40 because 1099511627776 is beyond the int32_t maximum of 2147483647; both
    // are numbers to Lua, hence "got number".
    lua.SetGlobal("add",
                  lua.MakeFunction("add", [](int32_t a, std::string b) { return b + std::to_string(a); }));
    struct Case {
        const char* code;
        const char* message;
    } cases[] = {
        {"add('x', 'y')", "bad argument #1 to 'add' (integer expected, got string)"},
        {"add(1)", "bad argument #2 to 'add' (string expected, got no value)"},
        {"add(1.5, 'y')", "bad argument #1 to 'add' (integer expected, got number)"},
        {"add(2^40, 'y')", "bad argument #1 to 'add' (integer expected, got number)"},
    };
    for (const auto& c : cases) {
        auto r = lua.DoString(c.code);
        ASSERT_FALSE(r.ok()) << c.code;
        EXPECT_NE(r.error().message.find(c.message), std::string::npos) << r.error().message;
    }
    EXPECT_EQ(lua.Global("add").Call<std::string>(7, "n").value_or(""), "n7");
}

TEST_F(LuaCallTest, ValuesRoundTripThroughLua) {
    ASSERT_TRUE(lua.DoString("function id(...) return ... end").ok());
    LuaRef id = lua.Global("id");
    // The fallbacks given to value_or differ from the expected values throughout this test, so a
    // failed call cannot pass for a correct one.
    EXPECT_EQ(id.Call<int32_t>(std::numeric_limits<int32_t>::min()).value_or(0),
              std::numeric_limits<int32_t>::min());
    EXPECT_EQ(id.Call<int64_t>(std::numeric_limits<int64_t>::max()).value_or(0),
              std::numeric_limits<int64_t>::max());
    EXPECT_DOUBLE_EQ(id.Call<double>(2.25).value_or(0), 2.25);
    EXPECT_EQ(id.Call<bool>(false).value_or(true), false);
    // The explicit length of 4 keeps the zero byte and what follows it; built from the literal
    // alone, the string would end after "a".
    std::string binary("a\0b\xff", 4);
    EXPECT_EQ(id.Call<std::string>(binary).value_or(""), binary);
    // For an optional, nil is a successful result holding nullopt. For a plain type such as bool
    // it is a failure, as the next test shows.
    EXPECT_EQ(id.Call<std::optional<int>>(LuaNil{}).value_or(5), std::nullopt);
    EXPECT_EQ(id.Call<std::vector<int>>(std::vector<int>{3, 1, 2}).value_or({}), (std::vector<int>{3, 1, 2}));
    // A number reads as text the way Lua writes it.
    EXPECT_EQ(id.Call<std::string>(3).value_or(""), "3");
}

TEST_F(LuaCallTest, WrongResultTypeIsAFailureNotAGuess) {
    ASSERT_TRUE(lua.DoString("function give(v) return v end").ok());
    LuaRef give = lua.Global("give");
    // 2^40 fits Lua's 64-bit integer but not int32_t. Cutting it to its low 32 bits would quietly
    // give 0, so the call must fail instead.
    auto big = give.Call<int32_t>(int64_t{1} << 40);
    EXPECT_FALSE(big.ok());
    // Conversion is one-sided: a number may be read as a string, but a string of digits is not
    // read as a number.
    auto text = give.Call<int32_t>("12");
    EXPECT_FALSE(text.ok());
    EXPECT_NE(text.error().message.find("integer expected, got string"), std::string::npos);
    auto nil = give.Call<bool>(LuaNil{});
    EXPECT_FALSE(nil.ok());
    EXPECT_EQ(errors.size(), 3u);  // each one reported
    EXPECT_EQ(lua_gettop(lua.Raw()), 0);
}

TEST_F(LuaCallTest, TableReadsWithDefaultsIterationAndLength) {
    ASSERT_TRUE(lua.DoString("t = { [1] = { gold_arg = 5, name = 'one' }, [2] = { gold_arg = 7 } }\n"
                             "setmetatable(t, { __index = function() return 99 end })")
                    .ok());
    LuaRef t = lua.Global("t");
    // Get without a default gives an optional, while Get with a default gives the value itself, as
    // in the two reads below.
    auto row = t.Get<LuaRef>(2);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Get<int>("gold_arg", -1), 7);
    EXPECT_EQ(row->Get<std::string>("name", "nil"), "nil");
    // Reads are raw: the __index fallback does not invent rows.
    EXPECT_FALSE(t.Get<LuaRef>(40).has_value() && t.Get<LuaRef>(40)->IsValid());
    // The metatable answers 99 for missing keys, so a read that honoured __index would give 99
    // here, not -1.
    EXPECT_EQ(t.Get<int>("missing", -1), -1);
    EXPECT_EQ(t.Length(), 2);
    int rows = 0;
    t.ForEach([&](const LuaRef& key, const LuaRef& value) {
        EXPECT_TRUE(key.As<int>().has_value());
        ++rows;
    });
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(t.Set("extra", 3));
    EXPECT_EQ(t.Get<int>("extra", 0), 3);
    EXPECT_EQ(lua_gettop(lua.Raw()), 0);
}

TEST_F(LuaCallTest, MethodCallPassesTheTableAsSelf) {
    ASSERT_TRUE(lua.DoString("level = { rows = { [3] = { gold_arg = 70 } } }\n"
                             "function level:GetInt(key1, key2) return self.rows[key1][key2] end\n"
                             "local base = { GetLength = function(self) return 9 end }\n"
                             "derived = setmetatable({}, { __index = base })\n"
                             "broken = setmetatable({}, { __index = function() error('index blew up') end })")
                    .ok());
    EXPECT_EQ(lua.Global("level").CallMethod<int>("GetInt", 3, "gold_arg").value_or(0), 70);
    // Functions found through __index count (class-style tables).
    EXPECT_EQ(lua.Global("derived").CallMethod<int>("GetLength").value_or(0), 9);

    // A name that is not found fails with its own message, and is reported to the hook like an
    // error raised by running code.
    auto missing = lua.Global("level").CallMethod<int>("GetStr", 3, "x");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message, "no such function GetStr");
    auto inner = lua.Global("level").CallMethod<int>("GetInt", 4, "x");  // rows[4] is nil
    ASSERT_FALSE(inner.ok());
    EXPECT_NE(inner.error().message.find("attempt to index a nil value"), std::string::npos);
    // Here the lookup of GetInt itself raises, before there is a function to call. It therefore
    // has to run protected as well, or the error would have no handler to catch it.
    auto blew = lua.Global("broken").CallMethod<int>("GetInt");
    ASSERT_FALSE(blew.ok());
    EXPECT_NE(blew.error().message.find("index blew up"), std::string::npos);
    // One report each for missing, inner and blew; the two successful calls add none.
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(lua_gettop(lua.Raw()), 0);
}

TEST(LuaErrorHookTest, DefaultHookWritesTheEngineLog) {
    std::vector<LogEntry> lines;
    // Echo is a setting of the whole log, so it is saved, switched off while the expected error is
    // written, and put back afterwards.
    bool echo = Log::EchoEnabled();
    Log::SetEcho(false);
    int id = Log::AddCapture([&](const LogEntry& e) { lines.push_back(e); });
    {
        // No hook is set on this state, so the default one runs. The state is destroyed before the
        // capture is removed, so a line logged during its teardown would also break the count of
        // one.
        LuaState lua;
        EXPECT_FALSE(lua.DoString("error('broken boot')", "boot").ok());
    }
    Log::RemoveCapture(id);
    Log::SetEcho(echo);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, LogType::Error);
    EXPECT_NE(lines[0].message.find("failed to run lua chunk \"boot\": "), std::string::npos)
        << lines[0].message;
    EXPECT_NE(lines[0].message.find("broken boot"), std::string::npos);
    EXPECT_NE(lines[0].stackTrace.find("stack traceback"), std::string::npos);
}

TEST(LuaRefLifetimeTest, ReferencesAreReleasedMovedAndOutliveTheirState) {
    LuaRef survivor;
    {
        LuaState lua;
        ASSERT_TRUE(lua.DoString("t = {}").ok());
        // A weak-valued table tells which of the referenced tables survive.
        ASSERT_TRUE(lua.DoString("watch = setmetatable({}, { __mode = 'v' })").ok());
        LuaRef watch = lua.Global("watch");
        {
            std::vector<LuaRef> many;
            for (int i = 1; i <= 100; ++i) {
                many.push_back(lua.NewTable());
                // The weak table does not keep its values alive; only the references in the vector
                // do.
                watch.Set(i, many.back());
            }
            // The move hands over the hold on the first table, so all 100 entries survive the
            // collection below although many[0] is now invalid.
            LuaRef moved = std::move(many[0]);
            EXPECT_FALSE(many[0].IsValid());
            EXPECT_TRUE(moved.IsTable());
            lua_gc(lua.Raw(), LUA_GCCOLLECT);
            EXPECT_EQ(watch.Length(), 100);  // all held
        }
        lua_gc(lua.Raw(), LUA_GCCOLLECT);
        int left = 0;
        // Entries are counted by walking the table, because a Lua length is not reliable once
        // there are holes and could miss survivors.
        watch.ForEach([&](const LuaRef&, const LuaRef&) { ++left; });
        EXPECT_EQ(left, 0);  // all released

        // survivor is declared outside this block, so it is still there after the state has been
        // destroyed.
        survivor = lua.Global("t");
        ASSERT_TRUE(survivor.IsTable());
    }
    // The state is gone: the reference reads as invalid and calls fail.
    EXPECT_FALSE(survivor.IsValid());
    EXPECT_EQ(survivor.Type(), LUA_TNIL);
    EXPECT_FALSE(survivor.Get<int>("x").has_value());
    EXPECT_FALSE(survivor.Call<void>().ok());
}

TEST(StringToHashTest, IsFnv1a32AsSignedInt) {
    // Known FNV-1a 32-bit values.
    EXPECT_EQ(StringToHash(""), static_cast<int32_t>(0x811c9dc5u));
    // The top bit of 0xe40c292c is set, so as a signed value it is -468965076; the cast brings the
    // expected number into the same form.
    EXPECT_EQ(StringToHash("a"), static_cast<int32_t>(0xe40c292cu));
    EXPECT_EQ(StringToHash("foobar"), static_cast<int32_t>(0xbf9cf968u));
    EXPECT_NE(StringToHash("Open"), StringToHash("open"));
}

}  // namespace
}  // namespace engine
