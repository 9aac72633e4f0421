/*
 * Runs the real session against a loopback lobby server and checks that a request travels out, is
 * answered and takes effect. SetUp installs the test key, the login and the game entries, starts
 * the server, points NetMgr at its port and waits until the login has succeeded; only then can a
 * test send. Answers arrive in their own time, so each wait goes through StepUntil with a
 * condition on a recorded bus message, an entered game or a collected reply.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "client/core/MainThreadActionHandle.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameMenuDetailRecord.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/support/RealTimeSteps.h"

namespace poke {
namespace {

using namespace test;

// A game's entry that only notes that it was entered.
class NotedEntry : public enter::GameEntryBase {
public:
    // The list is shared with the fixture, so the note remains readable after the entry itself is
    // gone.
    NotedEntry(std::shared_ptr<std::vector<std::string>> log, std::string name)
        : mLog(std::move(log)), mName(std::move(name)) {}
    // No view and no stage exist here; reaching Enter is all that the test needs.
    std::shared_ptr<IGameViewCreator> GetCreator() override { return nullptr; }
    std::shared_ptr<IGameStageMgr> GetState() override { return nullptr; }
    int32_t Enter() override {
        mLog->push_back(mName);
        return 0;
    }

private:
    std::shared_ptr<std::vector<std::string>> mLog;
    std::string mName;
};

// The session on the loopback lobby server with the real game-entry flow:
// stake tables asked for and answered, match requests answered and entered.
class LobbyMatchRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Instance().SetManualUtcBaseMs(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                         std::chrono::system_clock::now().time_since_epoch())
                                                         .count());
        // Called for their effect alone: both singletons exist from here on, created on the test's
        // own thread before the server starts.
        MainThreadActionHandle::Instance();
        NetMgr::Instance();
        // The client encrypts with the public half and the server below loads the private one, so
        // the two key files have to be a pair.
        auto key = TestRsaKey::FromPublicXml(ReadText(LOOPBACK_PUBLIC_XML));
        ASSERT_TRUE(key) << key.error().message;
        // Shared, because the lambda is kept by the login after SetUp has returned and its copies
        // must use the same key.
        auto clientKey = std::make_shared<TestRsaKey>(std::move(*key));
        login->verify = [clientKey](const std::string& text) { return clientKey->Encrypt(text).value(); };
        LobbyHosts::SetLogin(login);
        // The real entry host instead of a fake, so that a match reply passes through GinEntryUtil
        // to an installed entry.
        LobbyHosts::SetGameEntry(std::make_shared<GinEntryHost>());
        LobbyHosts::SetPurchase(std::make_shared<FakePurchase>());
        GinEntryUtil::ResetForTests();
        for (auto [game, name] : {std::pair{enter::eGameEntry::Gin13, "gin13"},
                                  std::pair{enter::eGameEntry::Gin13Pool, "pool"},
                                  std::pair{enter::eGameEntry::TeenPatti, "teenpatti"}})
            enter::GameEntries::Install(game, [this, name = std::string(name)] {
                return std::make_unique<NotedEntry>(entered, name);
            });
        service = std::make_unique<LoopbackService>(TestRsaKey::FromPrivatePemFile(LOOPBACK_PRIVATE_KEY).value(),
                                                    LoopbackScript{});
        ASSERT_TRUE(service->Start());
        NetMgr::Instance().mLobbyArea.set_ip("127.0.0.1");
        // Taken from the service once it is running, so no port number is fixed in the test.
        NetMgr::Instance().mLobbyArea.set_port(service->LobbyPort());
        account::LoginRsp account;
        account.set_token("loopback-login-token");
        RoleInfo::Instance().mAccountRsp = account;
        GameLobby::Instance().LobbyEnter();
        // LobbyEnter only starts the login. Returning before it succeeds would let a test send on
        // a session that is not ready.
        ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eLoginSuc) >= 1; }));
    }
    void TearDown() override {
        // The client goes before the server it is connected to. The service is still null if SetUp
        // stopped early, hence the check.
        GameLobby::StaticRelease();
        if (service) service->Stop();
        enter::GameEntries::ResetForTests();
        GinEntryUtil::ResetForTests();
    }

    std::shared_ptr<FakeLogin> login = std::make_shared<FakeLogin>();
    std::unique_ptr<LoopbackService> service;
    std::shared_ptr<std::vector<std::string>> entered = std::make_shared<std::vector<std::string>>();
    // Built with the fixture, before SetUp runs, so it cannot miss the login message.
    BusRecorder bus{{eMsg::eLoginSuc, eMsg::eRefGameChipsData}};
};

TEST_F(LobbyMatchRoundTrip, AStakeTableAskedForIsStoredAndAMatchReplyEntersTheGameItNames) {
    GameLobby& lobby = GameLobby::Instance();
    // The first look-up finds nothing and sends the request. Once the refresh message has come,
    // the same call returns the stored table.
    ASSERT_FALSE(lobby.GetGameChipsDataCarry(Play_13)) << "asked for, not yet known";
    ASSERT_TRUE(StepUntil([&] { return bus.Count(eMsg::eRefGameChipsData) >= 1; }));
    auto table = lobby.GetGameChipsDataCarry(Play_13);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->enterfloorlv2(), 100000);

    struct Case {
        PlayMethodType type;
        int32_t level;
        const char* game;
    };
    // Each row has its own level, 2, 1 and 0, so a value left over from the row before would show
    // in the reply.
    for (const Case& c : {Case{Play_13, 2, "gin13"}, Case{Play_Pool, 1, "pool"}, Case{Play_TeenPatti, 0, "teenpatti"}}) {
        SCOPED_TRACE(c.game);
        // Emptied so that the wait below ends on this row's entry and not on the last one's.
        entered->clear();
        lobby.mCurChooseGameType = c.type;
        lobby.mCurPointIndex = c.level;
        lobby.mPrivateGameState = ePrivateGameState::NoPrivate;
        GinEntryUtil::EnterGame(1, false);
        // Set as soon as the request is out and cleared again by the time the game has been
        // entered, as the end of the row checks.
        EXPECT_TRUE(lobby.isConnectMatch);
        ASSERT_TRUE(StepUntil([&] { return !entered->empty(); }));
        EXPECT_EQ(*entered, std::vector<std::string>{c.game});
        ASSERT_TRUE(GinEntryUtil::mMatchInfo());
        EXPECT_EQ(GinEntryUtil::mMatchInfo()->game_detail().game_type(), c.type);
        EXPECT_EQ(GinEntryUtil::mMatchInfo()->game_detail().point2glod(), c.level) << "the level went on the wire";
        // The id depends on the game type, so match info left from an earlier row would not fit.
        EXPECT_EQ(GinEntryUtil::mMatchInfo()->gameid(), 0x5000 + c.type);
        EXPECT_FALSE(lobby.isConnectMatch);
    }
}

TEST_F(LobbyMatchRoundTrip, TheRankQueryOfAStakePanelIsAnsweredWithTheTopPlayersOfItsGame) {
    std::vector<WinRateRankItem> answers;
    // Only its address matters: together with "ranks" it forms the key under which the handler is
    // registered and later removed.
    const int owner = 0;
    NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_QUERY_RANK_INFO,
                                    NetHandler(&owner, "ranks",
                                               [&](S2CMsgData d) {
                                                   auto reply = MsgCodec::Decode<role::WinRateRankItem>(d.ms, d.ob.Span());
                                                   // A failed assertion leaves just this lambda. The
                                                   // answer is then missing, and the wait below cannot
                                                   // reach two.
                                                   ASSERT_TRUE(reply) << reply.error().message;
                                                   answers.push_back(WinRateRankItem::FromReply(reply.value()));
                                               }),
                                    true);
    // Both queries go out before either is answered; the checks below rely on the replies coming
    // back in the order asked.
    for (PlayMethodType type : {Play_13, Play_TeenPattiGem}) {
        role::QueryRankData ask;
        ask.set_qureygametype(type);
        GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_QUERY_RANK_INFO, &ask);
    }
    ASSERT_TRUE(StepUntil([&] { return answers.size() >= 2; }));
    // The handler refers to the local answers, so it has to be gone before they go out of scope.
    NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_QUERY_RANK_INFO, NetHandleKey{&owner, "ranks"});
    EXPECT_EQ(answers[0]._gameType, Play_13);
    EXPECT_EQ(answers[1]._gameType, Play_TeenPattiGem);
    for (const WinRateRankItem& answer : answers) {
        ASSERT_EQ(answer._rankList.size(), 5u);
        for (size_t i = 0; i < answer._rankList.size(); ++i) {
            // Ranks start at 1 and have no gaps, so index 0 holds rank 1 and index 4 rank 5. Equal
            // rates are allowed between neighbours.
            EXPECT_EQ(answer._rankList[i]._rank, static_cast<int32_t>(i + 1));
            EXPECT_FALSE(answer._rankList[i]._name.empty());
            if (i > 0) {
                EXPECT_LE(answer._rankList[i]._rate, answer._rankList[i - 1]._rate) << "best first";
            }
        }
    }
}

}  // namespace
}  // namespace poke
