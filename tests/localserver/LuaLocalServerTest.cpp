#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/XLuaMgr.h"
#include "client/localserver/LocalServerLua.h"
#include "client/localserver/LuaLocalServer.h"
#include "client/net/IWebConfig.h"
#include "client/net/NetMgr.h"
#include "game.pb.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Frames;

// A tutorial server in the shape the content delivers: it records what the
// bridge tells it, answers the enter request with a turn for the sender and
// can be told to raise in any of its calls.
constexpr const char* kServers = R"(
local Server = {}
Server.__index = Server
function Server.new() return setmetatable({ got = {}, ticks = 0, closes = 0, fail = {} }, Server) end
function Server:Init(outer)
  if self.fail.Init then error('init refused') end
  self.outer = outer
end
function Server:Client2Server(id, ms, ...)
  if self.fail.Client2Server then error('bad move') end
  self.got[#self.got + 1] = { id = id, ms = ms, extra = select('#', ...) }
  if ms == 16385 then
    local turn = proto.new('game.Turn')
    turn.id = id
    turn.turn = 3
    FakeServerUtil.BuildAndSendServerData(turn, 16392)
  end
end
function Server:FrameLogic() self.ticks = self.ticks + 1 end
function Server:Close()
  self.closes = self.closes + 1
  if self.fail.Close then error('close refused') end
end
local servers = { gin13 = Server.new() }
local_server_lua = { servers = servers }
function local_server_lua:GetLuaServer(name) return self.servers[name] end
fired = {}
)";

class Owner : public IWebConfig {
public:
    bool OnReConnect() override { return false; }
    eMsgId GetS2CHeart() override { return eMsgId::None; }
    std::string GetHost() override { return {}; }
    void OnConnectSuc() override { ++connects; }
    std::string GetWebUniqueName() override { return "test"; }
    void TryTimeOutCallBack() override {}
    int connects = 0;
};

class LuaLocalServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        XLuaMgr::AddLibraryOpener(&NetMgr::OpenLuaLibrary);
        XLuaMgr::AddLibraryOpener(&OpenLocalServerLua);
        folder.AddModule("lua_txt/luamain", kServers);
        test::UseFolder(folder);
        XLuaMgr::Instance();
        test::LogInAs("me", "Me", 1);
        web = std::make_shared<LuaLocalServer>(&owner);
    }
    void TearDown() override { XLuaMgr::ClearLibraryOpeners(); }

    static void Run(const std::string& code) {
        auto r = XLuaMgr::env().DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    }
    template <class T>
    static T Eval(const std::string& expression) {
        Run("probe = " + expression);
        return XLuaMgr::env().Global("probe").As<T>().value_or(T{});
    }

    test::ContentFolder folder;
    Owner owner;
    std::shared_ptr<LuaLocalServer> web;
};

// The game's enter reaches the server as (own role id, id) and nothing else,
// and the server's answer reaches the handlers before SendMsg returns; the
// tick runs every frame and the connection opens as any substitute does.
TEST_F(LuaLocalServerTest, RelaysEachMessageWithoutItsBodyAndDeliversTheAnswerAtOnce) {
    test::Delivered delivered;
    delivered.Listen(eMsgId::CMD_S2C_GAME_TURN);
    ASSERT_TRUE(web->Init("gin13").ok());
    web->Connect();
    Frames(2);
    EXPECT_EQ(owner.connects, 1);

    game::EnterGame enter;
    enter.set_token("secret");
    web->SendMsg(eMsgId::CMD_C2S_GAME_ENTER, &enter);
    ASSERT_EQ(delivered.frames.size(), 1u) << "answered inside the send";
    EXPECT_EQ(delivered.Body<game::Turn>(0).id(), "me");
    web->SendMsg(eMsgId::CMD_C2S_TUTORIAL_STEP, nullptr);

    const auto& s = "local_server_lua.servers.gin13";
    EXPECT_EQ(Eval<int>(std::string("#") + s + ".got"), 2);
    EXPECT_EQ(Eval<std::string>(std::string(s) + ".got[1].id"), "me");
    EXPECT_EQ(Eval<int>(std::string(s) + ".got[1].ms"), 16385);
    EXPECT_EQ(Eval<int>(std::string(s) + ".got[1].extra"), 0) << "no body crosses";
    EXPECT_EQ(Eval<int>(std::string(s) + ".got[2].ms"), 16440);

    const int before = Eval<int>(std::string(s) + ".ticks");
    Frames(5);
    EXPECT_EQ(Eval<int>(std::string(s) + ".ticks") - before, 5);
}

// Lua holds the connection as `outer`: one pending delayed call at a time, a
// later one replacing it; closing forgets it and stops the tick for good.
TEST_F(LuaLocalServerTest, OneDelayedCallAtATimeAndCloseEndsBoth) {
    ASSERT_TRUE(web->Init("gin13").ok());
    Run(R"(
local s = local_server_lua.servers.gin13
s.outer:GetDelayCall(1, 0.1, function(id) fired[#fired + 1] = id end)
s.outer:GetDelayCall(2, 0.2, function(id) fired[#fired + 1] = id end)
)");
    Frames(10);
    EXPECT_EQ(Eval<int>("#fired"), 1);
    EXPECT_EQ(Eval<int>("fired[1]"), 2);

    Run("local_server_lua.servers.gin13.outer:GetDelayCall(3, 0.1, function(id) fired[#fired + 1] = id end)");
    EXPECT_TRUE(web->HasDelayCall());
    web->AsyClose();
    EXPECT_EQ(Eval<int>("local_server_lua.servers.gin13.closes"), 1);
    const int ticks = Eval<int>("local_server_lua.servers.gin13.ticks");
    Frames(10);
    EXPECT_EQ(Eval<int>("#fired"), 1) << "the pending call never runs";
    EXPECT_EQ(Eval<int>("local_server_lua.servers.gin13.ticks"), ticks) << "no tick after the close";
    EXPECT_FALSE(web->IsTicking());

    // Close does not reach Lua; only AsyClose does.
    web->Close();
    EXPECT_EQ(Eval<int>("local_server_lua.servers.gin13.closes"), 1);
}

// A server that raises: one error line for the failed call, the message is
// dropped and the connection goes on; a raising Close still stops the
// timelines, and a raising delayed action is logged.
TEST_F(LuaLocalServerTest, LuaErrorsAreLoggedOnceAndTheGameGoesOn) {
    test::Delivered delivered;
    delivered.Listen(eMsgId::CMD_S2C_GAME_TURN);
    ASSERT_TRUE(web->Init("gin13").ok());
    Run("local_server_lua.servers.gin13.fail.Client2Server = true");
    {
        test::LogCapture log;
        web->SendMsg(eMsgId::CMD_C2S_GAME_ENTER, nullptr);
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Count("bad move"), 1);
    }
    EXPECT_TRUE(delivered.frames.empty());
    EXPECT_TRUE(web->IsTicking());

    {
        test::LogCapture log;
        Run("local_server_lua.servers.gin13.outer:GetDelayCall(4, 0.05, function() error('late failure') end)");
        Frames(3);
        EXPECT_EQ(log.Count("late failure"), 1);
    }

    Run("local_server_lua.servers.gin13.fail.Close = true");
    Run("local_server_lua.servers.gin13.outer:GetDelayCall(5, 0.1, function(id) fired[#fired + 1] = id end)");
    {
        test::LogCapture log;
        web->AsyClose();
        EXPECT_EQ(log.Count("close refused"), 1);
    }
    Frames(6);
    EXPECT_FALSE(web->IsTicking());
    EXPECT_EQ(Eval<int>("#fired"), 0);
}

// Binding fails, and leaves the connection unbound and silent, for a name
// the table does not have and for a server whose Init raises.
TEST_F(LuaLocalServerTest, InitFailsForAMissingOrRefusingServer) {
    auto missing = web->Init("poker");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().message.find("poker"), std::string::npos);
    EXPECT_FALSE(web->IsBound());
    EXPECT_FALSE(web->IsTicking());
    test::LogCapture log;
    web->SendMsg(eMsgId::CMD_C2S_GAME_ENTER, nullptr);
    EXPECT_EQ(log.Errors().size(), 1u) << "a send with no server is refused, not dereferenced";

    Run("local_server_lua.servers.gin13.fail.Init = true");
    EXPECT_FALSE(web->Init("gin13").ok());
    EXPECT_FALSE(web->IsBound());
    EXPECT_FALSE(web->IsTicking());
}

// The Lua side of the frame helpers: a frame built from a message carries its
// encoding and size, one built from nothing has no body.
TEST_F(LuaLocalServerTest, ScriptsBuildAndSendFrames) {
    test::Delivered delivered;
    delivered.Listen(eMsgId::CMD_S2C_GAME_TURN);
    Run(R"(
local turn = proto.new('game.Turn')
turn.id = 'x'
built = FakeServerUtil.BuildServerData(turn, 16392)
empty = FakeServerUtil.BuildServerData(nil, 16392)
FakeServerUtil.SendServerData(empty)
)");
    EXPECT_EQ(Eval<int>("built.ms"), 16392);
    EXPECT_GT(Eval<int>("built.size"), 0);
    EXPECT_EQ(Eval<int>("empty.size"), 0);
    ASSERT_EQ(delivered.frames.size(), 1u);
    EXPECT_FALSE(delivered.frames[0].data.ob.IsOpen());
    auto bad = XLuaMgr::env().DoString("FakeServerUtil.BuildAndSendServerData('text', 16392)");
    EXPECT_FALSE(bad.ok());
}

// A downloaded tutorial server answers for a game connection only: a lobby
// reply it builds (a recharge result would credit the wallet) is dropped.
TEST_F(LuaLocalServerTest, ScriptsReachOnlyTheGameServersHandlers) {
    test::Delivered delivered;
    delivered.Listen(eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT);
    delivered.Listen(eMsgId::CMD_S2C_GAME_TURN);
    test::LogCapture log;
    Run(R"(
FakeServerUtil.BuildAndSendServerData(nil, 12377)
FakeServerUtil.SendServerData(FakeServerUtil.BuildServerData(nil, 12377))
FakeServerUtil.BuildAndSendServerData(nil, 16392)
)");
    ASSERT_EQ(delivered.frames.size(), 1u);
    EXPECT_EQ(delivered.frames[0].data.ms, eMsgId::CMD_S2C_GAME_TURN);
    EXPECT_EQ(log.Count(engine::LogType::Error, "failed to deliver a local server message: CMD_S2C_ROLE_RECHARGE_RESULT"), 2);
}

}  // namespace
}  // namespace poke
