// The app's wiring of the hold'em table into the lobby's entry flow, and of the common table bar's hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientServices.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/settings/SystemSetting.h"
#include "client/store/views/innerPrivatePurchase_view.h"
#include "client/table/GameCommonBtn.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasEntry.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasNetSystem.h"
#include "client/texas/TexasPlayerSystem.h"
#include "client/texas/TexasRatioSystem.h"
#include "client/texas/TexasSelfTypeSystem.h"
#include "client/texas/TexasWeb.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "tests/app/AppTestReset.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using namespace test;
using enter::eGameEntry;
using enter::GameEntries;

// A view standing in for the lobby's views the bar opens by name.
class StandInView : public UIBase {};

struct TexasInstall : UiScene {
    std::vector<std::string> opened;

    void SetUp() override {
        UiScene::SetUp();
        ClientServices::InstallHosts();
        for (const char* name : {"innerStore_view", "roleinfo_view_v2", "privateTablePurchase_view"})
            UIManager::RegisterView<StandInView>(name);
        // Every view opens as a bare canvas and is noted by name.
        UIManager::SetTemplateSource([this](const std::string& name) {
            opened.push_back(name);
            auto* go = world.CreateObject(name);
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Canvas>();
            return go;
        });
    }
    void TearDown() override {
        TexasDataUtil::ClearData();
        TexasWeb::ResetForTests();
        TexasSystemMakers::Set({});
        TexasNetSystem::SetHooks({});
        TexasHandTable::Install({});
        TexasHeadHooks::Set({});
        GameCommonBtn::SetHooks({});
        GameEntries::ResetForTests();
        PrivateTableHosts::ResetForTests();
        LobbyHosts::ResetForTests();
        UiScene::TearDown();
        ResetAppForTests();
    }
    bool Opened(const std::string& name) const {
        return std::find(opened.begin(), opened.end(), name) != opened.end();
    }
    engine::GameObject* Node(const std::string& name, engine::GameObject* parent) {
        auto* go = world.CreateObject(name, parent);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Image>();
        return go;
    }
    // A settings switch with its knob; the knob stands right while the setting is on.
    engine::GameObject* Switch(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* sw = Node(name, parent);
        Node("dropdown_purple", sw);
        return sw;
    }
    static float KnobX(engine::GameObject* sw) {
        return engine::RectTransform::Of(sw->Find("dropdown_purple"))->localPosition().x;
    }
};

TEST_F(TexasInstall, TheMatchReplyEntersTheHoldemTableWithItsConnectionOwner) {
    std::unique_ptr<enter::GameEntryBase> entry = GameEntries::MakeEntry(eGameEntry::Texas);
    EXPECT_NE(dynamic_cast<TexasEntry*>(entry.get()), nullptr) << "the entry is no longer the absent one";
    EXPECT_NE(GameEntries::MakeWeb(eGameEntry::Texas), nullptr);
    EXPECT_NE(TexasWeb::Current(), nullptr);
}

template <typename System>
bool Built(const TexasData& data) {
    return std::any_of(data.mSystems.begin(), data.mSystems.end(),
                       [](const std::shared_ptr<ISystem>& s) { return dynamic_cast<System*>(s.get()) != nullptr; });
}

// The installed table builds the odds panel and the own hand type with the hand's other systems, and each of
// its hands builds them afresh.
TEST_F(TexasInstall, TheTableMakesTheOddsAndOwnHandTypeSystems) {
    std::unique_ptr<enter::GameEntryBase> entry = GameEntries::MakeEntry(eGameEntry::Texas);
    ASSERT_NE(entry, nullptr);
    for (int hand = 0; hand < 2; ++hand) {
        entry->GetCreator();
        TexasData* data = TexasDataUtil::mData();
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(Built<TexasRatioSystem>(*data)) << "hand " << hand;
        EXPECT_TRUE(Built<TexasSelfTypeSystem>(*data)) << "hand " << hand;
        EXPECT_TRUE(Built<TexasPlayerSystem>(*data)) << "hand " << hand;
    }
}

// The bar on a root with its store button and its two switches: the store opens the gold page by name, the
// switches work the player's settings.
TEST_F(TexasInstall, TheCommonBarOpensTheStoreAndWorksTheSettingsSwitches) {
    auto* root = world.CreateObject("bar");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    auto* overlay = Node("TopEv_tr", Node("btnsParent", root));
    auto* down = Node("Down_tr", root);
    auto* store = Node("BtnStore_tr", down);
    auto* switches = Node("switch", down);
    auto* sound = Switch("switchSound_tr", switches);
    auto* vibration = Switch("switchVib_tr", switches);
    SystemSetting::Instance().Sound(true);
    SystemSetting::Instance().Vibration(false);
    GameCommonBtn bar(root, [overlay] { return overlay; }, {});
    EXPECT_GT(KnobX(sound), 0.f) << "sound on";
    EXPECT_LT(KnobX(vibration), 0.f) << "vibration off";
    Click(store);
    EXPECT_TRUE(Opened("innerStore_view"));
    Click(vibration);
    EXPECT_TRUE(SystemSetting::Instance().Vibration());
    EXPECT_TRUE(SystemSetting::Instance().Sound());
    Click(sound);
    EXPECT_FALSE(SystemSetting::Instance().Sound());
}

TEST_F(TexasInstall, TheProfileIsTheTablesRecordAndAnInviteWithoutRoomTimeOffersThePurchase) {
    RoleDisplayInfo seat;
    seat.roleId = "r-7";
    seat.name = "Bea";
    GameCommonBtn::ShowRoleInfo(std::any(seat));
    EXPECT_EQ(RoleProfile::selectPlayerData.roleId, "r-7");
    EXPECT_EQ(RoleProfile::selectPlayerData.name, "Bea");
    EXPECT_TRUE(Opened("roleinfo_view_v2"));
    GameCommonBtn::InviteFriends();
    // The table's own room-time panel, not the lobby's offer.
    ASSERT_TRUE(innerPrivatePurchase_view::HasInstance());
    EXPECT_FALSE(Opened("privateTablePurchase_view"));
    EXPECT_FALSE(Opened("privat_friends_view"));
    innerPrivatePurchase_view::Instance().Close();
    Run(1.0);
    EXPECT_FALSE(innerPrivatePurchase_view::HasInstance());
}

}  // namespace
}  // namespace poke
