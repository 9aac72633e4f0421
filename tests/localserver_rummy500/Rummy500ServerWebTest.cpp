/*
 * Runs Lua scripts against the test table to check what scripts can reach of both local servers
 * and of the connection object. The fixture opens the needed libraries in one Lua state and
 * gathers the errors that state reports. Scripts hand results back through globals, which Get
 * reads. Time has to run between a script and its checks, because connection reports and replies
 * arrive in later frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/localserver/rummy500/Rummy500ServerWeb.h"
#include "client/net/IWebConfig.h"
#include "client/net/NetMgr.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaState.h"
#include "tests/localserver_rummy500/TestTableFixture.h"

namespace poke {
namespace {

using test::kMe;

class CountingConfig : public IWebConfig {
public:
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId::None; }
    std::string GetHost() override { return {}; }
    void OnConnectSuc() override { ++reports; }
    std::string GetWebUniqueName() override { return "test"; }
    void TryTimeOutCallBack() override {}
    int reports = 0;
};

class TestTableLua : public ::testing::Test {
protected:
    TestTableLua() {
        engine::LuaProto::OpenLibrary(lua);
        NetMgr::OpenLuaLibrary(lua);
        OpenLocalServerRummy500Lua(lua);
        // Keeps the errors the Lua state reports through its hook, such as one raised in a
        // callback that runs after DoString has returned.
        lua.SetErrorHook(
            [this](std::string_view, const engine::LuaError& e) { errors.push_back(e.message); });
    }
    void Run(const std::string& code) {
        auto r = lua.DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    }
    template <class T>
    T Get(const char* name) {
        // A missing global or one of another type reads as T's default, for example 0 for an int,
        // so expect a value other than the default when a check should prove that the script set
        // it.
        return lua.Global(name).As<T>().value_or(T{});
    }

    // Declared before the Lua state, so the table is built first and outlives whatever the scripts
    // still hold.
    test::TestTable table;
    engine::LuaState lua;
    std::vector<std::string> errors;
};

// A script's connection reports itself open, and its enter reaches the
// test server with the player's own role id.
TEST_F(TestTableLua, AScriptsConnectionEntersTheTestTable) {
    // The global web is assigned before Connect is called, so the callback can send its enter
    // through it.
    Run(R"(
        owner = { reports = 0 }
        function owner:OnConnectSuc()
            self.reports = self.reports + 1
            web:SendMsg(16385)
        end
        web = Rummy500ServerWeb.New(owner)
        web:Connect()
        robot = LocalServerFinal.RobotId()
    )");
    test::Seconds(0.2);
    Run("reports = owner.reports");
    EXPECT_EQ(Get<int>("reports"), 1);
    EXPECT_EQ(Get<std::string>("robot"), testServer::kRobotId);
    const auto enter = table.frames.Of<game::EnterGameRsp>(eMsgId::CMD_S2C_GAME_ENTER);
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(enter[0].second.players(0).info().roleid(), kMe);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// An owner the client hands over (as a patch gets the table's net system)
// is the one told when the connection opens.
TEST_F(TestTableLua, AnOwnerObjectIsTheOneTheConnectionReportsTo) {
    CountingConfig config;
    lua.SetGlobal("config", engine::LuaBound<IWebConfig>{&config, {}, 1, [](uint64_t) { return true; }});
    Run("web = Rummy500ServerWeb.New(config); web:Connect()");
    test::Seconds(0.1);
    EXPECT_EQ(config.reports, 1);
    // A number is neither a script's owner table nor a bound config, so New refuses it.
    auto bad = lua.DoString("Rummy500ServerWeb.New(3)");
    EXPECT_FALSE(bad.ok());
}

TEST_F(TestTableLua, ScriptsReachBothServersRequests) {
    Run(R"(
        LocalServerFinal.Client2Server('me', 16385, nil)
        local pick = proto.new('game.PickCardPersianRummyC2S')
        pick.pickType = 0
        pick.poker = 0
        LocalServerFinal.Client2Server('me', 24576, pick)
    )");
    test::Frames(2);
    EXPECT_EQ(table.frames.Of<game::EnterGameRsp>(eMsgId::CMD_S2C_GAME_ENTER).size(), 1u);
    EXPECT_EQ(table.frames.Of<game::PickCardPersianRummyS2C>(eMsgId::CMD_S2C_GAME_PERSIANRUMMY_PICK).size(),
              1u);

    // A new recorder starts empty, so the test table's earlier enter reply is not counted with
    // this one.
    test::ServerFrames enters({eMsgId::CMD_S2C_GAME_ENTER});
    Run("Rummy500LocalServer.Instance():Client2Server(16385)");
    test::Seconds(0.6);
    // The deal server's own enter reply; the test server answered its enter at once.
    EXPECT_EQ(enters.Of<game::EnterGameRsp>(eMsgId::CMD_S2C_GAME_ENTER).size(), 1u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The developer script installs one patch on the net system's connection
// choice, which answers a test-table connection for the owner it is handed.
TEST_F(TestTableLua, TheDeveloperScriptPatchesTheConnectionChoice) {
    // Tests run in the source tree.
    std::ifstream in("assets/client_res/lua_txt/dev/rummy500_test_table.txt");
    std::stringstream text;
    text << in.rdbuf();
    // A file that failed to open reads as empty text and stops the test here.
    ASSERT_FALSE(text.str().empty());
    // This patch table replaces nothing and only notes each name and function, so the test can
    // call the installed function by hand afterwards.
    Run(R"(
        installs = {}
        patch = { install = function(name, fn) installs[#installs + 1] = { name = name, fn = fn } end }
    )");
    lua.SetGlobal("source", text.str());
    Run(R"(
        local M = load(source)()
        M.Install()
        count = #installs
        name = installs[1].name
        opened = 0
        local owner = { OnConnectSuc = function() opened = opened + 1 end }
        web = installs[1].fn({}, owner)
        web:Connect()
    )");
    EXPECT_EQ(Get<int>("count"), 1);
    EXPECT_EQ(Get<std::string>("name"), "Rummy500NetSystem.CreateWeb");
    test::Seconds(0.1);
    Run("opened_now = opened");
    EXPECT_EQ(Get<int>("opened_now"), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace poke
