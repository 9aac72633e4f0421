/*
 * Shows a season rank as a badge picture, lit stars and an optional name. Get attaches the
 * component and binds its child nodes once, after which InitData can be called again for each new
 * rank. The two static helpers turn a rank into a sprite path and a text key, and the season list
 * rows use them too.
 */
#include "client/lobby/views/seasonRankHead.h"

#include "client/core/Localization.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/ui/ViewParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

// Rank value 0 gives icon_level1.asset.
std::string seasonRankHead::BadgeSprite(eSeasonRank rank) {
    ENGINE_SLOT_STATIC(seasonRankHead, BadgeSprite, rank);
    return "Assets/client_res/ui_atlas/common/icon_level" + std::to_string(static_cast<int>(rank) + 1) + ".asset";
}

std::string seasonRankHead::RankNameKey(eSeasonRank rank) {
    ENGINE_SLOT_STATIC(seasonRankHead, RankNameKey, rank);
    return "SEASON_LEVEL_" + std::to_string(static_cast<int>(rank) + 1);
}

seasonRankHead* seasonRankHead::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(seasonRankHead, Get, ob);
    if (!ob) return nullptr;
    if (auto* head = ob->GetComponent<seasonRankHead>()) return head;
    auto* head = ob->AddComponent<seasonRankHead>();
    head->BindCom();
    return head;
}

void seasonRankHead::BindCom() {
    ENGINE_SLOT(seasonRankHead, BindCom);
    engine::GameObject* root = gameObject();
    _rankImg = root ? root->GetComponent<engine::Image>() : nullptr;
    _rankDes = ViewParts::Find<engine::Text>(root, "rankDesLabel");
    // Cleared first so that binding again does not list the stars twice. Children without a "show"
    // node are skipped, and the rest keep their order.
    _starsLst.clear();
    if (engine::GameObject* stars = ViewParts::Node(root, "starsListNode"))
        for (engine::GameObject* star : stars->children())
            if (engine::GameObject* lit = star->Find("show")) _starsLst.push_back(lit);
}

void seasonRankHead::InitData(eSeasonRank rank, int starNum, bool needRankLabel) {
    ENGINE_SLOT(seasonRankHead, InitData, rank, starNum, needRankLabel);
    if (_rankImg) _rankImg->SetSprite(LobbyViewHosts::LoadSprite(BadgeSprite(rank)));
    // A count of 3 lights indexes 0 to 2, and zero or less lights none. The index is cast to int
    // because an unsigned comparison would turn a negative count into a huge one.
    for (size_t i = 0; i < _starsLst.size(); ++i) _starsLst[i]->SetActive(static_cast<int>(i) < starNum);
    if (!_rankDes) return;
    _rankDes->gameObject()->SetActive(needRankLabel);
    if (needRankLabel) _rankDes->SetText(Localization::GetStr(RankNameKey(rank)));
}

}  // namespace poke
