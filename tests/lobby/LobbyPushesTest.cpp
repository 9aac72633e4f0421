#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "client/core/MainThreadActionHandle.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/NetMgr.h"
#include "engine/device/DeviceBridge.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "role.pb.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/RealTimeSteps.h"

namespace poke {
namespace {

using namespace test;

// Wire ids the loopback server pushes or answers here.
constexpr uint16_t kFriendList = 12314;
constexpr uint16_t kChat = 12423;
constexpr uint16_t kChatHistory = 12432;
constexpr uint16_t kActivities = 12365;
constexpr uint16_t kInvitationAsk = 12404;
constexpr uint16_t kInvitationResult = 12405;
constexpr uint16_t kLogUpload = 12425;

template <class M>
std::vector<uint8_t> Bytes(const M& m) {
    const std::string s = m.SerializeAsString();
    return {s.begin(), s.end()};
}

// A logged-in session on the loopback lobby server, whose pushes go the
// whole way: frame, decoder, dispatcher, handler.
class LobbyPushes : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Instance().SetManualUtcBaseMs(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                         std::chrono::system_clock::now().time_since_epoch())
                                                         .count());
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
        auto key = TestRsaKey::FromPublicXml(ReadText(LOOPBACK_PUBLIC_XML));
        ASSERT_TRUE(key) << key.error().message;
        auto clientKey = std::make_shared<TestRsaKey>(std::move(*key));
        login->verify = [clientKey](const std::string& text) { return clientKey->Encrypt(text).value(); };
        LobbyHosts::SetLogin(login);
        LobbyHosts::SetGameEntry(std::make_shared<FakeGameEntry>());
        LobbyHosts::SetPurchase(std::make_shared<FakePurchase>());
        service = std::make_unique<LoopbackService>(TestRsaKey::FromPrivatePemFile(LOOPBACK_PRIVATE_KEY).value(),
                                                    LoopbackScript{});
        // An invitation is answered as already used.
        service->OnLobby(kInvitationAsk, [](const WsPeerFrame& f) {
            role::InvitationCodeReward ask;
            ask.ParseFromArray(f.body.data(), static_cast<int>(f.body.size()));
            role::InvitationCodeRewardRet ret;
            ret.set_success(ask.code() == "ABC" ? 2 : 3);
            return std::vector<WsPeerReply>{{kInvitationResult, 0, {}, Bytes(ret)}};
        });
        ASSERT_TRUE(service->Start());
        NetMgr::Instance().mLobbyArea.set_ip("127.0.0.1");
        NetMgr::Instance().mLobbyArea.set_port(service->LobbyPort());
        account::LoginRsp account;
        account.set_token("loopback-login-token");
        RoleInfo::Instance().mAccountRsp = account;
        GameLobby::Instance().LobbyEnter();
        ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eLoginSuc) >= 1; }));
        ASSERT_TRUE(service->LobbyServer().WaitForOpen(1, std::chrono::seconds(5)));
    }
    void TearDown() override {
        GameLobby::StaticRelease();
        if (service) service->Stop();
        engine::DeviceBridge::CopyText("");
    }

    LogCapture log;
    std::shared_ptr<FakeLogin> login = std::make_shared<FakeLogin>();
    std::unique_ptr<LoopbackService> service;
    BusRecorder bus{{eMsg::eLoginSuc, eMsg::eRefreshLobbyFriendFunctionRedPoint, eMsg::eRefreshLobbyChat,
                     eMsg::eRefreshLobbyChatTips, eMsg::eRefreshLobbyActivity}};
};

TEST_F(LobbyPushes, FriendsChatHistoryAndActivitiesPushedByTheServerReachTheSession) {
    GameLobby& lobby = GameLobby::Instance();
    role::RetFriendList friends;
    for (const char* id : {"21", "22"}) friends.add_data()->set_role(id);
    service->Push(kFriendList, friends);
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eRefreshLobbyFriendFunctionRedPoint) >= 1; }));
    ASSERT_EQ(lobby.friendsList.size(), 2u);
    EXPECT_TRUE(lobby.IsContainFriend("22"));

    lobby.AddBlackList("9");
    role::S2CChatList history;
    for (const char* id : {"1", "9", "2"}) {
        auto* c = history.add_chats();
        c->set_role_id(id);
        c->set_name("n");
        c->set_messagecontext(std::string("from ") + id);
        c->set_messagetype(0);
    }
    service->Push(kChatHistory, history);
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eRefreshLobbyChatTips) >= 1; }));
    ASSERT_EQ(lobby.lobbyChatBackupsDatas.size(), 2u);
    EXPECT_EQ(lobby.lobbyChatBackupsDatas.back().content, "from 2");

    role::S2CChat live;
    live.set_role_id("3");
    live.set_name("Cy");
    live.set_messagecontext("hello");
    live.set_messagetype(2);
    service->Push(kChat, live);
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eRefreshLobbyChat) >= 1; }));
    ASSERT_EQ(lobby.lobbyChatDatas.size(), 1u);
    EXPECT_EQ(lobby.lobbyChatDatas[0].content, "<color=#42e14a>hello</color>");
    EXPECT_EQ(lobby.unread, 1);

    role::ActiveIsOpen open;
    auto* spin = open.add_activeinfo();
    spin->set_type(1);
    spin->set_time(30);
    service->Push(kActivities, open);
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eRefreshLobbyActivity) >= 1; }));
    EXPECT_TRUE(lobby.IsOpenSpinActivity());
}

TEST_F(LobbyPushes, AnInvitationOnTheClipboardGoesToTheServerAndItsAnswerEmptiesTheClipboard) {
    engine::DeviceBridge::CopyText("<DUVEK:123,ABC:x");
    GameLobby::Instance().InvitationCode();
    ASSERT_TRUE(StepUntil([] { return engine::DeviceBridge::PasteText().empty(); }));
    std::vector<WsPeerFrame> asks;
    for (const WsPeerFrame& f : service->LobbyServer().Frames())
        if (f.id == kInvitationAsk) asks.push_back(f);
    ASSERT_EQ(asks.size(), 1u);
    role::InvitationCodeReward sent;
    ASSERT_TRUE(sent.ParseFromArray(asks[0].body.data(), static_cast<int>(asks[0].body.size())));
    EXPECT_EQ(sent.code(), "ABC");
}

TEST_F(LobbyPushes, ALogUploadPushAsksForThePlayersFileOfThatDay) {
    role::S2CLoadFile ask;
    ask.set_times(20261224);
    service->Push(kLogUpload, ask);
    ASSERT_TRUE(StepUntil([&] { return log.Has("log_000_20261224.txt"); }));
    EXPECT_TRUE(log.Has("log_" + RoleInfo::Instance().mSelfId() + "_20261224.txt"));
}

}  // namespace
}  // namespace poke
