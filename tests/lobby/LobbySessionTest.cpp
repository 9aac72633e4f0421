#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "client/core/MainThreadActionHandle.h"
#include "client/core/SingleBase.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/NetMgr.h"
#include "client/net/WebSocketConnect.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/RealTimeSteps.h"

namespace poke {
namespace {

using namespace test;

void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
}

// The session against the loopback lobby server: the client's own key makes
// the device-verify time the server checks.
class LobbySession : public ::testing::Test {
protected:
    void SetUp() override {
        // The server checks device-verify times against its real clock.
        engine::Clock::Instance().SetManualUtcBaseMs(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                         std::chrono::system_clock::now().time_since_epoch())
                                                         .count());
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
        auto key = TestRsaKey::FromPublicXml(ReadText(LOOPBACK_PUBLIC_XML));
        ASSERT_TRUE(key) << key.error().message;
        clientKey = std::make_shared<TestRsaKey>(std::move(*key));
        login->verify = [k = clientKey](const std::string& text) { return k->Encrypt(text).value(); };
        LobbyHosts::SetLogin(login);
        LobbyHosts::SetGameEntry(entry);
        LobbyHosts::SetPurchase(purchase);
    }
    void TearDown() override {
        GameLobby::StaticRelease();
        if (service) service->Stop();
    }

    void StartService(std::function<void(role::LoginRsp&)> edit = {}, LoopbackScript script = {}) {
        service = std::make_unique<LoopbackService>(TestRsaKey::FromPrivatePemFile(LOOPBACK_PRIVATE_KEY).value(),
                                                    std::move(script));
        if (edit) service->EditRoleLoginReply(std::move(edit));
        ASSERT_TRUE(service->Start());
        common::AreaInfo& area = NetMgr::Instance().mLobbyArea;
        area.set_ip("127.0.0.1");
        area.set_port(service->LobbyPort());
        account::LoginRsp account;
        account.set_token("loopback-login-token");
        RoleInfo::Instance().mAccountRsp = account;
    }

    // Connects and waits for the role login reply to be taken.
    void Enter() {
        GameLobby& lobby = GameLobby::Instance();
        lobby.RegistStateCallBack([this](int s) { states.push_back(s); });
        lobby.LobbyEnter();
        ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eLoginSuc) >= 1 || !states.empty(); }));
    }

    std::vector<WsPeerFrame> Received(uint16_t id) const {
        std::vector<WsPeerFrame> out;
        for (const WsPeerFrame& f : service->LobbyServer().Frames())
            if (f.id == id) out.push_back(f);
        return out;
    }

    // No view classes are registered here: a view asked for is a logged miss.
    int Asked(const std::string& view) const { return log.Count("failed to open view " + view); }
    void ForgetViews() { log.Clear(); }

    LogCapture log;
    std::shared_ptr<TestRsaKey> clientKey;
    std::shared_ptr<FakeLogin> login = std::make_shared<FakeLogin>();
    std::shared_ptr<FakeGameEntry> entry = std::make_shared<FakeGameEntry>();
    std::shared_ptr<FakePurchase> purchase = std::make_shared<FakePurchase>();
    std::unique_ptr<LoopbackService> service;
    BusRecorder bus{{eMsg::eLoginSuc, eMsg::eLobbyReconnect, eMsg::eRefreshHeadInfo, eMsg::eRefGameChipsData,
                     eMsg::eResponseAudit}};
    std::vector<int> states;
};

TEST_F(LobbySession, RoleLoginFillsTheSessionAndStartsTheHeartbeat) {
    StartService([](role::LoginRsp& rsp) {
        rsp.mutable_playeinfo()->mutable_annexs()->set_blacklist("7;;9;");
        rsp.mutable_playeinfo()->mutable_annexs()->set_ispush(true);
        rsp.mutable_playeinfo()->set_room_time(rsp.playeinfo().lastlogintime() + 90);
    });
    login->type = 2;
    Enter();
    GameLobby& lobby = GameLobby::Instance();
    EXPECT_EQ(states, std::vector<int>{0});
    EXPECT_TRUE(service->Refusals().empty());
    ASSERT_NE(lobby.Player(), nullptr);
    EXPECT_EQ(lobby.Player()->roleid(), "10001");
    EXPECT_EQ(lobby.Player()->gold(), 5000);
    EXPECT_EQ(RoleInfo::Instance().mSelfId(), "10001");
    EXPECT_EQ(lobby.mBlackList, (std::vector<std::string>{"7", "9"}));
    EXPECT_TRUE(lobby.IsNotification);
    EXPECT_EQ(lobby.PrivateRoomTime(), 90);
    EXPECT_EQ(purchase->chosen, 1);
    EXPECT_EQ(login->friendLists, 1);  // a Facebook login
    EXPECT_EQ(bus.Count(eMsg::eLoginSuc), 1);
    EXPECT_EQ(Asked(GameLobby::kLobbyView), 1);

    // What the server was sent: the role login once, then the language.
    auto logins = Received(LoopbackService::kRoleLogin);
    ASSERT_EQ(logins.size(), 1u);
    role::Login sent;
    ASSERT_TRUE(sent.ParseFromArray(logins[0].body.data(), static_cast<int>(logins[0].body.size())));
    EXPECT_EQ(sent.logintype(), 2);
    EXPECT_EQ(sent.name(), "Ann");
    EXPECT_EQ(sent.routeid(), NetMgr::Instance().mCurrentUrlKey);
    ASSERT_TRUE(service->LobbyServer().WaitForFrames(2, std::chrono::seconds(5)));
    ASSERT_TRUE(StepUntil([&] { return !Received(LoopbackService::kUpdateLanguage).empty(); }));
    role::UpdateLanguage language;
    auto frames = Received(LoopbackService::kUpdateLanguage);
    ASSERT_TRUE(language.ParseFromArray(frames[0].body.data(), static_cast<int>(frames[0].body.size())));
    EXPECT_EQ(language.role(), "10001");

    auto* web = dynamic_cast<WebSocketConnect*>(lobby.GetLobbyWeb().get());
    ASSERT_NE(web, nullptr);
    EXPECT_NE(web->Heart(), nullptr);
    EXPECT_EQ(web->NowTry(), 0);
}

TEST_F(LobbySession, ReEntersTheGameTheReplyNames) {
    struct Case {
        int64_t match;
        bool detail;
        int64_t gin;
        std::vector<int64_t> entered13, entered10;
    };
    const Case cases[] = {
        {0, false, 5, {}, {5}},  // only gin is running
        {7, false, 5, {7}, {}},  // a match without details enters nothing; gin is not looked at
        {9, true, 0, {9}, {}},
        {0, false, 0, {}, {}},
    };
    for (const Case& c : cases) {
        entry->entered13.clear();
        entry->entered10.clear();
        bus.seen.clear();
        states.clear();
        StartService([c](role::LoginRsp& rsp) {
            auto fill = [](auto* m, int64_t id) {
                m->set_ip("127.0.0.1");
                m->set_port(1);
                m->set_gameid(id);
                m->set_gameinfo("");
            };
            fill(rsp.mutable_match(), c.match);
            if (c.detail) {
                rsp.mutable_match()->mutable_game_detail()->set_game_type(Play_13);
                rsp.mutable_match()->mutable_game_detail()->set_point2glod(1);
            }
            fill(rsp.mutable_gin_match(), c.gin);
        });
        Enter();
        EXPECT_EQ(entry->entered13, c.entered13) << c.match << "/" << c.gin;
        EXPECT_EQ(entry->entered10, c.entered10) << c.match << "/" << c.gin;
        GameLobby::StaticRelease();
        service->Stop();
    }
}

TEST_F(LobbySession, ReconnectAtATableStopsAtLoginSuccessInTheLobbyReopensIt) {
    StartService([](role::LoginRsp& rsp) {
        auto* m = rsp.mutable_match();
        m->set_ip("127.0.0.1");
        m->set_port(1);
        m->set_gameid(4);
        m->set_gameinfo("");
        m->mutable_game_detail()->set_game_type(Play_13);
        m->mutable_game_detail()->set_point2glod(1);
    });
    Enter();
    GameLobby& lobby = GameLobby::Instance();
    ASSERT_EQ(entry->entered13.size(), 1u);
    lobby.collectCoinsList.emplace_back();

    // At a table: the reply is taken, the record replaced, nothing else.
    entry->flags.gin13 = true;
    ForgetViews();
    ASSERT_TRUE(lobby.OnReConnect());
    EXPECT_EQ(bus.Count(eMsg::eLobbyReconnect), 1);
    EXPECT_TRUE(lobby.collectCoinsList.empty());
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eLoginSuc) == 2; }));
    EXPECT_EQ(Received(LoopbackService::kRoleLogin).size(), 2u);
    EXPECT_EQ(Asked(GameLobby::kLobbyView), 0);
    EXPECT_EQ(entry->entered13.size(), 1u);

    // In the lobby: the lobby view again and the running game entered again.
    entry->flags.gin13 = false;
    ASSERT_TRUE(lobby.OnReConnect());
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eLoginSuc) == 3; }));
    EXPECT_EQ(Asked(GameLobby::kLobbyView), 1);
    EXPECT_EQ(entry->entered13.size(), 2u);
}

TEST_F(LobbySession, RefusedRoleLoginLogsOutOrWaitsForTheLobby) {
    LoopbackScript script;
    script.lobby.loginError = 9;
    StartService({}, script);
    // Outside a game: state 2, the session goes and the player is logged out.
    Enter();
    EXPECT_EQ(states, std::vector<int>{2});
    EXPECT_FALSE(GameLobby::HasInstance());
    EXPECT_EQ(login->logouts, 1);

    // At a table: the connection closes and the prompt waits for the lobby.
    states.clear();
    entry->flags.teenPatti = true;
    Enter();
    ASSERT_TRUE(GameLobby::HasInstance());
    EXPECT_EQ(states, std::vector<int>{2});
    EXPECT_EQ(login->logouts, 1);
    auto* web = dynamic_cast<WebSocketConnect*>(GameLobby::Instance().GetLobbyWeb().get());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->Web(), nullptr);
    EXPECT_EQ(GameLobby::Instance().PendingEnterLobbyActions(), 1u);
}

TEST_F(LobbySession, ThirdTimeOutDuringAGamePromptsOnlyBackInTheLobby) {
    uint16_t port = 0;
    {
        boost::asio::io_context io;
        boost::asio::ip::tcp::acceptor a(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
        port = a.local_endpoint().port();
    }
    NetMgr::Instance().mLobbyArea.set_ip("127.0.0.1");
    NetMgr::Instance().mLobbyArea.set_port(port);
    entry->flags.gin10 = true;
    GameLobby& lobby = GameLobby::Instance();
    lobby.RegistStateCallBack([this](int s) { states.push_back(s); });
    lobby.LobbyEnter();
    for (int i = 0; i < 3; ++i) {
        Frames(5, 0.0);
        Frames(1, 10.0);
    }
    EXPECT_EQ(states, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(bus.Count(eMsg::eLobbyReconnect), 2);
    EXPECT_EQ(Asked("comPopWindow_view"), 0);
    EXPECT_EQ(lobby.PendingEnterLobbyActions(), 1u);

    MsgMgr::Instance().SendMsg(0, eMsg::eEnterLobby);
    EXPECT_EQ(Asked("comPopWindow_view"), 1);
    EXPECT_EQ(lobby.PendingEnterLobbyActions(), 0u);
    EXPECT_EQ(login->logouts, 0);  // only the prompt's buttons log out
}

TEST_F(LobbySession, ServerPushesReachTheRecordAndStakeTablesComeOnAsking) {
    StartService();
    Enter();
    GameLobby& lobby = GameLobby::Instance();
    ASSERT_TRUE(service->LobbyServer().WaitForOpen(1, std::chrono::seconds(5)));

    role::UpdatePlayerMoney money;
    money.set_gold(7000);
    money.set_gem(2500);
    service->Push(LoopbackService::kUpdateMoney, money);
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eRefreshHeadInfo) == 1; }));
    EXPECT_EQ(lobby.Player()->gold(), 7000);
    EXPECT_EQ(lobby.GetGemNum(), Decimal::FromThousandths(2500));
    ASSERT_TRUE(lobby.mlastLoginRsp);
    EXPECT_EQ(lobby.mlastLoginRsp->playeinfo().gold(), 5000);

    // Two askings before the answer: two requests, two answers.
    EXPECT_FALSE(lobby.GetGameChipsDataCarry(Play_Gin));
    EXPECT_FALSE(lobby.GetGameChipsDataCarry(Play_Gin));
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eRefGameChipsData) == 2; }));
    EXPECT_EQ(Received(LoopbackService::kChipsControl).size(), 2u);
    auto table = lobby.GetGameChipsDataCarry(Play_Gin);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->gametype(), Play_Gin);
    EXPECT_EQ(table->enterfloorlv1(), 10000);

    service->Push(LoopbackService::kAuditShop);
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eResponseAudit) == 1; }));
    EXPECT_TRUE(lobby.mIsRemandCase);
}

}  // namespace
}  // namespace poke
