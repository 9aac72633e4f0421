#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/content/lua/XLuaMgr.h"
#include "client/gin13/Gin13BtnsListener.h"
#include "client/gin13/Gin13ObjectiveModel.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameEntryBase.h"
#include "client/localserver/LocalServerLua.h"
#include "client/localserver/LuaLocalServer.h"
#include "client/net/NetMgr.h"
#include "client/table/CardOperator.h"
#include "client/tutorial/TutorialInstall.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/support/log/LogCapture.h"
#include "tests/tutorial/TutorialScene.h"

namespace poke {
namespace {

// A content whose server list has only what each test puts in it.
constexpr const char* kServers = R"(
local Recorder = {}
Recorder.__index = Recorder
function Recorder:Init(outer) self.outer = outer; self.got = {} end
function Recorder:Client2Server(id, ms) self.got[#self.got + 1] = id .. ' ' .. ms end
function Recorder:FrameLogic() end
function Recorder:Close() end
local_server_lua = { servers = {} }
function local_server_lua:GetLuaServer(name) return self.servers[name] end
function local_server_lua.add(name) local_server_lua.servers[name] = setmetatable({}, Recorder) end
)";

class TutorialInstall : public test::TutorialScene {
protected:
    void SetUp() override {
        TutorialScene::SetUp();
        XLuaMgr::AddLibraryOpener(&NetMgr::OpenLuaLibrary);
        XLuaMgr::AddLibraryOpener(&OpenLocalServerLua);
        folder.AddModule("lua_txt/luamain", kServers);
        test::UseFolder(folder);
        XLuaMgr::Instance();
        test::LogInAs("me", "Me", 1);
        InstallTutorial();
    }
    void TearDown() override {
        Gin13Rummy::SetHooks({});
        CardOperator::SetHooks({});
        Gin13BtnsListener::SetTutorialHooks({});
        Gin13ObjectiveModel::SetHooks({});
        enter::GameEntries::SetTutorial({});
        XLuaMgr::ClearLibraryOpeners();
        TutorialScene::TearDown();
    }
    static void Lua(const std::string& code) {
        auto r = XLuaMgr::env().DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    }
    // The first-game offer's part: the type, the mark, the entry.
    static void EnterTutorialTable() {
        M().mTutorialType = 0;
        M().MarkTutorialBegin();
        Gin13Rummy::Instance().EnterGame();
    }

    test::ContentFolder folder;
};

// While a tutorial runs the 13-card table plays against its Lua server: the
// game's enter request reaches it with the own role id once the connection opens.
TEST_F(TutorialInstall, TheTutorialTableConnectsToItsLuaServer) {
    Lua("local_server_lua.add('gin13')");
    EnterTutorialTable();
    ASSERT_NE(std::dynamic_pointer_cast<LuaLocalServer>(Gin13Rummy::Instance().Web()), nullptr);
    Run(0.1);
    auto got = XLuaMgr::env().DoString("first = local_server_lua.servers.gin13.got[1]");
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(XLuaMgr::env().Global("first").As<std::string>().value_or(""), "me 16385");
    EXPECT_TRUE(IsTutorialRunning());
    EXPECT_EQ(enter::GameEntries::GetTutorial().type(), 0);
}

// Without a server of its name the connection cannot be made: the table
// treats it as a connection that finally failed, which ends the tutorial,
// and says so, instead of waiting on nothing.
TEST_F(TutorialInstall, ATutorialWithoutItsLuaServerEndsAsAFailedConnection) {
    test::LogCapture log;
    EnterTutorialTable();
    EXPECT_GE(log.Count("gin13"), 1);
    EXPECT_EQ(Gin13Rummy::Instance().Web(), nullptr);
    EXPECT_FALSE(IsTutorialRunning());
    EXPECT_EQ(M().mTutorialType, -1);
    EXPECT_EQ(left, std::vector<int32_t>{0}) << "the tutorial left its game";
    EXPECT_FALSE(Gin13Rummy::mIsInGame);
    EXPECT_EQ(UIManager::Instance().NoticeViews().size(), 1u) << "the lost-connection box is up";
    // The offer goes on to start the steps: nothing starts, no overlay stays.
    M().InitData();
    EXPECT_EQ(M().mCurTutorialIndex(), -1);
}

// Outside a tutorial the table's own connection is made, never the Lua one.
TEST_F(TutorialInstall, NoTutorialNoLuaServer) {
    Lua("local_server_lua.add('gin13')");
    Gin13Rummy::Hooks hooks = Gin13Rummy::GetHooks();
    int made = 0;
    hooks.connection = [&](Gin13Rummy&) -> std::shared_ptr<IWebFuction> {
        ++made;
        return nullptr;
    };
    Gin13Rummy::SetHooks(hooks);
    Gin13Rummy::Instance().EnterGame();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Gin13Rummy::Instance().Web(), nullptr);
}

}  // namespace
}  // namespace poke
