/*
 * Runs a confirmation dialog whose inputs are static members that the opener fills before the view
 * is created. OnCreate finds the parts, wires the clicks and calls Show, which writes the message
 * and grows the panel. OK stores the opt-out if it is ticked, runs the action and closes; the
 * close button and the mask just close. A caller can ask IsShowEmojiCost first and skip the
 * dialog.
 */
#include "client/table/buyemoji_view_v1.h"

#include <utility>

#include "client/core/GuardedCall.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

bool buyemoji_view_v1::IsShowEmojiCost() {
    ENGINE_SLOT_STATIC(buyemoji_view_v1, IsShowEmojiCost);
    // Just a stored 1 turns the warning off; a key holding 0 or another number still gives true.
    return !(engine::Settings::HasKey(WARNEMOJICOST) && engine::Settings::GetInt(WARNEMOJICOST, 0) == 1);
}

void buyemoji_view_v1::OnCreate() {
    ENGINE_SLOT_OVERRIDE(buyemoji_view_v1, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    mask_tr = ViewParts::Node(root, "mask_tr");
    Root_tr = ViewParts::Node(root, "Root_tr");
    btnClose_tr = ViewParts::Node(root, "Root_tr/btnClose_tr");
    ok_img = ViewParts::Node(root, "Root_tr/ok_img");
    warnMsg_txt = ViewParts::Find<engine::Text>(root, "Root_tr/warnMsg_txt");
    toggle_img = ViewParts::Node(root, "Root_tr/toggle_img");
    toggleicon_img = ViewParts::Node(root, "Root_tr/toggleicon_img");
    // A click function can outlive the view, so it holds a handle and looks the view up on each
    // click; a captured `this` would dangle.
    engine::Handle<buyemoji_view_v1> self(this);
    const auto hook = [self](void (buyemoji_view_v1::*step)()) {
        return [self, step](engine::PointerEventData&, engine::GameObject*) {
            if (auto* me = self.Get()) (me->*step)();
        };
    };
    if (toggle_img) ButtonWarp::Get(toggle_img, kClickSound)->SetClickFunc(hook(&buyemoji_view_v1::OnToggle));
    if (ok_img) ButtonWarp::Get(ok_img, kClickSound)->SetClickFunc(hook(&buyemoji_view_v1::OnOk));
    if (btnClose_tr) ButtonWarp::Get(btnClose_tr, kClickSound)->SetClickFunc(hook(&buyemoji_view_v1::OnClose));
    if (mask_tr) ButtonWarp::Get(mask_tr, 0)->SetClickFunc(hook(&buyemoji_view_v1::OnClose));
    Show();
}

void buyemoji_view_v1::Show() {
    ENGINE_SLOT(buyemoji_view_v1, Show);
    if (warnMsg_txt) warnMsg_txt->SetText(mWarnMsg);
    ShowTick();
    auto* rt = Root_tr ? engine::RectTransform::Of(Root_tr) : nullptr;
    if (!rt) return;
    engine::Handle<engine::RectTransform> handle(rt);
    // The panel grows from the scale it has, which is not set here, to 1: a 0.1 s pause, then 0.3
    // s of growth. OutBack overshoots 1 a little before settling. If the transform goes away
    // meanwhile, the getter answers 1 and the setter does nothing.
    engine::Tween grow = engine::Tweens::To(
        [handle] { return handle.Get() ? handle.Get()->localScale : glm::vec3(1.f); },
        [handle](glm::vec3 v) {
            if (auto* r = handle.Get()) r->localScale = v;
        },
        glm::vec3(1.f), 0.3);
    grow.SetEase(engine::Ease::OutBack);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(0.1).Append(grow);
    seq.SetLink(gameObject());
    SingleAnimation::Get(gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

void buyemoji_view_v1::ShowTick() {
    ENGINE_SLOT(buyemoji_view_v1, ShowTick);
    if (toggleicon_img) toggleicon_img->SetActive(mDonotWarnNextTime_);
}

void buyemoji_view_v1::OnToggle() {
    ENGINE_SLOT(buyemoji_view_v1, OnToggle);
    // Changes just the member. Nothing is stored before OnOk, so leaving by the close button or
    // the mask discards the tick.
    mDonotWarnNextTime_ = !mDonotWarnNextTime_;
    ShowTick();
}

void buyemoji_view_v1::OnOk() {
    ENGINE_SLOT(buyemoji_view_v1, OnOk);
    if (mDonotWarnNextTime_) engine::Settings::SetInt(WARNEMOJICOST, 1);
    // A copy: the action may reopen this view, whose release clears the input.
    const std::function<void()> action = mOkConfirmAction;
    // An empty action is skipped and the view still closes.
    if (action) GuardedCall(CaughtAs::Error, "send the confirmed emoji", action);
    UIManager::Instance().CloseView(kViewName, this);
}

void buyemoji_view_v1::OnClose() {
    ENGINE_SLOT(buyemoji_view_v1, OnClose);
    UIManager::Instance().CloseView(kViewName, this);
}

void buyemoji_view_v1::OnRelease() {
    ENGINE_SLOT_OVERRIDE(buyemoji_view_v1, poke::UIBase, OnRelease);
    UIBase::OnRelease();
    // The action is static, so without this it would keep alive whatever it captured after the
    // view is gone. The message and the selected emoji keep their values.
    mOkConfirmAction = nullptr;
}

void RegisterTableEmojiViews() {
    ENGINE_SLOT_STATIC(poke, RegisterTableEmojiViews);
    // Ties the name to the class, so this has to run before the view is first opened by name.
    UIManager::RegisterView<buyemoji_view_v1>(buyemoji_view_v1::kViewName);
}

}  // namespace poke
