// The app's wiring of the Malay table into the lobby's entry flow and the tutorial.
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "app/ClientServices.h"
#include "client/core/GlobalData.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyEntry.h"
#include "client/malay/MalayRyOutside.h"
#include "client/malay/MalayRyTutorialSeam.h"
#include "client/malay/MalayRyWeb.h"
#include "client/tutorial/tutorialManager.h"
#include "tests/app/AppTestReset.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using enter::eGameEntry;
using enter::GameEntries;

struct MalayAppInstall : test::UiScene {
    void SetUp() override {
        UiScene::SetUp();
        ClientServices::InstallHosts();
    }
    // Everything InstallHosts sets is static and would leak into the next test. The Malay parts
    // and the hooks are cleared first, then the lobby's registries, then the scene, and the app's
    // own reset comes last.
    void TearDown() override {
        MalayRyWeb::ResetForTests();
        MalayRyEntryBase::ResetForTests();
        MalayRyTutorialSeam::Set({});
        MalayRyOutside::Set({});
        tutorialManager::SetHooks({});
        GameEntries::ResetForTests();
        PrivateTableHosts::ResetForTests();
        LobbyHosts::ResetForTests();
        UiScene::TearDown();
        test::ResetAppForTests();
    }
};

TEST_F(MalayAppInstall, BothSeatCountsEnterTheMalayTableWithItsOwnConnection) {
    std::unique_ptr<enter::GameEntryBase> three = GameEntries::MakeEntry(eGameEntry::Malay3);
    std::unique_ptr<enter::GameEntryBase> four = GameEntries::MakeEntry(eGameEntry::Malay4);
    // dynamic_cast of a null pointer is null, so this catches both a missing entry and one of
    // another type.
    ASSERT_NE(dynamic_cast<MalayRyEntry_3*>(three.get()), nullptr) << "the three-seat entry is still the absent one";
    ASSERT_NE(dynamic_cast<MalayRyEntry_4*>(four.get()), nullptr) << "the four-seat entry is still the absent one";
    // Making the entries opens no connection; the owner appears only with MakeWeb below.
    EXPECT_EQ(MalayRyWeb::Current(), nullptr);
    std::unique_ptr<enter::IWebEntryConnect> starter = GameEntries::MakeWeb(eGameEntry::Malay4);
    ASSERT_NE(MalayRyWeb::Current(), nullptr) << "the connection maker made no Malay connection owner";
    // The owner outlives the starter the entry flow drops.
    starter.reset();
    EXPECT_NE(MalayRyWeb::Current(), nullptr);
}

TEST_F(MalayAppInstall, TheLobbySeesAnOpenMalayTableBesideTheOthers) {
    EXPECT_FALSE(GameEntries::TableFlags().malay);
    // Round data that exists but isn't in a game must not count as an open table. The flag below
    // is set through this pointer, and the lobby sees it because the global data holds the same
    // object.
    auto data = std::make_shared<MalayRyData>("me");
    GlobalData::Instance().SetData(data);
    MalayRyDataUtil::ClearData();
    EXPECT_FALSE(GameEntries::TableFlags().malay) << "a table not yet entered counts as open";
    data->mIsInGame = true;
    const LobbyTableFlags flags = GameEntries::TableFlags();
    EXPECT_TRUE(flags.malay);
    EXPECT_FALSE(flags.gin13);
    EXPECT_FALSE(flags.rummy500);
    // The global data outlives the test, so the round marked as in game is cleared again.
    MalayRyDataUtil::ClearData();
}

TEST_F(MalayAppInstall, TheTutorialAndTheSwitchesReachTheTable) {
    const MalayRyTutorialSeam& seam = MalayRyTutorialSeam::Get();
    // Each member is tested for being set, not called. One left empty would show up only when the
    // tutorial reached it.
    EXPECT_TRUE(seam.isInTutorial && seam.tutorialType && seam.initData && seam.triggerTutorial &&
                seam.hasClickTarget && seam.clearClickTarget && seam.endTutorial && seam.tutorialServer);
    // Having the seam installed is not the same as a running tutorial: none has been started here.
    EXPECT_FALSE(seam.Running());
    const tutorialManager::Hooks& hooks = tutorialManager::GetHooks();
    EXPECT_TRUE(hooks.findCard && hooks.guideGroup && hooks.setBottomIcons);
    // Types without a table of theirs find nothing and change nothing.
    EXPECT_EQ(hooks.findCard(0, guideType::GroupCards, 3), nullptr);
    // There is nothing to check afterwards. The call passes if it returns normally with an empty
    // value and no table open.
    hooks.setBottomIcons(3, std::any(), false);
    const MalayRyOutside& outside = MalayRyOutside::Get();
    EXPECT_TRUE(outside.getSound && outside.setSound && outside.getVibration && outside.setVibration &&
                outside.vibrate && outside.headPicture);
}

}  // namespace
}  // namespace poke
