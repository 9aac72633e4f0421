/*
 * Runs small Lua scripts against the toolbox table and checks what comes back, and calls the
 * helper's C++ functions directly where no interpreter is needed. Values cross the border as text
 * or globals, files stay in temporary folders, and network and bus messages go through the
 * process-wide managers. Those managers outlive a test, so handlers registered here are taken out
 * again. The cases also fix which bad arguments are Lua errors and which give nil, false or a
 * default.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/glue/toolbox/LuaHelper.h"
#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/net/NetMgr.h"
#include "client/ui/NumberShow.h"
#include "engine/lua/LuaClassRegistry.h"
#include "engine/lua/LuaState.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Input.h"

namespace poke {
namespace {

namespace fs = std::filesystem;

class LuaHelperTest : public ::testing::Test {
protected:
    // The data folder sits one level below root, so a path that climbs out with ".." lands in
    // root, which the test owns and removes. The second folder has no common parent with the data
    // folder inside the test's own tree.
    void SetUp() override {
        root = fs::path(engine::Paths::MakeTempFolder("toolbox"));
        outside = fs::path(engine::Paths::MakeTempFolder("toolbox-out"));
        engine::Paths::SetPersistentDataPath((root / "data").string());
        fs::create_directories(root / "data");
        RegisterToolbox(lua);
    }
    void TearDown() override {
        engine::Paths::RestoreDefaults();
        fs::remove_all(root);
        fs::remove_all(outside);
    }
    // Runs `code` and gives the global `r` as text (nil as "nil").
    std::string Eval(const std::string& code) {
        // The conversion happens in Lua, so numbers, booleans and nil can all be compared as text.
        // `r` is a global that keeps its value between calls on one state, so a snippet has to set
        // it.
        auto done = lua.DoString(code + "\nr = tostring(r)");
        EXPECT_TRUE(done) << (done ? "" : done.error().message);
        return lua.Global("r").As<std::string>().value_or("?");
    }
    // True for a script that doesn't parse as well as for one that raises an error while running.
    bool Fails(const std::string& code) { return !lua.DoString(code); }

    engine::LuaState lua;
    fs::path root;
    fs::path outside;
};

TEST_F(LuaHelperTest, ConversionsFromLua) {
    struct Case {
        const char* code;
        const char* want;
    };
    // Nil and empty inputs are ordinary here: RichText gives empty text, an empty or nil layer
    // list gives -1, the mask with every bit set, and Raycast without a ray gives a result with no
    // collider. GetClassType needs the full dotted name, so the bare class name finds nothing.
    const Case cases[] = {
        {"r = LuaHelper.RichText('hi', '#ff0000')", "hi"},
        {"r = LuaHelper.RichText('', 'red')", ""},
        {"r = LuaHelper.RichText(nil, 'red')", ""},
        {"r = LuaHelper.GetUTF8String(LuaHelper.GetBytes('h\\u{e9}llo'))", "h\xc3\xa9llo"},
        {"r = LuaHelper.StringToHash('')", "-2128831035"},
        {"r = LuaHelper.GetLayerMask({})", "-1"},
        {"r = LuaHelper.GetLayerMask(nil)", "-1"},
        {"r = LuaHelper.DesignWidth", "1280"},
        {"r = LuaHelper.DesignHeight", "720"},
        {"r = tostring(LuaHelper.GetGameLobby()):match('^[%w.]+')", "poke.GameLobby"},
        {"r = LuaHelper.touchPosition.x", "0.0"},
        {"r = LuaHelper.PlayMovie('intro.mp4')", "false"},
        {"r = poke.LuaHelper == LuaHelper", "true"},
        {"LuaHelper.GCCollect() r = 'ok'", "ok"},
        {"r = LuaHelper.GetClassType('poke.LuaHelperTestProbe')", "poke.LuaHelperTestProbe"},
        {"r = LuaHelper.GetClassType('LuaHelperTestProbe')", "nil"},
        {"r = LuaHelper.GetClassType('')", "nil"},
        {"r = LuaHelper.Raycast(nil, {'UI'}).collider", "nil"},
        {"r = LuaHelper.Raycast({origin = {0, 0, -10}, direction = {0, 0, 1}}, nil).distance", "0.0"},
    };
    // Declared after the toolbox was registered, so the row that asks for it proves that names are
    // looked up at the call. The type behind the name doesn't matter to the test.
    engine::LuaClassRegistry::Instance().Declare("poke.LuaHelperTestProbe", typeid(Case));
    for (const auto& c : cases) EXPECT_EQ(Eval(c.code), c.want) << c.code;
}

TEST_F(LuaHelperTest, ShowNumberMatchesTheFormatter) {
    // The expected text comes from the formatter itself, so this holds only the passing of the
    // three arguments, not the format.
    EXPECT_EQ(Eval("r = LuaHelper.GetShowNumber(1234567, true, true)"),
              NumberShow::GetShowNumber(1234567, true, true));
    EXPECT_EQ(Eval("r = LuaHelper.GetShowNumber(999, false, false)"),
              NumberShow::GetShowNumber(999, false, false));
}

// A wrong type raises an error and is not turned into a default. One bad element is enough to fail
// a layer list, and nil is an error for StringToHash although RichText accepts it.
TEST_F(LuaHelperTest, WrongArgumentTypesAreLuaErrors) {
    EXPECT_TRUE(Fails("LuaHelper.GetShowNumber('x', true, true)"));
    EXPECT_TRUE(Fails("LuaHelper.OpenTips({})"));
    EXPECT_TRUE(Fails("LuaHelper.GetUTF8String({})"));
    EXPECT_TRUE(Fails("LuaHelper.StringToHash(nil)"));
    EXPECT_TRUE(Fails("LuaHelper.ReadAllText(false)"));
    EXPECT_TRUE(Fails("LuaHelper.GetLayerMask({1, {}})"));
}

TEST(LuaHelperBody, BodyBytesBecomeDashedDecimals) {
    // The length is passed because a zero byte would end a plain C string. The second byte must
    // read as 255, so bytes are taken as unsigned.
    EXPECT_EQ(LuaHelper::BodyToText(std::string("\x00\xff", 2)), "0-255");
    EXPECT_EQ(LuaHelper::BodyToText("\x08\x01\xc8"), "8-1-200");
    EXPECT_EQ(LuaHelper::BodyToText(""), "");
}

TEST_F(LuaHelperTest, FilesInsideTheDataFolder) {
    // One call makes the missing levels icons, icons/a and icons/a/b, and the trailing slash is
    // accepted.
    EXPECT_EQ(Eval("r = LuaHelper.CreateFolder('icons/a/b/')"), "true");
    EXPECT_TRUE(fs::is_directory(root / "data" / "icons" / "a" / "b"));
    std::ofstream(root / "data" / "icons" / "note.txt") << "line1\nline2";
    EXPECT_EQ(Eval("r = LuaHelper.ReadAllText('icons/note.txt')"), "line1\nline2");
    // An absolute path that stays inside the folder is what scripts build.
    auto abs = (root / "data" / "icons" / "note.txt").string();
    EXPECT_EQ(Eval("r = LuaHelper.ReadAllText('" + abs + "')"), "line1\nline2");
    EXPECT_EQ(Eval("r = LuaHelper.ReadAllText('icons/missing.txt')"), "nil");
    // A folder is not a file of no text.
    EXPECT_EQ(Eval("r = LuaHelper.ReadAllText('icons/a')"), "nil");
}

TEST_F(LuaHelperTest, FilesOutsideTheDataFolderAreRefused) {
    std::ofstream(outside / "secret.txt") << "secret";
    // A comparison of path text would accept link/secret.txt, since it seems to lie inside the
    // data folder. Only resolving the link shows that it leads out.
    fs::create_symlink(outside, root / "data" / "link");
    const std::string refused[] = {
        "../secret.txt",
        "icons/../../secret.txt",
        (outside / "secret.txt").string(),
        "link/secret.txt",
    };
    for (const auto& p : refused) {
        EXPECT_EQ(Eval("r = LuaHelper.ReadAllText('" + p + "')"), "nil") << p;
        EXPECT_EQ(Eval("r = LuaHelper.CreateFolder('" + p + "x/')"), "false") << p;
    }
    // A false result alone would not prove that nothing was made. The absolute path and the link
    // would create the folder in `outside`, the two climbing paths in root.
    EXPECT_FALSE(fs::exists(outside / "secret.txtx"));
    EXPECT_FALSE(fs::exists(root / "secret.txtx"));
}

TEST(LuaHelperScroll, ClampsAndLeavesZeroExtentAxisAlone) {
    struct Case {
        LuaHelper::Vec2 cur, d, content, view, want;
    };
    // The position moves by d / (content - view), against the sign of d: 0.5 - 100 / 500 = 0.3 and
    // 0.5 + 100 / 500 = 0.7. The second row would reach -1.9 and 2.9 and is clamped to 0 and 1.
    // Where content equals view the divisor would be zero, so that axis keeps its value.
    const Case cases[] = {
        {{0.5f, 0.5f}, {100, -100}, {1000, 1000}, {500, 500}, {0.3f, 0.7f}},
        {{0.1f, 0.9f}, {1000, -1000}, {1000, 1000}, {500, 500}, {0.0f, 1.0f}},
        {{0.4f, 0.6f}, {10, 10}, {500, 800}, {500, 800}, {0.4f, 0.6f}},
        {{0.4f, 0.5f}, {10, 100}, {500, 1000}, {500, 500}, {0.4f, 0.3f}},
    };
    for (const auto& c : cases) {
        auto got = LuaHelper::ScrollToCenter(c.cur, c.d, c.content, c.view);
        EXPECT_NEAR(got.x, c.want.x, 1e-5);
        EXPECT_NEAR(got.y, c.want.y, 1e-5);
    }
}

TEST_F(LuaHelperTest, ScrollFromLuaGivesBothAxes) {
    // Lua passes eight plain numbers in the order current, delta, content, view, and gets a
    // two-element list. The y axis has content and view of 500, so it stays at 0.50.
    EXPECT_EQ(Eval("local v = LuaHelper.ScrollToCenter(0.5, 0.5, 100, 0, 1000, 500, 500, 500)"
                   " r = string.format('%.2f,%.2f', v[1], v[2])"),
              "0.30,0.50");
}

TEST(LuaHelperDesign, WideScreenHalvesAndRaises) {
    // The design width of 1280 over 2560 gives a scale of 0.5, so 400 becomes 200, and 200 becomes
    // 100 plus a lift of 50. A zero width gives 0 for x where a plain division would not be
    // finite.
    auto p = LuaHelper::DesignPosition({400, 200}, 2560);
    EXPECT_FLOAT_EQ(p.x, 200);
    EXPECT_FLOAT_EQ(p.y, 150);
    auto none = LuaHelper::DesignPosition({400, 200}, 0);
    EXPECT_FLOAT_EQ(none.x, 0);
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

S2CMsgData Message(eMsgId id, std::vector<uint8_t> body) {
    S2CMsgData m;
    m.ms = id;
    // The extra byte gives even an empty body some storage, and the real length is passed
    // separately. Memory from new[] needs the array deleter.
    auto bytes = std::shared_ptr<uint8_t>(new uint8_t[body.size() + 1], std::default_delete<uint8_t[]>());
    std::copy(body.begin(), body.end(), bytes.get());
    m.ob = BodyBytes(bytes, body.size());
    return m;
}

class LuaHelperNetTest : public ::testing::Test {
protected:
    // The scripts write this id as the plain number 3. The two must agree, or the messages never
    // reach the Lua functions.
    static constexpr eMsgId kId = eMsgId::CMD_S2C_COMMON_PROMPT;
    void SetUp() override { RegisterToolbox(lua); }
    // Runs before the `lua` member is destroyed, so the manager drops the script's functions while
    // their interpreter exists.
    void TearDown() override { NetMgr::Instance().UnRegistLuaHandle(kId); }
    engine::LuaState lua;
};

TEST_F(LuaHelperNetTest, ReceivedBodiesReachTheScriptAsText) {
    ASSERT_TRUE(lua.DoString("got = {} LuaHelper.RegistNet(3, function(s) got[#got + 1] = s end, false)"));
    NetMgr::Instance().HandleMsg(Message(kId, {0, 255}));
    // An empty body still calls the handler, with empty text.
    NetMgr::Instance().HandleMsg(Message(kId, {}));
    EXPECT_EQ(lua.Global("got").Get<std::string>(1), "0-255");
    EXPECT_EQ(lua.Global("got").Get<std::string>(2), "");
}

// Each script registration is a handler of its own: a second one for the
// same id is added beside the first, not refused as the same handler.
TEST_F(LuaHelperNetTest, ScriptHandlersOfOneIdAddUp) {
    ASSERT_TRUE(
        lua.DoString("a, b = 0, 0"
                     " LuaHelper.RegistNet(3, function() a = a + 1 end, false)"
                     " LuaHelper.RegistNet(3, function() b = b + 1 end, false)"));
    // A second interpreter shows that handlers are kept apart across states too: two from `lua`
    // and one from here make three.
    engine::LuaState other;
    RegisterToolbox(other);
    ASSERT_TRUE(other.DoString("c = 0 LuaHelper.RegistNet(3, function() c = c + 1 end, false)"));
    EXPECT_EQ(NetMgr::Instance().HandlerCount(kId), 3u);
    NetMgr::Instance().HandleMsg(Message(kId, {1}));
    EXPECT_EQ(lua.Global("a").As<int>(), 1);
    EXPECT_EQ(lua.Global("b").As<int>(), 1);
    EXPECT_EQ(other.Global("c").As<int>(), 1);
}

TEST_F(LuaHelperNetTest, SingleRegistReplacesAndUnRegistDropsClientHandlersToo) {
    int client = 0;
    NetMgr::Instance().RegistHandle(kId, NetHandler(&client, "own", [&client](S2CMsgData) { ++client; }),
                                    false);
    // The last argument, true, replaces the handlers already present, so the client's counter
    // stays at 0.
    ASSERT_TRUE(lua.DoString("n = 0 LuaHelper.RegistNet(3, function() n = n + 1 end, true)"));
    NetMgr::Instance().HandleMsg(Message(kId, {1}));
    EXPECT_EQ(client, 0);
    EXPECT_EQ(lua.Global("n").As<int>(), 1);

    NetMgr::Instance().RegistHandle(kId, NetHandler(&client, "own", [&client](S2CMsgData) { ++client; }),
                                    false);
    // Without a function, the call removes the id's handlers, including the client's one just
    // added again, so neither counter moves.
    ASSERT_TRUE(lua.DoString("LuaHelper.UnRegistNet(3, nil)"));
    NetMgr::Instance().HandleMsg(Message(kId, {1}));
    EXPECT_EQ(client, 0);
    EXPECT_EQ(lua.Global("n").As<int>(), 1);
    EXPECT_FALSE(lua.DoString("LuaHelper.RegistNet('x', function() end, false)"));
}

}  // namespace
}  // namespace poke

namespace poke {
namespace {

struct Catcher : IMsg {
    int32_t sender = 0;
    std::string text;
    bool HandleMsg(int32_t s, eMsg, const std::any& extra) override {
        sender = s;
        // The pointer form of any_cast gives null on another type instead of throwing, so a
        // message with a different extra leaves the text empty.
        if (auto ref = std::any_cast<std::shared_ptr<engine::LuaRef>>(&extra))
            text = (*ref)->As<std::string>().value_or("");
        return true;
    }
};

TEST(LuaHelperBus, SendMsgPostsWithTheScriptsExtra) {
    engine::LuaState lua;
    RegisterToolbox(lua);
    Catcher c;
    MsgMgr::Instance().Regist(eMsg::eShowCard, &c);
    EXPECT_TRUE(lua.DoString("LuaHelper.SendMsg(7, 3, 'payload')"));
    // The bus was given the address of a local object, so it must be taken out before the test
    // returns. The check above is an EXPECT, which lets this line run even when the script fails.
    MsgMgr::Instance().UnRegist(eMsg::eShowCard, &c);
    EXPECT_EQ(c.sender, 7);
    EXPECT_EQ(c.text, "payload");
    EXPECT_FALSE(lua.DoString("LuaHelper.SendMsg('a', 3)"));
}

TEST(LuaHelperTouch, OpenMutiTouchSwitchesInput) {
    engine::LuaState lua;
    RegisterToolbox(lua);
    ASSERT_TRUE(lua.DoString("LuaHelper.OpenMutiTouch(true)"));
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    ASSERT_TRUE(lua.DoString("LuaHelper.OpenMutiTouch(false)"));
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    // A string counts as true in a Lua condition, but the toolbox demands a real boolean.
    EXPECT_FALSE(lua.DoString("LuaHelper.OpenMutiTouch('yes')"));
}

}  // namespace
}  // namespace poke
