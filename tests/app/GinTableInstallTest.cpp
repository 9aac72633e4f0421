// The app's wiring of the 10-card gin table into the lobby's entry flow.
#include <gtest/gtest.h>

#include "app/ClientServices.h"
#include "client/gin10/Gin10Entry.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/GinSettleHost.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/ui/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/app/AppTestReset.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using namespace test;
using enter::eGameEntry;
using enter::GameEntries;

struct GinTableInstall : UiScene {
    // The hosts are installed on top of the scene that the base class has set up, and `TearDown`
    // resets them before that scene goes.
    void SetUp() override {
        UiScene::SetUp();
        ClientServices::InstallHosts();
    }
    void TearDown() override {
        // A static flag that one of the tests raises. Left set, it would break the next test that
        // expects no gin table to be open.
        Gin10Rummy::mIsInGame = false;
        Gin10Entry::SetMakers({});
        GameEntries::ResetForTests();
        PrivateTableHosts::ResetForTests();
        GinSettleHost::ResetForTests();
        LobbyHosts::ResetForTests();
        UiScene::TearDown();
        ResetAppForTests();
    }
};

TEST_F(GinTableInstall, TheGinMatchEntersTheGinTableWithItsStagesAndCreator) {
    std::unique_ptr<enter::GameEntryBase> entry = GameEntries::MakeEntry(eGameEntry::Gin10);
    // The cast gives null for a missing entry as well as for one of another type, so this one
    // check guards both dereferences below.
    ASSERT_NE(dynamic_cast<Gin10Entry*>(entry.get()), nullptr) << "the gin entry is no longer the absent one";
    EXPECT_NE(entry->GetState(), nullptr);
    EXPECT_NE(entry->GetCreator(), nullptr);
}

TEST_F(GinTableInstall, TheLobbySeesAnOpenGinTableBesideThe13CardOne) {
    EXPECT_FALSE(GameEntries::TableFlags().gin10);
    Gin10Rummy::mIsInGame = true;
    // Asked again after the flag is raised: the first call gave false for `gin10` and this one
    // must give true, so the flags have to follow the running state and not a value taken when the
    // hosts were installed.
    const LobbyTableFlags flags = GameEntries::TableFlags();
    EXPECT_TRUE(flags.gin10);
    EXPECT_FALSE(flags.gin13);
}

TEST_F(GinTableInstall, TheWaitingRoomAndTheBoardsReachTheController) {
    ILobbyGinTable* table = PrivateTableHosts::GinTable("the test");
    // A null table must end the test here because the following checks call through the pointer.
    ASSERT_NE(table, nullptr);
    // No table is running: an empty table, and nothing to leave.
    EXPECT_EQ(table->GetPlayerCount(), 0);
    EXPECT_TRUE(table->Seats().empty());
    EXPECT_EQ(GinSettleHost::Get().GameResult(), nullptr);
    EXPECT_FALSE(GinSettleHost::Get().Opponent().has_value());
    // The result view and the layout view open by name.
    for (const char* name : {"GinJiesuanResult_view", "gin10_view"})
        EXPECT_TRUE(engine::ComponentRegistry::IsRegistered(std::string(UIManager::mConstPrefix) + name)) << name;
}

}  // namespace
}  // namespace poke
