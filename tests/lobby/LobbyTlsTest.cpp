/*
 * Runs one complete lobby login over TLS inside the test process: the lobby singleton connects to
 * a relay, which stands in front of a loopback lobby server. The fakes, the relay, both config
 * keys, the lobby address in NetMgr and the account token in RoleInfo are all in place before
 * LobbyEnter starts the connection. The outcome is then read from several sides: the event bus,
 * the state callback, the relay's handshake count and the service's refusals.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "client/core/MainThreadActionHandle.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/NetMgr.h"
#include "engine/platform/Config.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "tests/engine/ws/tls/TestCertificates.h"
#include "tests/engine/ws/tls/TlsRelay.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/RealTimeSteps.h"

namespace poke {
namespace {

using namespace test;

// With net.lobbyScheme "wss" the lobby reaches the loopback lobby server
// through a TLS front whose certificate the CA in net.tlsCaFile signed.
TEST(LobbyOverTls, WssSchemeLogsInThroughTheVerifiedConnection) {
    engine::Clock::Instance().SetManualUtcBaseMs(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                     std::chrono::system_clock::now().time_since_epoch())
                                                     .count());
    MainThreadActionHandle::Instance();
    NetMgr::Instance();
    auto key = TestRsaKey::FromPublicXml(ReadText(LOOPBACK_PUBLIC_XML));
    ASSERT_TRUE(key) << key.error().message;
    auto login = std::make_shared<FakeLogin>();
    // The closure owns the key through a shared pointer, so copies of the closure share one key,
    // and it outlives the local result it was moved from.
    login->verify = [k = std::make_shared<TestRsaKey>(std::move(*key))](const std::string& text) {
        return k->Encrypt(text).value();
    };
    LobbyHosts::SetLogin(login);
    LobbyHosts::SetGameEntry(std::make_shared<FakeGameEntry>());
    LobbyHosts::SetPurchase(std::make_shared<FakePurchase>());

    LoopbackService service(TestRsaKey::FromPrivatePemFile(LOOPBACK_PRIVATE_KEY).value(), LoopbackScript{});
    ASSERT_TRUE(service.Start());
    TestCa ca("cardroom test CA");
    TempTextFile caFile(ca.CertPem());
    // The certificate is issued for the same IP address that the lobby area is given below.
    TlsRelay relay(ca.Issue("IP:127.0.0.1"), service.LobbyPort());
    ASSERT_TRUE(relay.Start());
    engine::Config::Set("net.lobbyScheme", "wss");
    engine::Config::Set("net.tlsCaFile", caFile.Path());

    common::AreaInfo& area = NetMgr::Instance().mLobbyArea;
    area.set_ip("127.0.0.1");
    // This is the relay's port, not service.LobbyPort(), so the login has to pass through TLS.
    area.set_port(relay.Port());
    account::LoginRsp account;
    account.set_token("loopback-login-token");
    RoleInfo::Instance().mAccountRsp = account;

    LogCapture log;
    BusRecorder bus{{eMsg::eLoginSuc}};
    std::vector<int> states;
    GameLobby& lobby = GameLobby::Instance();
    EXPECT_EQ(lobby.GetHost(), "wss://127.0.0.1:" + std::to_string(relay.Port()) + "/logic");
    lobby.RegistStateCallBack([&](int s) { states.push_back(s); });
    lobby.LobbyEnter();
    // A reported state also ends the wait, so a failed login shows up in the checks below instead
    // of running into the timeout.
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eLoginSuc) >= 1 || !states.empty(); }));
    EXPECT_EQ(bus.Count(eMsg::eLoginSuc), 1);
    EXPECT_EQ(states, std::vector<int>{0});
    EXPECT_EQ(relay.Handshakes(), 1u);
    EXPECT_TRUE(service.Refusals().empty());
    ASSERT_NE(lobby.Player(), nullptr);
    EXPECT_EQ(lobby.Player()->roleid(), "10001");

    GameLobby::StaticRelease();
    service.Stop();
    engine::Config::Clear("net.lobbyScheme");
    engine::Config::Clear("net.tlsCaFile");
}

}  // namespace
}  // namespace poke
