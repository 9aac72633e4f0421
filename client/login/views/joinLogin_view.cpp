/*
 * Drives the prompt that stands between a guest and the tournament window. OnCreate finds the
 * nodes and wires the buttons once, while OnShow refreshes the texts and buttons for each showing.
 * From there the player either closes, which plays the closing animation and then opens the
 * tournament window, or picks an account, which logs out and in through LoginViewActions.
 */
#include "client/login/views/joinLogin_view.h"

#include <functional>
#include <string>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/role/singleValue.h"
#include "client/login/views/LoginViewActions.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void joinLogin_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(joinLogin_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    // Must come before the click handlers, which are attached to the nodes it finds.
    Init();
    EventListener::OnClick(bgmask_tr, [this] { OnClickClose(); });
    EventListener::OnClick(btnClose_tr, [this] { OnClickClose(); });
    EventListener::OnClick(btnGoogleConnect_tr, [this] { OnClickSetGoogle(); });
    EventListener::OnClick(btnFacebookConnect_tr, [this] { OnClickSetFaceBook(); });
    EventListener::OnClick(btnIosConnect_tr, [this] { OnClickSetIos(); });
}

// The paths follow the prefab's node tree, so renaming or moving a node there has to be matched
// here.
void joinLogin_view::Init() {
    ENGINE_SLOT(joinLogin_view, Init);
    auto* root = gameObject();
    bgmask_tr = ViewParts::Node(root, "bgmask_tr");
    title_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/title_txt");
    content_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/contentNode/content_txt");
    btnFacebookConnect_tr = ViewParts::Node(root, "ViewNode_tr/btnFacebookConnect_tr");
    btnFbLabel_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/btnFacebookConnect_tr/btnFbLabel_txt");
    faceAward_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/btnFacebookConnect_tr/Image/faceAward_txt");
    btnGoogleConnect_tr = ViewParts::Node(root, "ViewNode_tr/btnGoogleConnect_tr");
    btnGlLabel_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/btnGoogleConnect_tr/btnGlLabel_txt");
    btnIosConnect_tr = ViewParts::Node(root, "ViewNode_tr/btnIosConnect_tr");
    btnClose_tr = ViewParts::Node(root, "ViewNode_tr/btnClose_tr");
}

void joinLogin_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(joinLogin_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow({});
    InitData();
}

void joinLogin_view::InitData() {
    ENGINE_SLOT(joinLogin_view, InitData);
    // Reset on each showing; otherwise a view shown again after a close would ignore its close
    // button.
    mClosing = false;
    if (btnIosConnect_tr) btnIosConnect_tr->SetActive(false);
    if (btnGoogleConnect_tr) btnGoogleConnect_tr->SetActive(true);
    if (faceAward_txt) {
        // A table that cannot be read leaves the award out, not the prompt.
        GuardedCall(CaughtAs::Error, "show the sign-in award", [&] {
            // The early return leaves only this lambda, so the animation and content text below
            // still run. A reward of 0 is not negative and is shown like any other number.
            const int reward = singleValue::GetInt("LOGIN_FACEBOOK_REWARD");
            if (reward < 0) return;  // the table is not bound: no award to promise
            faceAward_txt->SetText(CompositeFormat(Localization::GetStr("WATCH_button_3"),
                                                   {NumberShow::GetShowNumber(reward, true, false)}));
        });
    }
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    // A failed opening animation is only logged; the prompt stays usable and its text is still
    // set.
    if (!opened) CustomDebug::LogError(opened.error().message);
    if (content_txt) content_txt->SetText(Localization::GetStr("PRIX_TIPS_12"));
}

void joinLogin_view::OnClickClose() {
    ENGINE_SLOT(joinLogin_view, OnClickClose);
    if (mClosing) return;
    // Set before anything else happens, because the mask and the close button share this handler
    // and either could be tapped while the animation runs.
    mClosing = true;
    UiSound::Play(kCloseSound);
    engine::Handle<joinLogin_view> self(this);
    // May run after the animation, when the view could already be gone. The handle then gives null
    // and closing is skipped, but the tournament window still opens. The view is not used after
    // CloseView.
    auto goOn = [self] {
        joinLogin_view* view = self.Get();
        if (view) UIManager::Instance().CloseView(kName, view);
        auto opened = UIManager::Instance().OpenView(kTournamentView);
        if (!opened) CustomDebug::LogError(opened.error().message);
    };
    auto closing = PopUIAnimation::Instance().CloseAnimation(gameObject(), goOn);
    if (!closing) {
        CustomDebug::LogError(closing.error().message);
        // Without an animation nothing would call goOn later, so it runs at once and the player is
        // not left on a prompt that ignores further taps.
        goOn();
    }
}

void joinLogin_view::OnClickSetGoogle() {
    ENGINE_SLOT(joinLogin_view, OnClickSetGoogle);
    CustomDebug::Log("连接到Google");
    // Logout comes first so the new account does not start on top of the guest session. It closes
    // every view, this one included, so the call after it uses constants only and no member of the
    // view. The Facebook and Apple handlers follow the same order.
    LoginViewActions::Logout();
    LoginViewActions::Login(LoginViewActions::eGoogle, LoginViewActions::eHideMs);
}

void joinLogin_view::OnClickSetFaceBook() {
    ENGINE_SLOT(joinLogin_view, OnClickSetFaceBook);
    CustomDebug::Log("连接到Facebook");
    LoginViewActions::Logout();
    LoginViewActions::Login(LoginViewActions::eFaceBook, LoginViewActions::eHideMs);
}

void joinLogin_view::OnClickSetIos() {
    ENGINE_SLOT(joinLogin_view, OnClickSetIos);
    CustomDebug::Log("连接到ios");
    LoginViewActions::Logout();
    LoginViewActions::Login(LoginViewActions::eApple, LoginViewActions::eHideMs);
}

}  // namespace poke
