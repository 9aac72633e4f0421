/*
 * Runs the profile pop-up: it paints the record in selectPlayerData on the information page,
 * leaves the season page to ProfileSeasonTab and hosts two choosers, one for the area and one for
 * head and gender. OnCreate finds the nodes, binds the clicks and registers for replies; OnShow
 * then picks own, friend or stranger mode and enters InitData. Choices made in the choosers go out
 * as messages, and the own player record is written in the reply handlers. HeadIconItem is a
 * chooser row that reports its selection through the view's _curChooseHeadItem. OnRelease and the
 * destructor both undo the registrations.
 */
#include "client/settings/roleinfo_view_v2.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/LevelFormula.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/login/LoginMgr.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/HeadPicture.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "common.pb.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

// A chooser's row: a copy of its template row under `content`, shown, at the origin.
engine::GameObject* CopyRow(const engine::GameObject& row, engine::GameObject* content) {
    engine::GameObject* copy = engine::ObjectCopy::Copy(row, content);
    // Both list builders stop at the first row they cannot get, so a failed copy shortens the list
    // and is not dereferenced.
    if (!copy) return nullptr;
    copy->SetActive(true);
    if (auto* rt = engine::RectTransform::Of(copy)) {
        rt->SetLocalPosition({0.f, 0.f, 0.f});
        rt->localScale = {1.f, 1.f, 1.f};
        rt->localRotation = {1.f, 0.f, 0.f, 0.f};
    }
    return copy;
}

constexpr const char* kHandler = "roleinfo_view_v2";
// UnRegistMsg drops the handlers by this array and kInformationReplies, while the registering
// methods name the ids one by one. An id added on one side has to be added on the other, or its
// handler stays registered under this view's key.
constexpr eMsgId kReplies[] = {eMsgId::CMD_S2C_ROLE_RET_FRIEND_STATUS};
constexpr eMsgId kInformationReplies[] = {eMsgId::CMD_S2C_ROLE_DELETE_FRIEND_RETURN,
                                          eMsgId::CMD_S2C_ROLE_COMFIRM_AREA_CHANGE,
                                          eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, eMsgId::CMD_S2C_ROLE_SET_PLAYER_INFO};
// Subscribe uses this one list in both directions, so they stay in step; the reaction to each id
// is in HandleMsg.
constexpr eMsg kBus[] = {eMsg::eFreshRedPoint, eMsg::eRefreshHeadInfo};
// These prefixes end in a slash because Init appends the child path directly.
constexpr const char* kInfo = "ViewNode_tr/informationNode_tr/";
constexpr const char* kArea = "chooseAreaNode_tr/chooseAreaNode/";
constexpr const char* kHead = "chooseHeadIcon_tr/chooseHeadIconNode/";

std::string L(const char* key) {
    return Localization::GetStr(key);
}

void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

// A null node counts as hidden, so BackBefore closes the view when neither chooser exists.
bool Shown(engine::GameObject* node) {
    return node && node->activeSelf();
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The player's own record of the role login, none before one.
common::PlayerInfo* OwnPlayer() {
    return GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
}

// Empty before a role login. OnShow then treats a record with an id as another player's, since
// nothing can equal the own id.
std::string OwnRoleId() {
    const common::PlayerInfo* own = OwnPlayer();
    return own ? own->roleid() : std::string();
}

// The number after the last '_' of a row's name ("area_3" -> 3); -1 when none reads.
int32_t IdOfRow(const engine::GameObject* row) {
    if (!row) return -1;
    const std::string& name = row->name();
    const size_t cut = name.rfind('_');
    if (cut == std::string::npos) return -1;
    try {
        size_t used = 0;
        const int value = std::stoi(name.substr(cut + 1), &used);
        // The number must fill the whole tail. For "area_12" the cut is at 4 and 7 - 4 - 1 = 2
        // characters are read, giving 12; "area_3x" reads 1 of 2 and gives -1.
        return used == name.size() - cut - 1 ? value : -1;
    } catch (const std::exception&) {
        // std::stoi throws for a tail without digits, as in "area_", and for a number beyond int;
        // both count as no id.
        return -1;
    }
}

// The type of the login in use; a guest's when none has been made.
eLoginType CurrentLoginType() {
    if (!LoginMgr::HasInstance()) return eLoginType::eGuist;
    const std::shared_ptr<ILogin>& current = LoginMgr::Instance().mCurrentLogin;
    return current ? current->LoginType() : eLoginType::eGuist;
}

// A head on an image: a built-in picture, or the address through the one head download.
void SetHead(engine::GameObject* image, int32_t icon, const std::string& url) {
    if (IHeadImage* head = HeadPicture::For(image)) AvatorSetUtil::Instance().SetImage(head, icon, url, false);
}

// Takes the encoder's result as it is, so callers can pass the call straight in. A failed encoding
// is logged and nothing is sent.
void SendBare(eMsgId id, Result<std::vector<uint8_t>> bytes) {
    if (!bytes) {
        CustomDebug::LogError(std::string("failed to send ") + std::to_string(static_cast<int>(id)) + ": " +
                              bytes.error().message);
        return;
    }
    GameLobby::Instance().SendNetMsg(static_cast<uint16_t>(id), std::string(bytes->begin(), bytes->end()));
}

// Decodes a reply, or logs the failure under the name in `what` and returns none. Each handler
// decides what none means: the blacklist handler ignores it, the remove-friend handler reports a
// failure.
template <class Reply>
std::optional<Reply> Read(const S2CMsgData& data, const char* what) {
    auto reply = MsgCodec::Decode<Reply>(data.ms, data.ob.Span());
    if (!reply) {
        CustomDebug::LogError(std::string("failed to read ") + what + ": " + reply.error().message);
        return std::nullopt;
    }
    return std::move(reply.value());
}

}  // namespace

// ---- HeadIconItem ----

HeadIconItem* HeadIconItem::Get(engine::GameObject* row) {
    ENGINE_SLOT_STATIC(HeadIconItem, Get, row);
    if (!row) return nullptr;
    // An item already on the row is returned as it is. BindCom runs here just for a new one, so
    // the nodes are in place before InitData needs them.
    if (auto* item = row->GetComponent<HeadIconItem>()) return item;
    auto* item = row->AddComponent<HeadIconItem>();
    item->BindCom();
    return item;
}

void HeadIconItem::BindCom() {
    ENGINE_SLOT(HeadIconItem, BindCom);
    engine::GameObject* row = gameObject();
    headImg = row ? row->Find("areaImg") : nullptr;
    chooseImg = row ? row->Find("chooseBg") : nullptr;
    normalBg = row ? row->Find("normalBg") : nullptr;
}

// Row 0 is the picture that goes with the login type; a later row stands for built-in picture
// index - 1, so index 3 shows icon 2. curId and url describe the head now in use and decide which
// row starts out marked.
void HeadIconItem::InitData(int32_t index, int32_t curId, roleinfo_view_v2* base, const std::string& url) {
    ENGINE_SLOT(HeadIconItem, InitData, index, curId, base, url);
    // Set before anything else, because UpdateChooseState reports a marked row to the view through
    // this handle.
    _baseUi = engine::Handle<roleinfo_view_v2>(base);
    if (index == 0) {
        InitPlatformData(curId, url);
        return;
    }
    _iconId = index - 1;
    _IsHeadUrl = false;
    SetHead(headImg, _iconId, "");
    // With an address in use the built-in rows keep the template's state.
    if (url.empty()) UpdateChooseState(curId == _iconId);
}

// Guest and Apple logins get a fixed icon number, 101 or 100, and the row is marked when the icon
// in use is that number. Other login types use the address from PlayerInfoUtil and are marked when
// it equals the one in use. Without a login the guest branch runs, see CurrentLoginType.
void HeadIconItem::InitPlatformData(int32_t icon, const std::string& url) {
    ENGINE_SLOT(HeadIconItem, InitPlatformData, icon, url);
    _IsHeadUrl = false;
    bool selected = false;
    switch (CurrentLoginType()) {
        case eLoginType::eGuist:
            _iconId = 101;
            selected = icon == 101;
            break;
        case eLoginType::eApple:
            _iconId = 100;
            selected = icon == 100;
            break;
        default:
            // GetHeadId and IsUrl follow this flag: with it set, the confirm sends the address and
            // the reply handler stores an address instead of an icon number.
            _IsHeadUrl = true;
            _curUrl = PlayerInfoUtil::GetAvataURL();
            selected = _curUrl == url;
            break;
    }
    UpdateChooseState(selected);
    SetHead(headImg, _iconId, _curUrl);
}

// Marking a row also makes it the view's chosen head, while unmarking leaves _curChooseHeadItem
// alone. OnClickChooseHeadIcon can therefore unmark the whole list first and mark the new row last
// without losing the choice in between.
void HeadIconItem::UpdateChooseState(bool show) {
    ENGINE_SLOT(HeadIconItem, UpdateChooseState, show);
    Show(chooseImg, show);
    Show(normalBg, !show);
    if (show)
        if (roleinfo_view_v2* owner = _baseUi.Get()) owner->_curChooseHeadItem = engine::Handle<HeadIconItem>(this);
}

// Both kinds travel as text in the same message: icon 4 goes out as "4", an address goes out
// unchanged.
std::string HeadIconItem::GetHeadId() const {
    ENGINE_SLOT(HeadIconItem, GetHeadId);
    return _IsHeadUrl ? _curUrl : std::to_string(_iconId);
}

bool HeadIconItem::IsUrl() const {
    ENGINE_SLOT(HeadIconItem, IsUrl);
    return _IsHeadUrl;
}

// ---- the view's frame ----

roleinfo_view_v2::~roleinfo_view_v2() {
    // Covers a view destroyed without OnRelease. After OnRelease both flags are already cleared,
    // and the call returns without touching a manager.
    UnRegistMsg();
}

ViewType roleinfo_view_v2::GetViewType() {
    ENGINE_SLOT_OVERRIDE(roleinfo_view_v2, poke::UIBase, GetViewType);
    return ViewType::Pop;
}

bool roleinfo_view_v2::IsFullScreenView() {
    ENGINE_SLOT_OVERRIDE(roleinfo_view_v2, poke::UIBase, IsFullScreenView);
    return false;
}

// The order counts: RegistEvent binds to the node pointers that Init fills, and the replies are
// registered last, so a handler that repaints finds the nodes looked up.
void roleinfo_view_v2::OnCreate() {
    ENGINE_SLOT_OVERRIDE(roleinfo_view_v2, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    Init();
    RegistEvent();
    RegistMsg();
}

// Looks the nodes up by their paths from the root. Show and SetText accept null, so a path that
// yields nothing costs that one element and not the whole view. A path changed in the layout has
// to be changed here too.
void roleinfo_view_v2::Init() {
    ENGINE_SLOT(roleinfo_view_v2, Init);
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    const std::string info = kInfo, area = kArea, head = kHead;
    maskBg_tr = Node(root, "maskBg_tr");
    ViewNode_tr = Node(root, "ViewNode_tr");
    title_txt = Find<engine::Text>(root, "ViewNode_tr/titleNode/title_txt");
    btnClose_tr = Node(root, "ViewNode_tr/titleNode/btnClose_tr");
    tabInformation_tr = Node(root, "ViewNode_tr/tabsNode/tabInformation_tr");
    tabInfoRedPoint_tr = Node(root, "ViewNode_tr/tabsNode/tabInformation_tr/tabInfoRedPoint_tr");
    tabPerformance_tr = Node(root, "ViewNode_tr/tabsNode/tabPerformance_tr");
    tabPerformanceRedPoint_tr = Node(root, "ViewNode_tr/tabsNode/tabPerformance_tr/tabPerformanceRedPoint_tr");
    tabSeason_tr = Node(root, "ViewNode_tr/tabsNode/tabSeason_tr");
    tabSeasonRedPoint_tr = Node(root, "ViewNode_tr/tabsNode/tabSeason_tr/tabSeasonRedPoint_tr");
    informationNode_tr = Node(root, "ViewNode_tr/informationNode_tr");
    head_img = Node(root, info + "headMask/head_img");
    userName_txt = Find<engine::Text>(root, info + "userName_txt");
    id_txt = Find<engine::Text>(root, info + "id_txt");
    lvStar_tr = Node(root, info + "lvNode/lvStar_tr");
    lv_txt = Find<engine::Text>(root, info + "lvNode/lvStar_tr/lv_txt");
    coins_txt = Find<engine::Text>(root, info + "coinsNode/bg/coins_txt");
    gems_txt = Find<engine::Text>(root, info + "gemsNode/bg/gems_txt");
    highestWinLabel_txt = Find<engine::Text>(root, info + "highestWin/highestWinLabel_txt");
    roundDetailLabel_txt = Find<engine::Text>(root, info + "roundDetailNode/roundDetailLabel_txt");
    PrivateTableLabel_txt = Find<engine::Text>(root, info + "PrivateTableNode/PrivateTableLabel_txt");
    Area_img = Find<engine::Image>(root, info + "AreaNode/Area_img");
    BtnChangeArea_tr = Node(root, info + "BtnChangeArea_tr");
    btnRemoveFriend_tr = Node(root, info + "btnRemoveFriend_tr");
    btnAddFriend_tr = Node(root, info + "btnAddFriend_tr");
    btnAddBlackList_tr = Node(root, info + "btnAddBlackList_tr");
    performanceNode_tr = Node(root, "ViewNode_tr/performanceNode_tr");
    seasonNode_tr = Node(root, "ViewNode_tr/seasonNode_tr");
    lvTipsNode_tr = Node(root, "levelInfoTipsNode/lvTipsNode_tr");
    lvTipsMask_tr = Node(root, "levelInfoTipsNode/lvTipsNode_tr/lvTipsMask_tr");
    levelInfo_txt = Find<engine::Text>(root, "levelInfoTipsNode/lvTipsNode_tr/node/levelInfo_txt");
    levelDes_txt = Find<engine::Text>(root, "levelInfoTipsNode/lvTipsNode_tr/node/levelDes_txt");

    chooseAreaNode_tr = Node(root, "chooseAreaNode_tr");
    chooseAreaMask_tr = Node(root, "chooseAreaNode_tr/chooseAreaMask_tr");
    chooseAreaTitle_txt = Find<engine::Text>(root, area + "titleBg/chooseAreaTitle_txt");
    btnConfirmArea_tr = Node(root, area + "btnConfirmArea_tr");
    areaItem_tr = Node(root, area + "AreaNode/areaItem_tr");
    AreaContent_tr = Node(root, area + "AreaNode/Viewport/AreaContent_tr");
    btnCloseArea_tr = Node(root, area + "btnCloseArea_tr");
    curChooseArea_img = Find<engine::Image>(root, area + "curChooseNode/curChooseArea_img");
    chooseHeadIcon_tr = Node(root, "chooseHeadIcon_tr");
    chooseHeadIconMask_tr = Node(root, "chooseHeadIcon_tr/chooseHeadIconMask_tr");
    chooseHeadIcon_txt = Find<engine::Text>(root, head + "titleBg/chooseHeadIcon_txt");
    btnChooseGender_tr = Node(root, head + "btnChooseGender_tr");
    headIcon_tr = Node(root, head + "AreaNode/headIcon_tr");
    HeadIconContent_tr = Node(root, head + "AreaNode/Viewport/HeadIconContent_tr");
    btnCloseHeadIcon_tr = Node(root, head + "btnCloseHeadIcon_tr");
    btnGenderBoy_tr = Node(root, head + "curChooseGenderNode/btnGenderBoy_tr");
    btnGenderGirl_tr = Node(root, head + "curChooseGenderNode/btnGenderGirl_tr");
}

void roleinfo_view_v2::RegistEvent() {
    ENGINE_SLOT(roleinfo_view_v2, RegistEvent);
    ButtonWarp::BindClick(tabInformation_tr, kButtonSound, this, &roleinfo_view_v2::OnClickTabInformation);
    ButtonWarp::BindClick(tabPerformance_tr, kButtonSound, this, &roleinfo_view_v2::OnClickTabPerformance);
    ButtonWarp::BindClick(tabSeason_tr, kButtonSound, this, &roleinfo_view_v2::OnClickTabSeason);
    engine::Handle<roleinfo_view_v2> self(this);
    // The background mask closes the view just as the close button does. Neither is given a button
    // sound, because OnClickClose plays its own.
    for (engine::GameObject* close : {maskBg_tr, btnClose_tr})
        EventListener::OnClick(close, [self] {
            if (roleinfo_view_v2* view = self.Get()) view->OnClickClose();
        });
    RegistEvent_Information();
}

void roleinfo_view_v2::RegistEvent_Information() {
    ENGINE_SLOT(roleinfo_view_v2, RegistEvent_Information);
    engine::Handle<roleinfo_view_v2> self(this);
    // Binds a click without a button sound, for masks and pictures. The view is resolved when the
    // click happens, so a click after its destruction does nothing.
    auto relay = [self](engine::GameObject* node, void (roleinfo_view_v2::*click)()) {
        EventListener::OnClick(node, [self, click] {
            if (roleinfo_view_v2* view = self.Get()) (view->*click)();
        });
    };
    ButtonWarp::BindClick(btnAddFriend_tr, kButtonSound, this, &roleinfo_view_v2::OnClickAddFriend);
    ButtonWarp::BindClick(btnRemoveFriend_tr, kButtonSound, this, &roleinfo_view_v2::OnClickRemoveFriend);
    ButtonWarp::BindClick(btnAddBlackList_tr, kButtonSound, this, &roleinfo_view_v2::OnClickAddBlackList);
    ButtonWarp::BindClick(lvStar_tr, kButtonSound, this, &roleinfo_view_v2::OnClickOpenLvTips);
    relay(lvTipsMask_tr, &roleinfo_view_v2::OnClickCloseLvTips);
    relay(head_img, &roleinfo_view_v2::OnClickHeadImg);
    relay(BtnChangeArea_tr, &roleinfo_view_v2::OnClickChangeArea);
    // Mask and close button of both choosers share one way back, which sends nothing.
    relay(chooseAreaMask_tr, &roleinfo_view_v2::OnClickBackToInformation);
    relay(chooseHeadIconMask_tr, &roleinfo_view_v2::OnClickBackToInformation);
    ButtonWarp::BindClick(btnCloseArea_tr, kButtonSound, this, &roleinfo_view_v2::OnClickBackToInformation);
    ButtonWarp::BindClick(btnCloseHeadIcon_tr, kButtonSound, this, &roleinfo_view_v2::OnClickBackToInformation);
    ButtonWarp::BindClick(btnConfirmArea_tr, kButtonSound, this, &roleinfo_view_v2::OnClickConfirmChangeArea);
    ButtonWarp::BindClick(btnGenderBoy_tr, kButtonSound, this, &roleinfo_view_v2::OnClickChangeGenderBoy);
    ButtonWarp::BindClick(btnGenderGirl_tr, kButtonSound, this, &roleinfo_view_v2::OnClickChangeGenderGirl);
    ButtonWarp::BindClick(btnChooseGender_tr, kButtonSound, this, &roleinfo_view_v2::OnClickChangeGenderConfirm);
}

void roleinfo_view_v2::RegistMsg() {
    ENGINE_SLOT(roleinfo_view_v2, RegistMsg);
    // A second call does nothing, and UnRegistMsg learns from the same flag whether there are
    // handlers to take back.
    if (mRegistered) return;
    mRegistered = true;
    engine::Handle<roleinfo_view_v2> self(this);
    NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_RET_FRIEND_STATUS, NetHandler(this, kHandler, [self](S2CMsgData d) {
                                        if (roleinfo_view_v2* view = self.Get()) view->FriendShipResponse(d);
                                    }),
                                    true);
    Subscribe(true);
    RegistMsg_Information();
}

void roleinfo_view_v2::RegistMsg_Information() {
    ENGINE_SLOT(roleinfo_view_v2, RegistMsg_Information);
    engine::Handle<roleinfo_view_v2> self(this);
    // Turns a member function into a reply callback that looks the view up when the message
    // arrives, so a reply for a destroyed view is dropped.
    auto route = [self](void (roleinfo_view_v2::*handle)(const S2CMsgData&)) {
        return [self, handle](S2CMsgData d) {
            if (roleinfo_view_v2* view = self.Get()) (view->*handle)(d);
        };
    };
    NetMgr& net = NetMgr::Instance();
    net.RegistHandle(eMsgId::CMD_S2C_ROLE_DELETE_FRIEND_RETURN,
                     NetHandler(this, kHandler, route(&roleinfo_view_v2::RemoveFriendResponse)), true);
    net.RegistHandle(eMsgId::CMD_S2C_ROLE_COMFIRM_AREA_CHANGE,
                     NetHandler(this, kHandler, route(&roleinfo_view_v2::ResponseAreaChange)), true);
    // Single registration: a friends window under this profile loses the id
    // until it takes it back when this view goes.
    net.RegistHandle(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT,
                     NetHandler(this, kHandler, route(&roleinfo_view_v2::ResponseAddBlackListResult)), true);
    net.RegistHandle(eMsgId::CMD_S2C_ROLE_SET_PLAYER_INFO,
                     NetHandler(this, kHandler, route(&roleinfo_view_v2::ResponseChangeHeadIcon)), true);
}

void roleinfo_view_v2::UnRegistMsg() {
    ENGINE_SLOT(roleinfo_view_v2, UnRegistMsg);
    // Stands before the mRegistered test because the bus subscription keeps a flag of its own.
    Subscribe(false);
    if (!mRegistered) return;
    mRegistered = false;
    // The network manager may be released before the view. There is then nothing to unregister
    // from, and Instance() must not be asked for.
    if (NetMgr::isRelaseIns()) return;
    // The key has to match the view pointer and name that were passed to NetHandler, or the
    // handler is not found.
    for (eMsgId id : kReplies) NetMgr::Instance().UnRegistHandle(id, NetHandleKey{this, kHandler});
    UnRegistMsg_Information();
}

void roleinfo_view_v2::UnRegistMsg_Information() {
    ENGINE_SLOT(roleinfo_view_v2, UnRegistMsg_Information);
    for (eMsgId id : kInformationReplies) NetMgr::Instance().UnRegistHandle(id, NetHandleKey{this, kHandler});
}

void roleinfo_view_v2::Subscribe(bool on) {
    ENGINE_SLOT(roleinfo_view_v2, Subscribe, on);
    // Asking for the state already in force does nothing, so calls need not be paired or counted.
    if (on == mSubscribed) return;
    mSubscribed = on;
    // The flag is already cleared here, so a view that outlives the message manager does not try
    // again from its destructor.
    if (!on && !MsgMgr::HasInstance()) return;
    for (eMsg ms : kBus) {
        if (on)
            MsgMgr::Instance().Regist(ms, this);
        else
            MsgMgr::Instance().UnRegist(ms, this);
    }
}

void roleinfo_view_v2::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(roleinfo_view_v2, poke::UIBase, OnShow, objs);
    (void)objs;
    UIBase::OnShow({});
    // Each branch below ends in InitData, which activates the object again; a new branch that did
    // not would leave the view hidden.
    if (gameObject()) gameObject()->SetActive(false);
    const std::string own = OwnRoleId();
    // The own profile is also the fallback for a record without an id. Another player's id is
    // looked up in the friend list, which decides whether the remove button can appear.
    if (!selectPlayerData.roleId.empty() && selectPlayerData.roleId != own) {
        if (GameLobby::Instance().IsContainFriend(selectPlayerData.roleId))
            InitData(false, true);
        else
            RequestInfo();
    } else {
        InitData(true, false);
    }
}

// Sends no request: a stranger is painted from what selectPlayerData already holds, as neither the
// own player nor a friend.
void roleinfo_view_v2::RequestInfo() {
    ENGINE_SLOT(roleinfo_view_v2, RequestInfo);
    InitData(false, false);
}

// Paints the whole view from selectPlayerData. FriendShipResponse calls it again on a view that is
// already open, so it has to work as a repaint too, and the opening animation then runs once more.
void roleinfo_view_v2::InitData(bool isSelf, bool isfriend) {
    ENGINE_SLOT(roleinfo_view_v2, InitData, isSelf, isfriend);
    if (gameObject()) gameObject()->SetActive(true);
    canBeAsk = true;
    mShownData = true;
    // Set before the animation starts, so an end reported at once finds it. Whichever comes first
    // of the animation's end, a close or the release clears it and reopens the chat rows; the
    // later ones see false and leave them alone.
    mOpening = true;
    engine::Handle<roleinfo_view_v2> self(this);
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), [self] {
        // A close before the end has reopened the chat rows already.
        roleinfo_view_v2* view = self.Get();
        if (!view || !view->mOpening) return;
        view->mOpening = false;
        RoleProfile::ReopenChatSend();
    });
    if (!opened) {
        // Without an animation no end will be reported, so the chat rows are reopened here.
        CustomDebug::LogError(opened.error().message);
        mOpening = false;
        RoleProfile::ReopenChatSend();
    }
    // True for a friend entry whose from() is not 0. InitData_Infomation keeps the remove button
    // hidden for such a friend.
    bool isfbfriend = false;
    for (const role::FriendList& f : GameLobby::Instance().friendsList)
        if (f.role() == selectPlayerData.roleId && f.from() != 0) isfbfriend = true;
    mIsSelf = isSelf;
    // The season tab is built on the first pass, with the role id of that moment, and kept until
    // ReleaseSeasonTab; later passes just tell it whether the profile is the own one.
    if (mSeasonTab) mSeasonTab->SetIsSelf(isSelf);
    else mSeasonTab = std::make_unique<ProfileSeasonTab>(gameObject(), selectPlayerData.roleId, isSelf);
    // The current tab is applied again and not reset, so a repaint leaves the player on the same
    // page.
    SetTabInfo(_curTab);
    InitData_Infomation(isSelf, isfriend, isfbfriend);
    RedPointFresh();
}

// The titles and the page table are both indexed by the enum value, so eInformation, ePerformance
// and eSeason must stay 0, 1 and 2 in that order. A value outside them gives an empty title and
// hides the three pages.
void roleinfo_view_v2::SetTabInfo(eTabEnum tab) {
    ENGINE_SLOT(roleinfo_view_v2, SetTabInfo, tab);
    const char* titles[] = {"LOBBY_PERSONAL_2", "LOBBY_PERSONAL_14", "LOBBY_PERSONAL_15"};
    SetText(title_txt, tab >= eInformation && tab <= eSeason ? L(titles[tab]) : std::string());
    const std::pair<engine::GameObject*, engine::GameObject*> tabs[] = {
        {informationNode_tr, tabInformation_tr}, {performanceNode_tr, tabPerformance_tr}, {seasonNode_tr, tabSeason_tr}};
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == tab;
        Show(tabs[i].first, chosen);
        Show(tabs[i].second ? tabs[i].second->Find("choose") : nullptr, chosen);
    }
    _curTab = tab;
}

void roleinfo_view_v2::InitData_Infomation(bool isSelf, bool isfriend, bool isfbfriend) {
    ENGINE_SLOT(roleinfo_view_v2, InitData_Infomation, isSelf, isfriend, isfbfriend);
    const RoleDisplayInfo& r = selectPlayerData;
    SetHead(head_img, r.icon, r.avator);
    SetText(userName_txt, GameLobby::ShowpPlayerName(r.name, false));
    SetText(id_txt, "ID: " + r.roleId);
    SetText(highestWinLabel_txt, NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(r.winMax), true, false, false));
    SetText(roundDetailLabel_txt,
            NumberShow::GetShowNumber(r.win, true, false) + "/" + NumberShow::GetShowNumber(r.lost, true, false));
    SetText(coins_txt, NumberShow::GetShowNumber(r.gold, false, false));
    SetText(gems_txt, NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(r.gem), true, false, false));
    SetText(lv_txt, std::to_string(LevelFormula::Instance().TranslateExp2Lv(r.exp)));
    UpdateAddBlackListBtnActive(!isSelf && !GameLobby::Instance().IsContainInBlackList(r.roleId));
    SetPrivateTableTime(r.root_time);
    Show(BtnChangeArea_tr, isSelf);
    Show(btnRemoveFriend_tr, isfriend && !isSelf && !isfbfriend);
    SetAreaImgInformation(r.area);
}

void roleinfo_view_v2::RefData_Infomation() {
    ENGINE_SLOT(roleinfo_view_v2, RefData_Infomation);
    const common::PlayerInfo* own = OwnPlayer();
    // Without a role login the two labels keep the text they have.
    if (!own) return;
    SetText(coins_txt, NumberShow::GetShowNumber(own->gold(), false, false));
    SetText(gems_txt, NumberShow::GetShowNumber(GameLobby::Instance().GetGemNum(), true, false, false));
}

void roleinfo_view_v2::ShowAreaPicture(engine::Image* image, const std::string& key) {
    ENGINE_SLOT(roleinfo_view_v2, ShowAreaPicture, image, key);
    if (!image) return;
    // A missing picture leaves the image empty rather than a blank box.
    auto sprite = key.empty() ? nullptr : TableSprites::Load(key);
    image->SetSprite(sprite);
    image->SetColor({1.f, 1.f, 1.f, sprite ? 1.f : 0.f});
}

// The picture's key is built from the number: area 5 asks for "area_5.asset" under kRoleInfoAtlas.
void roleinfo_view_v2::SetAreaImgInformation(int32_t area) {
    ENGINE_SLOT(roleinfo_view_v2, SetAreaImgInformation, area);
    ShowAreaPicture(Area_img, std::string(kRoleInfoAtlas) + "area_" + std::to_string(area) + ".asset");
}

void roleinfo_view_v2::UpdateAddBlackListBtnActive(bool show) {
    ENGINE_SLOT(roleinfo_view_v2, UpdateAddBlackListBtnActive, show);
    mCanAddBlackList = show;
}

void roleinfo_view_v2::SetPrivateTableTime(int32_t rootTime) {
    ENGINE_SLOT(roleinfo_view_v2, SetPrivateTableTime, rootTime);
    // Stops a countdown left by an earlier record; just the last branch below starts one again.
    updatePrivateTable = false;
    // In 64 bits: an end time far from the server time must not wrap.
    const int64_t r = static_cast<int64_t>(rootTime) - GameLobby::Instance().ServerTime();
    if (r <= 0) {
        SetText(PrivateTableLabel_txt, L("SHARED_40"));
    } else if (r == kForever) {
        // This exact remainder is tested ahead of the day count, which would otherwise take it
        // whenever it is at least kDaySeconds.
        SetText(PrivateTableLabel_txt, L("CHAT_buy_4"));
    } else if (r >= kDaySeconds) {
        // Integer division drops the started day, so two and a half days read as 2. No countdown
        // runs in this range.
        SetText(PrivateTableLabel_txt, CompositeFormat(L("ROLE_19"), {std::to_string(r / kDaySeconds)}));
    } else {
        // Here r lies between 1 and kDaySeconds - 1. The label is written at once, so it does not
        // show old text until the next Update.
        surplusPrivateTableSec = static_cast<int32_t>(r);
        tmpTabelTime = 0.f;
        updatePrivateTable = true;
        SetText(PrivateTableLabel_txt, TranslateTimeFormat(surplusPrivateTableSec));
    }
}

// Counts the label down by one each time a second of frame time has gathered. The gathered time
// returns to 0 and not to its remainder, and one frame takes off one second at most. From 2 the
// label runs through 2, 1 and 0; after a further second at 0 the countdown turns itself off.
void roleinfo_view_v2::Update() {
    ENGINE_SLOT_OVERRIDE(roleinfo_view_v2, engine::Component, Update);
    if (!updatePrivateTable) return;
    SetText(PrivateTableLabel_txt, TranslateTimeFormat(surplusPrivateTableSec));
    tmpTabelTime += static_cast<float>(engine::Time::deltaTime());
    if (tmpTabelTime < 1.f) return;
    if (surplusPrivateTableSec < 1)
        updatePrivateTable = false;
    else
        --surplusPrivateTableSec;
    tmpTabelTime = 0.f;
}

// Formats seconds as hours, minutes and seconds with at least two digits each: 3725 is 1 hour, 125
// / 60 = 2 minutes and 5 seconds, so "01:02:05". Hours do not wrap into days. The callers pass 0
// or more.
std::string roleinfo_view_v2::TranslateTimeFormat(int32_t s) {
    ENGINE_SLOT_STATIC(roleinfo_view_v2, TranslateTimeFormat, s);
    auto two = [](int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(s / 3600) + ":" + two(s % 3600 / 60) + ":" + two(s % 60);
}

void roleinfo_view_v2::RedPointFresh() {
    ENGINE_SLOT(roleinfo_view_v2, RedPointFresh);
    Show(tabInfoRedPoint_tr, IsRedPoint_Information());
    Show(tabPerformanceRedPoint_tr, IsRedPoint_Performance());
    Show(tabSeasonRedPoint_tr, IsRedPoint_SeasonInfo());
}

bool roleinfo_view_v2::IsRedPoint_Information() const {
    ENGINE_SLOT(roleinfo_view_v2, IsRedPoint_Information);
    return false;
}

bool roleinfo_view_v2::IsRedPoint_Performance() const {
    ENGINE_SLOT(roleinfo_view_v2, IsRedPoint_Performance);
    return false;
}

bool roleinfo_view_v2::IsRedPoint_SeasonInfo() const {
    ENGINE_SLOT(roleinfo_view_v2, IsRedPoint_SeasonInfo);
    // The red point flag is asked for without a role id, so the comparison keeps it off other
    // players' profiles.
    return selectPlayerData.roleId == OwnRoleId() &&
           GameLobby::Instance().GetRedPointShow(eRedPointEnum::eSeasonRewards);
}

// The answer differs by message: true for eRefreshHeadInfo, false for everything else, including
// the red point refresh that is handled here. ResponseChangeHeadIcon sends eRefreshHeadInfo
// itself, so this view also receives its own message.
bool roleinfo_view_v2::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(roleinfo_view_v2, HandleMsg, sender, ms, extra);
    (void)sender;
    (void)extra;
    if (ms == eMsg::eRefreshHeadInfo) {
        // As pinned: the own money, whichever profile is shown.
        RefData_Infomation();
        return true;
    }
    if (ms == eMsg::eFreshRedPoint) RedPointFresh();
    return false;
}

void roleinfo_view_v2::OnClickTabInformation() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickTabInformation);
    if (_curTab != eInformation) SetTabInfo(eInformation);
}

void roleinfo_view_v2::OnClickTabPerformance() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickTabPerformance);
    if (_curTab != ePerformance) SetTabInfo(ePerformance);
}

// Unlike the other two tabs, this one has a second step: the season tab is told that it was
// selected, after its page is shown and just on a real change of tab.
void roleinfo_view_v2::OnClickTabSeason() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickTabSeason);
    if (_curTab == eSeason) return;
    SetTabInfo(eSeason);
    SeasonTabSelected();
}

void roleinfo_view_v2::SeasonTabSelected() {
    ENGINE_SLOT(roleinfo_view_v2, SeasonTabSelected);
    if (mSeasonTab) mSeasonTab->Select();
}

// Release runs before the object is dropped. With the pointer null, a later SeasonTabSelected does
// nothing and a later InitData builds a new tab.
void roleinfo_view_v2::ReleaseSeasonTab() {
    ENGINE_SLOT(roleinfo_view_v2, ReleaseSeasonTab);
    if (mSeasonTab) mSeasonTab->Release();
    mSeasonTab.reset();
}

void roleinfo_view_v2::OnClickClose() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickClose);
    UiSound::Play(kCloseSound);
    // Closed before its open animation ended: the chat rows' gate would wait
    // for an end that no longer comes.
    if (mOpening) {
        mOpening = false;
        RoleProfile::ReopenChatSend();
    }
    // The actual close waits for the callback and goes through the handle, because the view may be
    // gone by the time it runs.
    engine::Handle<roleinfo_view_v2> self(this);
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        if (roleinfo_view_v2* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
}

// Goes back one level: from an open chooser to the information page, otherwise out of the view.
void roleinfo_view_v2::BackBefore() {
    ENGINE_SLOT_OVERRIDE(roleinfo_view_v2, poke::UIBase, BackBefore);
    if (!Shown(chooseHeadIcon_tr) && !Shown(chooseAreaNode_tr)) {
        OnClickClose();
        return;
    }
    OnClickBackToInformation();
}

void roleinfo_view_v2::OnRelease() {
    ENGINE_SLOT_OVERRIDE(roleinfo_view_v2, poke::UIBase, OnRelease);
    // A release can come without OnClickClose, so an opening still in progress is settled here as
    // well.
    if (mOpening) {
        mOpening = false;
        RoleProfile::ReopenChatSend();
    }
    ReleaseSeasonTab();
    UnRegistMsg();
    UIBase::OnRelease();
}

// ---- level tips, friends and the blacklist ----

void roleinfo_view_v2::OnClickOpenLvTips() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickOpenLvTips);
    LevelFormula& formula = LevelFormula::Instance();
    const int level = formula.TranslateExp2Lv(selectPlayerData.exp);
    // The third number in the text is what GetUpLevelExp gives for the level after the current
    // one, so a player of level 4 is shown the value for 5.
    const int64_t next = formula.GetUpLevelExp(level + 1);
    SetText(levelInfo_txt, CompositeFormat(L("LOBBY_PERSONAL_12"), {std::to_string(level),
                                                                    std::to_string(selectPlayerData.exp),
                                                                    std::to_string(next)}));
    Show(lvTipsNode_tr, true);
}

void roleinfo_view_v2::OnClickCloseLvTips() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickCloseLvTips);
    Show(lvTipsNode_tr, false);
}

void roleinfo_view_v2::OnClickAddFriend() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickAddFriend);
    common::FriendRequest ask;
    ask.set_fid(selectPlayerData.roleId);
    mCurOperatorRoleID = ask.fid();
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_RECEIVE_FRIEND_REQUESTS, &ask);
    // The toast follows the sending and not the answer, and the view closes without waiting for
    // one.
    TipsMessage::Open(L("FRIEND_tips_4"), kToastSeconds);
    OnClickClose();
}

void roleinfo_view_v2::FriendShipResponse(const S2CMsgData& data) {
    ENGINE_SLOT(roleinfo_view_v2, FriendShipResponse, data);
    // This reply type is read with opposite codes: here 1 repaints the player as a friend, while
    // in RemoveFriendResponse 0 means the friend was removed.
    auto reply = Read<common::FriendRequestStatus>(data, "the friendship answer");
    // As pinned: whatever profile is shown, the own included.
    if (reply && reply->success() == 1) InitData(false, true);
}

void roleinfo_view_v2::OnClickRemoveFriend() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickRemoveFriend);
    common::FriendRequest ask;
    ask.set_fid(selectPlayerData.roleId);
    // Remembered for the answer: RemoveFriendResponse takes the id from here, so it still names
    // the right friend if selectPlayerData has changed in between.
    mCurOperatorRoleID = ask.fid();
    CustomDebug::Log("remove friend " + mCurOperatorRoleID);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_DELETE_FRIEND_REQ, &ask);
}

// A reply that cannot be read takes the failure branch as well, and the view closes in either
// case. The friend list is changed just on success.
void roleinfo_view_v2::RemoveFriendResponse(const S2CMsgData& data) {
    ENGINE_SLOT(roleinfo_view_v2, RemoveFriendResponse, data);
    auto reply = Read<common::FriendRequestStatus>(data, "the remove-friend answer");
    if (reply && reply->success() == 0) {
        TipsMessage::Open("remove friend success", kToastSeconds);
        auto& friends = GameLobby::Instance().friendsList;
        const std::string id = mCurOperatorRoleID;
        // std::remove_if moves the kept entries to the front and erase cuts off the rest, so a
        // friend listed twice is removed twice, and an unknown id changes nothing.
        friends.erase(std::remove_if(friends.begin(), friends.end(),
                                     [&id](const role::FriendList& f) { return f.role() == id; }),
                      friends.end());
        CustomDebug::Log("removed friend " + id);
        // Both messages go out after the erase, so a listener that reads friendsList finds the
        // friend already gone.
        MsgMgr::Instance().SendMsg(0, eMsg::eRefreshLobbyFriendFunctionRedPoint);
        MsgMgr::Instance().SendMsg(0, eMsg::eRefreshFriendListWhenDelete, std::any(id));
    } else {
        TipsMessage::Open("remove friend failed", kToastSeconds);
    }
    OnClickClose();
}

void roleinfo_view_v2::OnClickAddBlackList() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickAddBlackList);
    // Nothing is sent until the player confirms. The confirm callback captures no view, so it does
    // not depend on this one still being open.
    UIManager::Instance().OpenMessageBox(
        L("LOBBY_TIPS_3"), L("LOBBY_TIPS_4"),
        [] {
            // The record at the moment of confirming.
            role::AddBlackList ask;
            ask.set_role(selectPlayerData.roleId);
            GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_BLACKLIST_ADD, &ask);
        },
        L("SHARED_18"), nullptr, "", nullptr);
}

void roleinfo_view_v2::ResponseAddBlackListResult(const S2CMsgData& data) {
    ENGINE_SLOT(roleinfo_view_v2, ResponseAddBlackListResult, data);
    auto reply = Read<role::ResultBlackList>(data, "the blacklist answer");
    if (!reply) return;
    // A result of -1 is a refused change: it is logged, and neither the list nor the flag is
    // touched.
    if (reply->result() == -1) {
        CustomDebug::LogError("the blacklist change of " + reply->targetrole() + " failed");
        return;
    }
    // The reply type covers other operations too; everything below applies to an addition.
    if (reply->type() != role::ResultBlackList::OptAdd) return;
    TipsMessage::Open(L("LOBBY_7"), kToastSeconds);
    UpdateAddBlackListBtnActive(false);
    // The local list grows before the message is sent, so listeners already find the new entry in
    // it.
    GameLobby::Instance().AddBlackList(reply->targetrole());
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshBlackListWhenAdd, std::any(*reply));
}

// ---- the choosers ----

void roleinfo_view_v2::OnClickBackToInformation() {
    // Just visibility changes: rows, marks and the picked gender stay, and a chooser opened again
    // shows them as they were left.
    ENGINE_SLOT(roleinfo_view_v2, OnClickBackToInformation);
    Show(ViewNode_tr, true);
    Show(chooseAreaNode_tr, false);
    Show(chooseHeadIcon_tr, false);
}

// The list paths run AreaNode/Viewport/content, so the scrolling node sits two parents above the
// content. A break in that chain gives null, and PassDrags then adds no handlers.
engine::GameObject* roleinfo_view_v2::ScrollOf(engine::GameObject* content) {
    ENGINE_SLOT_STATIC(roleinfo_view_v2, ScrollOf, content);
    engine::GameObject* viewport = content ? content->parent() : nullptr;
    return viewport ? viewport->parent() : nullptr;
}

// A row listens for input itself, so drags that start on it are handed on to the list's
// ScrollRect; begin, move and end have to go together for it to follow the finger. The handle
// covers a list destroyed during a drag.
void roleinfo_view_v2::PassDrags(engine::GameObject* row, engine::GameObject* content) {
    ENGINE_SLOT(roleinfo_view_v2, PassDrags, row, content);
    engine::GameObject* area = ScrollOf(content);
    EventListener* relay = EventListener::get(row);
    if (!relay || !area) return;
    engine::Handle<engine::ScrollRect> scroll(area->GetComponent<engine::ScrollRect>());
    relay->onDragBegin = [scroll](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = scroll.Get()) s->OnBeginDrag(d);
    };
    relay->onDrag = [scroll](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = scroll.Get()) s->OnDrag(d);
    };
    relay->onDragEnd = [scroll](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = scroll.Get()) s->OnEndDrag(d);
    };
}

void roleinfo_view_v2::OnClickChangeArea() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickChangeArea);
    Show(chooseAreaNode_tr, true);
    InitChooseAreaData(selectPlayerData.area);
    Show(ViewNode_tr, false);
}

engine::GameObject* roleinfo_view_v2::CreateAreaItem() {
    ENGINE_SLOT(roleinfo_view_v2, CreateAreaItem);
    if (!areaItem_tr || !AreaContent_tr) return nullptr;
    return CopyRow(*areaItem_tr, AreaContent_tr);
}

// Builds the rows once: _initChooseArea is set at the end and later calls return at once. The id
// decides which row starts out marked, and it is kept so that OnClickConfirmChangeArea can tell an
// unchanged choice.
void roleinfo_view_v2::InitChooseAreaData(int32_t id) {
    ENGINE_SLOT(roleinfo_view_v2, InitChooseAreaData, id);
    if (_initChooseArea) return;
    _initChooseAreaId = id;
    std::shared_ptr<lua_table_interface> table;
    GuardedCall(CaughtAs::Error, "read the area table", [&] {
        if (XLuaMgr::HasInstance()) table = XLuaMgr::Instance().area();
    });
    // A table that could not be read stays null, which gives 0 rows and a chooser without entries.
    const int n = table ? static_cast<int>(table->GetKeys().size()) : 0;
    engine::Handle<roleinfo_view_v2> self(this);
    // Keys are expected to run from 0 to n - 1. One that is not in the table still gets its row,
    // with an empty picture.
    for (int key = 0; key < n; ++key) {
        engine::GameObject* row = CreateAreaItem();
        if (!row) break;
        // The name carries the id: IdOfRow reads it back on click and confirm, and
        // SetChooseAreaInfo finds the row by it. The format must stay the same in all three
        // places.
        row->SetName("area_" + std::to_string(key));
        const std::string text = table->ContainKey_int(key) ? table->GetStr(key, "text") : std::string();
        const std::string picture = text.empty() ? std::string() : std::string(kRoleInfoAtlas) + text + ".asset";
        engine::GameObject* image = row->Find("areaImg");
        ShowAreaPicture(image ? image->GetComponent<engine::Image>() : nullptr, picture);
        engine::GameObject* mark = row->Find("chooseBg");
        Show(mark, key == id);
        if (key == id) {
            _curChooseAreaItem = row;
            ShowAreaPicture(curChooseArea_img, picture);
        }
        // The row is held by handle like the view, since either may be gone when the click comes.
        engine::Handle<engine::GameObject> ref(row);
        EventListener::OnClick(row, [self, ref] {
            roleinfo_view_v2* view = self.Get();
            if (view && ref) view->OnClickChooseAreaItem(ref.Get());
        });
        PassDrags(row, AreaContent_tr);
    }
    _initChooseArea = true;
}

void roleinfo_view_v2::OnClickChooseAreaItem(engine::GameObject* row) {
    ENGINE_SLOT(roleinfo_view_v2, OnClickChooseAreaItem, row);
    if (!row || row == _curChooseAreaItem) return;
    // A row whose name holds no number gives -1, for which no row is found, and the choice is
    // cleared.
    SetChooseAreaInfo(IdOfRow(row));
}

void roleinfo_view_v2::SetChooseAreaInfo(int32_t id) {
    ENGINE_SLOT(roleinfo_view_v2, SetChooseAreaInfo, id);
    // The old mark goes first, so choosing the same row again still ends with it marked.
    if (_curChooseAreaItem) Show(_curChooseAreaItem->Find("chooseBg"), false);
    engine::GameObject* row = AreaContent_tr ? AreaContent_tr->Find("area_" + std::to_string(id)) : nullptr;
    _curChooseAreaItem = row;
    if (!row) {
        // An area without a row: nothing chosen, no picture.
        ShowAreaPicture(curChooseArea_img, "");
        return;
    }
    Show(row->Find("chooseBg"), true);
    // The preview takes the sprite the row already shows and does not load it again; without one
    // it turns transparent.
    engine::GameObject* image = row->Find("areaImg");
    auto* picture = image ? image->GetComponent<engine::Image>() : nullptr;
    if (curChooseArea_img) {
        curChooseArea_img->SetSprite(picture ? picture->sprite() : nullptr);
        curChooseArea_img->SetColor({1.f, 1.f, 1.f, picture && picture->sprite() ? 1.f : 0.f});
    }
}

void roleinfo_view_v2::OnClickConfirmChangeArea() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickConfirmChangeArea);
    // Closed while a request is unanswered, so a second click sends nothing. ResponseAreaChange
    // opens it again whatever the answer says.
    if (!_canBeAsk) return;
    // No row chosen (the own area has none): nothing to confirm.
    const int32_t area = IdOfRow(_curChooseAreaItem);
    if (!_curChooseAreaItem || area < 0 || area == _initChooseAreaId) {
        OnClickBackToInformation();
        return;
    }
    common::PlayerInfo* own = OwnPlayer();
    if (!own) return;
    // Area and gender share one packed number, so the new area is written into a copy of the
    // present value. The own record itself stays unchanged until the reply arrives.
    int32_t packed = own->area();
    PlayerInfoUtil::encodeArea(packed, area);
    SendBare(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE,
             MsgCodec::EncodeBareValue(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE, packed));
    _canBeAsk = false;
}

void roleinfo_view_v2::ResponseAreaChange(const S2CMsgData& data) {
    ENGINE_SLOT(roleinfo_view_v2, ResponseAreaChange, data);
    _canBeAsk = true;
    auto reply = Read<role::AreaChangeS2C>(data, "the area answer");
    // An unreadable reply and an answer of -1 are treated alike: the record is left alone and the
    // view returns to the information page.
    const int32_t packed = reply ? reply->area() : -1;
    if (packed != -1) {
        // The gender confirm sends the same request, so an answer can arrive while the area
        // chooser is closed. The own record is updated even then; just the redrawing is left out.
        if (Shown(chooseAreaNode_tr)) {
            SetChooseAreaInfo(PlayerInfoUtil::getArea(packed));
            SetAreaImgInformation(PlayerInfoUtil::getArea(packed));
        }
        if (common::PlayerInfo* own = OwnPlayer()) own->set_area(packed);
    }
    OnClickBackToInformation();
}

void roleinfo_view_v2::OnClickHeadImg() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickHeadImg);
    // The head picture is bound on every profile, so this check keeps the chooser to the own one.
    if (selectPlayerData.roleId != OwnRoleId() || GameLobby::InGame()) {
        CustomDebug::LogError("the head chooser opens only on the own profile outside a game");
        return;
    }
    Show(chooseHeadIcon_tr, true);
    InitChooseGenderAndHeadIconData();
    Show(ViewNode_tr, false);
}

engine::GameObject* roleinfo_view_v2::CreateHeadIconItem() {
    ENGINE_SLOT(roleinfo_view_v2, CreateHeadIconItem);
    if (!headIcon_tr || !HeadIconContent_tr) return nullptr;
    return CopyRow(*headIcon_tr, HeadIconContent_tr);
}

void roleinfo_view_v2::InitChooseGenderAndHeadIconData() {
    ENGINE_SLOT(roleinfo_view_v2, InitChooseGenderAndHeadIconData);
    // Built once, like the area rows; a second opening keeps the gender and the marks as they are.
    if (_initChooseGender) return;
    // Loaded before SetGenderShow, which paints both buttons with these sprites at once.
    if (!_normalGenderSp) _normalGenderSp = TableSprites::Load(std::string(kRoleInfoAtlas) + "border_flag.asset");
    if (!_chooseGenderSp) _chooseGenderSp = TableSprites::Load(std::string(kRoleInfoAtlas) + "border_flag1.asset");
    const common::PlayerInfo* own = OwnPlayer();
    const int32_t packed = own ? own->area() : 0;
    SetGenderShow(static_cast<eGenderEnum>(PlayerInfoUtil::getGender(packed)));
    const int n = singleValue::GetInt("NUM_HEAD_IMG");
    headIconItems.clear();
    const int32_t icon = own ? own->headinfo().icon() : 0;
    const std::string avator = own ? own->headinfo().avator() : std::string();
    engine::Handle<roleinfo_view_v2> self(this);
    // Makes n + 1 rows: index 0 for the login's picture and 1 to n for the built-in icons 0 to n -
    // 1. With n = 8 there are nine rows and the last one shows icon 7.
    for (int index = 0; index <= n; ++index) {
        engine::GameObject* row = CreateHeadIconItem();
        HeadIconItem* item = HeadIconItem::Get(row);
        if (!item) break;
        engine::Handle<HeadIconItem> ref(item);
        ButtonWarp::Get(row, kButtonSound)->SetClickFunc([self, ref](engine::PointerEventData&, engine::GameObject*) {
            roleinfo_view_v2* view = self.Get();
            if (view && ref) view->OnClickChooseHeadIcon(ref.Get());
        });
        PassDrags(row, HeadIconContent_tr);
        item->InitData(index, icon, this, avator);
        headIconItems.push_back(ref);
    }
    _initChooseGender = true;
}

// Paints the buttons and stores the choice; nothing is sent until OnClickChangeGenderConfirm reads
// _curGender. A value other than eBoy is painted as the girl.
void roleinfo_view_v2::SetGenderShow(eGenderEnum g) {
    ENGINE_SLOT(roleinfo_view_v2, SetGenderShow, g);
    auto paint = [](engine::GameObject* button, const std::shared_ptr<engine::Sprite>& sprite) {
        if (auto* image = button ? button->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
    };
    const bool boy = g == eGenderEnum::eBoy;
    paint(btnGenderBoy_tr, boy ? _chooseGenderSp : _normalGenderSp);
    paint(btnGenderGirl_tr, boy ? _normalGenderSp : _chooseGenderSp);
    _curGender = g;
}

void roleinfo_view_v2::OnClickChangeGenderBoy() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickChangeGenderBoy);
    if (_curGender != eGenderEnum::eBoy) SetGenderShow(eGenderEnum::eBoy);
}

void roleinfo_view_v2::OnClickChangeGenderGirl() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickChangeGenderGirl);
    if (_curGender != eGenderEnum::eGirl) SetGenderShow(eGenderEnum::eGirl);
}

void roleinfo_view_v2::OnClickChooseHeadIcon(HeadIconItem* row) {
    ENGINE_SLOT(roleinfo_view_v2, OnClickChooseHeadIcon, row);
    for (auto& item : headIconItems)
        if (HeadIconItem* each = item.Get()) each->UpdateChooseState(false);
    // With a null row the marks are gone, but the view's last chosen head stays.
    if (row) row->UpdateChooseState(true);
}

// Sends the packed number with the new gender, then the head, if a row has been marked. Neither is
// compared with the present value, so an unchanged choice is sent too. The chooser is not closed
// here; ResponseAreaChange does that.
void roleinfo_view_v2::OnClickChangeGenderConfirm() {
    ENGINE_SLOT(roleinfo_view_v2, OnClickChangeGenderConfirm);
    const common::PlayerInfo* own = OwnPlayer();
    if (!own) return;
    int32_t packed = own->area();
    PlayerInfoUtil::encodeGender(packed, static_cast<int32_t>(_curGender));
    SendBare(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE,
             MsgCodec::EncodeBareValue(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE, packed));
    if (HeadIconItem* chosen = _curChooseHeadItem.Get())
        SendBare(eMsgId::CMD_C2S_ROLE_SET_PLAYER_INFO,
                 MsgCodec::EncodeBareValue(eMsgId::CMD_C2S_ROLE_SET_PLAYER_INFO, chosen->GetHeadId()));
}

void roleinfo_view_v2::ResponseChangeHeadIcon(const S2CMsgData& data) {
    // The payload is not read: the arrival of the reply is enough to store the row chosen in this
    // view.
    ENGINE_SLOT(roleinfo_view_v2, ResponseChangeHeadIcon, data);
    (void)data;
    common::PlayerInfo* own = OwnPlayer();
    if (!own) return;
    if (HeadIconItem* chosen = _curChooseHeadItem.Get()) {
        common::PlayerHeadInfo* head = own->mutable_headinfo();
        if (chosen->IsUrl()) {
            head->set_avator(chosen->_curUrl);
        } else {
            // Picking an icon writes both fields, so an earlier address does not stay beside it;
            // picking an address leaves the icon number as it was.
            head->set_icon(chosen->_iconId);
            head->set_avator("");
        }
    }
    SetHead(head_img, own->headinfo().icon(), own->headinfo().avator());
    // Sent after the record is written, so listeners read the new head. It goes out even when no
    // row was chosen.
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshHeadInfo);
}

}  // namespace poke
