// The app's wiring of the Teen Patti tables into the lobby's entry flow.
#include <gtest/gtest.h>

#include <memory>

#include "app/ClientServices.h"
#include "client/core/GlobalData.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenPattiHooks.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "tests/app/AppTestReset.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using namespace test;
using enter::eGameEntry;
using enter::GameEntries;

// Runs on the bare UI test scene with the app's hosts installed on top, so the entry, web and flag
// lookups go through the real wiring without a boot.
struct TeenPattiInstall : UiScene {
    void SetUp() override {
        UiScene::SetUp();
        ClientServices::InstallHosts();
    }
    void TearDown() override {
        // The connection owner, the hooks and the in-game mark are static and would carry over
        // into the next test, so they are undone before the scene goes.
        TeenpattiWeb::DropCurrent();
        TeenPattiHooks::Set({});
        Gin13Rummy::mIsInGame = false;
        GameEntries::ResetForTests();
        PrivateTableHosts::ResetForTests();
        LobbyHosts::ResetForTests();
        UiScene::TearDown();
        ResetAppForTests();
    }
};

TEST_F(TeenPattiInstall, TheMatchRepliesEnterTheGoldAndGemTablesWithTheirConnectionOwner) {
    std::unique_ptr<enter::GameEntryBase> gold = GameEntries::MakeEntry(eGameEntry::TeenPatti);
    std::unique_ptr<enter::GameEntryBase> gem = GameEntries::MakeEntry(eGameEntry::TeenPattiGem);
    // The cast also gives null for a null entry, so this covers both no entry and one of another
    // type.
    ASSERT_NE(dynamic_cast<TeenPattiEntry*>(gold.get()), nullptr) << "the entry is no longer the absent one";
    ASSERT_NE(dynamic_cast<TeenPattiGemEntry*>(gem.get()), nullptr);
    EXPECT_EQ(gem->GetState(), nullptr);
    // The flow drops its handle at once; the owner it made stays current.
    GameEntries::MakeWeb(eGameEntry::TeenPattiGem).reset();
    // The returned handle was reset above, so an owner found here is kept alive by something other
    // than the caller.
    ASSERT_NE(TeenpattiWeb::Current(), nullptr);
    EXPECT_EQ(TeenpattiWeb::Current()->GetWebUniqueName(), "teenpattiWeb");
}

TEST_F(TeenPattiInstall, TheLobbySeesAnOpenTeenPattiTableBesideTheOthers) {
    EXPECT_FALSE(GameEntries::TableFlags().teenPatti);
    auto table = std::make_shared<TeenPattiData>("me", false);
    GlobalData::Instance().SetData(table);
    TeenPattiDataUtil::ClearData();
    EXPECT_FALSE(GameEntries::TableFlags().teenPatti);
    // Storing the table did not raise the flag; the mark on this same object does.
    table->mIsInGame = true;
    // Two games are marked at once to show that neither flag hides the other, while the unmarked
    // one stays down.
    Gin13Rummy::mIsInGame = true;
    const LobbyTableFlags flags = GameEntries::TableFlags();
    EXPECT_TRUE(flags.teenPatti);
    EXPECT_TRUE(flags.gin13);
    EXPECT_FALSE(flags.rummy500);
    TeenPattiDataUtil::ClearData();
}

TEST_F(TeenPattiInstall, TheTableReachesTheProfileHelpersAndTheIconMakerAboveIt) {
    // Area row 3 and gender 2, packed as the player records carry them.
    const int32_t packed = (2 << 6) | 3;
    // The packed value is 2 * 64 + 3 = 131: the area sits in the low six bits and the gender
    // starts at bit 6.
    EXPECT_EQ(TeenPattiHooks::AreaOf(packed), 3);
    EXPECT_EQ(TeenPattiHooks::GenderOf(packed), 2);
    EXPECT_TRUE(static_cast<bool>(TeenPattiHooks::Get().wifi));
    EXPECT_TRUE(static_cast<bool>(TeenPattiHooks::Get().vibrate));
}

}  // namespace
}  // namespace poke
