/*
 * Fills and drives a sliding panel with two lists of rows, friends and proposed players. OnShow
 * subscribes, asks the server for players and builds the friend rows from the lobby's list; the
 * player rows follow when the reply reaches ResponsePlyerInfo. Both lists are built by
 * InitFriendsList and kept as handles, which the tab notes, the group invitation and the online
 * and delete messages read later. OnHide unsubscribes and then releases the rows, so each show
 * starts from empty lists.
 */
#include "client/lobby/views/privat_friends_view.h"

#include <algorithm>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/lobby/views/PrivateTableParts.h"
#include "client/lobby/views/friendItem.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

using P = PrivateTableParts;

// Together with the view's pointer this name forms the key of the network handler, so registering
// and unregistering must use the same one.
constexpr const char* kPlayerHandler = "ResponsePlyerInfo";
// Subscribe walks this one array both ways, so a message added here is registered and unregistered
// alike; it also needs a case in HandleMsg.
constexpr eMsg kMsgs[] = {eMsg::ePlayerInto, eMsg::eRefreshOnlineAndOutLine,
                          eMsg::eRefreshFriendListWhenDelete};

// Gives an empty id while the lobby has no player.
std::string OwnId() {
    const common::PlayerInfo* self = GameLobby::Instance().Player();
    return self ? self->roleid() : std::string();
}

void Bind(engine::GameObject* node, std::function<void()> click) {
    if (!node) return;
    ButtonWarp::Get(node, privat_friends_view::kButtonSound)
        ->SetClickFunc(
            [click = std::move(click)](engine::PointerEventData&, engine::GameObject*) { click(); });
}

}  // namespace

// Covers a view destroyed without OnHide: the network handler captures this and the message
// manager holds its pointer, so neither may outlive it. After a normal hide the call does nothing.
privat_friends_view::~privat_friends_view() {
    Subscribe(false);
}

void privat_friends_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(privat_friends_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Node;
    mask_tr = Node(root, "mask_tr");
    ViewNode_tr = Node(root, "ViewNode_tr");
    normalNode_tr = Node(root, "ViewNode_tr/normalNode_tr");
    publicNode_tr = Node(root, "ViewNode_tr/publicNode_tr");
    btnFriends_tr = Node(root, "ViewNode_tr/normalNode_tr/btnFriends_tr");
    btnPlayer_tr = Node(root, "ViewNode_tr/publicNode_tr/btnPlayer_tr");
    btnClose_tr = Node(root, "ViewNode_tr/publicNode_tr/closebg/btnClose_tr");
    btnAddAllFriend_tr = Node(root, "ViewNode_tr/contentNode_tr/addMoreFriends_tr/btnAddAllFriend_tr");
    PlayerNode_tr = Node(root, "ViewNode_tr/contentNode_tr/PlayerNode_tr");
    // InitFriendsList compares its parent with this node to decide which list a row joins.
    PlayerContent_tr =
        Node(root, "ViewNode_tr/contentNode_tr/PlayerNode_tr/Scroll View/Viewport/PlayerContent_tr");
    MyFriendsNode_tr = Node(root, "ViewNode_tr/contentNode_tr/MyFriendsNode_tr");
    MyFriendsContent_tr =
        Node(root, "ViewNode_tr/contentNode_tr/MyFriendsNode_tr/Scroll View/Viewport/MyFriendsContent_tr");
    noFriendsNode_tr = Node(root, "ViewNode_tr/contentNode_tr/noFriendsNode_tr");
    noPlayerNode_tr = Node(root, "ViewNode_tr/contentNode_tr/noPlayerNode_tr");
    Bind(btnPlayer_tr, [this] { SetChooseTab(pageType::Players); });
    Bind(btnFriends_tr, [this] {
        if (mCurPageType != pageType::MyFriends) CustomDebug::Log("点击了My Friends");
        SetChooseTab(pageType::MyFriends);
    });
    if (btnClose_tr) EventListener::OnClick(btnClose_tr, [this] { OnClickClose(); });
    if (mask_tr) EventListener::OnClick(mask_tr, [this] { OnClickClose(); });
    Bind(btnAddAllFriend_tr, [this] { OnAddAllFriand(); });
}

void privat_friends_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(privat_friends_view, poke::UIBase, OnShow, objs);
    (void)objs;
    UIBase::OnShow({});
    // Must come before GetUser, so that the handler is in place when the reply arrives.
    Subscribe(true);
    // Puts the panel at its start height, y = -80, so the slide below runs up to 360 on every
    // show, wherever the last one left it.
    if (auto* rt = ViewNode_tr ? engine::RectTransform::Of(ViewNode_tr) : nullptr)
        rt->anchoredPosition = {0.f, defaultPos_y};
    GetUser();
    InitFriendsList(GameLobby::Instance().friendsList, MyFriendsContent_tr);
    if (ViewNode_tr)
        SingleAnimation::Get(ViewNode_tr)
            .ShowAni(P::SlideTo(ViewNode_tr, 0.f, initPos_y, kSlideSeconds, engine::Ease::Unset), false);
}

void privat_friends_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(privat_friends_view, poke::UIBase, OnHide);
    // Unsubscribing first keeps a late reply from adding rows after the lists are cleared.
    Subscribe(false);
    ResetData();
    UIBase::OnHide();
}

void privat_friends_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(privat_friends_view, poke::UIBase, OnRelease);
    ResetData();
    UIBase::OnRelease();
}

void privat_friends_view::Subscribe(bool on) {
    ENGINE_SLOT(privat_friends_view, Subscribe, on);
    // Makes repeated calls harmless: OnHide followed by the destructor unregisters once.
    if (on == mSubscribed) return;
    mSubscribed = on;
    if (on) {
        NetMgr::Instance().RegistHandle(
            eMsgId::CMD_S2C_ROLE_PRIVATE_GAME_PLAYER,
            NetHandler(this, kPlayerHandler, [this](S2CMsgData d) { ResponsePlyerInfo(d); }), true);
        for (eMsg ms : kMsgs) MsgMgr::Instance().Regist(ms, this);
        return;
    }
    // The destructor can run during shutdown, when the managers may already be gone, so each is
    // checked before it is used.
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_PRIVATE_GAME_PLAYER,
                                          NetHandleKey{this, kPlayerHandler});
    if (MsgMgr::HasInstance())
        for (eMsg ms : kMsgs) MsgMgr::Instance().UnRegist(ms, this);
}

// Sends the current table's game id, and its detail if there is one, with the player's own id. The
// answer comes back separately through ResponsePlyerInfo.
void privat_friends_view::GetUser() {
    ENGINE_SLOT(privat_friends_view, GetUser);
    const PrivateInviteTable table = friendItem::CurrentTable();
    role::PrivateGamePlayerReq ask;
    ask.set_role_id(OwnId());
    ask.set_game_id(table.gameId);
    if (table.detail) *ask.mutable_game_detail() = *table.detail;
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_PLAYER, &ask);
}

// Appends one row per record under the parent and does not clear what is there; ResetData does
// that. Rows under PlayerContent_tr go to PlayerItemList, rows under any other parent to
// friendsItemList.
void privat_friends_view::InitFriendsList(const std::vector<role::FriendList>& records,
                                          engine::GameObject* parent) {
    ENGINE_SLOT(privat_friends_view, InitFriendsList, records, parent);
    // The null check keeps a null parent from matching a PlayerContent_tr that was not found.
    const bool players = parent && parent == PlayerContent_tr;
    for (size_t i = 0; i < records.size(); ++i) {
        engine::GameObject* row = engine::Template::Instantiate(friendItem::kTemplate, parent);
        if (!row) {
            CustomDebug::LogError(std::string("failed to make a row: no template ") + friendItem::kTemplate);
            // All rows use the same template, so if one cannot be made the rest are given up too.
            return;
        }
        friendItem* item = friendItem::Get(row);
        item->InitData(records[i], static_cast<int32_t>(i), parent);
        const role::FriendList& r = records[i];
        // Here isonline() == 0 stands for online. A record with isonline 0 and roomnum 0 passes
        // true; isonline 0 with roomnum 7 passes false.
        item->RefPrivate(r.isonline() == 0 && r.roomnum() == 0);
        // Overrides the line above for someone already seated at the open table, even if online
        // and in no room.
        if (PlayerIsJoin(r.role())) item->RefPrivate(false);
        (players ? PlayerItemList : friendsItemList).emplace_back(item);
    }
}

// Compares the id with every seat of the open table; with no table open nobody counts as joined.
bool privat_friends_view::PlayerIsJoin(const std::string& roleId) const {
    ENGINE_SLOT(privat_friends_view, PlayerIsJoin, roleId);
    ILobbyOpenTable* table = PrivateTableHosts::OpenTable();
    if (!table) return false;
    const std::vector<LobbySeat> seats = table->Seats();
    return std::any_of(seats.begin(), seats.end(),
                       [&](const LobbySeat& s) { return s.info.roleid() == roleId; });
}

// Turns the server's proposals into friend records, so that both tabs can share InitFriendsList. A
// reply that cannot be decoded is dropped and leaves the view as it was.
void privat_friends_view::ResponsePlyerInfo(const S2CMsgData& data) {
    ENGINE_SLOT(privat_friends_view, ResponsePlyerInfo, data);
    auto decoded = MsgCodec::Decode<role::PrivateGamePlayerResp>(data.ms, data.ob.Span());
    if (!decoded) return;
    GameLobby& lobby = GameLobby::Instance();
    std::vector<role::FriendList> records;
    for (const role::RetRoleInfo& entry : decoded->list()) {
        const common::ReturnBaseInfo& b = entry.baseinfo();
        // Friends already have a row on the other tab, so they are left out here.
        if (lobby.IsContainFriend(b.role())) continue;
        // Online state and room number are not copied from the reply and keep the message's
        // defaults, which InitFriendsList and GetAKeyInformation then read.
        role::FriendList record;
        record.set_role(b.role());
        record.set_exp(static_cast<int32_t>(b.exp()));
        record.set_gold(b.gold());
        if (b.has_headinfo()) *record.mutable_headinfo() = b.headinfo();
        records.push_back(std::move(record));
    }
    // Judged by the filtered records, so a reply holding only friends shows the note as well. If
    // the friends tab is open the note stays hidden, and SetChooseTab decides again on the switch.
    P::Show(noPlayerNode_tr, mCurPageType == pageType::Players && records.empty());
    InitFriendsList(records, PlayerContent_tr);
}

// Restyles one tab button by moving it to the given parent and setting its size and picture. If
// the sprite cannot be loaded, the old picture stays.
void privat_friends_view::SetTab(engine::GameObject* button, engine::GameObject* parent, float w, float h,
                                 const char* sprite) {
    ENGINE_SLOT(privat_friends_view, SetTab, button, parent, w, h, sprite);
    if (!button) return;
    if (parent) button->SetParent(parent);
    if (auto* rt = engine::RectTransform::Of(button)) rt->sizeDelta = {w, h};
    if (auto* image = button->GetComponent<engine::Image>()) {
        if (auto picture = LobbyViewHosts::LoadSprite(sprite)) image->SetSprite(std::move(picture));
    }
}

// Switches both buttons, both lists and both empty notes together. Choosing Players moves its
// button to publicNode_tr at 260 by 100 and the friends button to normalNode_tr at 255 by 95;
// choosing MyFriends does the reverse.
void privat_friends_view::SetChooseTab(pageType page) {
    ENGINE_SLOT(privat_friends_view, SetChooseTab, page);
    // Choosing the current tab again changes nothing, so the empty notes are not worked out again
    // either.
    if (page == mCurPageType) return;
    const bool players = page == pageType::Players;
    SetTab(btnPlayer_tr, players ? publicNode_tr : normalNode_tr, players ? chooseTabWidth : normalTabWidth,
           players ? chooseTabHeight : normalTabHeight, players ? kTabPlayers : kTabNormal);
    SetTab(btnFriends_tr, players ? normalNode_tr : publicNode_tr, players ? normalTabWidth : chooseTabWidth,
           players ? normalTabHeight : chooseTabHeight, players ? kTabNormal : kTabFriends);
    P::Show(PlayerNode_tr, players);
    P::Show(MyFriendsNode_tr, !players);
    P::Show(noFriendsNode_tr, !players && GameLobby::Instance().friendsList.empty());
    P::Show(noPlayerNode_tr, players && PlayerItemList.empty());
    mCurPageType = page;
}

// Builds one invitation for the current table that names every given row whose isonline is 0. Rows
// whose handle no longer resolves are skipped, so the id list can end up empty and the caller has
// to check it.
role::PrivateGameInvite privat_friends_view::GetAKeyInformation(
    const std::vector<engine::Handle<friendItem>>& rows) const {
    ENGINE_SLOT(privat_friends_view, GetAKeyInformation, rows);
    const PrivateInviteTable table = friendItem::CurrentTable();
    role::PrivateGameInvite invite;
    invite.set_role_id(OwnId());
    invite.set_game_id(table.gameId);
    if (table.detail) *invite.mutable_game_detail() = *table.detail;
    for (const auto& row : rows)
        if (const friendItem* item = row.Get(); item && item->mCurFriendData.isonline() == 0)
            invite.add_friend_role_id(item->mCurFriendData.role());
    return invite;
}

// Invites from the tab on screen only. With nobody to invite, nothing is sent and no toast
// appears, but the panel closes in both cases.
void privat_friends_view::OnAddAllFriand() {
    ENGINE_SLOT(privat_friends_view, OnAddAllFriand);
    const auto& rows = mCurPageType == pageType::MyFriends ? friendsItemList : PlayerItemList;
    const role::PrivateGameInvite invite = GetAKeyInformation(rows);
    if (invite.friend_role_id_size() > 0) {
        GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_INVTIE, &invite);
        TipsMessage::Open(Localization::GetStr("FRIEND_16"), kToastSeconds);
    } else {
        CustomDebug::Log("没有可以邀请的人");
    }
    OnClickClose();
}

// Looks only through the friend rows and stops at the first with a matching id; an id without a
// row is ignored.
void privat_friends_view::UpdateDataWhenFriendOnlineAndOutLine(const role::RetFriendOnLine& state) {
    ENGINE_SLOT(privat_friends_view, UpdateDataWhenFriendOnlineAndOutLine, state);
    for (const auto& row : friendsItemList) {
        friendItem* item = row.Get();
        if (!item || item->mCurFriendData.role() != state.role()) continue;
        item->UpdateOnlineAndOutline(state.success());
        item->RefPrivate(state.success());
        return;
    }
}

void privat_friends_view::UpdateDataWhenDeleteFriend(const std::string& roleId) {
    ENGINE_SLOT(privat_friends_view, UpdateDataWhenDeleteFriend, roleId);
    CustomDebug::LogError("从好友列表中删除：" + roleId);
    auto found = std::find_if(
        friendsItemList.begin(), friendsItemList.end(),
        [&](const engine::Handle<friendItem>& r) { return r.Get() && r.Get()->mCurFriendData.role() == roleId; });
    if (found == friendsItemList.end()) {
        CustomDebug::LogError("好友列表中不存在该好友");
    } else {
        // The row's pointer is taken before the erase, which invalidates the iterator. The search
        // matched only live handles, so it is not null here.
        friendItem* item = found->Get();
        friendsItemList.erase(found);
        item->Release();
    }
    if (friendsItemList.empty()) P::Show(noFriendsNode_tr, true);
}

bool privat_friends_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(privat_friends_view, HandleMsg, sender, ms, extra);
    (void)sender;
    switch (ms) {
        case eMsg::ePlayerInto:
            OnClickClose();
            break;
        case eMsg::eRefreshOnlineAndOutLine:
            // The pointer form of any_cast gives null when the payload has another type, so such a
            // message is ignored instead of throwing.
            if (const auto* state = std::any_cast<role::RetFriendOnLine>(&extra))
                UpdateDataWhenFriendOnlineAndOutLine(*state);
            break;
        case eMsg::eRefreshFriendListWhenDelete:
            if (const auto* id = std::any_cast<std::string>(&extra)) UpdateDataWhenDeleteFriend(*id);
            break;
        default:
            break;
    }
    return false;
}

// Plays the sound and slides the panel back down to y = -80; the view is closed only once the
// slide completes. Without a panel node there is nothing to animate, so it closes at once.
void privat_friends_view::OnClickClose() {
    ENGINE_SLOT(privat_friends_view, OnClickClose);
    UiSound::Play(kCloseSound);
    if (!ViewNode_tr) {
        UIManager::Instance().CloseView(kName);
        return;
    }
    SingleAnimation::Get(ViewNode_tr)
        .ShowAni(
            P::SlideTo(ViewNode_tr, 0.f, defaultPos_y, kSlideSeconds, engine::Ease::Unset).OnComplete([] {
                // Closes by name and captures nothing, so the callback does not depend on this
                // object still being alive.
                UIManager::Instance().CloseView(kName);
            }),
            false);
}

// Releases the rows that still exist and empties both lists. OnHide and OnRelease both call it,
// and a second call finds nothing to do. The chosen tab is left alone.
void privat_friends_view::ResetData() {
    ENGINE_SLOT(privat_friends_view, ResetData);
    for (auto* list : {&PlayerItemList, &friendsItemList}) {
        for (auto& row : *list)
            if (friendItem* item = row.Get()) item->Release();
        list->clear();
    }
}

}  // namespace poke
