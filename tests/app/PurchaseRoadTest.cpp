#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientServices.h"
#include "client/content/assets/AssetManager.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/lua_table_interface.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/login/LoginMgr.h"
#include "client/login/LoginTypes.h"
#include "client/net/NetMgr.h"
#include "client/store/GoogleIAP.h"
#include "client/store/PurchaseMgr.h"
#include "engine/device/Billing.h"
#include "engine/device/GoogleSignIn.h"
#include "engine/device/PlatformMessages.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/time/Clock.h"
#include "role.pb.h"
#include "tests/app/AppTestReset.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using namespace test;
using engine::Billing;

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The gem table: one product.
class GemTable : public lua_table_interface {
public:
    bool ContainKey_int(int key) override { return key == 1; }
    int GetInt(int, const std::string&) override { return 0; }
    std::string GetStr(int, const std::string& column) override {
        return column == "purchase_tiers" ? "diamond_2" : column == "price_default" ? "$1.99" : "";
    }
    float GetFloat(int, const std::string&) override { return 0; }
    std::vector<int> GetKeys() override { return {1}; }
    int GetLength() override { return 1; }
};

// A Google login against the loopback login and lobby servers, then a gem
// purchase through the billing stand-in, as the store starts it.
struct PurchaseRoad : UiScene {
    std::unique_ptr<LoopbackService> service;
    std::shared_ptr<TestRsaKey> clientKey;
    std::shared_ptr<FakeEnvironment> env = std::make_shared<FakeEnvironment>();
    std::filesystem::path builtin;

    void SetUp() override {
        UiScene::SetUp();
        // The service checks the tokens' times against its real clock.
        engine::Clock::Instance().SetManualUtcBaseMs(NowMs());
        const std::string publicXml = ReadText(LOOPBACK_PUBLIC_XML);
        auto key = TestRsaKey::FromPublicXml(publicXml);
        ASSERT_TRUE(key) << key.error().message;
        clientKey = std::make_shared<TestRsaKey>(std::move(*key));
        service = std::make_unique<LoopbackService>(
            TestRsaKey::FromPrivatePemFile(LOOPBACK_PRIVATE_KEY).value(),
            LoopbackScript::FromJson(R"({"lobby": {"roleId": "77001", "gem": 5000}})").value());
        ASSERT_TRUE(service->Start());

        env->env = eNetConnectType::eLocalSelf;
        NetMgr::SetEnvironment(env);
        engine::Config::Set("net.loginHost.4", "127.0.0.1");
        engine::Config::Set("net.loginPort", service->LoginPort());
        engine::Config::Set("login.deviceVerifyKey", publicXml);
        builtin = std::filesystem::path(engine::Paths::PersistentDataPath()) / "builtin-road";
        std::filesystem::create_directories(builtin);
        std::ofstream(builtin / "googletoken.txt") << "client-id-text";
        AssetManager::SetBuiltinRes(engine::BuiltinResources({builtin.string()}));
        MainThreadActionHandle::Instance();
        NetMgr::Instance();

        // The app's own wiring between the login route, the lobby session and the purchase manager.
        ClientServices::InstallHosts();
        PurchaseMgr::SetGoodsTables(
            [] { return std::vector<std::shared_ptr<lua_table_interface>>{std::make_shared<GemTable>()}; });
        // The sign-in plug-in's answer reaches the login route as the receiver object hands it on.
        engine::PlatformMessages::SetReceiver([](const std::string&, const std::string& text) {
            MsgMgr::Instance().SendMsg(0, eMsg::eGoogleLogin, text);
        });
        Billing::UseScript(Billing::Script::Available);
        Billing::SetPrice("diamond_2", "₹ 160");
    }
    void TearDown() override {
        GameLobby::StaticRelease();
        if (service) service->Stop();
        engine::PlatformMessages::SetReceiver(nullptr);
        GoogleIAP::DropForTests();
        PurchaseMgr::SetHost(nullptr);
        PurchaseMgr::SetGoodsTables({});
        LobbyHosts::ResetForTests();
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        for (const char* key : {"net.loginHost.4", "net.loginPort", "login.deviceVerifyKey"}) engine::Config::Set(key, "");
        UiScene::TearDown();
        ResetAppForTests();
    }
    std::vector<WsPeerFrame> Received(uint16_t id) const {
        std::vector<WsPeerFrame> out;
        for (const WsPeerFrame& f : service->LobbyServer().Frames())
            if (f.id == id) out.push_back(f);
        return out;
    }
};

TEST_F(PurchaseRoad, AGoogleLoginBuysGemsWithTheServersTokenAndTheCreditedOrderIsConsumed) {
    LogCapture log;
    // The plug-in's token holds the time of now, as the service wants of every login token.
    const std::string googleToken = clientKey->Encrypt(std::to_string(NowMs())).value();
    engine::GoogleSignIn::UseScript(engine::GoogleSignIn::Script::Account,
                                    engine::GoogleSignIn::Account{"Road", "", "g-road-1", googleToken});
    LoginMgr::Instance().Login(eLoginType::eGoogle);
    ASSERT_TRUE(StepUntil([] { return GameLobby::HasInstance() && GameLobby::Instance().Player(); }))
        << "the Google login did not reach the lobby";
    ASSERT_EQ(GameLobby::Instance().Player()->roleid(), "77001");
    ASSERT_NE(std::dynamic_pointer_cast<GoogleIAP>(PurchaseMgr::Instance().mCurrentStore()), nullptr)
        << "a Google login buys through the platform store";
    Frame();  // the store's connect answer

    // The store asks the server for a purchase token; the rest runs by itself.
    role::QuestBuy ask;
    ask.set_produceid("diamond_2");
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_QUEST_BUY, &ask);
    auto consumed = [] {
        for (const Billing::Call& c : Billing::Calls())
            if (c.method == "Consume") return true;
        return false;
    };
    ASSERT_TRUE(StepUntil(consumed)) << "no consume";

    std::vector<Billing::Call> buys;
    for (const Billing::Call& c : Billing::Calls())
        if (c.method == "Buy") buys.push_back(c);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].args.at(0), "loopback-buy-1") << "the platform gets the server's token for the buy";
    EXPECT_EQ(buys[0].args.at(1), "diamond_2");
    const auto reports = Received(LoopbackService::kRechargeToken);
    ASSERT_EQ(reports.size(), 1u);
    role::GameRecharge report;
    ASSERT_TRUE(report.ParseFromArray(reports[0].body.data(), static_cast<int>(reports[0].body.size())));
    EXPECT_NE(report.resultjson().find("\"obfuscatedAccountId\":\"loopback-buy-1\""), std::string::npos)
        << "the platform's record names the server's token";
    EXPECT_TRUE(service->Refusals().empty()) << service->Refusals().front();
    EXPECT_EQ(GameLobby::Instance().Player()->gem(), 5000 + 2000) << "the credit reply's gems";
    EXPECT_TRUE(Billing::Unconsumed().empty()) << "the credited order is consumed";
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(report.token()), std::string::npos) << line;
        EXPECT_EQ(line.find("loopback-buy-1"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace poke
