#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/LuaLanguageSource.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/core/CompositeFormat.h"
#include "client/core/Localization.h"
#include "client/lobby/views/friendItem.h"
#include "client/net/NetMgr.h"
#include "client/social/views/SocialViews.h"
#include "client/social/views/friends_view.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/widgets/Text.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"

namespace poke::test {

// The English table's texts, a missing one shown as its toast.
struct FriendsLanguageHost : ILocalizationHost {
    void StoreLanguage(const std::string& name) override { engine::Settings::SetString("LANGUAGE", name); }
    void ShowTips(const std::string& text, float seconds) override { TipsMessage::Open(text, seconds); }
};

// The lobby screens' scene with the real friends window, the English table,
// a logged-in player ("10042", 1,284,500 gold) and a Google login.
struct FriendsScene : PrivateTableViewsScene {
    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        RoleProfile::ResetForTests();  // the rows' profile gate is the process's
        bareViews.erase(friends_view::kName);
        RegisterSocialViews();
        LuaLanguageSource::Install();
        Localization::Instance().SetHost(std::make_shared<FriendsLanguageHost>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        login->type = 1;
        LogIn();
        UI().CloseAll();
        Frame();
        web->sent.clear();
    }

    static role::FriendList Friend(const std::string& id, int32_t online = 0, int64_t gold = 1000,
                                   const std::string& name = "") {
        role::FriendList f;
        f.set_role(id);
        f.set_isonline(online);
        f.set_gold(gold);
        f.set_exp(30);
        f.set_account("acc-" + id);
        f.mutable_headinfo()->set_name(name.empty() ? "p" + id : name);
        f.mutable_headinfo()->set_icon(1);
        f.mutable_headinfo()->set_avator("");
        return f;
    }
    static role::FriendList Own() {
        role::FriendList f = Friend("10042", 0, 1284500, "Priya Sharma");
        return f;
    }

    friends_view* OpenFriends() {
        friends_view* view = Open<friends_view>(friends_view::kName);
        Run(0.6);  // the slide in
        return view;
    }
    static void Deliver(eMsgId id, const google::protobuf::Message& body) { NetMgr::Instance().HandleMsg(Received(id, body)); }
    std::vector<eMsgId> SentIds() const {
        std::vector<eMsgId> ids;
        for (const auto& s : web->sent) ids.push_back(s.ms);
        return ids;
    }
    // Shown on its page, whichever tab is open.
    static bool Shown(engine::GameObject* node) { return node && node->activeSelf(); }
    static std::vector<std::string> Roles(const std::vector<engine::Handle<friendItem>>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.Get() ? r.Get()->roleId : "<gone>");
        return out;
    }
    // The friend rows from the top of the list down.
    static std::vector<std::string> RolesOnScreen(engine::GameObject* content) {
        std::vector<std::string> out;
        for (engine::GameObject* row : content->children())
            if (auto* item = row->GetComponent<friendItem>(); item && !row->IsDestroying()) out.push_back(item->roleId);
        return out;
    }

    // A press where a person's finger lands: the centre of the node on screen,
    // through the event system, so whatever covers it takes the press.
    void Tap(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        if (!engine::EventSystem::current()) world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto* rect = engine::RectTransform::Of(node);
        engine::Canvas* canvas = nullptr;
        for (engine::GameObject* go = node; go && !canvas; go = go->parent()) canvas = go->GetComponent<engine::Canvas>();
        ASSERT_TRUE(rect && canvas);
        engine::Canvas* root = canvas->rootCanvas();
        root->UpdateRootTransform();
        const auto corners = rect->GetWorldCorners();
        const engine::Camera* camera =
            root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        const auto at = engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
        ASSERT_TRUE(at) << node->name() << " is not on screen";
        engine::EventSystem::current()->InjectPointerDown(*at);
        engine::EventSystem::current()->InjectPointerUp(*at);
    }
};

}  // namespace poke::test
