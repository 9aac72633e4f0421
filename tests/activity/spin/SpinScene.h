#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/activity/ActivityViews.h"
#include "client/activity/dial_view.h"
#include "client/activity/innerDial_view.h"
#include "client/activity/luckSpin_view.h"
#include "client/content/lua/LuaRoleInfoSource.h"
#include "client/net/NetMgr.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystem.h"
#include "tests/store/views/StoreViewsScene.h"

namespace poke::test {

// The lobby's screens with the lucky spins real over the logged-in session:
// the repository's templates and tables, the pictures the build paints, the
// lobby connection recording what it sends, replies handed to the network
// manager as the connection would, and presses and swipes made on screen.
struct SpinScene : StoreViewsScene {
    void SetUp() override {
        StoreViewsScene::SetUp();
        for (const char* name : {"roundDetail_view"}) {
            bareViews.insert(name);
            UIManager::RegisterView<Neighbour>(name);
        }
        RegisterActivityViews();
        // The stakes and the bankruptcy rule read the repository's tables, as in the app.
        LuaRoleInfoSource::Install([]() -> std::optional<int64_t> {
            const common::PlayerInfo* p = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
            return p ? std::optional<int64_t>(p->gold()) : std::nullopt;
        });
    }
    void TearDown() override {
        if (innerDial_view* page = innerDial_view::Live()) page->Close();
        LobbyHosts::SetGameEntry(nullptr);
        StoreViewsScene::TearDown();
    }

    static GameLobby& Lobby() { return GameLobby::Instance(); }
    static void Reply(eMsgId id, const google::protobuf::Message& body) {
        NetMgr::Instance().HandleMsg(test::Received(id, body));
    }
    // The lucky spin open for `seconds` more, as the lobby hears it.
    static void OpenActivity(int32_t seconds) {
        role::ActiveIsOpen open;
        role::ActiveType* spin = open.add_activeinfo();
        spin->set_type(dial_view::kLuckSpin);
        spin->set_time(seconds);
        Reply(eMsgId::CMD_S2C_ROLE_ACTIVE_IS_OPEN, open);
    }
    // A player of `exp` whose six tasks stand at `tasks`; `fresh` sets the
    // annex bit that opens the wheel anew.
    void SignIn(int64_t exp, std::vector<int32_t> tasks, bool fresh = true, const std::string& lastResult = "") {
        role::LoginRsp reply = LobbyViewsScene::Reply();
        common::PlayerInfo* p = reply.mutable_playeinfo();
        p->set_exp(exp);
        p->mutable_annexs()->set_reward(fresh ? 4 : 0);
        for (int32_t t : tasks) p->mutable_annexs()->mutable_speed()->add_task(t);
        p->mutable_annexs()->mutable_speed()->set_roulette(lastResult);
        LogIn(reply);
        UI().CloseAll();
        Frame();
        web->sent.clear();
        opened.clear();
    }
    static constexpr int64_t kLevel3 = 25;
    static std::vector<int32_t> AllDone() { return {5, 3, 1, 10, 2, 50000}; }

    dial_view* OpenDial() {
        dial_view* view = Open<dial_view>(dial_view::kName);
        Frame();
        return view;
    }
    // Lets the opening choreography run out (five moves, the fades, the hint).
    static void Settle() { Run(6.0); }

    engine::EventSystem* Events() {
        if (!engine::EventSystem::current()) world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        return engine::EventSystem::current();
    }
    // The screen point of `node` at fractions of its width and height.
    glm::vec2 PointOf(engine::GameObject* node, float fx, float fy) {
        auto* rect = engine::RectTransform::Of(node);
        engine::Canvas* canvas = nullptr;
        for (engine::GameObject* go = node; go && !canvas; go = go->parent()) canvas = go->GetComponent<engine::Canvas>();
        engine::Canvas* root = canvas->rootCanvas();
        root->UpdateRootTransform();
        const auto corners = rect->GetWorldCorners();
        const engine::Camera* camera =
            root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        const glm::vec3 point = corners[0] + (corners[2] - corners[0]) * glm::vec3(fx, fy, 0.5f);
        const auto at = engine::RectTransformUtility::WorldToScreenPoint(camera, point);
        return at ? *at : glm::vec2(-1.f);
    }
    // A finger pressed on the ring's right side and moved `down` screen
    // pixels downwards (negative: upwards) from where the drag began.
    void Swipe(engine::GameObject* ring, float down) {
        ASSERT_NE(ring, nullptr);
        engine::EventSystem* events = Events();
        const glm::vec2 at = PointOf(ring, 0.5f + 204.f / 480.f, 0.55f);
        events->InjectPointerDown(at);
        const glm::vec2 begun = at - glm::vec2(0.f, 12.f);
        events->InjectPointerMove(begun);
        events->InjectPointerMove(begun - glm::vec2(0.f, down));
        events->InjectPointerUp(begun - glm::vec2(0.f, down));
        Frame();
    }
    static std::string TextOf(engine::GameObject* root, const std::string& path) {
        engine::GameObject* node = root ? root->Find(path) : nullptr;
        auto* t = node ? node->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
};

}  // namespace poke::test
