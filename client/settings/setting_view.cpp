/*
 * Wires the settings screen to its template, to the current login and to three server replies.
 * OnCreate looks the nodes up and binds the clicks; each OnShow then registers the reply handlers,
 * rereads the rows and applies the login state and the tab. OnHide, OnRelease and the destructor
 * take the handlers back through Register, whose flag makes repeated calls harmless. Click and
 * reply callbacks reach the view through a handle, so one that fires after the view is gone does
 * nothing. Connecting and logging out are static, because the logout releases the view in the
 * middle of the click.
 */
#include "client/settings/setting_view.h"

#include <functional>
#include <optional>
#include <utility>

#include "client/content/assets/ResUtil.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/login/LoginMgr.h"
#include "client/login/views/LoginViewActions.h"
#include "client/login/views/login_view.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/settings/onlineNotificationItem.h"
#include "client/settings/setItemSelector.h"
#include "client/ui/NumberShow.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/AutoLayoutScroller.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/assets/VersionFile.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

// Together with `this` this name keys the net handlers; registering and unregistering must use the
// same pair.
constexpr const char* kHandler = "setting_view";
// The ids Register(false) removes. Keep them equal to those Register(true) adds, or a handler
// stays behind after the view hides.
constexpr eMsgId kReplies[] = {eMsgId::CMD_S2C_ROLE_INVITATION_CODE_RETURN, eMsgId::CMD_S2C_ROLE_RET_NEED_FORWARD_NEWS,
                               eMsgId::CMD_S2C_ROLE_RET_ONLINE_PUSH_FRIEND_LIST};
// Ends in a slash, since the button names are appended to it directly.
constexpr const char* kConnect = "settingNode_tr/connectNode/";
// In the order of switchRows_tr. OnCreate loops by that array's size and indexes this one, so both
// need the same length, six now.
constexpr const char* kSwitchRows[] = {"SoundsNode_tr",        "VibrationNode_tr",        "MusicNode_tr",
                                       "NotificationsNode_tr", "FriendsRequestsNode_tr", "ChallengeRequestsNode_tr"};
constexpr const char* kLabels[] = {
    "settingNode_tr/connectNode/btnFacebookConnect_tr/btnFbLabel_txt",
    "settingNode_tr/connectNode/btnGoogleConnect_tr/btnGlLabel_txt",
    "settingNode_tr/connectNode/btnGoogleLogout_tr/btnGlLogoutLabel_txt",
    "settingNode_tr/connectNode/btnFacebookLogout_tr/btnFBLogoutLabel_txt",
    "settingNode_tr/connectNode/btnAppleLogout_tr/btnApLogoutLabel_txt",
    "settingNode_tr/setDetailNode_1/SoundsNode_tr/sound/soundLabal_txt",
    "settingNode_tr/setDetailNode_1/VibrationNode_tr/vibration/vibrationLabal_txt",
    "settingNode_tr/setDetailNode_1/MusicNode_tr/music/musicLabal_txt",
    "settingNode_tr/setDetailNode_1/NotificationsNode_tr/notifications/notificationLabal_txt",
    "settingNode_tr/setDetailNode_1/FriendsRequestsNode_tr/friendsRequest/friendsRequestLabal_txt",
    "settingNode_tr/setDetailNode_1/ChallengeRequestsNode_tr/challengeRequest/roundLabal_txt",
};

// Takes null, so a node the template lacks is skipped instead of stopping the rest of a state
// change.
void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

// The type of the login in use; a guest's when none has been made.
eLoginType CurrentLoginType() {
    if (!LoginMgr::HasInstance()) return eLoginType::eGuist;
    const std::shared_ptr<ILogin>& current = LoginMgr::Instance().mCurrentLogin;
    return current ? current->LoginType() : eLoginType::eGuist;
}

}  // namespace

setting_view::setting_view() = default;

// Does nothing more when OnHide or OnRelease has already unregistered; otherwise it removes the
// handlers keyed by this address before the address becomes invalid.
setting_view::~setting_view() {
    Register(false);
}

void setting_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(setting_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    tabSetting_tr = Node(root, "normalTabs_tr/tabSetting_tr");
    tabUser_tr = Node(root, "normalTabs_tr/tabUser_tr");
    // A child's position is its tab number: child 0 is `setting`, child 1 is `userAgreement`, as
    // SetDetailView compares the index with the enum. Reordering the children in the template
    // would swap the tabs.
    for (const char* tabs : {"normalTabs_tr", "selectTabs_tr"}) {
        engine::GameObject* node = Node(root, tabs);
        auto& list = std::string(tabs) == "normalTabs_tr" ? _normalTabs : _selectTabs;
        // Children beyond the second are ignored, and a missing one leaves its entry null, which
        // Show tolerates.
        for (size_t i = 0; node && i < list.size() && i < node->children().size(); ++i) list[i] = node->children()[i];
    }
    versionTip_txt = Find<engine::Text>(root, "constNode/titleNode/versionTip_txt");
    accelerator_txt = Find<engine::Text>(root, "constNode/titleNode/accelerator_txt");
    btnClose_tr = Node(root, "constNode/btnClose_tr");
    settingNode_tr = Node(root, "settingNode_tr");
    const std::string connect = kConnect;
    connectRewardTips_txt = Find<engine::Text>(root, connect + "connectRewardTips_txt");
    btnFacebookConnect_tr = Node(root, connect + "btnFacebookConnect_tr");
    btnGoogleConnect_tr = Node(root, connect + "btnGoogleConnect_tr");
    btnAppleConnect_tr = Node(root, connect + "btnAppleConnect_tr");
    btnFacebookLogout_tr = Node(root, connect + "btnFacebookLogout_tr");
    btnGoogleLogout_tr = Node(root, connect + "btnGoogleLogout_tr");
    btnAppleLogout_tr = Node(root, connect + "btnAppleLogout_tr");
    anti_tr = Node(root, "settingNode_tr/setDetailNode_0/anti_tr");
    language_tr = Node(root, "settingNode_tr/setDetailNode_0/language_tr");
    for (size_t i = 0; i < switchRows_tr.size(); ++i)
        switchRows_tr[i] = Node(root, std::string("settingNode_tr/setDetailNode_1/") + kSwitchRows[i]);
    userAgreementNode_tr = Node(root, "userAgreementNode_tr");
    btnPolicy_tr = Node(root, "userAgreementNode_tr/btnPolicy_tr");
    btnTermsOfService_tr = Node(root, "userAgreementNode_tr/btnTermsOfService_tr");
    noContent_tr = Node(root, "userAgreementNode_tr/ContentNode/contentBg/noContent_tr");
    content_tr = Node(root, "userAgreementNode_tr/ContentNode/contentBg/content_tr");
    showContent_tr = Node(root, "userAgreementNode_tr/ContentNode/contentBg/content_tr/Scroll View/Viewport/showContent_tr");
    // The two pages lie below showContent_tr and stay null when it is missing.
    content_0 = showContent_tr ? Node(showContent_tr, "content_0") : nullptr;
    content_1 = showContent_tr ? Node(showContent_tr, "content_1") : nullptr;
    // Emptied first, so the list has one entry per path of kLabels, in the same order.
    labels_txt.clear();
    for (const char* path : kLabels) labels_txt.push_back(Find<engine::Text>(root, path));

    // Copied into the click callbacks in place of a bare `this`, and resolved anew at each click.
    engine::Handle<setting_view> self(this);
    // Bound without ButtonWarp and its button sound, because OnClickClose plays the close sound
    // itself.
    if (btnClose_tr)
        EventListener::OnClick(btnClose_tr, [self] {
            if (setting_view* view = self.Get()) view->OnClickClose();
        });
    // The account buttons touch nothing of the view: the logout releases it.
    auto bindStatic = [](engine::GameObject* node, void (*action)()) {
        if (!node) return;
        // The action is a plain function pointer, so a lambda that captures the view would not
        // compile here.
        ButtonWarp::Get(node, kButtonSound)->SetClickFunc([action](engine::PointerEventData&, engine::GameObject*) {
            action();
        });
    };
    bindStatic(btnFacebookConnect_tr, [] { ConnectWith(LoginViewActions::eFaceBook); });
    bindStatic(btnGoogleConnect_tr, [] { ConnectWith(LoginViewActions::eGoogle); });
    bindStatic(btnAppleConnect_tr, [] { ConnectWith(LoginViewActions::eApple); });
    for (engine::GameObject* logout : {btnFacebookLogout_tr, btnGoogleLogout_tr, btnAppleLogout_tr})
        bindStatic(logout, &setting_view::LogoutOnly);
    // For buttons that do need the view: the action gets it as an argument once the handle has
    // resolved, and is skipped when it has not.
    auto bind = [self](engine::GameObject* node, std::function<void(setting_view&)> action) {
        if (!node) return;
        ButtonWarp::Get(node, kButtonSound)
            ->SetClickFunc([self, action = std::move(action)](engine::PointerEventData&, engine::GameObject*) {
                if (setting_view* view = self.Get()) action(*view);
            });
    };
    // A click on the tab already open is dropped. OnShow calls SetDetailView without this test, as
    // it has to apply the stored tab even when it is unchanged.
    bind(tabSetting_tr, [](setting_view& v) {
        if (v._curViewEnum != setting) v.SetDetailView(setting);
    });
    bind(tabUser_tr, [](setting_view& v) {
        if (v._curViewEnum != userAgreement) v.SetDetailView(userAgreement);
    });
    // The index starts as Nothing, so the first click on either button gets through; clicking the
    // open page again does not run its layout a second time.
    bind(btnPolicy_tr, [](setting_view& v) {
        if (v.mCurAgreementIndex != PrivacyPolicy) v.SetAgreementShow(PrivacyPolicy);
    });
    bind(btnTermsOfService_tr, [](setting_view& v) {
        if (v.mCurAgreementIndex != TermsOfService) v.SetAgreementShow(TermsOfService);
    });
}

// Runs on each showing, so whatever can change while the view is hidden (login, row states,
// version, url key) is read again here and not in OnCreate.
void setting_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(setting_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    Register(true);
    // Started only while the node is active in the hierarchy; otherwise the version text keeps
    // what it had.
    if (gameObject() && gameObject()->activeInHierarchy()) engine::Routines::Start(*this, ReadVersionFile());
    // Once isRelaseIns() reports true, Instance() is not touched and the default key is shown
    // instead of the current one.
    if (accelerator_txt)
        accelerator_txt->SetText(std::to_string(NetMgr::isRelaseIns() ? NetMgr::INTERNETDEFAULT_URLKEY
                                                                      : NetMgr::Instance().mCurrentUrlKey));
    if (setItemSelector_1* anti = setItemSelector_1::Get(anti_tr)) anti->InitData();
    if (setItemSelector_2* language = setItemSelector_2::Get(language_tr)) language->InitData();
    // Rebuilt on each showing, so that a row is not listed twice.
    toggleItemList.clear();
    for (engine::GameObject* row : switchRows_tr) {
        if (!row) continue;
        // The component is added on the first showing and found again on later ones; a second one
        // on the same row would give it two states.
        setItemSelector* item = row->GetComponent<setItemSelector>();
        if (!item) item = row->AddComponent<setItemSelector>();
        item->InitData();
        toggleItemList.emplace_back(item);
    }
    ShowLoginType();
    // Reopens the tab that was last chosen on this view, `setting` at first.
    SetDetailView(_curViewEnum);
}

// The view's own handlers and rows go before the base class hides.
void setting_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(setting_view, poke::UIBase, OnHide);
    Register(false);
    ReleaseRows();
    UIBase::OnHide();
}

// Repeats the work of OnHide for a release that comes without one. After a hide, Register returns
// at once and the friend rows are gone, but the switch rows are told again, so
// setItemSelector::OnRelease must bear a second call.
void setting_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(setting_view, poke::UIBase, OnRelease);
    Register(false);
    ReleaseRows();
    UIBase::OnRelease();
}

// Friend rows are released and forgotten. Switch rows are only told to stop and stay listed, since
// their components remain on the template's nodes and OnShow rebuilds the list. Rows already
// destroyed resolve to null and are skipped.
void setting_view::ReleaseRows() {
    ENGINE_SLOT(setting_view, ReleaseRows);
    for (auto& row : searchFriendsItemList)
        if (onlineNotificationItem* item = row.Get()) item->ReleaseData();
    searchFriendsItemList.clear();
    for (auto& row : toggleItemList)
        if (setItemSelector* item = row.Get()) item->OnRelease();
}

// Adds or removes the three reply handlers; a call that asks for the present state changes
// nothing, so callers need not pair their calls.
void setting_view::Register(bool on) {
    ENGINE_SLOT(setting_view, Register, on);
    if (on == mRegistered) return;
    // Set before the early return below, so a later showing registers again even when there was no
    // NetMgr to unregister from.
    mRegistered = on;
    if (on) {
        engine::Handle<setting_view> self(this);
        // Turns a member function into a handler that looks the view up when the message arrives
        // and drops the message if it is gone.
        auto route = [self](void (setting_view::*handle)(const S2CMsgData&)) {
            return [self, handle](S2CMsgData d) {
                if (setting_view* view = self.Get()) (view->*handle)(d);
            };
        };
        NetMgr& net = NetMgr::Instance();
        net.RegistHandle(eMsgId::CMD_S2C_ROLE_INVITATION_CODE_RETURN,
                         NetHandler(this, kHandler, route(&setting_view::OnInvitationCodeResult)), true);
        net.RegistHandle(eMsgId::CMD_S2C_ROLE_RET_NEED_FORWARD_NEWS,
                         NetHandler(this, kHandler, route(&setting_view::OnNeedPushFriendsResult)), true);
        net.RegistHandle(eMsgId::CMD_S2C_ROLE_RET_ONLINE_PUSH_FRIEND_LIST,
                         NetHandler(this, kHandler, route(&setting_view::OnPushFriendList)), true);
        return;
    }
    // Hiding can come after NetMgr's release; there is then nothing to take the handlers from, and
    // Instance() is left alone.
    if (NetMgr::isRelaseIns()) return;
    for (eMsgId id : kReplies) NetMgr::Instance().UnRegistHandle(id, NetHandleKey{this, kHandler});
}

// Each tab has a normal and a selected node, and just one of the two is active. With
// `userAgreement` (1), tab 0 shows its normal node, tab 1 its selected one, and the agreement page
// replaces the settings page.
void setting_view::SetDetailView(tabEnum tab) {
    ENGINE_SLOT(setting_view, SetDetailView, tab);
    for (size_t i = 0; i < _normalTabs.size(); ++i) {
        const bool chosen = static_cast<int>(i) == tab;
        Show(_normalTabs[i], !chosen);
        Show(_selectTabs[i], chosen);
    }
    Show(settingNode_tr, tab == setting);
    Show(userAgreementNode_tr, tab == userAgreement);
    _curViewEnum = tab;
}

// Shows one agreement page or the "no content" node. For TermsOfService, content_1 is shown,
// content_0 is hidden and the layout works on content_1.
void setting_view::SetAgreementShow(AgreementIndex index) {
    ENGINE_SLOT(setting_view, SetAgreementShow, index);
    if (index == Nothing) {
        Show(noContent_tr, true);
        Show(content_tr, false);
    } else {
        engine::GameObject* shown = index == PrivacyPolicy ? content_0 : content_1;
        Show(content_0, index == PrivacyPolicy);
        Show(content_1, index == TermsOfService);
        Show(noContent_tr, false);
        Show(content_tr, true);
        // Comes after the page and its container have been switched on, so the scroller works on
        // the page as it is displayed.
        if (AutoLayoutScroller* layout = AutoLayoutScroller::Get(shown))
            layout->Work(showContent_tr ? engine::RectTransform::Of(showContent_tr) : nullptr);
    }
    mCurAgreementIndex = index;
}

// Delegates to the login view, so both screens write a version the same way.
std::string setting_view::GetVersionDisplay(const std::string& version) {
    ENGINE_SLOT_STATIC(setting_view, GetVersionDisplay, version);
    return login_view::GetVersionDisplay(version);
}

engine::Routine setting_view::ReadVersionFile() {
    ENGINE_SLOT_ROUTINE(setting_view, ReadVersionFile);
    // Shared with the awaited routine, which fills it in. It stays empty when no version could be
    // read, and the text is then left as it was.
    auto version = std::make_shared<std::optional<std::string>>();
    co_await login_view::ReadVersionNumber(mHttp, version);
    if (*version && versionTip_txt) versionTip_txt->SetText(GetVersionDisplay(**version));
}

// A guest sees Facebook and Google connect; a Facebook login sees Facebook logout alone; any other
// login sees Facebook connect alone. The Apple buttons and Google logout stay hidden in each case,
// though OnCreate binds them.
void setting_view::ShowLoginType() {
    ENGINE_SLOT(setting_view, ShowLoginType);
    const eLoginType type = CurrentLoginType();
    const bool guest = type == eLoginType::eGuist;
    const bool facebook = type == eLoginType::eFaceBook;
    if (connectRewardTips_txt) connectRewardTips_txt->SetText(Localization::GetStr(guest ? "SETTINGS_2" : "SETTINGS_3"));
    Show(btnFacebookConnect_tr, !facebook);
    Show(btnGoogleConnect_tr, guest);
    Show(btnAppleConnect_tr, false);
    Show(btnFacebookLogout_tr, facebook);
    Show(btnGoogleLogout_tr, false);
    Show(btnAppleLogout_tr, false);
}

// The new row joins no list here: to be sent by OnClickCreate and released by ReleaseRows it has
// to be put into searchFriendsItemList.
onlineNotificationItem* setting_view::CeateonlineNotificationItem() {
    ENGINE_SLOT(setting_view, CeateonlineNotificationItem);
    engine::GameObject* row = engine::Template::Instantiate(onlineNotificationItem::kTemplate, nullptr);
    if (!row) {
        CustomDebug::LogError(std::string("failed to make a push-friends row: no template ") +
                              onlineNotificationItem::kTemplate);
        return nullptr;
    }
    return row->AddComponent<onlineNotificationItem>();
}

onlineNotificationItem* setting_view::GetItemInSaveList(onlineNotificationItem* item) {
    ENGINE_SLOT(setting_view, GetItemInSaveList, item);
    // Compares identity, not role id. The null test matters because a handle to a destroyed row
    // also resolves to null and would match a null `item`.
    for (auto& saved : saveItemList)
        if (item && saved.Get() == item) return item;
    return nullptr;
}

// Collects the role ids of the checked rows, so three rows with two checked send two ids. With
// none checked the message still goes out, with an empty list.
void setting_view::OnClickCreate() {
    ENGINE_SLOT(setting_view, OnClickCreate);
    if (!_isCanClick) return;
    // Locks the button before sending; OnNeedPushFriendsResult unlocks it.
    _isCanClick = false;
    role::GetNeedPushFriens ask;
    for (auto& row : searchFriendsItemList) {
        onlineNotificationItem* item = row.Get();
        if (item && item->GetSeted()) ask.add_frole(item->GetRoleId());
    }
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_TELL_NEED_FORWARD_NEWS, &ask);
}

void setting_view::OnClickClose() {
    ENGINE_SLOT(setting_view, OnClickClose);
    UiSound::Play(kCloseSound);
    UIManager::Instance().CloseView(kName, this);
}

void setting_view::ConnectWith(int loginType) {
    ENGINE_SLOT_STATIC(setting_view, ConnectWith, loginType);
    // The logout releases every view, this one too: only locals from here on.
    LoginViewActions::Logout();
    // `loginType` came by value, so it is still valid after the logout.
    LoginViewActions::Login(loginType, LoginViewActions::eHideMs);
}

// Must stay static: OnCreate binds it as a plain function pointer.
void setting_view::LogoutOnly() {
    ENGINE_SLOT_STATIC(setting_view, LogoutOnly);
    LoginViewActions::Logout();
}

// An unreadable reply is only logged, and the player sees no toast.
void setting_view::OnInvitationCodeResult(const S2CMsgData& data) {
    ENGINE_SLOT(setting_view, OnInvitationCodeResult, data);
    auto reply = MsgCodec::Decode<role::InvitationCodeRewardRet>(data.ms, data.ob.Span());
    if (!reply) {
        CustomDebug::LogError("failed to read the invitation-code result: " + reply.error().message);
        return;
    }
    switch (reply->success()) {
        case 1: {
            // The amount shown comes from the client's own value table, not from the reply, which
            // carries just the result code here.
            const int64_t reward = singleValue::GetInt("GOLDS_INVITE_FRIEND");
            TipsMessage::Open(CompositeFormat(Localization::GetStr("SETTINGS_INVITE_CODE_6"),
                                              {NumberShow::GetShowNumber(reward, true, false)}),
                              kToastSeconds);
            break;
        }
        case 2: TipsMessage::Open(Localization::GetStr("SETTINGS_INVITE_CODE_4"), kToastSeconds); break;
        case 3: TipsMessage::Open(Localization::GetStr("SETTINGS_INVITE_CODE_5"), kToastSeconds); break;
        // Codes other than 1, 2 and 3 pass without a message.
        default: break;
    }
}

void setting_view::OnNeedPushFriendsResult(const S2CMsgData& data) {
    ENGINE_SLOT(setting_view, OnNeedPushFriendsResult, data);
    // Unlocked before decoding, so an unreadable answer cannot leave the button dead.
    _isCanClick = true;
    auto reply = MsgCodec::Decode<common::RetBoolMsg>(data.ms, data.ob.Span());
    // False both for a refusal and for an unreadable answer; the player gets the same toast, and
    // the log tells them apart.
    const bool saved = reply && reply->success();
    if (!reply) CustomDebug::LogError("failed to read the push-friends answer: " + reply.error().message);
    TipsMessage::Open(saved ? "save success" : setItemSelector::kSaveFailed, kToastSeconds);
}

void setting_view::OnPushFriendList(const S2CMsgData& data) {
    ENGINE_SLOT(setting_view, OnPushFriendList, data);
    auto reply = MsgCodec::Decode<role::RetFirebaseFriend>(data.ms, data.ob.Span());
    if (!reply) {
        CustomDebug::LogError("failed to read the push-friends list: " + reply.error().message);
        return;
    }
    // Replaces the former list, so an empty reply empties it; a reply that failed to decode has
    // returned above and leaves it as it was.
    _notificationList.assign(reply->frole().begin(), reply->frole().end());
}

}  // namespace poke
