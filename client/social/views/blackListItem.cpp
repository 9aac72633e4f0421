/*
 * Fills one blacklist row from its entry and turns its taps into requests. Get attaches the
 * component and looks the controls up by path, so it has to run before InitData, which writes to
 * those controls and wires the taps. The tap handlers read the role id that InitData stored.
 * Sending a removal leaves the row standing; it goes when Release is called.
 */
#include "client/social/views/blackListItem.h"

#include "client/lobby/GameLobby.h"
#include "client/lobby/views/PrivateTableParts.h"
#include "client/lobby/views/friendItem.h"
#include "client/social/views/FriendsParts.h"
#include "client/ui/NumberShow.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using P = PrivateTableParts;

}  // namespace

blackListItem* blackListItem::Get(engine::GameObject* row) {
    ENGINE_SLOT_STATIC(blackListItem, Get, row);
    if (!row) return nullptr;
    blackListItem* item = row->GetComponent<blackListItem>();
    if (!item) item = row->AddComponent<blackListItem>();
    // Looked up on every call, so a row that already carries the component has its control
    // pointers refreshed too.
    item->FindControls();
    return item;
}

void blackListItem::FindControls() {
    ENGINE_SLOT(blackListItem, FindControls);
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    interval_img = Node(root, "interval_img");
    head_img = Node(root, "headNode/headMask/head_img");
    name_txt = Find<engine::Text>(root, "infoNode/name_txt");
    coin_txt = Find<engine::Text>(root, "infoNode/coin_txt");
    lv_txt = Find<engine::Text>(root, "headNode/icon_star/lv_txt");
    btnRemove = Node(root, "btnRemove");
}

void blackListItem::InitData(const role::BlackListItemInfo& entry, int32_t index, engine::GameObject* parent) {
    ENGINE_SLOT(blackListItem, InitData, entry, index, parent);
    // The click closures hold a handle instead of this, so a tap does nothing once the handle no
    // longer yields the row.
    engine::Handle<blackListItem> self(this);
    EventListener::OnClick(head_img, [self] {
        if (blackListItem* item = self.Get()) item->OnClickHead();
    });
    EventListener::OnClick(btnRemove, [self] {
        if (blackListItem* item = self.Get()) item->OnClickRemove();
    });
    friendItem::PassDragsToList(head_img, parent);
    mPlayerData = entry;
    roleId = entry.role();
    FriendsParts::PlaceUnder(gameObject(), parent);
    UpdateMask(index);
    const common::PlayerHeadInfo& head = entry.headinfo();
    FriendsParts::SetHead(head_img, head.icon(), head.avator(), true);
    // Escaping comes last, on the name as it will be shown, so markup typed into a name appears as
    // plain characters.
    P::SetText(name_txt, engine::RichText::Escape(GameLobby::ShowpPlayerName(head.name(), true)));
    P::SetText(lv_txt, std::to_string(head.level()));
    P::SetText(coin_txt, NumberShow::GetShowNumber(static_cast<int64_t>(head.gold()), true, false));
    if (gameObject()) gameObject()->SetActive(true);
}

void blackListItem::UpdateMask(int32_t index) {
    ENGINE_SLOT(blackListItem, UpdateMask, index);
    // Rows 1, 3 and 5 show the image, rows 0, 2 and 4 hide it.
    P::Show(interval_img, index % 2 == 1);
}

void blackListItem::OnClickHead() {
    ENGINE_SLOT(blackListItem, OnClickHead);
    friendItem::AskProfile(roleId);
}

void blackListItem::OnClickRemove() {
    ENGINE_SLOT(blackListItem, OnClickRemove);
    role::RemoveBlackList remove;
    remove.set_role(roleId);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_BLACKLIST_REMOVE, &remove);
}

void blackListItem::Release() {
    ENGINE_SLOT(blackListItem, Release);
    // The check keeps a second call from destroying a row that is already going.
    if (engine::GameObject* row = gameObject(); row && !row->IsDestroying()) row->Destroy();
}

}  // namespace poke
