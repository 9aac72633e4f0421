/*
 * Runs profile requests over a real connection to a loopback lobby and checks when the two gates,
 * one for asking and one for the chat rows, open again without a profile arriving. Enter starts
 * the service and waits for the login, Ask takes the gate and waits until the request has reached
 * the server, and Seconds then moves engine time forward. A test that wants a reply has to set the
 * answer handler before Enter.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "role.pb.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/loopback/LoopbackService.h"

namespace poke {
namespace {

using namespace test;

// A file that cannot be opened gives an empty string, so the failure shows up where the text is
// used.
std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A profile request over the real lobby connection against the loopback lobby: the gates come back when
// the request ends without a profile.
class ProfileGateWire : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Instance().SetManualUtcBaseMs(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                         std::chrono::system_clock::now().time_since_epoch())
                                                         .count());
        RoleProfile::ResetForTests();
        // The callback holds a pointer to the fixture, so it must not run after the test is gone.
        RoleProfile::SetChatSendReopen([this] { ++chatReopens; });
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
        auto key = TestRsaKey::FromPublicXml(ReadAll(LOOPBACK_PUBLIC_XML));
        ASSERT_TRUE(key) << key.error().message;
        clientKey = std::make_shared<TestRsaKey>(std::move(*key));
        login->verify = [k = clientKey](const std::string& text) { return k->Encrypt(text).value(); };
        LobbyHosts::SetLogin(login);
        LobbyHosts::SetGameEntry(entry);
        LobbyHosts::SetPurchase(purchase);
    }
    void TearDown() override {
        // The client side goes first, while the service and the hosts it was given still exist.
        GameLobby::StaticRelease();
        if (service) service->Stop();
        LobbyHosts::ResetForTests();
        RoleProfile::ResetForTests();
    }
    void Enter() {
        service = std::make_unique<LoopbackService>(TestRsaKey::FromPrivatePemFile(LOOPBACK_PRIVATE_KEY).value(),
                                                    LoopbackScript{});
        // Registered before Start, so the handler is in place when the first frame comes in.
        // Without a handler the request stays unanswered.
        if (answer) service->OnLobby(static_cast<uint16_t>(eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO), answer);
        ASSERT_TRUE(service->Start());
        common::AreaInfo& area = NetMgr::Instance().mLobbyArea;
        area.set_ip("127.0.0.1");
        area.set_port(service->LobbyPort());
        account::LoginRsp account;
        account.set_token("loopback-login-token");
        RoleInfo::Instance().mAccountRsp = account;
        GameLobby::Instance().LobbyEnter();
        ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eLoginSuc) >= 1; }));
    }
    // A gated request of a profile, as a friend row sends it.
    void Ask() {
        ASSERT_TRUE(RoleProfile::TakeAsk());
        GameLobby::Instance().AskRoleInfo("20518");
        // The wait steps the engine too, so part of the lapse may be used up when Ask returns.
        ASSERT_TRUE(StepUntil([&] {
            for (const WsPeerFrame& f : service->LobbyServer().Frames())
                if (f.id == static_cast<uint16_t>(eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO)) return true;
            return false;
        }));
    }
    static void Seconds(double s) {
        // Steps of 0.1 s with the rest cut off: 4.0 gives 40 steps, 0.25 gives two.
        for (int i = 0; i < static_cast<int>(s * 10); ++i) engine::Engine::Instance().Step(0.1);
    }

    std::shared_ptr<TestRsaKey> clientKey;
    std::shared_ptr<FakeLogin> login = std::make_shared<FakeLogin>();
    std::shared_ptr<FakeGameEntry> entry = std::make_shared<FakeGameEntry>();
    std::shared_ptr<FakePurchase> purchase = std::make_shared<FakePurchase>();
    std::unique_ptr<LoopbackService> service;
    LoopbackService::LobbyHandler answer;
    BusRecorder bus{{eMsg::eLoginSuc}};
    int chatReopens = 0;
};

TEST_F(ProfileGateWire, AnUnansweredRequestHoldsTheGateForItsLapseThenGivesItBack) {
    Enter();
    Ask();
    Seconds(4.0);
    // A refused take must not restart the lapse: counted from here it would end at 9 s, and the
    // check at 7 s would fail.
    EXPECT_FALSE(RoleProfile::TakeAsk()) << "within the 5 s a second tap sends nothing";
    Seconds(3.0);
    EXPECT_TRUE(RoleProfile::canBeAsk);
    EXPECT_EQ(chatReopens, 1);
}

TEST_F(ProfileGateWire, AnErrorReplyTheFilterDropsEndsAtTheLapse) {
    answer = [](const WsPeerFrame&) {
        WsPeerReply reply;
        reply.id = static_cast<uint16_t>(eMsgId::CMD_S2C_ROLE_RET_ROLE_INFO);
        reply.errorCode = 7;
        return std::vector<WsPeerReply>{reply};
    };
    Enter();
    Ask();
    Seconds(1.0);
    // The error reply has had a second to arrive and the gate is still shut, so what opens it
    // later is the lapse.
    EXPECT_FALSE(RoleProfile::canBeAsk);
    Seconds(6.0);
    EXPECT_TRUE(RoleProfile::canBeAsk);
    EXPECT_EQ(chatReopens, 1);
}

TEST_F(ProfileGateWire, ALobbyReconnectGivesTheGatesBack) {
    Enter();
    Ask();
    // No time is stepped after Ask, so the message itself must open the gates and not the lapse.
    MsgMgr::Instance().SendMsg(0, eMsg::eLobbyReconnect);
    EXPECT_TRUE(RoleProfile::canBeAsk);
    EXPECT_EQ(chatReopens, 1);
}

}  // namespace
}  // namespace poke
