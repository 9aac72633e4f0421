/*
 * Shows a waiting spinner over a login until a close message or an HTTP timeout arrives. Creation
 * finds the circle, subscribes and starts the animation; either message closes the view, and
 * release undoes the subscription and clears the animation. The animation has two stages, a hidden
 * delay and then an endless turn, both handed to one MultiAnimation holder on the circle.
 */
#include "client/login/views/login_hide_view.h"

#include "client/core/MsgMgr.h"
#include "client/ui/MultiAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// Subscribing and unsubscribing both walk this list, so a message added here is covered by both.
// HandleMsg must also learn what to do with it, since it takes whatever it receives.
constexpr eMsg kMessages[] = {eMsg::eLoginHideClose, eMsg::eHttpSendTimeOut};

}  // namespace

void login_hide_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(login_hide_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    Init();
    RegistEvent();
    // Needs circle_tr from Init; without that node the view still opens and closes, just with no
    // spinner.
    ShowAni();
}

void login_hide_view::Init() {
    ENGINE_SLOT(login_hide_view, Init);
    circle_tr = ViewParts::Node(gameObject(), "back/circle_tr");
}

void login_hide_view::RegistEvent() {
    ENGINE_SLOT(login_hide_view, RegistEvent);
    for (eMsg ms : kMessages) MsgMgr::Instance().Regist(ms, this);
    mRegistered = true;
}

void login_hide_view::UnRegistEvent() {
    ENGINE_SLOT(login_hide_view, UnRegistEvent);
    // Makes a second call harmless. The check for an existing manager below keeps a late release
    // from calling Instance() once the manager is gone.
    if (!mRegistered) return;
    mRegistered = false;
    if (!MsgMgr::HasInstance()) return;
    for (eMsg ms : kMessages) MsgMgr::Instance().UnRegist(ms, this);
}

void login_hide_view::ShowAni() {
    ENGINE_SLOT(login_hide_view, ShowAni);
    if (!circle_tr) return;
    MultiAnimation* holder = MultiAnimation::Get(circle_tr);
    if (!holder) return;
    // The delay can end after the circle was destroyed, so the callbacks hold handles and look the
    // objects up again. The raw circle pointer is used only once both components have proved to be
    // alive.
    engine::Handle<MultiAnimation> held(holder);
    engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(circle_tr));
    engine::GameObject* circle = circle_tr;
    // Hidden for a moment, so a quick login never flashes the spinner.
    if (auto* r = rt.Get()) r->localScale = {0.f, 0.f, 1.f};
    auto wait = engine::Tweens::Empty(kShowDelay).SetLink(circle).OnComplete([held, rt, circle] {
        auto* r = rt.Get();
        auto* h = held.Get();
        if (!r || !h) return;
        r->localScale = {1.f, 1.f, 1.f};
        // Halfway through kTurnSeconds the angle is -180 degrees. A lap ends at -360, the same
        // pose as 0, so with linear easing the loops join without a visible jump.
        auto spin = engine::Tweens::Value(0.f, -360.f, kTurnSeconds,
                                          [rt](float z) {
                                              if (auto* t = rt.Get())
                                                  t->localRotation = glm::angleAxis(glm::radians(z), glm::vec3(0.f, 0.f, 1.f));
                                          })
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1)
                        .SetLink(circle);
        h->ShowAni(spin, false);
    });
    holder->ShowAni(wait, false);
}

bool login_hide_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(login_hide_view, HandleMsg, sender, ms, extra);
    // Closing may release the view, so nothing after this call touches a member.
    if (ms == eMsg::eHttpSendTimeOut || ms == eMsg::eLoginHideClose) UIManager::Instance().CloseView(kName, this);
    // Taken while open, so later subscribers do not see these two.
    return true;
}

void login_hide_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(login_hide_view, poke::UIBase, OnRelease);
    // Unsubscribing comes first so no message reaches a view that is being taken down; the base
    // release runs last, after the circle has been used.
    UnRegistEvent();
    if (circle_tr)
        if (auto* holder = circle_tr->GetComponent<MultiAnimation>()) holder->ClearAni(false);
    UIBase::OnRelease();
}

}  // namespace poke
