#include "client/lobby/views/friendItem.h"

#include "client/core/Localization.h"
#include "client/core/role/LevelFormula.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/lobby/views/PrivateTableParts.h"
#include "client/ui/NumberShow.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using P = PrivateTableParts;
constexpr int kButtonSound = 2;

}  // namespace

friendItem* friendItem::Get(engine::GameObject* row) {
    ENGINE_SLOT_STATIC(friendItem, Get, row);
    if (!row) return nullptr;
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
    // Tables the game entry does not name (a private Rummy 500 table, pool)
    // still have their match reply; an invitation without the table's id
    // would send the guest nowhere.
    const auto& match = GinEntryUtil::mMatchInfo();
    if (table.gameId == 0 && match) table.gameId = match->gameid();
    if (!table.detail && match && match->has_game_detail()) table.detail = match->game_detail();
    return table;
}

void friendItem::BindCom() {
    ENGINE_SLOT(friendItem, BindCom);
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    bg_tr = Node(root, "bg_tr");
    head_img = Node(root, "headNode/headMask/head_img");
    name_txt = Find<engine::Text>(root, "infoNode/name_txt");
    lv_txt = Find<engine::Text>(root, "headNode/icon_star/lv_txt");
    coin_txt = Find<engine::Text>(root, "infoNode/coin_txt");
    online_tr = Node(root, "infoNode/online_tr");
    offline_tr = Node(root, "infoNode/offline_tr");
    btnInvite_tr = Node(root, "btnInvite_tr");
    btnJoin_tr = Node(root, "btnJoin_tr");
    btnGift_tr = Node(root, "btnGift_tr");
    btnGiftSent_tr = Node(root, "btnGiftSent_tr");
    if (btnInvite_tr) {
        ButtonWarp::Get(btnInvite_tr, kButtonSound)
            ->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) { OnClickInvite(); });
    }
    if (head_img) {
        EventListener::OnClick(head_img, [this] {
            if (!RoleProfile::TakeAsk()) return;
            GameLobby::Instance().AskRoleInfo(mData.role());
        });
    }
}

void friendItem::InitData(const role::FriendList& record, int32_t index, engine::GameObject* parent) {
    ENGINE_SLOT(friendItem, InitData, record, index, parent);
    mData = record;
    engine::GameObject* row = gameObject();
    if (parent && row) {
        row->SetParent(parent);
        if (auto* rt = engine::RectTransform::Of(row)) {
            rt->SetLocalPosition({0.f, 0.f, 0.f});
            rt->localScale = {1.f, 1.f, 1.f};
        }
    }
    if (row) row->SetActive(true);
    P::SetText(name_txt, GameLobby::ShowpPlayerName(record.headinfo().name(), true));
    P::SetText(lv_txt, std::to_string(LevelFormula::Instance().TranslateExp2Lv(record.exp())));
    P::SetText(coin_txt, NumberShow::GetShowNumber(record.gold(), true, false));
    P::Show(bg_tr, index % 2 == 1);
    if (head_img) {
        if (ILobbyViewHost* host = LobbyViewHosts::Host())
            host->SetHeadImage(head_img, record.headinfo().icon(), record.headinfo().avator());
    }
    RefreshMarks();
}

void friendItem::RefreshMarks() {
    ENGINE_SLOT(friendItem, RefreshMarks);
    const bool online = mData.isonline() == 0;
    P::Show(online_tr, online);
    P::Show(offline_tr, !online);
}

void friendItem::RefPrivate(bool canInvite) {
    ENGINE_SLOT(friendItem, RefPrivate, canInvite);
    P::Show(btnInvite_tr, canInvite);
    P::Show(btnJoin_tr, false);
    P::Show(btnGift_tr, false);
    P::Show(btnGiftSent_tr, false);
}

void friendItem::OnClickInvite() {
    ENGINE_SLOT(friendItem, OnClickInvite);
    GameLobby& lobby = GameLobby::Instance();
    const common::PlayerInfo* self = lobby.Player();
    const PrivateInviteTable table = CurrentTable();
    role::PrivateGameInvite invite;
    invite.set_role_id(self ? self->roleid() : std::string());
    invite.add_friend_role_id(mData.role());
    invite.set_game_id(table.gameId);
    if (table.detail) *invite.mutable_game_detail() = *table.detail;
    lobby.SendNetMsg(eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_INVTIE, &invite);
    TipsMessage::Open(Localization::GetStr("FRIEND_6"), kToastSeconds);
    P::Show(btnInvite_tr, false);
}

void friendItem::UpdateOnlineAndOutline(bool online) {
    ENGINE_SLOT(friendItem, UpdateOnlineAndOutline, online);
    mData.set_isonline(online ? 0 : -1);
    RefreshMarks();
}

void friendItem::Release() {
    ENGINE_SLOT(friendItem, Release);
    if (engine::GameObject* row = gameObject(); row && !row->IsDestroying()) row->Destroy();
}

}  // namespace poke
