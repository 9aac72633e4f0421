#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/activity/ActivityViews.h"
#include "client/activity/rewardsFromAds_view.h"
#include "client/activity/sevenDayDaily_view.h"
#include "client/activity/sevenDaySignItem.h"
#include "client/activity/winning_goals_view.h"
#include "client/bridge/AdMobMgr.h"
#include "client/net/NetMgr.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/store/views/StoreViewsScene.h"

namespace poke::test {

// The lobby's screens with the sign-in, the advert rewards and the winning
// goals real over the logged-in session: the repository's templates and
// tables, the pictures the build paints, the lobby connection recording what
// it sends, replies handed to the network manager as the connection would,
// presses made on screen, and an advert service scripted by the test.
struct SignInScene : StoreViewsScene {
    // The scripted advert's reward callbacks, waiting to be called.
    std::vector<std::function<void()>> adverts;

    void SetUp() override {
        StoreViewsScene::SetUp();
        for (const char* name : {rewardsFromAds_view::kName, winning_goals_view::kName}) bareViews.erase(name);
        RegisterActivityViews();
        AdMobMgr::Instance().ResetForTests();
    }
    void TearDown() override {
        AdMobMgr::Instance().ResetForTests();
        StoreViewsScene::TearDown();
    }

    static GameLobby& Lobby() { return GameLobby::Instance(); }
    static void Reply(eMsgId id, const google::protobuf::Message& body) {
        NetMgr::Instance().HandleMsg(test::Received(id, body));
    }
    // An advert service whose adverts are ready; each play keeps its reward callback.
    void ScriptAdverts() {
        AdMobMgr::Instance().SetPlayerForTests([this](std::function<void()> earned) { adverts.push_back(std::move(earned)); });
        AdMobMgr::Instance().LoadForTests();
    }

    template <class View>
    View* ShownPop() const {
        for (UIBase* v : UI().PopViews())
            if (auto* view = dynamic_cast<View*>(v); view && UIBase::IsPresent(view)) return view;
        return nullptr;
    }

    static std::string TextOf(engine::Text* t) { return t ? t->text() : "<none>"; }
    static std::string TextOf(engine::GameObject* root, const std::string& path) {
        engine::GameObject* node = root ? root->Find(path) : nullptr;
        auto* t = node ? node->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static bool Shown(engine::GameObject* node) { return node && node->activeInHierarchy(); }
    static bool Shown(engine::Image* image) { return image && image->gameObject()->activeInHierarchy(); }
};

}  // namespace poke::test
