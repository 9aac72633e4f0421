/*
 * Fills one ranking row from a server entry and asks for the player's profile when the head is
 * tapped. InitData must come first, since it finds the widgets and stores the roleId that
 * OnClickHead sends on.
 */
#include "client/social/views/normalRankItem.h"

#include <limits>

#include "client/core/role/LevelFormula.h"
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

// The amount narrowed to 32 bits as the ranking's reader takes it.
int32_t Narrowed(int64_t gold) {
    // Keeps the low 32 bits and reads them as signed: 5 stays 5, 4294967301 (2^32 + 5) also gives
    // 5, and 3000000000 gives -1294967296.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(gold)));
}

}  // namespace

void normalRankItem::InitData(const role::TopList& entry, int32_t index, engine::GameObject* parent) {
    ENGINE_SLOT(normalRankItem, InitData, entry, index, parent);
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    interval_img = Node(root, "interval_img");
    rank_txt = Find<engine::Text>(root, "rankNode/rank_txt");
    head_img = Node(root, "headNode/headMask/head_img");
    lv_txt = Find<engine::Text>(root, "headNode/icon_star/lv_txt");
    name_txt = Find<engine::Text>(root, "infoNode/name_txt");
    coin_txt = Find<engine::Text>(root, "infoNode/coin_txt");
    engine::Handle<normalRankItem> self(this);
    // The tap reads roleId when it happens, so it does not matter that InitData sets it only
    // further down. The handle makes a tap on a destroyed row do nothing.
    EventListener::OnClick(head_img, [self] {
        if (normalRankItem* item = self.Get()) item->OnClickHead();
    });
    friendItem::PassDragsToList(head_img, parent);
    FriendsParts::PlaceUnder(root, parent);
    // index counts from 0: index 0 shows place "1" without the interval image, index 1 shows place
    // "2" with it.
    P::Show(interval_img, index % 2 == 1);
    P::SetText(rank_txt, std::to_string(index + 1));
    FriendsParts::SetHead(head_img, entry.headinfo().icon(), entry.headinfo().avator(), false);
    P::SetText(lv_txt, std::to_string(LevelFormula::Instance().TranslateExp2Lv(entry.exp())));
    P::SetText(coin_txt,
               NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(Narrowed(entry.gold())), true, false, false));
    // Escaped so that markup characters in a player's name appear as text and do not act as rich
    // text tags.
    P::SetText(name_txt, engine::RichText::Escape(GameLobby::ShowpPlayerName(entry.headinfo().name(), true)));
    roleId = entry.role();
    if (root) root->SetActive(true);
}

void normalRankItem::ReleaseData() {
    ENGINE_SLOT(normalRankItem, ReleaseData);
    // A row already being destroyed is left alone, so calling this twice is harmless.
    if (engine::GameObject* row = gameObject(); row && !row->IsDestroying()) row->Destroy();
}

void normalRankItem::OnClickHead() {
    ENGINE_SLOT(normalRankItem, OnClickHead);
    friendItem::AskProfile(roleId);
}

}  // namespace poke
