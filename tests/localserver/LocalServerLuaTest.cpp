/*
 * Runs Lua scripts against the local replay server's bindings and checks the outcome from C++. The
 * fixture opens the protobuf, network and local server libraries in one Lua state. Protobuf
 * messages go in as hex strings stored in Lua globals, and results come back through globals that
 * Get reads. One test plays a saved recording through a connection the script makes itself; the
 * other calls the codec and the id rewrites directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/localserver/LocalServer.h"
#include "client/localserver/LocalServerLua.h"
#include "client/net/NetMgr.h"
#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaState.h"
#include "game.pb.h"
#include "tests/localserver/LocalServerTestSupport.h"

namespace poke {
namespace {

using test::Frames;

// The folder is declared before the Lua state, so the development root and the asset loader are in
// place by the time the constructor body opens the libraries.
class LocalServerLua : public ::testing::Test {
protected:
    LocalServerLua() {
        engine::LuaProto::OpenLibrary(lua);
        NetMgr::OpenLuaLibrary(lua);
        OpenLocalServerLua(lua);
        lua.SetErrorHook([this](std::string_view, const engine::LuaError& e) { errors.push_back(e.message); });
    }
    // Locals of a script end with its chunk, so whatever a later Run or Get needs has to be a
    // global. A failed assertion here ends Run, not the test that called it.
    void Run(const std::string& code) {
        auto r = lua.DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    }
    // A global that is missing or does not convert to T reads as T{}, for example 0 or false.
    template <class T>
    T Get(const char* name) {
        return lua.Global(name).As<T>().value_or(T{});
    }

    test::ScriptFolder folder;
    engine::LuaState lua;
    std::vector<std::string> errors;
};

// A script builds its own connection and replay, and the replay's frames
// reach the script's own handler.
TEST_F(LocalServerLua, ScriptDrivesAReplayThroughItsOwnConnection) {
    game::Turn turn;
    turn.set_id("guid");
    turn.set_turn(2);
    Run("hex = '" + test::Hex(turn) + "'");
    test::LogInAs("me", "Me", 1);
    // Connect leads to OnConnectSuc, which sends 16385; the recorded entry answers that id with
    // message 16392. The handler and the replay are set up before Connect, since the request goes
    // out from inside the connect report.
    Run(R"(
        local util = LocalServerUtil
        local script = { mDatas = {
            { handleType = 0, clientMs = 16385, msg = 16392, data = hex, onlineChangeData = 'CMD_S2C_GAME_TURN' },
        } }
        saved = util.Save(script, 'lua/one.json')
        owner = { reports = 0 }
        function owner:OnConnectSuc()
            self.reports = self.reports + 1
            web:SendMsg(16385)
        end
        web = LocalServer.NewWeb(owner)
        got = {}
        NetMgr.Instance():RegistHandle(16392, function(d) got[#got + 1] = d.ob end, false)
        started = LocalServer.Instance():BeginGuid(3, 'lua/one.json')
        web:Connect()
    )");
    EXPECT_EQ(Get<int>("saved"), 0);
    EXPECT_EQ(Get<int>("started"), 0);
    Frames(6);
    // Get reads plain globals, so the table fields and the list length are copied into some first.
    Run("reports = owner.reports; count = #got; body = got[1]");
    EXPECT_EQ(Get<int>("reports"), 1);
    ASSERT_EQ(Get<int>("count"), 1);
    game::Turn delivered;
    ASSERT_TRUE(delivered.ParseFromString(Get<std::string>("body")));
    // The recording holds "guid"; the rewrite named in onlineChangeData put the logged-in player's
    // id in its place.
    EXPECT_EQ(delivered.id(), "me");
    EXPECT_FALSE(LocalServer::Instance().IsPlaying());
    // The streamed part is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LocalServerLua, CodecAndRewritesCrossAsStringsAndTables) {
    test::LogInAs("me", "Me", 1);
    game::Turn mine;
    mine.set_id("me");
    game::Turn rec;
    rec.set_id("rec");
    Run("mine = '" + test::Hex(mine) + "'; rec = '" + test::Hex(rec) + "'");
    // The rewrites go in opposite directions: Change2GuidData turns the logged-in "me" into
    // "guid", while ChangeMsgData turns the recorded seat "rec" into "me". Lua's \171 is a decimal
    // escape, the byte 0xAB, so the pair encodes as "01ab"; decoding also takes capitals and gives
    // nil for an odd number of digits.
    Run(R"(
        local util = LocalServerUtil
        hex = util.byte2HexString('\1\171')
        back = util.hexString2Byte('01AB') == '\1\171'
        odd = util.hexString2Byte('abc') == nil
        digit = util.char2Byte('f')

        local prepared = util.Change2GuidData({ mSelfId = 'x', mDatas = { { msg = 16392, data = mine } } })
        guidBody = prepared.mDatas[1].data
        keptSelf = prepared.mSelfId
        reflected = util.reflectionChange({ msg = 16392, data = mine }) == guidBody
        direct = LocalServerChangeData.change_CMD_S2C_GAME_TURN({ msg = 16392, data = mine })

        local online = LocalServerChangeDataOnline.Instance()
        online.guidSelfId = 'rec'
        seated = online:ChangeMsgData({ msg = 16392, data = rec, onlineChangeData = 'CMD_S2C_GAME_TURN' }).data
        selfRec = online:isSelfId('rec')
        online.guidSelfId = nil
        selfNone = online:isSelfId('rec')
        ok, err = pcall(util.Save, { mDatas = { { msg = 'x' } } }, 'bad.json')
    )");
    EXPECT_EQ(Get<std::string>("hex"), "01ab");
    EXPECT_TRUE(Get<bool>("back"));
    EXPECT_TRUE(Get<bool>("odd"));
    EXPECT_EQ(Get<int>("digit"), 15);
    game::Turn guid;
    guid.set_id("guid");
    EXPECT_EQ(Get<std::string>("guidBody"), test::Hex(guid));
    EXPECT_EQ(Get<std::string>("keptSelf"), "x");
    EXPECT_TRUE(Get<bool>("reflected"));
    const std::vector<uint8_t> guidBytes = MsgCodec::EncodeBody(guid);
    // The direct call returns the encoded bytes themselves, whereas guidBody above is their hex
    // text.
    EXPECT_EQ(Get<std::string>("direct"), std::string(guidBytes.begin(), guidBytes.end()));
    EXPECT_EQ(Get<std::string>("seated"), test::Hex(mine));
    EXPECT_TRUE(Get<bool>("selfRec"));
    EXPECT_FALSE(Get<bool>("selfNone"));
    EXPECT_FALSE(Get<bool>("ok"));
}

}  // namespace
}  // namespace poke
