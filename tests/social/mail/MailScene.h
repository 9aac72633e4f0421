/*
 * Builds the scene the mail and share tests run in and gives them helpers to feed it and read it
 * back. SetUp logs a player in, adds a friend and then empties the records, so a test sees only
 * what it causes itself. Server answers enter through NetMgr as received messages, and presses
 * enter through the event system at a computed screen point, so both take the paths that the views
 * listen on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/LuaLanguageSource.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/login/views/LoginViewActions.h"
#include "client/net/NetMgr.h"
#include "client/social/views/SocialViews.h"
#include "client/social/views/collectGoldsItem.h"
#include "client/social/views/mailDetail_view.h"
#include "client/social/views/mail_view.h"
#include "client/social/views/share_view.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Image.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"
#include "tests/support/content/PaintedTemplates.h"

namespace poke::test {

// The lobby screens' scene with the share window, the mail box and the mail
// details real, the English table, the pictures the build paints, the login
// manager's hooks recorded (a logout closes every view, as the manager's
// does) and one friend, Arjun Mehta (20017), in the session's list.
struct MailScene : PrivateTableViewsScene {
    static constexpr const char* kFriend = "20017";
    // The templates' texts of a plain message.
    static constexpr const char* kPlainTitle = "Message";
    static constexpr const char* kPlainText = "A message from the Cardroom team.";

    // One line for each hook call, in order: "logout", or "login" with its type and effect, as in
    // "login 2 2".
    std::vector<std::string> loginCalls;

    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            engine::BuiltinTemplateSource::OverRoots({"assets"}), engine::TemplateAssets{&PaintedSprite, {}}));
        LuaLanguageSource::Install();
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        // These names leave bareViews before RegisterSocialViews runs, so that the three windows
        // open as real ones.
        for (const char* name : {mail_view::kName, share_view::kName, mailDetail_view::kName}) bareViews.erase(name);
        RegisterSocialViews();
        // Both hooks capture this fixture, so they must not outlive it; TearDown resets them
        // before the base scene goes.
        LoginViewActions::SetLogoutHook([this] {
            loginCalls.push_back("logout");
            UI().CloseAll();
        });
        LoginViewActions::SetLoginHook([this](int type, int effect) {
            loginCalls.push_back("login " + std::to_string(type) + " " + std::to_string(effect));
        });
        engine::UIScreen::SetSize(1280, 720);
        LogIn();
        // Clears away whatever the login opened, so that tests start with no view standing.
        UI().CloseAll();
        Frame();
        role::FriendList giver;
        giver.set_role(kFriend);
        giver.mutable_headinfo()->set_name("Arjun Mehta");
        giver.mutable_headinfo()->set_icon(3);
        giver.mutable_headinfo()->set_avator("");
        GameLobby::Instance().friendsList.push_back(giver);
        // Cleared last, after the login has sent its own requests; a test can then expect a count
        // of exactly 1 after its first action.
        opened.clear();
        web->sent.clear();
    }
    void TearDown() override {
        LoginViewActions::ResetForTests();
        PrivateTableViewsScene::TearDown();
    }

    // Only the id and the text are set; the other fields keep their protobuf defaults.
    static role::CollcetMsg Mail(int64_t id, const std::string& text) {
        role::CollcetMsg mail;
        mail.set_id(id);
        mail.mutable_annexs()->set_fomattext(text);
        return mail;
    }
    // Returns the session's own list, so assigning to it replaces the mails. Fill it before
    // opening the mail box, which builds its rows from it.
    static std::vector<role::CollcetMsg>& Mails() { return GameLobby::Instance().collectCoinsList; }

    mail_view* OpenMailBox() { return Open<mail_view>(mail_view::kName); }
    // The rows under the list, top first.
    static std::vector<collectGoldsItem*> Rows(mail_view* view) {
        // A null view or a missing content node gives an empty list, and children without a
        // collectGoldsItem are skipped.
        std::vector<collectGoldsItem*> out;
        if (!view || !view->collectGoldsContent_tr) return out;
        for (engine::GameObject* child : view->collectGoldsContent_tr->children())
            if (auto* row = child->GetComponent<collectGoldsItem>()) out.push_back(row);
        return out;
    }
    static std::vector<int64_t> RowIds(mail_view* view) {
        std::vector<int64_t> ids;
        for (collectGoldsItem* row : Rows(view)) ids.push_back(row->MailId());
        return ids;
    }
    // The handlers run inside this call, so a test may check the view straight after it.
    static void Deliver(eMsgId id, const google::protobuf::Message& body) {
        NetMgr::Instance().HandleMsg(Received(id, body));
    }
    static void CollectOneAnswer(bool success) {
        role::RetColloeRewad answer;
        answer.set_success(success);
        Deliver(eMsgId::CMD_S2C_ROLE_RET_DOLLOE_REWAD, answer);
    }
    // Both amounts are put in the answer whatever success says.
    static void CollectAllAnswer(bool success, int32_t gold, int32_t gems) {
        role::RetClickCoreward answer;
        answer.set_success(success);
        answer.set_chipreward(gold);
        answer.set_gemreward(gems);
        Deliver(eMsgId::CMD_S2C_ROLE_RET_CLICK_COREWARD, answer);
    }

    static std::string SpriteOf(engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name : "<none>";
    }
    // A node that is active itself still counts as hidden when a parent is inactive, and so does a
    // null node.
    static bool Shown(engine::GameObject* node) { return node && node->activeInHierarchy(); }

    // A press where a finger lands: the node's point at fractions of its width
    // and height (its centre by default) on screen, through the event system.
    void Tap(engine::GameObject* node, float fx = 0.5f, float fy = 0.5f) {
        // A failed ASSERT leaves only Tap; the calling test goes on.
        ASSERT_NE(node, nullptr);
        // Made on the first tap if the scene has none; later taps find it through current().
        if (!engine::EventSystem::current()) world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto* rect = engine::RectTransform::Of(node);
        engine::Canvas* canvas = nullptr;
        // Climbs from the node itself to the nearest canvas, which may be a nested one; the render
        // mode and camera are then taken from its root.
        for (engine::GameObject* go = node; go && !canvas; go = go->parent()) canvas = go->GetComponent<engine::Canvas>();
        ASSERT_TRUE(rect && canvas) << node->name();
        engine::Canvas* root = canvas->rootCanvas();
        // Brings the root's transform up to date before the corners are read from it.
        root->UpdateRootTransform();
        const auto corners = rect->GetWorldCorners();
        // An overlay canvas is drawn without a camera, so null is passed for it.
        const engine::Camera* camera =
            root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        // Corners 0 and 2 are diagonal opposites. On an unrotated node 200 wide and 100 high,
        // fractions of 0.05 land 10 and 5 units in from corner 0.
        const glm::vec3 point = corners[0] + (corners[2] - corners[0]) * glm::vec3(fx, fy, 0.5f);
        const auto at = engine::RectTransformUtility::WorldToScreenPoint(camera, point);
        ASSERT_TRUE(at) << node->name() << " is not on screen";
        // Down and up at the same point make a click, with no frame run in between; callers check
        // sounds and boxes right after.
        engine::EventSystem::current()->InjectPointerDown(*at);
        engine::EventSystem::current()->InjectPointerUp(*at);
    }
};

}  // namespace poke::test
