#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/activity/ActivityViews.h"
#include "client/activity/allActive_view.h"
#include "client/activity/promotion_view.h"
#include "client/login/LoginMgr.h"
#include "client/login/views/LoginViewActions.h"
#include "client/net/NetMgr.h"
#include "client/ui/StackUIManager.h"
#include "engine/scene/Handle.h"
#include "engine/lua/LuaState.h"
#include "tests/store/views/StoreViewsScene.h"

namespace poke::test {

// A purchase channel that keeps what it was asked to buy.
struct BuyingStore : RecordingStore {
    struct Buy {
        std::string accountId, goodsId;
    };
    std::vector<Buy> buys;
    void Buy(const std::string& accountId, const std::string& goodsId) override {
        RecordingStore::Buy(accountId, goodsId);
        buys.push_back({accountId, goodsId});
    }
};

// The lobby with the special offer and the activity list real over the
// logged-in session: the repository's templates and tables, the pictures
// the build paints, the lobby connection recording what it sends, replies
// handed to the network manager, and the views the list leads to standing
// in as views that record their opening.
struct OfferScene : StoreViewsScene {
    std::vector<std::string> loginCalls;

    void SetUp() override {
        StoreViewsScene::SetUp();
        bareViews.erase(allActive_view::kName);
        RegisterActivityViews();
        // After the activity views: the stand-ins replace those of them the list leads to.
        for (const char* name : {"sevenDayDaily_view", "rewardsFromAds_view", "broke_help_view", "fbreward_view",
                                 "share_view", "feedback_view"}) {
            bareViews.insert(name);
            UIManager::RegisterView<Neighbour>(name);
        }
        LoginViewActions::SetLogoutHook([this] {
            loginCalls.push_back("logout");
            UI().CloseAll();
        });
        LoginViewActions::SetLoginHook([this](int type, int effect) {
            loginCalls.push_back("login " + std::to_string(type) + " " + std::to_string(effect));
        });
        UseLogin(eLoginType::eGoogle);
        ASSERT_TRUE(Lua().DoString("offerTestRows = activity_interface.rows"));
    }
    void TearDown() override {
        EXPECT_TRUE(Lua().DoString("activity_interface.rows = offerTestRows"));
        allActive_view::SetOnlineCounters({});
        LoginViewActions::ResetForTests();
        StoreViewsScene::TearDown();
    }

    static GameLobby& Lobby() { return GameLobby::Instance(); }
    static void Reply(eMsgId id, const google::protobuf::Message& body) {
        NetMgr::Instance().HandleMsg(test::Received(id, body));
    }
    static void UseLogin(eLoginType type) {
        LoginMgr& mgr = LoginMgr::Instance();
        mgr.mCurrentLogin = mgr.mLogins_[type];
    }
    static std::string TextOf(engine::GameObject* root, const std::string& path) {
        engine::GameObject* node = root ? root->Find(path) : nullptr;
        auto* t = node ? node->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static std::string TextOf(engine::Text* text) { return text ? text->text() : "<none>"; }

    template <class View>
    View* ShownPop() const {
        for (UIBase* v : UI().PopViews())
            if (auto* s = dynamic_cast<View*>(v); s && UIBase::IsPresent(s)) return s;
        return nullptr;
    }

    // The configuration's Lua environment, for tests that change a table's rows
    // (put back after each test).
    static engine::LuaState& Lua() {
        XLuaMgr::AddLibraryOpener(&Capture);
        return *sLua;
    }

private:
    static inline engine::LuaState* sLua = nullptr;
    static void Capture(engine::LuaState& state) { sLua = &state; }
};

}  // namespace poke::test
