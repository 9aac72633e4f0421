/*
 * Checks the Lua side of NetMgr by running small scripts in a LuaState and comparing the results
 * from C++. The fixture opens the proto and NetMgr libraries; Run() executes a script that must
 * succeed, Fails() returns the error of one that must not, and Get() reads results back through
 * Lua globals. Messages enter through HandleMsg(), or through AddServerMsg() followed by
 * HandleServerMsgStep(), and errors raised in script handlers are gathered by the error hook. The
 * last two tests replace C++ methods with Lua patches and remove them again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/WebSocketConnect.h"
#include "common.pb.h"
#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/PatchSlots.h"
#include "tests/net/ConnectFixture.h"

namespace poke {
namespace {

constexpr eMsgId kA = eMsgId::CMD_S2C_ROLE_LOGIN;

S2CMsgData Msg(eMsgId id, const std::string& body, uint32_t session) {
    // The array deleter is needed because shared_ptr<uint8_t> would otherwise use plain delete on
    // memory from new[]. The extra byte keeps the allocation non-empty for an empty body, while
    // BodyBytes gets the true length.
    auto bytes = std::shared_ptr<uint8_t>(new uint8_t[body.size() + 1], std::default_delete<uint8_t[]>());
    std::copy(body.begin(), body.end(), bytes.get());
    S2CMsgData m;
    m.ms = id;
    m.ob = BodyBytes(bytes, body.size());
    m.session = session;
    m.errorCode = 7;
    // Counts 12 bytes on top of the body, so a body of 3 bytes gives the 15 that the first test
    // expects.
    m.size = static_cast<uint32_t>(body.size() + 12);
    return m;
}

// A game connection that records what scripts send through it.
class RecordingWeb : public IWebFuction {
public:
    void Connect() override {}
    void AsyClose() override { ++closes; }
    void ReConnect() override {}
    void Close() override {}
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        // The message belongs to the caller, so it is serialized at once and not kept by pointer.
        // A null message is recorded as an empty string.
        sent.push_back({ms, ob ? ob->SerializeAsString() : std::string()});
    }
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}

    std::vector<std::pair<eMsgId, std::string>> sent;
    int closes = 0;
};

class NetMgrLuaTest : public ::testing::Test {
protected:
    NetMgrLuaTest() {
        engine::LuaProto::OpenLibrary(lua);
        NetMgr::OpenLuaLibrary(lua);
        // Script handlers run inside NetMgr's dispatch, where no DoString() result reports their
        // failure, so their errors are gathered here.
        lua.SetErrorHook([this](std::string_view, const engine::LuaError& e) { errors.push_back(e.message); });
    }
    // Returns void because gtest's ASSERT macros need a void function. A failed assertion leaves
    // this helper only, and the calling test goes on.
    void Run(const std::string& code) {
        auto r = lua.DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    }
    std::string Fails(const std::string& code) {
        auto r = lua.DoString(code);
        // A script that unexpectedly succeeds yields a text that matches none of the expected
        // errors, so the caller's check fails and shows why.
        return r.ok() ? std::string("(no error)") : r.error().message;
    }
    template <class T>
    T Get(const char* name) {
        // A global that is unset or can't be read as T gives T{}, that is 0, false or an empty
        // string.
        return lua.Global(name).As<T>().value_or(T{});
    }

    engine::LuaState lua;
    std::vector<std::string> errors;
};

TEST_F(NetMgrLuaTest, LuaHandlerReceivesTheDispatchedRecord) {
    // The handler reads the body once before d:Release() and once after it, because the release
    // takes the body away from the record.
    Run(R"(
        mgr = NetMgr.Instance()
        got = {}
        mgr:RegistHandle(12290, function(d)
            got.ms, got.ob, got.session, got.err, got.size = d.ms, d.ob, d.session, d.errorCode, d.size
            d:Release()
            got.after = d.ob
        end, true)
    )");
    // Scripts write the id as a plain number; this check ties 12290 to kA for the tests below as
    // well.
    ASSERT_EQ(static_cast<int>(kA), 12290);
    NetMgr& mgr = NetMgr::Instance();
    // The explicit length of 3 keeps the zero byte; built from the literal alone, the string would
    // end after "a".
    mgr.AddServerMsg(Msg(kA, std::string("a\0b", 3), 321));
    mgr.HandleServerMsgStep();

    // Get() reads globals, not table fields, so the values are copied out of the table first.
    Run("ms, ob, session, err, size, after = got.ms, got.ob, got.session, got.err, got.size, got.after");
    EXPECT_EQ(Get<int>("ms"), 12290);
    EXPECT_EQ(Get<std::string>("ob"), std::string("a\0b", 3));  // bytes, binary-safe
    EXPECT_EQ(Get<int>("session"), 321);
    EXPECT_EQ(Get<int>("err"), 7);
    EXPECT_EQ(Get<int>("size"), 15);
    EXPECT_FALSE(lua.Global("after").IsValid());  // released: the body reads nil
    EXPECT_TRUE(errors.empty());
}

TEST_F(NetMgrLuaTest, ScriptHandlersAreWrappedSoTheyCannotBeFoundOneByOne) {
    NetMgr& mgr = NetMgr::Instance();
    int native = 0;
    mgr.RegistHandle(kA, NetHandler(&native, "OnLogin", [&](S2CMsgData) { ++native; }), true);
    // Registering wraps the function anew each time, and so does UnRegistHandle(), whose wrapper
    // therefore matches no entry. Both script entries stay next to the native one, which makes 3.
    Run(R"(
        mgr = NetMgr.Instance()
        calls = 0
        local function h() calls = calls + 1 end
        -- the same function twice is two wrappers: no duplicate refusal
        mgr:RegistHandle(12290, h, false)
        mgr:RegistHandle(12290, h, false)
        mgr:UnRegistHandle(12290, h)
    )");
    EXPECT_EQ(mgr.HandlerCount(kA), 3u);
    mgr.HandleMsg(Msg(kA, "", 1));
    EXPECT_EQ(Get<int>("calls"), 2);
    EXPECT_EQ(native, 1);

    // Clearing by id removes the client's own handler of the id as well;
    // an id never registered changes nothing.
    Run("mgr:UnRegistLuaHandle(12290) mgr:UnRegistLuaHandle(999)");
    EXPECT_EQ(mgr.HandlerCount(kA), 0u);
    mgr.HandleMsg(Msg(kA, "", 2));
    EXPECT_EQ(Get<int>("calls"), 2);
    EXPECT_EQ(native, 1);
}

TEST_F(NetMgrLuaTest, HandlerErrorIsReportedAndLaterMessagesStillRun) {
    Run(R"(
        mgr = NetMgr.Instance()
        seen = {}
        mgr:RegistHandle(12290, function(d)
            seen[#seen + 1] = d.session
            if d.session == 1 then error("bad body") end
        end, true)
    )");
    NetMgr& mgr = NetMgr::Instance();
    mgr.AddServerMsg(Msg(kA, "", 1));
    mgr.AddServerMsg(Msg(kA, "", 2));
    // Both messages are queued before this step, so the error in the first must not end the batch.
    // The script stores the session before it raises the error, which is why seen holds two
    // entries.
    mgr.HandleServerMsgStep();
    Run("n, last = #seen, seen[2]");
    EXPECT_EQ(Get<int>("n"), 2);
    EXPECT_EQ(Get<int>("last"), 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad body"), std::string::npos);
}

TEST_F(NetMgrLuaTest, DestroyedObjectsGiveAClearError) {
    Run(R"(
        mgr = NetMgr.Instance()
        mgr:RegistHandle(12290, function(d) kept = d end, true)
    )");
    // No reference to the manager is kept in this test, because ResetCoreForTests() below destroys
    // it.
    NetMgr::Instance().HandleMsg(Msg(kA, "x", 5));
    // The record lives for the call only.
    EXPECT_NE(Fails("return kept.session").find("object is destroyed"), std::string::npos);

    // After the reset the Lua variable mgr still refers to the old manager. Method calls and
    // property reads through it must raise an error and not quietly reach the new one.
    ResetCoreForTests();
    EXPECT_NE(Fails("mgr:GetHost()").find("object is destroyed (poke.NetMgr)"), std::string::npos);
    EXPECT_NE(Fails("return mgr.mCountry").find("object is destroyed"), std::string::npos);
    // A fresh look-up reaches the new manager.
    Run("key = NetMgr.Instance().mCurrentUrlKey");
    EXPECT_EQ(Get<int>("key"), NetMgr::INTERNETDEFAULT_URLKEY);
}

TEST_F(NetMgrLuaTest, WhatScriptsMayNotDo) {
    Run("mgr = NetMgr.Instance()");
    struct Case {
        const char* code;
        const char* error;
    };
    // Each script comes with a part of its expected message, so an error for the wrong reason
    // fails the check too. The id 70000 is refused because message ids are 16 bits wide, with
    // 65535 as the largest value.
    const Case cases[] = {
        // read-only values
        {"mgr.saveaddr = 'elsewhere'", "no writable property 'saveaddr'"},
        {"mgr.isLittleEndian = false", "no writable property 'isLittleEndian'"},
        {"mgr.TIMEOUT = 1", "no writable property 'TIMEOUT'"},
        {"mgr.INTERNETDEFAULT_URLKEY = 2", "no writable property"},
        // the pause registry and the private step are not reachable
        {"return mgr.mStopHandleMsg('x')", "mStopHandleMsg"},
        {"mgr:OpenUpdataByJson('[]')", "OpenUpdataByJson"},
        // bad arguments
        {"mgr:RegistHandle(12290, 'not a function', true)", "function expected"},
        {"mgr:RegistHandle(70000, function() end, true)", "bad argument"},
        {"mgr.mLobbyArea = proto.new('common.PlayerInfo')", "common.AreaInfo expected"},
        {"mgr.mCurrentUrlKey = 'two'", "bad argument"},
    };
    for (const Case& c : cases) {
        // The text after << is built only on a mismatch, and it then runs the script a second
        // time.
        EXPECT_NE(Fails(c.code).find(c.error), std::string::npos) << c.code << " -> " << Fails(c.code);
    }
    // The refused registration for this id must not leave an entry behind.
    EXPECT_EQ(NetMgr::Instance().HandlerCount(kA), 0u);
}

TEST_F(NetMgrLuaTest, PropertiesReadAndWriteAsPlainValues) {
    NetMgr& mgr = NetMgr::Instance();
    mgr.mLobbyArea.set_ip("10.0.0.1");
    mgr.mLobbyArea.set_port(9000);
    Run(R"(
        mgr = NetMgr.Instance()
        lobbyIp, lobbyPort = mgr.mLobbyArea.ip, mgr.mLobbyArea.port
        local a = proto.new('common.AreaInfo')
        a.ip = '10.0.0.2'; a.port = 9100
        mgr.mGameArea = a
        a.port = 1  -- a copy was taken
        mgr.mCurrentUrlKey = 3
        mgr.mCountry = 'IN'
        little = mgr.isLittleEndian
        hosts = 0
        for env, addr in pairs(mgr.mHostDic) do hosts = hosts + 1 end
    )");
    EXPECT_EQ(Get<std::string>("lobbyIp"), "10.0.0.1");
    EXPECT_EQ(Get<int>("lobbyPort"), 9000);
    EXPECT_EQ(mgr.mGameArea.ip(), "10.0.0.2");
    // Still 9100: the script's later a.port = 1 changed its own message and not the manager's.
    EXPECT_EQ(mgr.mGameArea.port(), 9100);
    EXPECT_EQ(mgr.mCurrentUrlKey, 3);
    EXPECT_EQ(mgr.mCountry, "IN");
    // Compared without Get(), whose default of false could pass for a real value. If the global is
    // missing, the empty result equals neither true nor false.
    EXPECT_EQ(lua.Global("little").As<bool>(), mgr.isLittleEndian);
    EXPECT_EQ(Get<int>("hosts"), static_cast<int>(mgr.mHostDic.size()));
}

TEST_F(NetMgrLuaTest, ScriptsSendThroughTheGameConnectionAndHoldDispatch) {
    NetMgr& mgr = NetMgr::Instance();
    auto web = std::make_shared<RecordingWeb>();
    mgr.SetGameWeb(web);
    // The id 16388 is checked against CMD_C2S_GAME_KEEPALIVE below. An AreaInfo will do as the
    // payload, because RecordingWeb stores the bytes without matching message types to ids.
    Run(R"(
        mgr = NetMgr.Instance()
        inGame = mgr:isInGame()
        local k = proto.new('common.AreaInfo')
        k.id = 4; k.ip = 'x'; k.port = 80
        mgr:GetGameWeb():SendMsg(16388, k)
        closed = 0
        mgr:AddGameWebCloseAc(function() closed = closed + 1 end)
        noKey = mgr:StopHandleMsg('')
        key = mgr:StopHandleMsg('replay')
        handled = 0
        mgr:RegistHandle(12290, function() handled = handled + 1 end, true)
    )");
    EXPECT_TRUE(Get<bool>("inGame"));
    ASSERT_EQ(web->sent.size(), 1u);
    EXPECT_EQ(web->sent[0].first, eMsgId::CMD_C2S_GAME_KEEPALIVE);
    common::AreaInfo back;
    ASSERT_TRUE(back.ParseFromString(web->sent[0].second));
    EXPECT_EQ(back.ip(), "x");

    EXPECT_EQ(Get<int>("noKey"), 0);
    mgr.AddServerMsg(Msg(kA, "", 1));
    // The held step leaves the message in the queue, so the step after the resume delivers it
    // without its being added again.
    mgr.HandleServerMsgStep();
    EXPECT_EQ(Get<int>("handled"), 0);  // held by the script's key
    Run("mgr:ResumeHandleMsg(key)");
    mgr.HandleServerMsgStep();
    EXPECT_EQ(Get<int>("handled"), 1);

    Run("mgr:CloseGameWeb() after = mgr:isInGame()");
    // The single CloseGameWeb() call closes the connection, runs the script's action and ends the
    // in-game state.
    EXPECT_EQ(web->closes, 1);
    EXPECT_EQ(Get<int>("closed"), 1);
    EXPECT_FALSE(Get<bool>("after"));
}

TEST_F(NetMgrLuaTest, PatchOfTheHttpSendGetsTheMessageAndReplacesTheSend) {
    engine::PatchSlots::OpenLibrary(lua);
    // The patch takes the place of the whole method, so no request becomes pending. It notes
    // msg.ip before changing it, which lets the checks tell the value passed in from the change
    // made to the script's copy.
    Run(R"(
        patch.install('NetMgr.SendHttpRequest', function(self, id, msg, show)
            gotId, gotIp, gotShow = id, msg.ip, show
            msg.ip = 'changed'
        end)
    )");
    NetMgr& mgr = NetMgr::Instance();
    common::AreaInfo area;
    area.set_ip("1.2.3.4");
    mgr.SendHttpRequest(eMsgId::CMD_C2S_ACCOUNT_LOGIN, &area, true);
    Run("patch.remove('NetMgr.SendHttpRequest')");

    EXPECT_EQ(Get<int>("gotId"), 1);
    EXPECT_EQ(Get<std::string>("gotIp"), "1.2.3.4");
    EXPECT_TRUE(Get<bool>("gotShow"));
    EXPECT_EQ(area.ip(), "1.2.3.4");  // the patch had a copy
    EXPECT_EQ(mgr.PendingHttpCount(), 0u);
}

TEST_F(NetMgrLuaTest, PatchOfTheConnectionSendGetsTheMessageAndSendsNothing) {
    engine::PatchSlots::OpenLibrary(lua);
    // The declaration order matters: web holds a pointer to owner and talks through net, and
    // locals are destroyed in reverse, so web goes first.
    test::MemoryNet net;
    test::FakeOwner owner;
    auto web = std::make_unique<WebSocketConnect>(&owner);
    web->Connect();
    // The connection is open before the patch goes in, so a frame that doesn't arrive is held back
    // by the patch and not by an unfinished connect.
    ASSERT_TRUE(test::StepUntil([&] { return owner.connectSucs == 1; }));

    // The slot name spells out the parameter types as well, and the same full name is needed to
    // remove the patch.
    Run(R"(
        patch.install('WebSocketConnect.SendMsg(eMsgId,Messageptr)', function(self, id, msg) patchedId, patchedTime = id, msg.client_utc_time end)
    )");
    common::KeepAlive body;
    body.set_client_utc_time(7);
    web->SendMsg(eMsgId::CMD_C2S_ROLE_KEEPALIVE, &body);
    Run("patch.remove('WebSocketConnect.SendMsg(eMsgId,Messageptr)')");
    EXPECT_EQ(Get<int>("patchedId"), static_cast<int>(eMsgId::CMD_C2S_ROLE_KEEPALIVE));
    EXPECT_EQ(Get<int>("patchedTime"), 7);

    // Sends keep their order, so the first frame the peer sees is the one
    // sent after the patch was removed.
    web->SendMsg(eMsgId::CMD_C2S_ROLE_GET_ONLINE, &body);
    ASSERT_TRUE(net.Peer().WaitForReceived(1, std::chrono::seconds(5)));
    auto frames = test::WsPeerFrame::DecodeAll(net.Peer().Received()[0].data);
    // A keep-alive that had slipped past the patch would show up here, either as the first frame
    // or as a second one in the same block.
    ASSERT_TRUE(frames && frames->size() == 1);
    EXPECT_EQ((*frames)[0].id, static_cast<uint16_t>(eMsgId::CMD_C2S_ROLE_GET_ONLINE));
}

}  // namespace
}  // namespace poke
