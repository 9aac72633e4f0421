#pragma once

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/ShopHost.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/lobby/views/LobbyViews.h"
#include "client/ui/StackUIManager.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/widgets/Text.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/ui/UiTestScene.h"

namespace poke::test {

// Records what the lobby screens ask of their host.
struct RecordingViewHost : ILobbyViewHost {
    // The answer to ChallengeRequestsOn; a test can switch it off.
    bool challenges = true;
    int chatWarnings = 0;
    std::vector<std::pair<int32_t, std::string>> heads;
    bool ChallengeRequestsOn() override { return challenges; }
    // Continues at once, as if the player had accepted the warning; an empty callback is allowed
    // and only counted.
    void ShowChatWarm(std::function<void()> open) override {
        ++chatWarnings;
        if (open) open();
    }
    // Keeps the icon and the avatar text but not which object they were meant for.
    void SetHeadImage(engine::GameObject*, int32_t icon, const std::string& avator) override {
        heads.emplace_back(icon, avator);
    }
};

// Records what the lobby asks of the store's screens, in order.
struct RecordingShop : ILobbyShop {
    std::vector<std::string> calls;
    void OpenWallet() override { calls.push_back("OpenWallet"); }
    void CloseWallet() override { calls.push_back("CloseWallet"); }
    void CloseInnerPrivatePurchase() override { calls.push_back("CloseInnerPrivatePurchase"); }
};

// The UI scene with the lobby screens registered, their templates from the
// repository, a data folder of its own, the session on a recording
// connection, and the views they open by name as bare views that record
// their open arguments.
struct LobbyViewsScene : UiScene {
    struct Opened {
        std::string name;
        ViewArgs args;
    };
    // A neighbour view: records its opening.
    struct Neighbour : UIBase {
        // Static because the UI manager creates the views from their registered type, which leaves
        // no chance to hand a log to each one. It is null whenever no scene is set up, and OnShow
        // then records nothing.
        static inline std::vector<Opened>* log = nullptr;
        bool IsFullScreenView() override { return false; }
        ViewType GetViewType() override { return ViewType::Pop; }
        void OnShow(const ViewArgs& objs) override {
            // The base handles the opening first, then the name and a copy of the arguments are
            // logged.
            UIBase::OnShow(objs);
            if (log) log->push_back({ViewName(), objs});
        }
    };

    std::string dataDir;
    // The fixture keeps a share of each fake, so a test can inspect it after handing it to the
    // lobby.
    std::shared_ptr<FakeWeb> web = std::make_shared<FakeWeb>();
    std::shared_ptr<FakeLogin> login = std::make_shared<FakeLogin>();
    std::shared_ptr<RecordingViewHost> host = std::make_shared<RecordingViewHost>();
    std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>();
    std::vector<Opened> opened;

    static constexpr const char* kNeighbours[] = {
        "PlayInfo_view", "firstGuide_view", "privateTablePurchase_view", "store_view", "wallet_view", "mail_view",
        "help_view", "setting_view", "friends_view", "allActive_view", "winning_goals_view", "rewardsFromAds_view",
        "roleinfo_view_v2", "dailyPrix_view1", "joinLogin_view", "private_room", "globalChat_view", "next_popup"};

    void SetUp() override {
        UiScene::SetUp();
        engine::Settings::Close();
        dataDir = engine::Paths::MakeTempFolder("lobby-views");
        ASSERT_FALSE(dataDir.empty());
        engine::Paths::SetPersistentDataPath(dataDir);
        engine::Template::SetLoader(
            std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({"assets"})));
        RegisterLobbyViews();
        Neighbour::log = &opened;
        for (const char* name : kNeighbours) {
            bareViews.insert(name);
            UIManager::RegisterView<Neighbour>(name);
        }
        LobbyHosts::SetLogin(login);
        LobbyViewHosts::SetHost(host);
        ShopHost::SetShop(shop);
        GameLobby::Instance().SetLobbyWeb(web);
    }
    void TearDown() override {
        // Closing and the extra frame come first, so that views can still reach their hosts while
        // they shut down.
        UI().CloseAll();
        Frame();
        // The static pointer would outlive this fixture's vector, so it is cleared before the
        // vector is destroyed.
        Neighbour::log = nullptr;
        LobbyViewHosts::ResetForTests();
        LobbyHosts::ResetForTests();
        ShopHost::ResetForTests();
        UiScene::TearDown();
        engine::Template::SetLoader(nullptr);
        engine::Settings::Close();
        engine::Paths::RestoreDefaults();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // The role login reply of a player, taken by the session as the server
    // would send it (which opens the real-money lobby).
    static role::LoginRsp Reply(const std::string& name = "Priya Sharma") {
        role::LoginRsp reply;
        common::PlayerInfo* player = reply.mutable_playeinfo();
        player->set_roleid("10042");
        player->set_exp(940);
        player->set_gold(1284500);
        player->set_gem(2450750);
        player->set_lastlogintime(1798000000);
        player->mutable_headinfo()->set_name(name);
        player->mutable_headinfo()->set_icon(2);
        player->mutable_headinfo()->set_avator("");
        return reply;
    }
    void LogIn(const role::LoginRsp& reply = Reply()) {
        // Passes the reply straight to the handler for the login message, so no server has to
        // answer.
        GameLobby::Instance().LobbyConnectServerCallBack(Received(eMsgId::CMD_S2C_ROLE_LOGIN, reply));
    }

    // Returns null both when the view fails to open and when it is not of the requested type, so
    // callers should assert on the result before using it.
    template <class View>
    View* Open(const std::string& name, const ViewArgs& args = {}) {
        auto result = UI().OpenView(name, false, args);
        return result ? dynamic_cast<View*>(*result) : nullptr;
    }
    // Names come in the order of opening, and a view opened twice appears twice.
    std::vector<std::string> OpenedNames() const {
        std::vector<std::string> names;
        for (const Opened& o : opened) names.push_back(o.name);
        return names;
    }
    static std::string Text(engine::Text* t) { return t ? t->text() : "<none>"; }
};

}  // namespace poke::test
