/*
 * Holds a chat action back until the current role has agreed to the rules. ShowChatWarm looks for
 * the role's stored key and either runs the action at once or opens the view, which slides its
 * panel in. Agreeing stores the key, closes the view and runs the action. Going back stores
 * nothing, so the next call asks again. Between ShowChatWarm and OnAgree the action waits in a
 * static member.
 */
#include "client/table/chat_warm_view.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/eMsg.h"
#include "client/core/role/RoleInfo.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

std::string chat_warm_view::GetChatWarmID() {
    ENGINE_SLOT_STATIC(chat_warm_view, GetChatWarmID);
    // Built on each call, so it follows the current role: role "12" gives "12chatWarm", and
    // another role on the same device has to agree for itself.
    return RoleInfo::Instance().mSelfId() + kKeySuffix;
}

void chat_warm_view::SaveHadShowWarm() {
    ENGINE_SLOT_STATIC(chat_warm_view, SaveHadShowWarm);
    engine::Settings::SetInt(GetChatWarmID(), 0);
}

bool chat_warm_view::ShowChatWarm(std::function<void()> agreeDown) {
    ENGINE_SLOT_STATIC(chat_warm_view, ShowChatWarm, agreeDown);
    // Kept on both paths and not cleared after it has run, so what the action captures stays alive
    // until the next call replaces it.
    mAgreeClickDown = std::move(agreeDown);
    if (engine::Settings::HasKey(GetChatWarmID())) {
        // A copy: the action may call here again.
        if (std::function<void()> agree = mAgreeClickDown) agree();
        return false;
    }
    auto opened = UIManager::Instance().OpenView(kName);
    // A failed open is logged and the result is still true: true tells the caller that the action
    // has not run, not that the view is visible.
    if (!opened) CustomDebug::LogError(opened.error().message);
    return true;
}

bool chat_warm_view::IsFullScreenView() {
    ENGINE_SLOT_OVERRIDE(chat_warm_view, poke::UIBase, IsFullScreenView);
    return false;
}

void chat_warm_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(chat_warm_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    backTouch_tr = ViewParts::Node(root, "backTouch_tr");
    content_tr = ViewParts::Node(root, "content_tr");
    Gree_tr = ViewParts::Node(root, "content_tr/Gree_tr");
    // Both click functions reach the view through this handle, so a click that arrives after the
    // view is gone does nothing.
    engine::Handle<chat_warm_view> self(this);
    if (Gree_tr)
        ButtonWarp::Get(Gree_tr, kClickSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
            if (chat_warm_view* view = self.Get()) view->OnAgree();
        });
    if (backTouch_tr)
        EventListener::OnClick(backTouch_tr, [self] {
            if (chat_warm_view* view = self.Get()) view->OnBack();
        });
    Show(true);
}

void chat_warm_view::Show(bool show) {
    ENGINE_SLOT(chat_warm_view, Show, show);
    if (!content_tr) return;
    engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(content_tr));
    // Moves x alone, from where the panel stands to 0 or -414, and leaves y as it is. The 0.05 s
    // pause and the 0.2 s slide make 0.25 s in all.
    engine::Tween move = engine::Tweens::To([rt] { return rt ? rt->anchoredPosition.x : 0.f; },
                                            [rt](float x) {
                                                if (rt) rt->anchoredPosition.x = x;
                                            },
                                            show ? kShownX : kHiddenX, kSlideSeconds)
                             .SetLink(content_tr);
    engine::Sequence slide = engine::Tweens::NewSequence();
    slide.AppendInterval(kSlideDelay);
    slide.Append(move);
    slide.SetLink(gameObject());
    SingleAnimation::Get(gameObject()).ShowAni(engine::Tween(slide.id()), false);
}

void chat_warm_view::OnAgree() {
    ENGINE_SLOT(chat_warm_view, OnAgree);
    // Stored before the action runs, so an action that calls ShowChatWarm again finds the key and
    // does not open the view a second time.
    SaveHadShowWarm();
    // Taken first: closing releases this view.
    std::function<void()> agree = mAgreeClickDown;
    UIManager::Instance().CloseView(kName, this);
    if (agree) agree();
}

void chat_warm_view::OnBack() {
    ENGINE_SLOT(chat_warm_view, OnBack);
    UIManager::Instance().CloseView(kName, this);
    // Sent on this path alone; OnAgree leaves the follow-up to the action.
    MsgMgr::Instance().SendMsg(0, eMsg::eLobbyChatIconShow);
}

void chat_warm_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(chat_warm_view, poke::UIBase, OnRelease);
    // The slide is cleared before the base class releases, while the game object it is looked up
    // by is still at hand.
    if (gameObject()) SingleAnimation::Get(gameObject()).ClearAni(false);
    UIBase::OnRelease();
}

}  // namespace poke
