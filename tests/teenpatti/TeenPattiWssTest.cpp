// The Teen Patti connection over the ws layer's TLS stream: the enter, with
// its token, travels only on "wss" when the setting asks for it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "client/core/MainThreadActionHandle.h"
#include "client/net/NetMgr.h"
#include "engine/platform/Config.h"
#include "engine/time/Engine.h"
#include "game.pb.h"
#include "tests/engine/ws/tls/TestCertificates.h"
#include "tests/engine/ws/tls/TlsRelay.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/teenpatti/TeenPattiEntryFixture.h"

namespace poke {
namespace {

using test::LoopbackService;

// Steps the engine by zero seconds, so work waiting on the main thread runs while game time stands
// still; the limit is real time on a steady clock. The condition is tested before the limit, so
// one that already holds succeeds even with a limit of zero.
bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::Engine::Instance().Step(0.0);
        std::this_thread::yield();
    }
    return true;
}

// Reads the server's whole frame list afresh on each call and drops the keep-alives, whose place
// among the frames depends on timing. Index 0 is therefore the first real request.
std::vector<test::WsPeerFrame> Requests(LoopbackService& service) {
    std::vector<test::WsPeerFrame> out;
    for (const test::WsPeerFrame& f : service.GameServer().Frames())
        if (f.id != LoopbackService::kGameKeepAlive) out.push_back(f);
    return out;
}

class TeenPattiWssTest : public test::TeenPattiTableTest {};

TEST_F(TeenPattiWssTest, TheEnterReachesTheGameServerThroughATlsFrontTheConfiguredCaSigned) {
    MainThreadActionHandle::Instance();
    NetMgr::Instance();
    test::TestCa ca("cardroom test CA");
    test::TempTextFile caFile(ca.CertPem());
    auto key = test::TestRsaKey::Generate(1024);
    ASSERT_TRUE(key) << key.error().message;
    test::LoopbackScript script;
    script.login.token = "secret-token";
    LoopbackService service(std::move(key).value(), script);
    ASSERT_TRUE(service.Start());
    // The certificate names the address the client dials, and the relay passes the traffic on to
    // the service's plain game port.
    test::TlsRelay relay(ca.Issue("IP:127.0.0.1"), service.GamePort());
    ASSERT_TRUE(relay.Start());
    engine::Config::Set("net.gameScheme", "wss");
    engine::Config::Set("net.tlsCaFile", caFile.Path());
    // The real connection.
    TeenpattiWeb::SetConnectionMaker(nullptr);
    GinEntryUtil::mMatchInfo()->set_ip("127.0.0.1");
    // The match points at the relay's port, not the service's, so the enter can only arrive by way
    // of TLS.
    GinEntryUtil::mMatchInfo()->set_port(relay.Port());

    EnterFromLobby(false);
    ASSERT_NE(TeenpattiWeb::Current(), nullptr);
    EXPECT_EQ(TeenpattiWeb::Current()->GetHost(), "wss://127.0.0.1:" + std::to_string(relay.Port()) + "/game");
    ASSERT_TRUE(StepUntil([&] { return !Requests(service).empty(); })) << "the enter reaches the server";
    EXPECT_EQ(relay.Handshakes(), 1u);
    const std::vector<test::WsPeerFrame> frames = Requests(service);
    ASSERT_EQ(frames[0].id, LoopbackService::kGameEnter);
    game::EnterGame enter;
    ASSERT_TRUE(enter.ParseFromArray(frames[0].body.data(), static_cast<int>(frames[0].body.size())));
    EXPECT_EQ(enter.token(), "secret-token");
    EXPECT_EQ(enter.gameid(), 0x5000 + 5);
    Stage(eTeenPattiStage::eBack2Lobby);
    // The quit needs engine steps to get out, so the service has to stay up until its frame is
    // seen.
    ASSERT_TRUE(StepUntil([&] {
        for (const test::WsPeerFrame& f : Requests(service))
            if (f.id == LoopbackService::kGameQuit) return true;
        return false;
    })) << "the quit goes out before the close";
    service.Stop();
    // The settings are held statically and would otherwise carry over into later tests in the same
    // process.
    engine::Config::Clear("net.gameScheme");
    engine::Config::Clear("net.tlsCaFile");
}

}  // namespace
}  // namespace poke
