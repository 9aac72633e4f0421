/*
 * Sends NetMgr's HTTP login request to a real local HTTP peer and checks what comes of it. The
 * fixture points the login host and port at the peer, Reply() or OnRequest() scripts the answers,
 * and the outcome lands in the fixture's seen list or, once the attempts run out, in
 * TimeOutListener. Waits such as WaitForRequests() use real time for the sockets, while the retry
 * time-outs follow the engine seconds given to Frames(), so a test waits for a request first and
 * steps the clock afterwards. The last test needs no peer and checks how the host address is
 * chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "account.pb.h"
#include "client/core/LogType.h"
#include "client/core/MsgMgr.h"
#include "engine/platform/Config.h"
#include "tests/net/ConnectFixture.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using namespace test;

// Keeps the message id carried by each time-out notice, so a test can check which request was
// given up and how often. The any_cast throws std::bad_any_cast if a notice carries something
// other than an eMsgId.
class TimeOutListener : public IMsg {
public:
    bool HandleMsg(int32_t, eMsg, const std::any& extra) override {
        ids.push_back(std::any_cast<eMsgId>(extra));
        return false;
    }
    std::vector<eMsgId> ids;
};

class LoginServerHttpTest : public ConnectTest {
protected:
    void SetUp() override {
        // The peer must be running before its port is read into the config below, and the
        // environment and config are in place before ConnectTest::SetUp() runs.
        ASSERT_TRUE(peer.Start());
        env = std::make_shared<FakeEnvironment>();
        env->env = eNetConnectType::eLocalSelf;
        NetMgr::SetEnvironment(env);
        engine::Config::Set("net.loginHost.4", "127.0.0.1");
        engine::Config::Set("net.loginPort", peer.Port());
        ConnectTest::SetUp();
        Record(eMsgId::CMD_C2S_ACCOUNT_LOGIN);
        // The manager is given the address of a fixture member, so TearDown() has to take it out
        // again before the fixture is destroyed.
        MsgMgr::Instance().Regist(eMsg::eHttpSendTimeOut, &listener);
        Frames(1, 0.0);  // the HTTP routine's first frame
    }
    void TearDown() override { MsgMgr::Instance().UnRegist(eMsg::eHttpSendTimeOut, &listener); }

    void Reply(HttpPeerReply reply) { peer.On("POST", "/loginsvr", std::move(reply)); }
    static HttpPeerReply Answer(std::vector<std::pair<std::string, std::string>> headers, std::string body = "\x08\x01") {
        HttpPeerReply r;
        r.headers = std::move(headers);
        r.body = std::move(body);
        return r;
    }

    HttpPeer peer;
    std::shared_ptr<FakeEnvironment> env;
    TimeOutListener listener;
};

TEST_F(LoginServerHttpTest, ReplyIsQueuedWithItsCodeAndSessionAndTheMaskGoes) {
    // 4000000000 is above 2147483647, so the session survives only if it is read as an unsigned
    // 32-bit value.
    Reply(Answer({{"AppCode", "162"}, {"session", "4000000000"}}));
    account::Login login;
    login.set_account("me");
    NetMgr::Instance().SendHttpRequest(eMsgId::CMD_C2S_ACCOUNT_LOGIN, &login, true);
    EXPECT_TRUE(mask->Shown("httpRes"));
    ASSERT_TRUE(StepUntil([&] { return SeenCount() == 1; }));
    EXPECT_EQ(seen[0].errorCode, 162);
    EXPECT_EQ(seen[0].session, 4000000000u);
    EXPECT_EQ(seen[0].size, 2u);
    EXPECT_FALSE(mask->Shown("httpRes"));

    auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("cmd"), "1");
    EXPECT_EQ(requests[0].Header("sessionID"), "201");
    account::Login sent;
    ASSERT_TRUE(sent.ParseFromString(requests[0].body));
    EXPECT_EQ(sent.account(), "me");
}

TEST_F(LoginServerHttpTest, UnreadableHeadersAreHandedOnAsAFailedReply) {
    test::LogCapture log;
    struct Case {
        std::vector<std::pair<std::string, std::string>> headers;
        uint16_t code;
        uint32_t session;
    };
    // An AppCode that is missing, not wholly a number, or above the uint16_t maximum of 65535
    // gives code 25. The session is read on its own: 7 survives next to the bad "12x", while a
    // missing or negative session becomes 0 and leaves a readable code as it is.
    const Case cases[] = {
        {{}, 25, 0},
        {{{"AppCode", "12x"}, {"session", "7"}}, 25, 7},
        {{{"AppCode", "70000"}}, 25, 0},
        {{{"AppCode", "0"}, {"session", "-3"}}, 0, 0},
    };
    for (const Case& c : cases) {
        Reply(Answer(c.headers));
        // Replies pile up in seen across the cases, so the wait is for one more than before.
        const size_t before = SeenCount();
        NetMgr::Instance().SendHttpRequest(eMsgId::CMD_C2S_ACCOUNT_LOGIN, nullptr, false);
        ASSERT_TRUE(StepUntil([&] { return SeenCount() == before + 1; }));
        EXPECT_EQ(seen.back().errorCode, c.code);
        EXPECT_EQ(seen.back().session, c.session);
        Frames(1, 0.0);
    }
    // The first three cases have no usable code and the fourth fails on its session alone, so
    // three is the least number of these errors.
    EXPECT_GE(log.Count(engine::LogType::Error, "failed to read the login server's reply code"), 3);
}

TEST_F(LoginServerHttpTest, UnansweredRequestIsTriedThreeTimesAndGivenUpOnce) {
    HttpPeerReply drop;
    drop.closeWithoutAnswer = true;
    Reply(drop);
    NetMgr::Instance().SendHttpRequest(eMsgId::CMD_C2S_ACCOUNT_LOGIN, nullptr, true);
    ASSERT_TRUE(peer.WaitForRequests(1, std::chrono::seconds(5)));
    Frames(1, 5.0);  // not yet past 5 s
    EXPECT_EQ(peer.RequestCount(), 1u);
    // Engine time is now 5.05 s, past the first wait. The later waits are longer: the third
    // request follows after another 6.05 s, and the request is given up 7.0 s after that, not yet
    // at 6.9 s.
    Frames(1, 0.05);
    ASSERT_TRUE(peer.WaitForRequests(2, std::chrono::seconds(5)));
    Frames(1, 6.05);
    ASSERT_TRUE(peer.WaitForRequests(3, std::chrono::seconds(5)));
    Frames(1, 6.9);
    EXPECT_TRUE(listener.ids.empty());
    Frames(1, 0.1);
    EXPECT_EQ(listener.ids, (std::vector<eMsgId>{eMsgId::CMD_C2S_ACCOUNT_LOGIN}));
    // Thirty more seconds show that giving up is final: no second notice and no fourth request.
    Frames(3, 10.0);
    EXPECT_EQ(listener.ids.size(), 1u);
    EXPECT_EQ(peer.RequestCount(), 3u);
    EXPECT_EQ(SeenCount(), 0u);
    // Every attempt carries the same session.
    auto requests = peer.Requests();
    EXPECT_EQ(requests[0].Header("sessionID"), requests[2].Header("sessionID"));
    EXPECT_FALSE(mask->Shown("httpRes"));
}

TEST_F(LoginServerHttpTest, ErrorStatusIsRetriedAndTheSecondAnswerIsHandedOn) {
    int calls = 0;
    peer.OnRequest("POST", "/loginsvr", [&](const HttpPeerRequest&) {
        if (++calls == 1) return HttpPeerReply::Status(503, "busy");
        return Answer({{"AppCode", "0"}});
    });
    NetMgr::Instance().SendHttpRequest(eMsgId::CMD_C2S_ACCOUNT_LOGIN, nullptr, false);
    ASSERT_TRUE(peer.WaitForRequests(1, std::chrono::seconds(5)));
    // A 503 is not handed on as a reply, so frames that add no engine time leave seen empty. The
    // 5.1 s step below takes the attempt past its 5 s wait and brings the second request.
    Frames(5, 0.0);
    EXPECT_EQ(SeenCount(), 0u);
    Frames(1, 5.1);
    ASSERT_TRUE(StepUntil([&] { return SeenCount() == 1; }));
    EXPECT_EQ(seen[0].errorCode, 0);
}

TEST_F(LoginServerHttpTest, ReplyOverItsCapIsAFailedAttemptAndRetried) {
    engine::Config::Set("net.loginReplyMaxBytes", 1024);
    int calls = 0;
    peer.OnRequest("POST", "/loginsvr", [&](const HttpPeerRequest&) {
        // 65536 bytes exceed the cap of 1024, while the second answer has exactly 1024 and must
        // pass: the cap itself is still allowed.
        if (++calls == 1) return Answer({{"AppCode", "0"}}, std::string(64 * 1024, '\x08'));
        return Answer({{"AppCode", "0"}}, std::string(1024, '\x08'));
    });
    NetMgr::Instance().SendHttpRequest(eMsgId::CMD_C2S_ACCOUNT_LOGIN, nullptr, false);
    ASSERT_TRUE(peer.WaitForRequests(1, std::chrono::seconds(5)));
    Frames(5, 0.0);
    Frames(1, 5.1);
    ASSERT_TRUE(peer.WaitForRequests(2, std::chrono::seconds(5)));
    ASSERT_TRUE(StepUntil([&] { return SeenCount() == 1; }));
    EXPECT_EQ(seen[0].size, 1024u) << "the reply over the cap was handed on";
    EXPECT_TRUE(listener.ids.empty());
}

TEST_F(LoginServerHttpTest, EmptyReplyIsAFailedAttempt) {
    test::LogCapture log;
    Reply(Answer({{"AppCode", "0"}}, ""));
    NetMgr::Instance().SendHttpRequest(eMsgId::CMD_C2S_ACCOUNT_LOGIN, nullptr, false);
    ASSERT_TRUE(peer.WaitForRequests(1, std::chrono::seconds(5)));
    Frames(10, 0.0);
    EXPECT_EQ(SeenCount(), 0u);
    // The request stays pending for its next attempt, although the empty answer came with AppCode
    // 0.
    EXPECT_EQ(NetMgr::Instance().PendingHttpCount(), 1u);
}

TEST_F(LoginServerHttpTest, SecondOfTwoAnsweredRequestsIsHandedOnInTheFrameAfterTheFirst) {
    Reply(Answer({{"AppCode", "0"}}));
    NetMgr& mgr = NetMgr::Instance();
    mgr.SendHttpRequest(eMsgId::CMD_C2S_ACCOUNT_LOGIN, nullptr, false);
    mgr.SendHttpRequest(eMsgId::CMD_C2S_ACCOUNT_LOGIN, nullptr, false);
    ASSERT_TRUE(peer.WaitForRequests(2, std::chrono::seconds(5)));
    // Both replies are in before the routine looks at either.
    ASSERT_TRUE(WaitFor([&] {
        mgr.Http().WaitForEvents(std::chrono::milliseconds(10));
        mgr.Http().Poll();
        return mgr.Http().PendingCount() == 0;
    }));
    std::vector<size_t> seenAfter;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        seenAfter.push_back(SeenCount());
    }
    // Counts such as {0, 1, 2, 2} pass, because the first 1 is followed by a 2. Both replies in
    // one frame would give {2, 2, 2, 2} with no 1 to find, and an idle frame between them would
    // give {1, 1, 2, 2}.
    const auto first = std::find(seenAfter.begin(), seenAfter.end(), 1u);
    ASSERT_NE(first, seenAfter.end());
    ASSERT_NE(first + 1, seenAfter.end());
    EXPECT_EQ(*(first + 1), 2u) << "frames seen: " << testing::PrintToString(seenAfter);
}

TEST(LoginServerHost, InternetAddressFollowsTheKeyInUse) {
    auto env = std::make_shared<FakeEnvironment>();
    auto tables = std::make_shared<FakeTables>();
    tables->servers = {{1, {"http://one/loginsvr", 0}}, {2, {"http://two/loginsvr", 0}}};
    NetMgr::SetEnvironment(env);
    NetMgr::SetServerTables(tables);
    NetMgr& mgr = NetMgr::Instance();
    EXPECT_EQ(mgr.GetHost(), "http://one/loginsvr");
    mgr.mCurrentUrlKey = 2;
    EXPECT_EQ(mgr.GetHost(), "http://two/loginsvr");
    // With this environment the address no longer comes from the server table, so key 2 has no
    // effect on it.
    env->env = eNetConnectType::eTestAws01;
    EXPECT_EQ(mgr.GetHost(), "http://127.0.0.1:18090/loginsvr");
}

}  // namespace
}  // namespace poke
