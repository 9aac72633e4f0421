#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/content/lua/XLuaMgr.h"
#include "client/gin10/Gin10BtnsListener.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/Gin10Stages.h"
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

// A server list holding one recorder "gin10": what reached it, as "id ms".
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

// The gin tutorial's bindings over the real gin controller; the manager's
// own way out of a game and to its server (no test hooks for them).
class Gin10TutorialInstall : public test::TutorialScene {
protected:
    void SetUp() override {
        TutorialScene::SetUp();
        tutorialManager::Hooks hooks = tutorialManager::GetHooks();
        hooks.leaveGame = nullptr;
        hooks.sendGame = nullptr;
        tutorialManager::SetHooks(std::move(hooks));
        XLuaMgr::AddLibraryOpener(&NetMgr::OpenLuaLibrary);
        XLuaMgr::AddLibraryOpener(&OpenLocalServerLua);
        folder.AddModule("lua_txt/luamain", kServers);
        test::UseFolder(folder);
        XLuaMgr::Instance();
        test::LogInAs("me", "Me", 1);
        InstallTutorial();
    }
    void TearDown() override {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::StaticRelease();
        Gin10Rummy::SetHooks({});
        Gin13Rummy::SetHooks({});
        CardOperator::SetHooks({});
        Gin13BtnsListener::SetTutorialHooks({});
        Gin10BtnsListener::SetTutorialHooks({});
        Gin10StageHooks::Set({});
        Gin13ObjectiveModel::SetHooks({});
        enter::GameEntries::SetTutorial({});
        XLuaMgr::ClearLibraryOpeners();
        TutorialScene::TearDown();
    }
    static void Lua(const std::string& code) {
        auto r = XLuaMgr::env().DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    }
    // What the recorder "gin10" got, joined by commas.
    static std::string Got() {
        auto r = XLuaMgr::env().DoString(
            "got = table.concat(local_server_lua.servers.gin10 and local_server_lua.servers.gin10.got or {}, ',')");
        if (!r.ok()) return r.error().message;
        return XLuaMgr::env().Global("got").As<std::string>().value_or("");
    }
    // The first-game offer's part for the gin tile: the type, the mark, the entry.
    static void EnterTutorialTable() {
        M().mTutorialType = 1;
        M().MarkTutorialBegin();
        Gin10Rummy::Instance().EnterGame();
    }

    test::ContentFolder folder;
};

// The controller's gates read the manager: running, a step's trigger, the end.
TEST_F(Gin10TutorialInstall, TheControllerHooksReadAndEndTheRunningTutorial) {
    const Gin10Rummy::Hooks& hooks = Gin10Rummy::GetHooks();
    ASSERT_TRUE(hooks.isInTutorial && hooks.triggerTutorial && hooks.endTutorial && hooks.tutorialServer);
    EXPECT_FALSE(hooks.isInTutorial());
    hooks.triggerTutorial();  // nothing runs: nothing starts
    EXPECT_FALSE(IsTutorialRunning());
    M().mTutorialType = 1;
    M().MarkTutorialBegin();
    EXPECT_TRUE(hooks.isInTutorial());
    hooks.endTutorial();
    EXPECT_FALSE(hooks.isInTutorial());
    EXPECT_EQ(M().mTutorialType, -1);
}

// The gin stages see only the gin tutorial as theirs: the 13-card one is not.
TEST_F(Gin10TutorialInstall, TheGinStagesKnowTheGinTutorialFromThe13CardOne) {
    const Gin10StageHooks& stages = Gin10StageHooks::Get();
    ASSERT_TRUE(stages.isGinTutorial && stages.initTutorial);
    EXPECT_FALSE(stages.isGinTutorial());
    M().mTutorialType = 0;
    M().MarkTutorialBegin();
    EXPECT_FALSE(stages.isGinTutorial());
    M().ReleaseInsData();
    M().mTutorialType = 1;
    M().MarkTutorialBegin();
    EXPECT_TRUE(stages.isGinTutorial());
}

// While the gin tutorial runs the table plays against the Lua server "gin10";
// the step requests go the same way; the end quits the table through it.
TEST_F(Gin10TutorialInstall, TheTutorialTablePlaysAgainstGin10AndTheEndQuitsIt) {
    Lua("local_server_lua.add('gin10')");
    EnterTutorialTable();
    ASSERT_NE(std::dynamic_pointer_cast<LuaLocalServer>(Gin10Rummy::Instance().Web()), nullptr);
    Run(0.1);
    EXPECT_EQ(Got(), "me 16385");
    EXPECT_TRUE(IsTutorialRunning());
    EXPECT_EQ(enter::GameEntries::GetTutorial().type(), 1);

    M().SendStepRequest();
    Run(0.1);
    EXPECT_EQ(Got(), "me 16385,me 16440");

    M().ReleaseInsData();
    EXPECT_FALSE(Gin10Rummy::HasInstance()) << "the tutorial's end left the table";
    EXPECT_FALSE(Gin10Rummy::mIsInGame);
    EXPECT_EQ(Got(), "me 16385,me 16440,me 16404");
    EXPECT_FALSE(IsTutorialRunning());
}

// No server "gin10": the table treats it as a connection that finally
// failed, which ends the tutorial and leaves the table.
TEST_F(Gin10TutorialInstall, WithoutItsServerTheTutorialEndsAsAFailedConnection) {
    test::LogCapture log;
    EnterTutorialTable();
    EXPECT_GE(log.Count("gin10"), 1);
    EXPECT_FALSE(Gin10Rummy::HasInstance());
    EXPECT_FALSE(IsTutorialRunning());
    EXPECT_EQ(M().mTutorialType, -1);
    EXPECT_FALSE(Gin10Rummy::mIsInGame);
}

}  // namespace
}  // namespace poke
