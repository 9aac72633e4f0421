/*
 * Walks a Google sign-in and the purchases that follow it from the client's entry points to
 * servers running inside the test process and back. PurchaseRoad starts the service, points the
 * client's configuration at it and offers LogIn, which a test runs before it buys. ShopWiring
 * builds on it with templates, screens and a richer server script for the emoji and room-time
 * offers. The tests act on the client side, step frames until the effect shows, then judge the
 * frames the lobby server received, the recorded billing calls and the player's state.
 */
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
#include "client/content/lua/XLuaMgr.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/lua_table_interface.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/login/LoginMgr.h"
#include "client/login/LoginTypes.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/net/NetMgr.h"
#include "client/store/GoogleIAP.h"
#include "client/store/PurchaseMgr.h"
#include "client/store/views/StoreViews.h"
#include "client/store/views/buyemoji_view.h"
#include "client/store/views/innerPrivatePurchase_view.h"
#include "client/table/GameCommonBtn.h"
#include "client/table/game_emoji.h"
#include "client/ui/UIManager.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/widgets/LocalizeText.h"
#include "client/ui/UiViews.h"
#include "client/ui/comPopWindow_view.h"
#include "engine/device/Billing.h"
#include "engine/device/GoogleSignIn.h"
#include "engine/device/PlatformMessages.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "engine/time/Clock.h"
#include "role.pb.h"
#include "tests/app/AppTestReset.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/loopback/LoopbackService.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using namespace test;
using engine::Billing;

// Wall-clock time in milliseconds since the epoch. It feeds both the engine clock's UTC base and
// the time encrypted into the Google token, so client and token agree on what now is.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The gem table: one product.
class GemTable : public lua_table_interface {
public:
    // Key 1 is the one key GetKeys lists, and GetStr ignores the key it is given. The product id
    // "diamond_2" must match the price set in SetUp, the id the test asks for and the id it
    // expects in the Buy call.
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
    // Stays null when SetUp ends early at the key assertion, which is why TearDown tests it before
    // stopping it.
    std::unique_ptr<LoopbackService> service;
    // Built from the public half of the key pair, so it can encrypt the login token; the service
    // gets the private half.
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
        // Script() is virtual and is called here, in SetUp, rather than in a constructor, so the
        // text of a derived fixture such as ShopWiring is the one the service runs.
        service = std::make_unique<LoopbackService>(TestRsaKey::FromPrivatePemFile(LOOPBACK_PRIVATE_KEY).value(),
                                                    LoopbackScript::FromJson(Script()).value());
        ASSERT_TRUE(service->Start());

        env->env = eNetConnectType::eLocalSelf;
        NetMgr::SetEnvironment(env);
        engine::Config::Set("net.loginHost.4", "127.0.0.1");
        engine::Config::Set("net.loginPort", service->LoginPort());
        engine::Config::Set("login.deviceVerifyKey", publicXml);
        builtin = std::filesystem::path(engine::Paths::PersistentDataPath()) / "builtin-road";
        // The folder holding just googletoken.txt becomes the root of the built-in resources;
        // TearDown puts an empty set back.
        std::filesystem::create_directories(builtin);
        std::ofstream(builtin / "googletoken.txt") << "client-id-text";
        AssetManager::SetBuiltinRes(engine::BuiltinResources({builtin.string()}));
        MainThreadActionHandle::Instance();
        NetMgr::Instance();

        // The app's own wiring between the login route, the lobby session and the purchase manager.
        ClientServices::InstallHosts();
        // The tables are handed over as a function, so each call builds a fresh GemTable and
        // nothing is shared between callers.
        PurchaseMgr::SetGoodsTables(
            [] { return std::vector<std::shared_ptr<lua_table_interface>>{std::make_shared<GemTable>()}; });
        // The sign-in plug-in's answer reaches the login route as the receiver object hands it on.
        engine::PlatformMessages::SetReceiver([](const std::string&, const std::string& text) {
            MsgMgr::Instance().SendMsg(0, eMsg::eGoogleLogin, text);
        });
        Billing::UseScript(Billing::Script::Available);
        Billing::SetPrice("diamond_2", "₹ 160");
    }
    // What the lobby knows of the player. The first test relies on both values: the role id is
    // compared after the login, and 5000 is the balance the credited gems are added to.
    virtual std::string Script() const { return R"({"lobby": {"roleId": "77001", "gem": 5000}})"; }
    // The Google login of the road, up to the lobby's player record.
    void LogIn() {
        // The token is the current time in milliseconds, as decimal text, encrypted with the
        // client key. It is made anew for each login because the service checks its age.
        const std::string googleToken = clientKey->Encrypt(std::to_string(NowMs())).value();
        engine::GoogleSignIn::UseScript(engine::GoogleSignIn::Script::Account,
                                        engine::GoogleSignIn::Account{"Road", "", "g-road-1", googleToken});
        LoginMgr::Instance().Login(eLoginType::eGoogle);
        ASSERT_TRUE(StepUntil([] { return GameLobby::HasInstance() && GameLobby::Instance().Player(); }))
            << "the Google login did not reach the lobby";
    }
    // GoogleTest runs this even after a fatal failure in SetUp, so it has to cope with a
    // half-built fixture. The lobby is released while its server still runs, and the hooks and
    // configuration keys set in SetUp are emptied so that the next test starts without them.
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
    // Copies the lobby server's frames with this id, in the order the server lists them. Frames on
    // the login connection are not looked at, and each call starts over from the first frame, so
    // counts grow during a test.
    std::vector<WsPeerFrame> Received(uint16_t id) const {
        std::vector<WsPeerFrame> out;
        for (const WsPeerFrame& f : service->LobbyServer().Frames())
            if (f.id == id) out.push_back(f);
        return out;
    }
};

TEST_F(PurchaseRoad, AGoogleLoginBuysGemsWithTheServersTokenAndTheCreditedOrderIsConsumed) {
    // Opened before the login, so the search at the end covers the login's lines as well as the
    // purchase's.
    LogCapture log;
    // The plug-in's token holds the time of now, as the service wants of every login token.
    LogIn();
    // An ASSERT inside LogIn leaves only LogIn. Without this check the test would go on and
    // dereference a player that may not be there.
    if (HasFatalFailure()) return;
    ASSERT_EQ(GameLobby::Instance().Player()->roleid(), "77001");
    ASSERT_NE(std::dynamic_pointer_cast<GoogleIAP>(PurchaseMgr::Instance().mCurrentStore()), nullptr)
        << "a Google login buys through the platform store";
    Frame();  // the store's connect answer

    // The store asks the server for a purchase token; the rest runs by itself.
    role::QuestBuy ask;
    ask.set_produceid("diamond_2");
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_QUEST_BUY, &ask);
    // Consuming is the last step of the purchase, so once it is recorded the buy, the report and
    // the credit can all be checked without further waiting.
    auto consumed = [] {
        for (const Billing::Call& c : Billing::Calls())
            if (c.method == "Consume") return true;
        return false;
    };
    ASSERT_TRUE(StepUntil(consumed)) << "no consume";

    std::vector<Billing::Call> buys;
    for (const Billing::Call& c : Billing::Calls())
        if (c.method == "Buy") buys.push_back(c);
    // Fatal on purpose, since the next lines index the first entry; exactly one also rules out a
    // purchase started twice.
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].args.at(0), "loopback-buy-1") << "the platform gets the server's token for the buy";
    EXPECT_EQ(buys[0].args.at(1), "diamond_2");
    const auto reports = Received(LoopbackService::kRechargeToken);
    ASSERT_EQ(reports.size(), 1u);
    role::GameRecharge report;
    ASSERT_TRUE(report.ParseFromArray(reports[0].body.data(), static_cast<int>(reports[0].body.size())));
    // This is a plain text search in the JSON, quotes included, so it matches only while the
    // record is written without a space after the colon.
    EXPECT_NE(report.resultjson().find("\"obfuscatedAccountId\":\"loopback-buy-1\""), std::string::npos)
        << "the platform's record names the server's token";
    // The streamed message is evaluated only when the expectation fails, so front() is not reached
    // on an empty list.
    EXPECT_TRUE(service->Refusals().empty()) << service->Refusals().front();
    // The script's 5000 plus 2000 credited makes 7000. The balance is read from the client's own
    // player record, so the reply must have been applied there and not merely received.
    EXPECT_EQ(GameLobby::Instance().Player()->gem(), 5000 + 2000) << "the credit reply's gems";
    EXPECT_TRUE(Billing::Unconsumed().empty()) << "the credited order is consumed";
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(report.token()), std::string::npos) << line;
        EXPECT_EQ(line.find("loopback-buy-1"), std::string::npos) << line;
    }
}

// The emoji and room-time purchases the tables reach through the app's openers, with the real screens,
// templates and configuration tables, against the service's shop.
struct ShopWiring : PurchaseRoad {
    // Emojis 2 and 3 are the ones the test clicks, and the four room offers answer to ids 1 to 4.
    // Their lengths are 1, 7, 30 and 90 days in seconds. Buying all four costs 10 + 50 + 180 + 450
    // = 690 gems, far below the 900000 held, so the balance does not get in the way.
    std::string Script() const override {
        return R"({"lobby": {"roleId": "77001", "gem": 900000, "gold": 50000000},
                   "shop": {"emojis": [{"id": 2, "gem": 2}, {"id": 3, "gem": 5}],
                            "roomOffers": [{"id": 1, "gem": 10, "seconds": 86400}, {"id": 2, "gem": 50, "seconds": 604800},
                                           {"id": 3, "gem": 180, "seconds": 2592000},
                                           {"id": 4, "gem": 450, "seconds": 7776000}]}})";
    }
    // The base fixture comes first because the screens need its services and login route. Template
    // types and views are registered here, before any test opens a screen.
    void SetUp() override {
        PurchaseRoad::SetUp();
        engine::Template::SetLoader(
            std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({"assets"})));
        UseBuiltinContent();
        XLuaMgr::Instance();
        LocalizeText::RegisterTemplateType();
        FrameAnimation::RegisterTemplateType();
        RegisterUiViews();
        RegisterStoreViews();
    }
    // Screens are closed while the lobby and the service still exist; the loaders are dropped
    // last, after the base fixture has taken the rest down.
    void TearDown() override {
        UIManager::Instance().CloseAll();
        innerPrivatePurchase_view::ResetForTests();
        PurchaseRoad::TearDown();
        engine::Template::SetLoader(nullptr);
        LuaAssets::SetLoader(nullptr);
    }
    std::vector<WsPeerFrame> Sent(eMsgId id) const { return Received(static_cast<uint16_t>(id)); }
    // The first open view of type View, or of a class derived from it, looking through the pop-ups
    // before the notices; null when there is none. The pointer belongs to the UI manager, so
    // callers look the view up again after stepping frames instead of keeping it.
    template <class View>
    static View* Shown() {
        UIManager& ui = UIManager::Instance();
        for (const auto& list : {ui.PopViews(), ui.NoticeViews()})
            for (UIBase* v : list)
                if (auto* view = dynamic_cast<View*>(v)) return view;
        return nullptr;
    }
    // Confirms the purchase question the offer asks.
    static bool Confirm() {
        // A box without a sureAction does not count as a question, so false means there was
        // nothing to confirm.
        auto* box = Shown<comPopWindow_view>();
        if (!box || !box->sureAction) return false;
        box->OnClickSure();
        return true;
    }
};

TEST_F(ShopWiring, EmojiAndRoomTimePurchasesSendTheirRequestsThroughTheAppsOpeners) {
    LogIn();
    if (HasFatalFailure()) return;

    // A locked animated emoji on the table's panel opens the purchase through the opener the app installs.
    auto* panel = engine::World::Instance().CreateObject("emoji panel")->AddComponent<game_emoji>();
    panel->OnDynamicClick(3);
    ASSERT_TRUE(StepUntil([] { return Shown<buyemoji_view>() != nullptr; })) << "the emoji purchase did not open";
    EXPECT_EQ(buyemoji_view::mSelectEmoji, 3);
    Shown<buyemoji_view>()->OkBtnClick();
    ASSERT_TRUE(StepUntil([&] { return !Sent(eMsgId::CMD_C2S_ROLE_BUY_ONE_EMOJI).empty(); }));
    role::BuyOneEmoji one;
    // Taken by value: Sent returns a temporary vector, and a reference into it obtained through
    // front() would dangle after this line.
    const WsPeerFrame oneFrame = Sent(eMsgId::CMD_C2S_ROLE_BUY_ONE_EMOJI).front();
    ASSERT_TRUE(one.ParseFromArray(oneFrame.body.data(), static_cast<int>(oneFrame.body.size())));
    EXPECT_EQ(one.num(), 3);
    // The first view has to be gone before the next click, or the wait for the second one would be
    // met by the old one.
    ASSERT_TRUE(StepUntil([] { return Shown<buyemoji_view>() == nullptr; }));

    // The rest at once: an empty body.
    panel->OnDynamicClick(2);
    ASSERT_TRUE(StepUntil([] { return Shown<buyemoji_view>() != nullptr; }));
    // With the toggle switched, the same OK button sends the request for all emojis instead of the
    // one selected.
    Shown<buyemoji_view>()->ToggleBtnClick();
    Shown<buyemoji_view>()->OkBtnClick();
    ASSERT_TRUE(StepUntil([&] { return !Sent(eMsgId::CMD_C2S_ROLE_BUY_ALL_EMOJI).empty(); }));
    EXPECT_TRUE(Sent(eMsgId::CMD_C2S_ROLE_BUY_ALL_EMOJI).front().body.empty());

    // No room time left: the table's invite opens the room-time panel; each of its four offers names its id.
    ASSERT_EQ(GameLobby::Instance().PrivateRoomTime(), 0);
    GameCommonBtn::InviteFriends();
    // The first round uses the panel the invite opened, later rounds open it again. Ids count from
    // 1 and the item list from 0, so id 3 clicks mItemList[2]; the wait for a full list keeps that
    // index in range.
    for (int id = 1; id <= innerPrivatePurchase_view::kOffers; ++id) {
        SCOPED_TRACE(id);
        if (id > 1) innerPrivatePurchase_view::Instance().Open();
        ASSERT_TRUE(StepUntil([] {
            return innerPrivatePurchase_view::HasInstance() &&
                   innerPrivatePurchase_view::Instance().mItemList.size() == innerPrivatePurchase_view::kOffers;
        })) << "the room-time panel did not open";
        innerPrivatePurchase_view::Instance().OnClickPurchase(innerPrivatePurchase_view::Instance().mItemList[id - 1]);
        ASSERT_TRUE(Confirm()) << "no purchase question";
        // Frames of earlier rounds are still counted, so round 3 waits for a total of three
        // requests.
        ASSERT_TRUE(StepUntil([&] { return Sent(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME).size() == size_t(id); }));
        // The answer ends the order before the next one.
        ASSERT_TRUE(StepUntil([] { return !PrivateRoomOrder::Pending(); }));
        // The question's closing animation, on the clock the socket waits leave still.
        for (int i = 0; i < 30; ++i) engine::Engine::Instance().Step(1.0 / 30);
        // Thirty steps of 1/30 make one second of engine time. A box still open here could be
        // taken by Confirm for the next round's question.
        ASSERT_EQ(Shown<comPopWindow_view>(), nullptr);
    }
    const auto asks = Sent(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME);
    // Requests arrive in click order, so the one at index 0 must name offer 1 and the one at index
    // 3 offer 4.
    for (size_t i = 0; i < asks.size(); ++i) {
        role::BuyPrivateRoomTime ask;
        ASSERT_TRUE(ask.ParseFromArray(asks[i].body.data(), static_cast<int>(asks[i].body.size())));
        EXPECT_EQ(ask.role_id(), "77001");
        EXPECT_EQ(ask.id(), static_cast<int32_t>(i + 1));
    }
    EXPECT_TRUE(service->Refusals().empty()) << service->Refusals().front();
    // It was 0 before the first offer, so a positive value shows that the server's answers reached
    // the client's lobby state.
    EXPECT_GT(GameLobby::Instance().PrivateRoomTime(), 0);
}

}  // namespace
}  // namespace poke
