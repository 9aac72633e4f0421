#include <gtest/gtest.h>

#include "client/core/LogType.h"
#include "client/net/protocol/MsgIdTable.h"
#include "common.pb.h"
#include "tests/net/ConnectFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using namespace test;
using Fault = engine::MemoryWebSocketFaults::ConnectFault;

constexpr eMsgId kPush = eMsgId::CMD_S2C_ROLE_MATCH;  // a reply that handles its own errors
constexpr eMsgId kPlain = eMsgId::CMD_S2C_ROLE_RET_SETTING;

class WebSocketConnectTest : public MemoryConnectTest {};

TEST_F(WebSocketConnectTest, OpensTellsOwnerAndHandsFramesToDispatchInOrder) {
    Record(kPlain);
    web->Connect();
    EXPECT_EQ(mask->ShownWithPrefix("LobbyNet_____buildConnect"), 1);
    ASSERT_TRUE(StepUntil([&] { return owner.connectSucs == 1; }));
    EXPECT_EQ(net.clients.size(), 1u);

    // One frame split into single bytes, then three merged into one message.
    net.Peer().SendSplit(FrameBytes(kPlain, 1), 1);
    net.Peer().SendMerged({FrameBytes(kPlain, 2), FrameBytes(kPlain, 3), FrameBytes(kPlain, 4)});
    ASSERT_TRUE(StepUntil([&] { return SeenCount() == 4; }));
    for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(seen[i].session, i + 1);

    web->AddHeart<LobbyHeart>();
    EXPECT_EQ(mask->ShownWithPrefix("LobbyNet_____buildConnect"), 0);
    EXPECT_EQ(owner.states, (std::vector<int>{0}));
    EXPECT_EQ(web->NowTry(), 0);
}

TEST_F(WebSocketConnectTest, FramesBeforeTheConnectedCheckAreDropped) {
    Record(kPlain);
    web->Connect();  // opens at once; the connected check runs in the next frame
    net.Peer().Send(FrameBytes(kPlain, 7));
    ASSERT_TRUE(WaitFor([&] { return net.clients[0]->ReceivedCount() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return owner.connectSucs == 1; }));
    net.Peer().Send(FrameBytes(kPlain, 8));
    ASSERT_TRUE(StepUntil([&] { return SeenCount() == 1; }));
    EXPECT_EQ(seen[0].session, 8u);
}

TEST_F(WebSocketConnectTest, ErrorCodeShowsCommonErrorUnlessTheReplyHandlesItsOwn) {
    Record(kPlain);
    Record(kPush);
    ASSERT_TRUE(Connected());
    net.Peer().Send(FrameBytes(kPlain, 1, 172));
    net.Peer().Send(FrameBytes(kPush, 2, 169));
    ASSERT_TRUE(StepUntil([&] { return SeenCount() == 1 && !tips->toasts.empty(); }));
    EXPECT_EQ(seen[0].ms, kPush);
    EXPECT_EQ(seen[0].errorCode, 169);
    ASSERT_EQ(tips->toasts.size(), 1u);
    EXPECT_EQ(tips->toasts[0].first, "text:SERVER_ERROR_172");
    EXPECT_FLOAT_EQ(tips->toasts[0].second, 5.0f);
}

TEST_F(WebSocketConnectTest, PairedRequestWhileNotOpenLapsesWithItsCallback) {
    net.faults->FailConnect(1, Fault::Hold);
    web->Connect();
    const MsgPair pair = MsgIdTable::Pairs()[0];
    int failed = 0;
    web->SendMsg(pair.mRequest, nullptr, 1, [&] { ++failed; });
    EXPECT_TRUE(mask->Shown("LobbyNet_____"));
    EXPECT_EQ(net.Peer().ReceivedCount(), 0u);
    Frames(1, 5.0);  // exactly 5 s: not yet past its check time
    Frames(1, 0.1);  // loses its one try
    EXPECT_EQ(failed, 0);
    Frames(1, 0.0);  // dropped with its callback
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(web->PendingPairs().empty());
    EXPECT_FALSE(mask->Shown("LobbyNet_____"));
}

TEST_F(WebSocketConnectTest, PairedRequestLeftByAClosedSocketLapsesWithItsCallback) {
    ASSERT_TRUE(Connected());
    int failed = 0;
    web->SendMsg(MsgIdTable::Pairs()[0].mRequest, nullptr, 1, [&] { ++failed; });
    EXPECT_TRUE(mask->Shown("LobbyNet_____"));
    web->AsyClose();  // as a failed heartbeat does, before asking the owner
    Frames(1, 5.1);
    Frames(1, 0.0);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(web->PendingPairs().empty());
    EXPECT_FALSE(mask->Shown("LobbyNet_____"));
}

TEST_F(WebSocketConnectTest, OnlyTheOldestPendingRequestIsMatched) {
    ASSERT_TRUE(Connected());
    auto pairs = MsgIdTable::Pairs();
    ASSERT_GE(pairs.size(), 2u);
    web->SendMsg(pairs[0].mRequest, nullptr);
    web->SendMsg(pairs[1].mRequest, nullptr);
    ASSERT_TRUE(net.Peer().WaitForReceived(2, std::chrono::seconds(5)));

    net.Peer().Send(FrameBytes(pairs[1].mReply, 999));  // the second's reply first
    ASSERT_TRUE(StepUntil([&] { return NetMgr::Instance().QueuedCount() == 0 && net.Peer().ReceivedCount() == 2; }));
    Frames(2, 0.0);
    EXPECT_EQ(web->PendingPairs().size(), 2u);
    net.Peer().Send(FrameBytes(pairs[0].mReply, 12345));  // any session matches
    ASSERT_TRUE(StepUntil([&] { return web->PendingPairs().size() == 1; }));
    EXPECT_EQ(web->PendingPairs()[0].mC2S, pairs[1].mRequest);

    web->ReConnect();  // drops the rest without callbacks
    EXPECT_TRUE(web->PendingPairs().empty());
}

TEST_F(WebSocketConnectTest, ThreeTimedOutAttemptsAskTwiceThenGiveUp) {
    for (int i = 1; i <= 3; ++i) net.faults->FailConnect(i, Fault::Fail);
    owner.onReConnect = [&] {
        web->ReConnect();
        return true;
    };
    web->Connect();
    Frames(1, 9.9);
    EXPECT_EQ(owner.reconnectAsks, 0);
    Frames(1, 0.1);
    EXPECT_EQ(owner.reconnectAsks, 1);
    Frames(1, 10.0);
    EXPECT_EQ(owner.reconnectAsks, 2);
    EXPECT_EQ(owner.timeOuts, 0);
    Frames(1, 10.0);
    EXPECT_EQ(owner.reconnectAsks, 2);
    EXPECT_EQ(owner.timeOuts, 1);
    EXPECT_EQ(owner.states, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(web->Web(), nullptr);
    EXPECT_EQ(net.Count(), 3u);
    EXPECT_EQ(mask->ShownWithPrefix("LobbyNet_____buildConnect"), 0);
}

TEST_F(WebSocketConnectTest, RefusedReconnectHidesMaskAndTheAttemptMayStillOpen) {
    net.faults->FailConnect(1, Fault::Hold);
    web->Connect();
    Frames(1, 10.0);
    EXPECT_EQ(owner.reconnectAsks, 1);
    EXPECT_TRUE(owner.states.empty());
    EXPECT_EQ(mask->ShownWithPrefix("LobbyNet_____buildConnect"), 0);
    net.Peer().AcceptConnect();
    ASSERT_TRUE(StepUntil([&] { return owner.connectSucs == 1; }));
}

TEST_F(WebSocketConnectTest, AsyCloseIsDeafAtOnceAndReportsClosed) {
    Record(kPlain);
    ASSERT_TRUE(Connected());
    web->AsyClose();
    EXPECT_EQ(owner.states, (std::vector<int>{3}));
    net.Peer().Send(FrameBytes(kPlain, 1));
    Frames(1, 0.05);
    Frames(2, 0.1);
    EXPECT_EQ(SeenCount(), 0u);
    EXPECT_EQ(web->Web(), nullptr);
}

TEST_F(WebSocketConnectTest, ProtocolErrorFailsTheAttemptAndTheOwnerIsAskedAtItsTimeOut) {
    test::LogCapture log;
    Record(kPlain);
    ASSERT_TRUE(Connected());
    // A header announcing fewer bytes than a header: nothing after it can be cut.
    net.Peer().Send(WsPeerFrame::Header(static_cast<uint16_t>(kPlain), 5));
    ASSERT_TRUE(StepUntil([&] { return web->Web() == nullptr; }));
    EXPECT_EQ(owner.reconnectAsks, 0);
    Frames(1, 10.0);
    EXPECT_EQ(owner.reconnectAsks, 1);
    EXPECT_EQ(owner.states, std::vector<int>{}) << "the refused reconnect reports nothing";
    EXPECT_EQ(SeenCount(), 0u);
    EXPECT_GE(log.Count(engine::LogType::Error, "failed to read a frame"), 1);
}

// `count` frames of `body` bytes each, written back to back as one message.
std::vector<uint8_t> FramesOf(size_t count, size_t body) {
    const std::vector<uint8_t> one = FrameBytes(kPlain, 1, 0, std::vector<uint8_t>(body, 0x5a));
    std::vector<uint8_t> out;
    out.reserve(one.size() * count);
    for (size_t i = 0; i < count; ++i) out.insert(out.end(), one.begin(), one.end());
    return out;
}

TEST_F(WebSocketConnectTest, FloodPastTheInboundCapFailsTheConnectionOnceAndFreesTheQueue) {
    constexpr size_t kCap = InboundQueue::kMaxFrames;
    struct Case {
        const char* name;
        size_t messages, framesEach, bodyEach;
    };
    const Case cases[] = {
        {"one message of more empty frames than a queue holds", 1, kCap + 1, 0},
        {"two messages under the frame cap each, over it together", 2, kCap / 2 + 1, 0},
        {"bodies over the byte cap", 5, 1, InboundQueue::kMaxBodyBytes / 5 + 1},
    };
    Record(kPlain);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        owner = FakeOwner();
        web = std::make_unique<WebSocketConnect>(&owner);
        ASSERT_TRUE(Connected());
        const size_t at = net.Count() - 1;
        {
            const std::vector<uint8_t> message = FramesOf(c.framesEach, c.bodyEach);
            for (size_t i = 0; i < c.messages; ++i) net.Peer(at).Send(message);
        }
        // Everything has arrived and no frame has been stepped: the queue alone holds it.
        ASSERT_TRUE(net.clients[at]->WaitForReceived(c.messages, std::chrono::seconds(20)));
        EXPECT_EQ(web->QueuedFrames(), 0u);
        ASSERT_TRUE(StepUntil([&] { return owner.reconnectAsks == 1; }));
        Frames(3, 0.0);
        EXPECT_EQ(owner.reconnectAsks, 1);
        EXPECT_EQ(owner.states, (std::vector<int>{3}));
        EXPECT_EQ(web->Web(), nullptr);
        EXPECT_EQ(SeenCount(), 0u);
        EXPECT_GE(log.Count(engine::LogType::Error, "failed to "), 1);
    }
}

TEST_F(WebSocketConnectTest, OwnerReleasedByTheClosedReportIsNotAskedToReconnect) {
    struct ReleasingOwner : FakeOwner {
        void CallState(int state) override {
            FakeOwner::CallState(state);
            if (state == 3) web.reset();
        }
        std::unique_ptr<WebSocketConnect> web;
    };
    ReleasingOwner releasing;
    releasing.web = std::make_unique<WebSocketConnect>(&releasing);
    releasing.web->Connect();
    ASSERT_TRUE(StepUntil([&] { return releasing.connectSucs == 1; }));
    releasing.web->Web()->SetHeartWrong();
    Frames(1, 0.0);
    EXPECT_EQ(releasing.web, nullptr);
    EXPECT_EQ(releasing.states, (std::vector<int>{3}));
    EXPECT_EQ(releasing.reconnectAsks, 0);
    Frames(3, 1.0);  // the old socket object's delayed close runs without its connection
    EXPECT_EQ(releasing.reconnectAsks, 0);
}

TEST_F(WebSocketConnectTest, SendHookSeesEveryIdAndClosedSocketDropsWithWarning) {
    test::LogCapture log;
    std::vector<eMsgId> hooked;
    web->mSendMsgHook([&](eMsgId id) { hooked.push_back(id); });
    web->SendMsg(kPlain, nullptr);  // no socket object yet: nothing at all
    EXPECT_TRUE(hooked.empty());
    ASSERT_TRUE(Connected());
    common::KeepAlive body;
    body.set_client_utc_time(7);
    web->SendMsg(eMsgId::CMD_C2S_ROLE_GET_ONLINE, &body);
    ASSERT_TRUE(net.Peer().WaitForReceived(1, std::chrono::seconds(5)));
    auto frames = WsPeerFrame::DecodeAll(net.Peer().Received()[0].data);
    ASSERT_TRUE(frames && frames->size() == 1);
    EXPECT_EQ((*frames)[0].id, static_cast<uint16_t>(eMsgId::CMD_C2S_ROLE_GET_ONLINE));
    EXPECT_GT((*frames)[0].session, 200u);
    net.Peer().CloseAsync();
    ASSERT_TRUE(WaitFor([&] { return !web->Web()->IsConnect(); }));
    web->SendMsg(eMsgId::CMD_C2S_ROLE_GET_ONLINE, &body);
    EXPECT_EQ(hooked.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "web is not open:CMD_C2S_ROLE_GET_ONLINE not send"), 1);
}

}  // namespace
}  // namespace poke
