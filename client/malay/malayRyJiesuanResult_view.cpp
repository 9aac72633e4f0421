/*
 * Fills a result pop-up from the settlement record kept in the shared MalayRyData and decides how
 * it goes away again. OnCreate looks up the nodes and binds the two buttons; OnShow then starts
 * the opening animation and passes the record through InitData, InitShow and InitEffect, which
 * pick the buttons, portrait, sound, ribbon and glow. The timer and both buttons end in CloseView,
 * where mClosing_ lets a single closing through. Callbacks that can run later hold a Handle
 * instead of a plain pointer, because the view or its nodes may be gone by then.
 */
#include "client/malay/malayRyJiesuanResult_view.h"

#include <memory>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRySettleViews.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Accepts null, so a node that was not found is skipped here and callers need no check.
void SetActive(engine::GameObject* ob, bool on) {
    if (ob) ob->SetActive(on);
}

}  // namespace

void malayRyJiesuanResult_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(malayRyJiesuanResult_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    stars_tr = ViewParts::Node(root, "ViewNode_tr/headNode/stars_tr");
    light_tr = ViewParts::Node(root, "ViewNode_tr/headNode/light_tr");
    headImage_img = ViewParts::Find<engine::Image>(root, "ViewNode_tr/headNode/mask/headImage_img");
    ribbon_img = ViewParts::Find<engine::Image>(root, "ViewNode_tr/headNode/ribbon_img");
    ribbon_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/headNode/ribbon_img/ribbon_txt");
    btnBack_tr = ViewParts::Node(root, "ViewNode_tr/btnBack_tr");
    btnStay_tr = ViewParts::Node(root, "ViewNode_tr/btnStay_tr");
    // Comes after the lookups because it binds the clicks to btnBack_tr and btnStay_tr.
    RegistEvent();
}

void malayRyJiesuanResult_view::RegistEvent() {
    ENGINE_SLOT(malayRyJiesuanResult_view, RegistEvent);
    ButtonWarp::BindClick(btnBack_tr, kButtonSound, this, &malayRyJiesuanResult_view::OnClickLeave);
    ButtonWarp::BindClick(btnStay_tr, kButtonSound, this, &malayRyJiesuanResult_view::OnClickStay);
}

void malayRyJiesuanResult_view::OnShow(const ViewArgs& args) {
    ENGINE_SLOT_OVERRIDE(malayRyJiesuanResult_view, poke::UIBase, OnShow, args);
    UIBase::OnShow(args);
    // A view shown again still carries the flag from its last closing; left set, it would block
    // both buttons and the timer.
    mClosing_ = false;
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    // A failed opening animation is only logged; the pop-up is filled with its data all the same.
    if (!opened) CustomDebug::LogError(opened.error().message);
    InitData();
}

ViewType malayRyJiesuanResult_view::GetViewType() {
    ENGINE_SLOT_OVERRIDE(malayRyJiesuanResult_view, poke::UIBase, GetViewType);
    return ViewType::Pop;
}

void malayRyJiesuanResult_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(malayRyJiesuanResult_view, poke::UIBase, OnRelease);
    ReleaseTween();
    // The base goes last: it may free this view with its object.
    UIBase::OnRelease();
}

void malayRyJiesuanResult_view::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(malayRyJiesuanResult_view, engine::Component, OnDestroy);
    ReleaseTween();
}

// Zeroing the id makes repeated calls harmless, which matters because OnRelease, OnDestroy,
// CloseView and InitData all come through here.
void malayRyJiesuanResult_view::ReleaseTween() {
    ENGINE_SLOT(malayRyJiesuanResult_view, ReleaseTween);
    if (_tween != 0) engine::Tweens::Kill(_tween);
    _tween = 0;
}

void malayRyJiesuanResult_view::InitData() {
    ENGINE_SLOT(malayRyJiesuanResult_view, InitData);
    MalayRyData* data = MalayRyDataUtil::mData();
    // The local shared_ptr keeps the record alive until InitShow returns, since the role string is
    // passed on by reference.
    std::shared_ptr<FreshSettleData> record = data ? data->mUiData.mSettlementData : nullptr;
    if (!record) {
        CustomDebug::LogError("failed to show the Malay result: no settlement record");
        return;
    }
    // An own Out waits for a button; a round's result goes by itself.
    if (record->mSettleInfo) {
        // Drops a timer left from an earlier fill, so at most one is pending and _tween names it.
        ReleaseTween();
        engine::Handle<malayRyJiesuanResult_view> self(this);
        _tween = engine::Tweens::DelayedCall(
            kSelfCloseTime,
            [self] {
                if (malayRyJiesuanResult_view* view = self.Get()) {
                    // The timer is already firing, so its id is cleared first; otherwise
                    // ReleaseTween inside CloseView would kill the tween whose callback is
                    // running.
                    view->_tween = 0;
                    view->CloseView();
                }
            },
            false, engine::Handle<engine::GameObject>(gameObject()));
    }
    InitShow(record->mRole, record->mSettleEnum);
}

// Both buttons depend on the win state alone, while InitEffect also compares the role with the own
// id before it picks texts and sounds.
void malayRyJiesuanResult_view::InitShow(const std::string& role, game::S2CPlayerSettleInfo::winStates winState) {
    ENGINE_SLOT(malayRyJiesuanResult_view, InitShow, role, winState);
    const bool out = winState == game::S2CPlayerSettleInfo::Out;
    SetActive(btnBack_tr, out);
    SetActive(btnStay_tr, out);
    MalayRySettleViews::ShowPlayer(role, headImage_img, nullptr);
    InitEffect(role, winState);
}

// Three cases come out of own and out. Another player's result gives kOtherWinSound, the red
// ribbon and kWinnerText; an own win gives kOwnWinSound, the red ribbon and kOwnWinText; the own
// Out gives the grey ribbon, kOutText, no sound from here and no glow. Without game data, own is
// false and the first case applies.
void malayRyJiesuanResult_view::InitEffect(const std::string& role, game::S2CPlayerSettleInfo::winStates winState) {
    ENGINE_SLOT(malayRyJiesuanResult_view, InitEffect, role, winState);
    const MalayRyData* data = MalayRyDataUtil::mData();
    const bool own = data && role == data->mSelfId;
    const bool out = own && winState == game::S2CPlayerSettleInfo::Out;
    if (!own) {
        UiSound::Play(kOtherWinSound);
    } else if (!out) {
        UiSound::Play(kOwnWinSound);
    }
    MalayRySettleViews::ShowSprite(ribbon_img, out ? kGreyRibbon : kRedRibbon, false);
    if (ribbon_txt) ribbon_txt->SetText(!own ? kWinnerText : (out ? kOutText : kOwnWinText));
    WinEffect(!out);
}

// Switches the stars and the light together. Turning them off also clears the animations held by
// SingleAnimation, because both loops below repeat without end and would not finish by themselves.
void malayRyJiesuanResult_view::WinEffect(bool show) {
    ENGINE_SLOT(malayRyJiesuanResult_view, WinEffect, show);
    SetActive(stars_tr, show);
    SetActive(light_tr, show);
    if (!show) {
        if (stars_tr) SingleAnimation::Get(stars_tr).ClearAni(false);
        if (light_tr) SingleAnimation::Get(light_tr).ClearAni(false);
        return;
    }
    // GetCanvasGroup gives null for a missing stars node, so the fade is skipped in that case.
    if (engine::CanvasGroup* group = GetCanvasGroup(stars_tr)) {
        group->alpha = 0.f;
        engine::Handle<engine::CanvasGroup> held(group);
        // The fade lasts one second and then jumps back to 0, as Restart does not play backwards.
        // The setter goes through a handle because an endless loop can outlast its node.
        auto fade = engine::Tweens::Value(0.f, 1.f, 1.0, [held](float a) {
            if (engine::CanvasGroup* g = held.Get()) g->alpha = a;
        });
        fade.SetLoops(-1, engine::LoopType::Restart);
        SingleAnimation::Get(stars_tr).ShowAni(fade, false);
    }
    if (auto* rt = light_tr ? engine::RectTransform::Of(light_tr) : nullptr) {
        const glm::vec3 from = engine::EulerFromQuat(rt->localRotation);
        engine::Handle<engine::RectTransform> held(rt);
        // Turns from the light's current angles to 360 degrees about z in three seconds; starting
        // from 0 that is 120 degrees a second.
        auto spin = engine::Tweens::Value(from, glm::vec3(0.f, 0.f, 360.f), 3.0, [held](glm::vec3 e) {
            if (engine::RectTransform* r = held.Get()) r->localRotation = engine::QuatFromEuler(e);
        });
        // Linear easing keeps the speed even, so the light does not slow down and speed up at each
        // restart.
        spin.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
        SingleAnimation::Get(light_tr).ShowAni(spin, false);
    }
}

engine::CanvasGroup* malayRyJiesuanResult_view::GetCanvasGroup(engine::GameObject* node) {
    ENGINE_SLOT(malayRyJiesuanResult_view, GetCanvasGroup, node);
    if (!node) return nullptr;
    auto* group = node->GetComponent<engine::CanvasGroup>();
    return group ? group : node->AddComponent<engine::CanvasGroup>();
}

void malayRyJiesuanResult_view::CloseView() {
    ENGINE_SLOT(malayRyJiesuanResult_view, CloseView);
    // A press and the self-closing timer in one moment close once.
    if (mClosing_) return;
    // Set before the animation starts, so a press during the closing finds it already true.
    mClosing_ = true;
    ReleaseTween();
    engine::Handle<malayRyJiesuanResult_view> self(this);
    // The view is handed to UIManager from the callback, after the animation. The handle covers a
    // view that was freed in the meantime.
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        if (malayRyJiesuanResult_view* view = self.Get()) UIManager::Instance().CloseView(kViewName, view);
    });
}

void malayRyJiesuanResult_view::OnClickStay() {
    ENGINE_SLOT(malayRyJiesuanResult_view, OnClickStay);
    // A press while the pop-up closes does nothing.
    if (mClosing_) return;
    UiSound::Play(kPressSound);
    CloseView();
}

void malayRyJiesuanResult_view::OnClickLeave() {
    ENGINE_SLOT(malayRyJiesuanResult_view, OnClickLeave);
    // A second press while closing must not leave twice.
    if (mClosing_) return;
    UiSound::Play(kPressSound);
    CloseView();
    // Sent after CloseView and built from constants only, so it reads nothing of this view even if
    // the closing has already freed it.
    MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, kBack2LobbyStage);
}

}  // namespace poke
