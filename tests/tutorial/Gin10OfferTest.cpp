/*
 * Presses the offer's enter button for gin and lets the real table start, with Lua content and the
 * tutorial's own server behind it. The fixture puts the real entry and the Lua libraries in place,
 * and afterwards removes the hooks that installing the tutorial leaves in static state. The test
 * checks first what the press does at once, then what the server has done after two seconds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "client/content/lua/XLuaMgr.h"
#include "client/gin10/Gin10Entry.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin13/Gin13BtnsListener.h"
#include "client/gin13/Gin13ObjectiveModel.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/localserver/LocalServerLua.h"
#include "client/localserver/LuaLocalServer.h"
#include "client/net/NetMgr.h"
#include "client/table/CardOperator.h"
#include "client/tutorial/TutorialInstall.h"
#include "client/tutorial/firstGuide_view.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/localserver/LocalServerTestSupport.h"
#include "tests/tutorial/TutorialViewsScene.h"

namespace poke {
namespace {

// The first-game offer's gin row over the real gin entry, with the tutorial
// installed and the packaged Lua content: the press enters the gin table,
// which plays against the tutorial server "gin10".
struct Gin10Offer : test::TutorialViewsScene {
    void SetUp() override {
        TutorialViewsScene::SetUp();
        // Follows the base set-up, so that the real entry takes the place of the recording one,
        // whose list must stay empty.
        enter::GameEntries::Install(enter::eGameEntry::Gin10, [] { return std::make_unique<Gin10Entry>(); });
        // The library openers and the content source are set before Instance() is called, so they
        // are ready when Lua starts.
        XLuaMgr::AddLibraryOpener(&NetMgr::OpenLuaLibrary);
        XLuaMgr::AddLibraryOpener(&OpenLocalServerLua);
        test::UseBuiltinContent();
        XLuaMgr::Instance();
        test::LogInAs("me", "Me", 1);
        InstallTutorial();
    }
    void TearDown() override {
        // The table is released first, while its hooks are still set, and only if the test got far
        // enough to create one. The hooks are static and would otherwise reach into later tests,
        // so each is replaced by an empty set before the base tears down.
        if (Gin10Rummy::HasInstance()) Gin10Rummy::StaticRelease();
        Gin10Rummy::SetHooks({});
        Gin13Rummy::SetHooks({});
        CardOperator::SetHooks({});
        Gin13BtnsListener::SetTutorialHooks({});
        Gin13ObjectiveModel::SetHooks({});
        enter::GameEntries::SetTutorial({});
        XLuaMgr::ClearLibraryOpeners();
        TutorialViewsScene::TearDown();
    }
};

TEST_F(Gin10Offer, TheGinRowEntersTheGinTableAgainstTheTutorialServer) {
    auto* offer = Open<firstGuide_view>(firstGuide_view::kViewName, {std::any(Play_Gin)});
    ASSERT_NE(offer, nullptr);
    Click(offer->btn_tr);
    EXPECT_TRUE(entered.empty()) << "the real entry, not the recording one";
    ASSERT_TRUE(Gin10Rummy::HasInstance());
    EXPECT_TRUE(Gin10Rummy::mIsInGame);
    // The cast succeeds only if the table talks to a Lua local server and not to a network
    // connection.
    EXPECT_NE(std::dynamic_pointer_cast<LuaLocalServer>(Gin10Rummy::Instance().Web()), nullptr);
    EXPECT_EQ(tutorialManager::Instance().mTutorialType, 1);
    // The server seats the player and its rival, then deals ten cards.
    Run(2.0);
    // Asserted again because the table could have closed during the two seconds, and the lines
    // below need it.
    ASSERT_TRUE(Gin10Rummy::HasInstance());
    EXPECT_EQ(Gin10Rummy::Instance().GetPlayerCount(), 2);
    EXPECT_NE(Gin10Rummy::Instance().GetPlayerById("me"), nullptr);
    EXPECT_EQ(Gin10Rummy::Instance().OriCards().size(), 10u);
}

}  // namespace
}  // namespace poke
