/*
 * Exercises NetMgr without sockets: session numbers, handler registration, the queue of server
 * messages, pausing, the game connection and the request/reply table. Msg() builds a record with
 * just an id and a session, which is either delivered at once by HandleMsg() or queued by
 * AddServerMsg() for a later frame. Handlers note what they get in local lists, so the order and
 * number of deliveries can be compared. The tests share the NetMgr singleton and count on finding
 * it without handlers or pauses from an earlier test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/core/CustomDebugWriter.h"
#include "client/core/LogType.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgIdTable.h"
#include "tests/core/WrittenLog.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Frames;

S2CMsgData Msg(eMsgId id, uint32_t session = 0) {
    S2CMsgData m;
    m.ms = id;
    m.session = session;
    return m;
}

constexpr eMsgId kA = eMsgId::CMD_S2C_ROLE_LOGIN;
constexpr eMsgId kB = eMsgId::CMD_S2C_ROLE_MATCH;

TEST(NetMgrSessions, FirstIs201AndCounterWraps) {
    EXPECT_EQ(NetMgr::GetSessionId(), 201u);
    EXPECT_EQ(NetMgr::GetSessionId(), 202u);
    // The value set counts as the last one handed out, so the next call gives 4294967295, the
    // uint32_t maximum, and the one after it wraps to 0. A session of 0 can therefore occur.
    NetMgr::SetSessionForTests(4294967294u);
    EXPECT_EQ(NetMgr::GetSessionId(), 4294967295u);
    EXPECT_EQ(NetMgr::GetSessionId(), 0u);
}

TEST(NetMgrRegistry, DuplicateRefusedSingleReplacesUnregisterRemovesOnlyItsKey) {
    test::LogCapture log;
    NetMgr& mgr = NetMgr::Instance();
    int owner1 = 0, owner2 = 0;
    std::vector<std::string> calls;
    // A handler is identified by its owner and name together. h1 and h1Other share the owner, h1
    // and h2 share the name, and yet the three count as different.
    NetHandler h1(&owner1, "OnLogin", [&](S2CMsgData) { calls.push_back("h1"); });
    NetHandler h1Other(&owner1, "OnOther", [&](S2CMsgData) { calls.push_back("h1other"); });
    NetHandler h2(&owner2, "OnLogin", [&](S2CMsgData) { calls.push_back("h2"); });

    mgr.RegistHandle(kA, h1, false);
    mgr.RegistHandle(kA, h1, false);
    EXPECT_EQ(mgr.HandlerCount(kA), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "已经有注册的消息CMD_S2C_ROLE_LOGIN"), 1);

    mgr.RegistHandle(kA, h1Other, false);
    mgr.RegistHandle(kA, h2, false);
    mgr.UnRegistHandle(kA, h1Other);
    mgr.HandleMsg(Msg(kA));
    EXPECT_EQ(calls, (std::vector<std::string>{"h1", "h2"}));

    // Passing true replaces whatever the id has, so h1 goes too and h2 is left as the single
    // entry.
    mgr.RegistHandle(kA, h2, true);
    EXPECT_EQ(mgr.HandlerCount(kA), 1u);
    calls.clear();
    mgr.HandleMsg(Msg(kA));
    EXPECT_EQ(calls, (std::vector<std::string>{"h2"}));

    mgr.UnRegistLuaHandle(kB);  // never registered: nothing happens
    // Clears the id's whole list, including h2, which was registered from C++.
    mgr.UnRegistLuaHandle(kA);
    EXPECT_EQ(mgr.HandlerCount(kA), 0u);
}

TEST(NetMgrRegistry, MissingHandlerIsRemovedAndOthersStillRun) {
    NetMgr& mgr = NetMgr::Instance();
    int owner = 0, calls = 0;
    // An empty handler is accepted at registration and dropped when a message is delivered; the
    // delivery then carries on with the next entry.
    mgr.RegistHandle(kA, NetHandler{}, false);
    mgr.RegistHandle(kA, NetHandler(&owner, "Op", [&](S2CMsgData) { ++calls; }), false);
    mgr.HandleMsg(Msg(kA));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mgr.HandlerCount(kA), 1u);
}

TEST(NetMgrRegistry, HandlerAppendedDuringDeliveryRunsForTheSameMessage) {
    NetMgr& mgr = NetMgr::Instance();
    int owner = 0;
    std::vector<std::string> calls;
    // Delivery sees entries added while it runs: "Late" joins the list during "First" and still
    // gets this message. Walking a copy of the list would deliver "first" alone.
    mgr.RegistHandle(kA, NetHandler(&owner, "First", [&](S2CMsgData) {
                         calls.push_back("first");
                         mgr.RegistHandle(kA, NetHandler(&owner, "Late", [&](S2CMsgData) { calls.push_back("late"); }),
                                          false);
                     }),
                     false);
    mgr.HandleMsg(Msg(kA));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(NetMgrDispatch, QueueIsHandledOnceAFrameInOrderAndThrowingHandlerDoesNotStopBatch) {
    test::LogCapture log;
    // Called for its side effect: the writer must exist before the error is logged, so that
    // WrittenErrorLine() can find the line below.
    CustomDebugWriter::Instance();
    NetMgr& mgr = NetMgr::Instance();
    int owner = 0;
    std::vector<uint32_t> seen;
    mgr.RegistHandle(kA, NetHandler(&owner, "A", [&](S2CMsgData d) {
                         seen.push_back(d.session);
                         // Thrown after the session is noted, so 2 still appears in seen. Sessions
                         // 3 and 4 must follow in the same frame.
                         if (d.session == 2) throw std::runtime_error("bad body");
                         // Queued by a handler: waits for the next batch.
                         if (d.session == 3) mgr.AddServerMsg(Msg(kA, 9));
                     }),
                     true);
    for (uint32_t s = 1; s <= 4; ++s) mgr.AddServerMsg(Msg(kA, s));
    mgr.AddServerMsg(Msg(eMsgId::CMD_S2C_ROLE_KEEPALIVE, 5));  // no handler: dropped
    Frames(1);
    EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "failed to handle a server message: bad body"), 1);
    EXPECT_TRUE(test::WrittenErrorLine("failed to handle a server message: bad body"));
    Frames(1);
    EXPECT_EQ(seen.back(), 9u);
    EXPECT_EQ(mgr.QueuedCount(), 0u);
}

TEST(NetMgrDispatch, PauseKeysHoldTheBatchUntilAllAreRemoved) {
    NetMgr& mgr = NetMgr::Instance();
    int owner = 0;
    std::vector<uint32_t> seen;
    uint64_t key1 = 0;
    mgr.RegistHandle(kA, NetHandler(&owner, "A", [&](S2CMsgData d) {
                         seen.push_back(d.session);
                         // Pausing from inside a handler takes effect after the current message,
                         // so 2 and 3 of the same batch are held back.
                         if (d.session == 1) key1 = mgr.StopHandleMsg("replay");
                     }),
                     true);
    mgr.AddServerMsg(Msg(kA, 1));
    mgr.AddServerMsg(Msg(kA, 2));
    mgr.AddServerMsg(Msg(kA, 3));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<uint32_t>{1}));
    EXPECT_EQ(key1, 101u);
    uint64_t key2 = mgr.StopHandleMsg("second");
    EXPECT_EQ(key2, 102u);
    mgr.AddServerMsg(Msg(kA, 4));  // arrives meanwhile
    Frames(3);
    EXPECT_EQ(seen.size(), 1u);
    // Pauses add up: key2 still holds the queue after key1 is given back. Once both are gone, one
    // frame finishes the old batch with 2 and 3, and message 4, which came during the pause, waits
    // for the frame after it.
    mgr.ResumeHandleMsg(key1);
    Frames(1);
    EXPECT_EQ(seen.size(), 1u);
    mgr.ResumeHandleMsg(key2);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3}));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST(NetMgrDispatch, PauseWithoutReasonIsRefused) {
    test::LogCapture log;
    NetMgr& mgr = NetMgr::Instance();
    // 0 reports the refusal. No pause begins, and resuming with 0 changes nothing.
    EXPECT_EQ(mgr.StopHandleMsg(""), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "需要填写停止消息处理的原因!"), 1);
    mgr.ResumeHandleMsg(0);
    EXPECT_TRUE(mgr.CanHandleMsg());
}

// A game connection that does nothing but count AsyClose(), the call NetMgr uses to end a
// connection in the test below.
class FakeWeb : public IWebFuction {
public:
    void Connect() override {}
    void AsyClose() override { ++asyCloses; }
    void ReConnect() override {}
    void Close() override {}
    void SendMsg(eMsgId, const google::protobuf::Message*) override {}
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}
    int asyCloses = 0;
};

TEST(NetMgrGameWeb, CloseActionsWaitForAConnectionAndRunOnce) {
    NetMgr& mgr = NetMgr::Instance();
    int runs = 0;
    mgr.AddGameWebCloseAc([&] { ++runs; });
    // An empty action is accepted and must not disturb the run of the real one.
    mgr.AddGameWebCloseAc({});
    mgr.CloseGameWeb();  // nothing current: the action stays
    EXPECT_EQ(runs, 0);

    auto web = std::make_shared<FakeWeb>();
    mgr.SetGameWeb(web);
    EXPECT_TRUE(mgr.isInGame());
    // Setting a connection closes the current one first, even when both are the same object. By
    // then the waiting action has run and is used up, so CloseGameWeb() below closes a second time
    // but leaves runs at 1.
    mgr.SetGameWeb(web);  // the same one: closed and kept
    EXPECT_EQ(web->asyCloses, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mgr.GetGameWeb(), web);
    mgr.CloseGameWeb();
    EXPECT_EQ(web->asyCloses, 2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(mgr.isInGame());
}

TEST(NetMgrPairs, PairTableAnswersNoneForUnpaired) {
    EXPECT_FALSE(NetMgr::ContainPairMsg(eMsgId::CMD_C2S_ROLE_KEEPALIVE));
    EXPECT_EQ(NetMgr::GetPairSeverMs(eMsgId::CMD_C2S_ROLE_KEEPALIVE), eMsgId::None);
    // Guards the [0] below. Taking the pair from the table itself keeps the test independent of
    // particular ids.
    ASSERT_FALSE(MsgIdTable::Pairs().empty());
    const MsgPair pair = MsgIdTable::Pairs()[0];
    EXPECT_TRUE(NetMgr::ContainPairMsg(pair.mRequest));
    EXPECT_EQ(NetMgr::GetPairSeverMs(pair.mRequest), pair.mReply);
}

}  // namespace
}  // namespace poke
