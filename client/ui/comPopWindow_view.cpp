/*
 * Runs a message box from its open arguments to its release. OnCreate finds the parts and hooks
 * the clicks, then OnShow reads texts, labels and actions by position and starts the open
 * animation. A click runs its action and goes on to CloseAnimated, which ends in
 * UIManager::CloseView. The click handlers share mClicked, so the first one to fire shuts out the
 * others.
 */
#include "client/ui/comPopWindow_view.h"

#include <functional>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr int kButtonSound = 40;
constexpr const char* kName = "comPopWindow_view";

void PlaceX(engine::GameObject* node, float x) {
    if (auto* rt = engine::RectTransform::Of(node)) {
        glm::vec3 p = rt->localPosition();
        rt->SetLocalPosition({x, p.y, 0.f});
    }
}

// An empty text keeps the label that the template came with.
void SetLabel(engine::Text* label, const std::string& text) {
    if (label && !text.empty()) label->SetText(text);
}

}  // namespace

void comPopWindow_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(comPopWindow_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    // Has to come before the listeners, which are hooked on the nodes found here.
    Init();
    EventListener::OnClick(bgmask_tr, [this] { OnClickClose(); });
    EventListener::OnClick(btnClose_tr, [this] { OnClickClose(); });
    EventListener::OnClick(btnSure_tr, [this] { OnClickSure(); });
    EventListener::OnClick(btnCancel_tr, [this] { OnClickCancel(); });
}

void comPopWindow_view::Init() {
    ENGINE_SLOT(comPopWindow_view, Init);
    auto* root = gameObject();
    bgmask_tr = ViewParts::Node(root, "bgmask_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    btnCancel_tr = ViewParts::Node(root, "ViewNode_tr/btnCancel_tr");
    cancelLabel_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/btnCancel_tr/cancelLabel_txt");
    content_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/contentNode/content_txt");
    btnSure_tr = ViewParts::Node(root, "ViewNode_tr/btnSure_tr");
    sureLabel_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/btnSure_tr/sureLabel_txt");
    title_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/title_txt");
    btnClose_tr = ViewParts::Node(root, "ViewNode_tr/btnClose_tr");
}

void comPopWindow_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(comPopWindow_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow({});
    InitData(objs);
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
    // Runs last, so the callback finds texts and buttons already set and can change them.
    if (mShowAc_) GuardedCall(CaughtAs::Error, "run the box's appear callback", [&] { mShowAc_(this); });
}

// Positions in objs: 0 title, 1 content, 2 sure action, 3 sure label, 4 cancel action, 5 cancel
// label, 6 close action, 7 show callback, 8 release callback. An action must be stored as an
// Action; a bare lambda is another type and reads as empty.
void comPopWindow_view::InitData(const ViewArgs& objs) {
    ENGINE_SLOT(comPopWindow_view, InitData, objs);
    sureAction = ViewParts::Arg<Action>(objs, 2);
    cancelAction = ViewParts::Arg<Action>(objs, 4);
    closeAction = ViewParts::Arg<Action>(objs, 6);
    const auto sureLabel = ViewParts::Arg<std::string>(objs, 3);
    // The cancel action alone decides the layout: with one, sure moves to x 181 beside cancel;
    // without, cancel is hidden and sure goes to x 0.
    if (cancelAction) {
        if (btnCancel_tr) btnCancel_tr->SetActive(true);
        if (btnSure_tr) btnSure_tr->SetActive(true);
        PlaceX(btnSure_tr, twoBtnPos_x);
        SetLabel(sureLabel_txt, sureLabel);
        SetLabel(cancelLabel_txt, ViewParts::Arg<std::string>(objs, 5));
    } else {
        if (btnCancel_tr) btnCancel_tr->SetActive(false);
        if (btnSure_tr) btnSure_tr->SetActive(true);
        PlaceX(btnSure_tr, oneBtnPos_x);
        SetLabel(sureLabel_txt, sureLabel);
    }
    // Without an action of their own, the mask and the close button act as cancel.
    if (!closeAction) closeAction = cancelAction;
    if (objs.size() > 7) mShowAc_ = ViewParts::Arg<BoxAction>(objs, 7);
    if (objs.size() > 8) mCloseAc_ = ViewParts::Arg<BoxAction>(objs, 8);
    if (title_txt) title_txt->SetText(ViewParts::Arg<std::string>(objs, 0));
    if (content_txt) content_txt->SetText(ViewParts::Arg<std::string>(objs, 1));
}

void comPopWindow_view::CloseAnimated() {
    ENGINE_SLOT(comPopWindow_view, CloseAnimated);
    // The box may be gone before the animation ends, so the callback holds a handle and does
    // nothing once it reads null.
    engine::Handle<comPopWindow_view> self(this);
    auto closing = PopUIAnimation::Instance().CloseAnimation(gameObject(), [self] {
        if (auto* box = self.Get()) UIManager::Instance().CloseView(kName, box);
    });
    if (!closing) {
        CustomDebug::LogError(closing.error().message);
        UIManager::Instance().CloseView(kName, this);
    }
}

void comPopWindow_view::OnClickSure() {
    ENGINE_SLOT(comPopWindow_view, OnClickSure);
    if (mClicked) return;
    mClicked = true;
    UiSound::Play(kButtonSound);
    if (sureAction) sureAction();
    CloseAnimated();
}

void comPopWindow_view::OnClickCancel() {
    ENGINE_SLOT(comPopWindow_view, OnClickCancel);
    if (mClicked) return;
    mClicked = true;
    UiSound::Play(kButtonSound);
    if (cancelAction) cancelAction();
    CloseAnimated();
}

void comPopWindow_view::OnClickClose() {
    ENGINE_SLOT(comPopWindow_view, OnClickClose);
    if (mClicked) return;
    mClicked = true;
    if (closeAction) closeAction();
    UiSound::Play(kButtonSound);
    CloseAnimated();
}

void comPopWindow_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(comPopWindow_view, poke::UIBase, OnRelease);
    // Moved out first, so a second release, even one started by the callback, finds the member
    // empty.
    BoxAction closeAc = std::move(mCloseAc_);
    mCloseAc_ = nullptr;
    if (closeAc) GuardedCall(CaughtAs::Error, "run the box's destroy callback", [&] { closeAc(this); });
    UIBase::OnRelease();
}

}  // namespace poke
