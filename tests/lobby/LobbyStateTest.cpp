#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/ResUtil.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/NetMgr.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/ui/widgets/RichText.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using namespace test;

// A session with a recorded connection and an accepted role login record.
struct LobbyState : ::testing::Test {
    void SetUp() override {
        LobbyHosts::SetPurchase(purchase);
        GameLobby& lobby = GameLobby::Instance();
        lobby.SetLobbyWeb(web);
        role::LoginRsp rsp;
        rsp.mutable_playeinfo()->set_roleid("456");
        rsp.mutable_playeinfo()->set_gem(2000);
        Deliver(Received(eMsgId::CMD_S2C_ROLE_LOGIN, rsp));
    }
    void TearDown() override { GameLobby::StaticRelease(); }
    static void Deliver(const S2CMsgData& data) { NetMgr::Instance().HandleMsg(data); }
    static GameLobby& Lobby() { return GameLobby::Instance(); }

    std::shared_ptr<FakeWeb> web = std::make_shared<FakeWeb>();
    std::shared_ptr<FakePurchase> purchase = std::make_shared<FakePurchase>();
};

TEST_F(LobbyState, QueuedActionsRunOnceInFirstStoredOrder) {
    std::vector<std::string> ran;
    GameLobby& lobby = Lobby();
    lobby.AddEnterLobbyAction("a", [&] { ran.push_back("a1"); });
    lobby.AddEnterLobbyAction("b", [&] {
        ran.push_back("b");
        throw std::runtime_error("broken");
    });
    lobby.AddEnterLobbyAction("c", [&] {
        ran.push_back("c");
        // Queued while the list runs: waits for the next return.
        Lobby().AddEnterLobbyAction("late", [&] { ran.push_back("late"); });
    });
    lobby.AddEnterLobbyAction("a", [&] { ran.push_back("a2"); });  // replaces, keeps its place
    lobby.AddEnterLobbyAction("", [&] { ran.push_back("empty"); });
    lobby.AddEnterLobbyAction("none", nullptr);

    LogCapture log;
    MsgMgr::Instance().SendMsg(0, eMsg::eEnterLobby);
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b", "c"}));
    EXPECT_EQ(log.Count("broken"), 1);
    MsgMgr::Instance().SendMsg(0, eMsg::eEnterLobby);
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b", "c", "late"}));
}

TEST_F(LobbyState, MoneyTextsAndNames) {
    struct Case {
        int64_t num;
        int64_t thousandths;
    };
    for (Case c : {Case{0, 0}, Case{7, 7}, Case{1234, 1234}, Case{1000000, 1000000}, Case{-7, 0}, Case{-12, -10},
                   Case{-1234, -1230}})
        EXPECT_EQ(GameLobby::ChangeNumTwo(c.num).Thousandths(), c.thousandths) << c.num;
    EXPECT_EQ(GameLobby::ChangeNumTwo(-1234).ToString(), "-1.23");

    EXPECT_EQ(GameLobby::ShowpPlayerName("abc\ndef", true), "abcdef");
    EXPECT_EQ(GameLobby::ShowpPlayerName("abcdefghijkl", true), "abcdefghij...");
    EXPECT_EQ(GameLobby::ShowpPlayerName("abcdefghijk", true), "abcdefghijk");
    EXPECT_EQ(GameLobby::ShowpPlayerName("abcdefghijkl", false), "abcdefghijkl");
    // Cut by characters: a name of twelve two-byte letters keeps ten whole ones.
    std::string wide;
    for (int i = 0; i < 12; ++i) wide += "\xc3\xa9";
    EXPECT_EQ(GameLobby::ShowpPlayerName(wide, true), wide.substr(0, 20) + "...");
}

TEST_F(LobbyState, ChatFromOthersIsEscapedColouredAndBounded) {
    GameLobby& lobby = Lobby();
    lobby.AddBlackList("bad");
    auto chat = [](const std::string& role, const std::string& name, const std::string& text, int type) {
        role::S2CChat c;
        c.set_role_id(role);
        c.set_name(name);
        c.set_messagecontext(text);
        c.set_messagetype(type);
        return c;
    };
    Deliver(Received(eMsgId::CMD_S2C_ROLE_CHAT, chat("1", "<b>Ann</b>", "<color=red>hi</color>", 1)));
    Deliver(Received(eMsgId::CMD_S2C_ROLE_CHAT, chat("bad", "x", "spam", 0)));
    Deliver(Received(eMsgId::CMD_S2C_ROLE_CHAT, chat("2", "Bob", "plain", 7)));
    ASSERT_EQ(lobby.lobbyChatDatas.size(), 2u);
    const globalChatDataItem& first = lobby.lobbyChatDatas[0];
    EXPECT_EQ(first.name, "<b>Ann</b>") << "stored as received; each reader escapes it";
    EXPECT_EQ(first.content, "<color=#44a5ff>" + engine::RichText::Escape("<color=red>hi</color>") + "</color>");
    EXPECT_EQ(lobby.lobbyChatDatas[1].content, "plain");
    EXPECT_EQ(lobby.unread, 2);

    // History: only what fits beside the 2 lines, newest kept; then live lines drop the oldest.
    role::S2CChatList history;
    for (int i = 0; i < 60; ++i) *history.add_chats() = chat("h", "H", std::to_string(i), 0);
    Deliver(Received(eMsgId::CMD_S2C_ROLE_CHAT_LIST, history));
    ASSERT_EQ(lobby.lobbyChatBackupsDatas.size(), 50u);
    EXPECT_EQ(lobby.lobbyChatBackupsDatas[2].content, "12");
    EXPECT_EQ(lobby.lobbyChatBackupsDatas.back().content, "59");
    EXPECT_EQ(lobby.lobbyChatDatas.size(), 2u);
    Deliver(Received(eMsgId::CMD_S2C_ROLE_CHAT, chat("3", "C", "new", 0)));
    EXPECT_EQ(lobby.lobbyChatBackupsDatas.size(), 50u);
    EXPECT_EQ(lobby.lobbyChatBackupsDatas.front().content, "plain");
    EXPECT_EQ(lobby.lobbyChatBackupsDatas.back().content, "new");
}

TEST_F(LobbyState, RechargeResultsCreditReportAndConsume) {
    struct Case {
        const char* id;
        const char* type;
        int64_t amount;
        int32_t result;
        int32_t gem;       // after
        bool consumed;
    };
    const Case cases[] = {
        {"gold_500", "gold", 500000, 0, 2000, true},
        {"diamond_12", "diamond", 1500, 0, 3500, true},
        {"gold_x", "gold", 5, 0, 3500, false},                          // unreadable id: left alone
        {"diamond_1", "diamond", 5, 3, 3500, true},                      // the server's no: consumed, no credit
        {"diamond_2", "diamond", int64_t{1} << 40, 0, 3500, true},       // would overflow the balance: refused
    };
    LogCapture log;
    for (const Case& c : cases) {
        purchase->consumed.clear();
        role::ResultRecharge r;
        r.set_result(c.result);
        r.set_orderid(std::string("order-") + c.id);
        r.set_product_id(c.id);
        r.set_product_type(c.type);
        r.set_amount(c.amount);
        Deliver(Received(eMsgId::CMD_S2C_ROLE_RECHARGE_RESULT, r));
        EXPECT_EQ(Lobby().Player()->gem(), c.gem) << c.id;
        EXPECT_EQ(purchase->consumed.size(), c.consumed ? 1u : 0u) << c.id;
    }
    EXPECT_EQ(log.Count("out of range"), 1);
}

TEST_F(LobbyState, VersionCheckReadsTheMajorVersionOnItsOwn) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(engine::Paths::PersistentDataPath()) / "lobby_builtin";
    fs::create_directories(root);
    struct Case {
        const char* bigVer;
        const char* versionFile;  // none: missing
        bool box;
        int flag;  // -1: not written
    };
    const Case cases[] = {
        {"3", R"({"mBigVerionNum": 3, "mVersionNum": "v.1.10.19", "mBundlesHashItemList": []})", false, 1},
        {"3", R"({"mBigVerionNum": 3, "mVersionNum": "v.1.10.20", "mBundlesHashItemList": []})", false, 0},
        {"3", nullptr, false, 1},      // a missing file: the content again, not the application
        {"3", "not json", false, 1},
        {"2", R"({"mBigVerionNum": 3, "mVersionNum": "v.1.10.20", "mBundlesHashItemList": []})", true, -1},
    };
    const std::string versionPath = engine::Paths::PersistentDataPath() + "/" + ResUtil::versionName_1;
    for (const Case& c : cases) {
        std::ofstream(root / "bigVer.txt") << c.bigVer;
        AssetManager::SetBuiltinRes(engine::BuiltinResources({root.string()}));
        fs::remove(versionPath);
        if (c.versionFile) std::ofstream(versionPath) << c.versionFile;
        engine::Settings::DeleteKey(ResUtil::updateLaunchKey);
        LogCapture log;
        role::ResUpdate update;
        for (int v : {3, 10, 20}) update.add_verlist(v);
        Deliver(Received(eMsgId::CMD_S2C_ROLE_RES_UPDATE, update));
        EXPECT_EQ(log.Count("comPopWindow_view"), c.box ? 1 : 0) << c.bigVer << " " << (c.versionFile ? c.versionFile : "");
        if (c.flag < 0) EXPECT_FALSE(engine::Settings::HasKey(ResUtil::updateLaunchKey));
        else EXPECT_EQ(engine::Settings::GetInt(ResUtil::updateLaunchKey), c.flag) << (c.versionFile ? c.versionFile : "");
    }
    fs::remove(versionPath);
    AssetManager::SetBuiltinRes(engine::BuiltinResources());
}

}  // namespace
}  // namespace poke
