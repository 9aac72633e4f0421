/*
 * Runs a one-time pop-up: a static check on a stored setting says whether it is still due, and
 * showing it writes that setting at once. OnCreate looks up the nodes, and OnShow then starts the
 * opening animation and fills in the name and the clicks. Every click ends in CloseAndLeaveQueue,
 * which plays the closing animation and, in its callback, takes the view out of the queue and
 * closes it. mClosing is shared by the click handlers, so only the first click acts.
 */
#include "client/lobby/views/newGameTips_view.h"

#include <any>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/StackUIManager.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

bool newGameTips_view::IsDue() {
    ENGINE_SLOT_STATIC(newGameTips_view, IsDue);
    // A missing key and any stored value other than "1" both count as due.
    return !engine::Settings::HasKey(kShownKey) || engine::Settings::GetString(kShownKey) != "1";
}

void newGameTips_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(newGameTips_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    Init();
}

void newGameTips_view::Init() {
    ENGINE_SLOT(newGameTips_view, Init);
    engine::GameObject* root = gameObject();
    mask_tr = ViewParts::Node(root, "mask_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    username_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/grop/down/username_txt");
    btn_policy_tr = ViewParts::Node(root, "ViewNode_tr/grop/btn_policy_tr");
    act1_close_tr = ViewParts::Node(root, "ViewNode_tr/grop/act1_close_tr");
}

void newGameTips_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(newGameTips_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow({});
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
    InitData();
}

void newGameTips_view::InitData() {
    ENGINE_SLOT(newGameTips_view, InitData);
    // Cleared on each show, because a previous close leaves it true and the buttons would then
    // ignore clicks.
    mClosing = false;
    // Stored on show rather than on close, so the offer counts as shown even if the player never
    // presses a button.
    engine::Settings::SetString(kShownKey, "1");
    std::string name;
    if (const auto& rsp = RoleInfo::Instance().mLoginRsp) name = rsp->playeinfo().headinfo().name();
    // Without a login response the name is empty and the label reads just ":".
    if (username_txt) username_txt->SetText(name + ":");
    auto bind = [](engine::GameObject* node, std::function<void()> click) {
        if (!node) return;
        ButtonWarp::Get(node, kButtonSound)->SetClickFunc([click = std::move(click)](engine::PointerEventData&,
                                                                                   engine::GameObject*) { click(); });
    };
    bind(act1_close_tr, [this] { Closewin(); });
    bind(mask_tr, [this] { Closewin(); });
    bind(btn_policy_tr, [this] { GotoRummy500(); });
}

void newGameTips_view::GotoRummy500() {
    ENGINE_SLOT(newGameTips_view, GotoRummy500);
    if (mClosing) return;
    MsgMgr::Instance().SendMsg(0, eMsg::eGoToLobbyItem, std::any(Play_Rummy500));
    CloseAndLeaveQueue();
}

void newGameTips_view::Closewin() {
    ENGINE_SLOT(newGameTips_view, Closewin);
    if (mClosing) return;
    CloseAndLeaveQueue();
}

void newGameTips_view::CloseAndLeaveQueue() {
    ENGINE_SLOT(newGameTips_view, CloseAndLeaveQueue);
    mClosing = true;
    // Both ways out leave the queue as the view closes, so the next queued
    // pop-up opens; waiting for some later view would block the queue.
    engine::Handle<newGameTips_view> self(this);
    // The animation may finish after the view is gone, so the callback holds a handle and checks
    // it. Leaving the queue needs only the name and happens either way.
    auto done = [self] {
        StackUIManager::Instance().RemoveUi(kName);
        if (newGameTips_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    };
    auto closing = PopUIAnimation::Instance().CloseAnimation(gameObject(), done);
    if (!closing) {
        CustomDebug::LogError(closing.error().message);
        // When the animation cannot start, its callback is run by hand, otherwise the view would
        // stay open and queued.
        done();
    }
}

}  // namespace poke
