/*
 * Runs a pop-up from which the player passes on a share link. Each show registers for the
 * invitation-code reply, requests the code and wires the buttons; the reply lands in
 * GameLobby::mInviteCode, where ShareLink picks it up. The share buttons open a message box and
 * then close the window, except that Facebook without a Facebook login goes to a logout and a new
 * login instead. Callbacks that can run later hold an engine::Handle, so one that fires after the
 * view has gone does nothing.
 */
#include "client/social/views/share_view.h"

#include <functional>
#include <memory>

#include "client/bridge/AndroidUtil.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/login/LoginMgr.h"
#include "client/login/views/LoginViewActions.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "common.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

constexpr const char* kHandler = "share_view";

// No login manager and no current login both count as a guest, which sends OnClickFacebook down
// its login path rather than to the share box.
eLoginType CurrentLoginType() {
    if (!LoginMgr::HasInstance()) return eLoginType::eGuist;
    const std::shared_ptr<ILogin>& current = LoginMgr::Instance().mCurrentLogin;
    return current ? current->LoginType() : eLoginType::eGuist;
}

std::string Amount(const char* key) { return NumberShow::GetShowNumber(singleValue::GetInt(key), true, false); }

// A box with one button that copies the link as it stands when pressed, then
// runs `after`. The box is a view of its own and outlives the window.
void OpenShareBox(const char* title, const char* text, std::function<void()> after) {
    // The role id in the box's text is fixed when the box opens, but the link is built at the
    // press: a code that arrives in between still gets into the copied link.
    const std::string roleId = RoleInfo::Instance().mSelfId();
    UIManager::Instance().OpenMessageBox(
        Localization::GetStr(title), CompositeFormat(Localization::GetStr(text), {roleId}),
        [after = std::move(after)] {
            // Copying comes before `after`, so the link is already on the clipboard when another
            // app opens over the game.
            SDKUtil::Instance().CopyStrShearPlate(share_view::ShareLink());
            if (after) after();
        },
        Localization::GetStr("SHARED_18"), nullptr, "", nullptr);
}

}  // namespace

// Covers a view destroyed without a hide or release; after either of those Register finds nothing
// left to do.
share_view::~share_view() {
    Register(false);
}

void share_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(share_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    mask_tr = Node(root, "mask_tr");
    ViewNode_tr = Node(root, "ViewNode_tr");
    nameLabel_txt = Find<engine::Text>(root, "ViewNode_tr/constNode/bar_blue1/nameLabel_txt");
    shareFbBtn_tr = Node(root, "ViewNode_tr/shareFbBtn_tr");
    shareWhatsAppBtn_tr = Node(root, "ViewNode_tr/shareWhatsAppBtn_tr");
    shareLocalBtn_tr = Node(root, "ViewNode_tr/shareLocalBtn_tr");
    shareResuleDes_txt = Find<engine::Text>(root, "ViewNode_tr/shareResuleDes_txt");
    friendResultDes_txt = Find<engine::Text>(root, "ViewNode_tr/friendResultDes_txt");
    BtnClose_tr = Node(root, "ViewNode_tr/BtnClose_tr");
}

void share_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(share_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // The handler must be in place before the request goes out, or a reply could find nobody
    // listening.
    Register(true);
    common::EmptyMessage ask;
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_INVITATION_CODE, &ask);
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
    // A view shown again after a close still has the flag set; without this reset OnClickClose
    // would return at once and the window could not be closed.
    mClosing = false;

    engine::Handle<share_view> self(this);
    // The member pointer lets one lambda wire all three share buttons. A node absent from the
    // layout is skipped, leaving the others working.
    auto bind = [self](engine::GameObject* node, int sound, void (share_view::*click)()) {
        if (!node) return;
        ButtonWarp::Get(node, sound)->SetClickFunc([self, click](engine::PointerEventData&, engine::GameObject*) {
            if (share_view* view = self.Get()) (view->*click)();
        });
    };
    // Plain clicks: the close plays its own sound.
    for (engine::GameObject* node : {BtnClose_tr, mask_tr})
        if (node)
            EventListener::OnClick(node, [self] {
                if (share_view* view = self.Get()) view->OnClickClose();
            });
    bind(shareFbBtn_tr, kButtonSound, &share_view::OnClickFacebook);
    bind(shareWhatsAppBtn_tr, kButtonSound, &share_view::OnClickWhatsApp);
    bind(shareLocalBtn_tr, kButtonSound, &share_view::OnClickCopyLink);

    if (shareResuleDes_txt)
        shareResuleDes_txt->SetText(CompositeFormat(Localization::GetStr("FRIEND_13"), {Amount("GOLDS_SHARE_GET")}));
    if (friendResultDes_txt)
        friendResultDes_txt->SetText(CompositeFormat(Localization::GetStr("FRIEND_14"),
                                                     {Amount("GOLDS_INVITE_FRIEND"), Amount("MAX_INVITE_FRIEND")}));
}

void share_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(share_view, poke::UIBase, OnHide);
    // A reply that comes while the window is hidden is not handled here; the next show asks again.
    Register(false);
    UIBase::OnHide();
}

void share_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(share_view, poke::UIBase, OnRelease);
    Register(false);
    UIBase::OnRelease();
}

// Safe to call repeatedly with the same value: only a change of state reaches NetMgr, so hide,
// release and destructor together unregister once.
void share_view::Register(bool on) {
    ENGINE_SLOT(share_view, Register, on);
    if (on == mRegistered) return;
    mRegistered = on;
    if (on) {
        engine::Handle<share_view> self(this);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_RET_INVATATION_CODE,
                                        NetHandler(this, kHandler,
                                                   [self](S2CMsgData d) {
                                                       if (share_view* view = self.Get()) view->OnInvitationCode(d);
                                                   }),
                                        true);
        return;
    }
    // The view can be torn down after the network manager; Instance() is then left alone. The flag
    // above is already cleared, so no later call tries again.
    if (NetMgr::isRelaseIns()) return;
    // The key must be the same pair of view and name that was given at registration, or the
    // handler would stay.
    NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_RET_INVATATION_CODE, NetHandleKey{this, kHandler});
}

// Static because the message box calls it after the window may have gone; it reads only shared
// state.
std::string share_view::ShareLink() {
    ENGINE_SLOT_STATIC(share_view, ShareLink);
    const std::string code = GameLobby::HasInstance() ? GameLobby::Instance().mInviteCode : std::string();
    return CompositeFormat(Localization::GetStr("FRIEND_SHARE_LINK_1"), {RoleInfo::Instance().mSelfId(), code});
}

void share_view::OnInvitationCode(const S2CMsgData& data) {
    ENGINE_SLOT(share_view, OnInvitationCode, data);
    auto reply = MsgCodec::Decode<role::InvitationCodeReward>(data.ms, data.ob.Span());
    // On a failed decode the code stored earlier and the label both stay as they were, so the link
    // keeps working with the last good code.
    if (!reply) {
        CustomDebug::LogError("failed to read the invitation code: " + reply.error().message);
        return;
    }
    // Stored before the label is checked, so the link gets the code even when the layout has no
    // label.
    GameLobby::Instance().mInviteCode = reply->code();
    if (nameLabel_txt) {
        // Rich text is switched off first, so a code containing markup characters is shown
        // literally.
        nameLabel_txt->SetSupportRichText(false);
        nameLabel_txt->SetText(reply->code());
    }
}

void share_view::OnClickFacebook() {
    ENGINE_SLOT(share_view, OnClickFacebook);
    if (CurrentLoginType() != eLoginType::eFaceBook) {
        // The logout releases every view, this one with it: nothing of it is touched after.
        LoginWithFacebook();
        return;
    }
    OpenShareBox("FRIEND_TITAL_1", "FRIEND_17", [] { SDKUtil::Instance().OpenApp(AppFlag::facebook); });
    OnClickClose();
}

void share_view::LoginWithFacebook() {
    ENGINE_SLOT_STATIC(share_view, LoginWithFacebook);
    // Logout comes first, since it would otherwise end the login just started. Being static, the
    // method needs no view to go on with once its caller is released.
    LoginViewActions::Logout();
    LoginViewActions::Login(LoginViewActions::eFaceBook, LoginViewActions::eHideMs);
}

void share_view::OnClickWhatsApp() {
    ENGINE_SLOT(share_view, OnClickWhatsApp);
    OpenShareBox("FRIEND_TITAL_2", "FRIEND_18", [] { SDKUtil::Instance().OpenApp(AppFlag::whatsapp); });
    OnClickClose();
}

void share_view::OnClickCopyLink() {
    ENGINE_SLOT(share_view, OnClickCopyLink);
    // No follow-up step: the box's button only copies the link.
    OpenShareBox("FRIEND_TITAL_3", "FRIEND_19", nullptr);
    OnClickClose();
}

void share_view::OnClickClose() {
    ENGINE_SLOT(share_view, OnClickClose);
    // Further clicks while the closing animation runs are ignored, so the sound and CloseView
    // happen once per show.
    if (mClosing) return;
    mClosing = true;
    UiSound::Play(kCloseSound);
    engine::Handle<share_view> self(this);
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        if (share_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
}

}  // namespace poke
