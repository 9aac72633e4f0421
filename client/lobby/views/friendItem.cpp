/*
 * Drives one row of a friend list: it shows a friend's record and sends gifts, table invitations
 * and profile requests for that friend. Get attaches the component and binds its nodes once;
 * InitData then fills the row and can run again for another record. The row keeps a copy of the
 * record, so a later change of online state can redraw it without the list. Clicks use the stored
 * role id and go out through GameLobby.
 */
#include "client/lobby/views/friendItem.h"

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/LevelFormula.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/lobby/views/PrivateTableParts.h"
#include "client/ui/NumberShow.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using P = PrivateTableParts;
// The login type that may not send gifts; OnClickSendGold treats a missing login host the same
// way.
constexpr int32_t kGuestLogin = 0;

}  // namespace

friendItem* friendItem::Get(engine::GameObject* row) {
    ENGINE_SLOT_STATIC(friendItem, Get, row);
    if (!row) return nullptr;
    // A row that already has the component is returned as it is, so BindCom runs once per row and
    // clicks are not bound again when the list reuses it.
    if (auto* item = row->GetComponent<friendItem>()) return item;
    auto* item = row->AddComponent<friendItem>();
    item->BindCom();
    return item;
}

PrivateInviteTable friendItem::CurrentTable() {
    ENGINE_SLOT_STATIC(friendItem, CurrentTable);
    PrivateInviteTable table;
    table.gameId = GinEntryUtil::GetNowGameId();
    if (const common::GameDetail* detail = GinEntryUtil::GetNowGameDetail()) table.detail = *detail;
    // The game entry names no private Rummy 500 table, yet its match reply is
    // the table: without its id and detail the guest's prompt has none to join.
    // No other play method borrows it (gin before any gin reply would name a
    // stale table).
    const auto& match = GinEntryUtil::mMatchInfo();
    // Both lobby choices must match before the last match reply replaces the game entry's table; a
    // reply alone proves nothing, as it may belong to another game.
    if (match && GameLobby::HasInstance()) {
        const GameLobby& lobby = GameLobby::Instance();
        if (lobby.mCurChooseGameType == Play_Private && lobby.mPrivateGameType == Play_Rummy500) {
            table.gameId = match->gameid();
            // Cleared first, so the reply's id is never paired with the detail of a different
            // table when the reply carries none.
            table.detail.reset();
            if (match->has_game_detail()) table.detail = match->game_detail();
        }
    }
    return table;
}

bool friendItem::TakeProfileGate() {
    ENGINE_SLOT_STATIC(friendItem, TakeProfileGate);
    // The same gate guards LobbyViewCommon::OpenOwnProfile, so a friend's profile and the player's
    // own compete for one ask.
    return RoleProfile::TakeAsk();
}

void friendItem::AskProfile(const std::string& role) {
    ENGINE_SLOT_STATIC(friendItem, AskProfile, role);
    if (!TakeProfileGate()) return;
    GameLobby::Instance().AskRoleInfo(role);
}

void friendItem::PassDragsToList(engine::GameObject* head, engine::GameObject* parent) {
    ENGINE_SLOT_STATIC(friendItem, PassDragsToList, head, parent);
    if (!head || !parent) return;
    // The scroll view is expected exactly two levels above the rows' parent: list content, then
    // its viewport, then the view. A prefab with another nesting gets the logged error and no
    // relay.
    engine::GameObject* view = parent->parent() ? parent->parent()->parent() : nullptr;
    engine::ScrollRect* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
    if (!scroll) {
        CustomDebug::LogError("failed to pass a row's drags on: no scroll view above " + parent->name());
        return;
    }
    engine::Handle<engine::ScrollRect> ref(scroll);
    // The head listens for pointer events itself, so a drag starting on it would not reach the
    // list; the three handlers hand it on. They are assigned rather than added, so refilling a row
    // replaces them. The handle covers a scroll view destroyed before the row.
    EventListener* relay = EventListener::get(head);
    relay->onDragBegin = [ref](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = ref.Get()) s->OnBeginDrag(d);
    };
    relay->onDrag = [ref](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = ref.Get()) s->OnDrag(d);
    };
    relay->onDragEnd = [ref](engine::PointerEventData& d, engine::GameObject*) {
        if (auto* s = ref.Get()) s->OnEndDrag(d);
    };
}

std::string friendItem::SelfId() {
    ENGINE_SLOT_STATIC(friendItem, SelfId);
    const common::PlayerInfo* self = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    // Empty without a lobby or player. SetItemState compares this with the record's role to
    // recognize the player's own row.
    return self ? self->roleid() : std::string();
}

void friendItem::BindCom() {
    ENGINE_SLOT(friendItem, BindCom);
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    onlinePoint = Node(root, "onlinePoint");
    outlinePoint = Node(root, "outlinePoint");
    interval_img = Node(root, "interval_img");
    head_img = Node(root, "headNode/headMask/head_img");
    name_txt = Find<engine::Text>(root, "infoNode/name_txt");
    coin_txt = Find<engine::Text>(root, "infoNode/coin_txt");
    lv_txt = Find<engine::Text>(root, "headNode/icon_star/lv_txt");
    onlineLabel = Node(root, "btnNode/onlineLabel");
    outlineLabel = Node(root, "btnNode/outlineLabel");
    btnSendGold = Node(root, "btnNode/btnSendGold");
    btnSendedGold = Node(root, "btnNode/btnSendedGold");
    btnJoin = Node(root, "btnNode/btnJoin");
    btnInvite = Node(root, "btnNode/btnInvite");
    // Clicks hold a handle instead of `this`, so a click arriving after the component is gone does
    // nothing.
    engine::Handle<friendItem> self(this);
    auto bind = [self](engine::GameObject* node, void (friendItem::*click)()) {
        EventListener::OnClick(node, [self, click] {
            if (friendItem* item = self.Get()) (item->*click)();
        });
    };
    bind(head_img, &friendItem::OnClickHead);
    bind(btnSendGold, &friendItem::OnClickSendGold);
    bind(btnInvite, &friendItem::OnClickInvite);
}

void friendItem::InitData(const role::FriendList& record, int32_t index, engine::GameObject* parent) {
    ENGINE_SLOT(friendItem, InitData, record, index, parent);
    PassDragsToList(head_img, parent);
    // Copied because UpdateOnlineAndOutline later edits and redraws the record, when the caller's
    // own may be gone.
    mCurFriendData = record;
    roleId = record.role();
    engine::GameObject* row = gameObject();
    if (parent && row) {
        row->SetParent(parent);
        if (auto* rt = engine::RectTransform::Of(row)) {
            // Reset after SetParent, since changing the parent can leave a rotation, scale or
            // offset that would misplace the row. In glm the first quaternion argument is w, so
            // this is no rotation.
            rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
            rt->localScale = {1.f, 1.f, 1.f};
            rt->SetLocalPosition({0.f, 0.f, 0.f});
        }
    }
    if (row) row->SetActive(true);
    // Marks every second row: index 0 goes without, index 1 shows it.
    P::Show(interval_img, index % 2 == 1);
    if (head_img) {
        if (ILobbyViewHost* host = LobbyViewHosts::Host())
            host->SetHeadImage(head_img, record.headinfo().icon(), record.headinfo().avator());
    }
    // Another player's name shows as typed: cut first, then escaped.
    P::SetText(name_txt, engine::RichText::Escape(GameLobby::ShowpPlayerName(record.headinfo().name(), true)));
    P::SetText(lv_txt, std::to_string(LevelFormula::Instance().TranslateExp2Lv(record.exp())));
    P::SetText(coin_txt, NumberShow::GetShowNumber(record.gold(), true, false));
    P::Show(btnJoin, false);
    // Sets the online marks and gift button from the record. Because of this, RefPrivate has to be
    // called after InitData, or the gift button could show again.
    SetItemState(record);
}

void friendItem::SetItemState(const role::FriendList& record) {
    ENGINE_SLOT(friendItem, SetItemState, record);
    // Zero means online and any other value offline, the reverse of what the field's name
    // suggests.
    const bool online = record.isonline() == 0;
    P::Show(onlinePoint, online);
    P::Show(onlineLabel, online);
    P::Show(outlinePoint, !online);
    P::Show(outlineLabel, !online);
    P::Show(btnSendGold, !record.issend());
    P::Show(btnSendedGold, false);
    // Runs after the general pass to override it: the player's own row shows neither online marks
    // nor gift buttons.
    if (record.role() == SelfId()) {
        for (engine::GameObject* node : {btnSendGold, btnSendedGold, onlinePoint, onlineLabel, outlinePoint, outlineLabel})
            P::Show(node, false);
    }
}

void friendItem::UpdateOnlineAndOutline(bool isOnline) {
    ENGINE_SLOT(friendItem, UpdateOnlineAndOutline, isOnline);
    // Writes the record's own coding, where 0 is online, and redraws through SetItemState, so the
    // special case for the player's own row still holds.
    mCurFriendData.set_isonline(isOnline ? 0 : -1);
    SetItemState(mCurFriendData);
}

void friendItem::RefPrivate(bool isOnLine) {
    ENGINE_SLOT(friendItem, RefPrivate, isOnLine);
    // Turns the row into an invitation row: only friends who are online get the button, and the
    // gift buttons give way to it.
    P::Show(btnInvite, isOnLine);
    P::Show(btnJoin, false);
    P::Show(btnSendGold, false);
    P::Show(btnSendedGold, false);
}

void friendItem::SendGoldsSuccess() {
    ENGINE_SLOT(friendItem, SendGoldsSuccess);
    P::Show(btnSendGold, false);
    P::Show(btnSendedGold, false);
}

void friendItem::OnClickHead() {
    ENGINE_SLOT(friendItem, OnClickHead);
    AskProfile(roleId);
}

void friendItem::OnClickSendGold() {
    ENGINE_SLOT(friendItem, OnClickSendGold);
    ILobbyLogin* login = LobbyHosts::Login();
    // Stops before anything is sent; the player sees a toast instead. Otherwise the gift button
    // stays until SendGoldsSuccess hides it, as sending alone does not prove success.
    if (!login || login->LoginType() == kGuestLogin) {
        TipsMessage::Open(Localization::GetStr("FRIEND_11"), kToastSeconds);
        return;
    }
    role::GetFriendGift gift;
    gift.set_frole(roleId);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_FRIEND_GIFT, &gift);
}

void friendItem::OnClickInvite() {
    ENGINE_SLOT(friendItem, OnClickInvite);
    // Taken at the moment of the click, so the invitation names the table as it is now, not as it
    // was when the row was filled.
    const PrivateInviteTable table = CurrentTable();
    role::PrivateGameInvite invite;
    invite.set_role_id(SelfId());
    invite.add_friend_role_id(roleId);
    invite.set_game_id(table.gameId);
    // The detail is left unset when the table has none, so the receiver can tell a missing detail
    // from an empty one.
    if (table.detail) *invite.mutable_game_detail() = *table.detail;
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_INVTIE, &invite);
    TipsMessage::Open(Localization::GetStr("FRIEND_6"), kToastSeconds);
    // Hidden without waiting for a reply, so repeated presses do not send further invitations;
    // RefPrivate(true) brings the button back.
    P::Show(btnInvite, false);
}

void friendItem::Release() {
    ENGINE_SLOT(friendItem, Release);
    // Destroys the whole row, this component included, so the item must not be used afterwards.
    // The check skips a row whose destruction has already begun.
    if (engine::GameObject* row = gameObject(); row && !row->IsDestroying()) row->Destroy();
}

}  // namespace poke
