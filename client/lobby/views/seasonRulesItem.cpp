/*
 * Shows one rank's badge and name with a score range and stars for each of its five levels. Get
 * binds the nodes once, and InitData reads the ranges from consecutive rows of the season table.
 * Each row stores only an upper score, so the lower one comes from the row before.
 */
#include "client/lobby/views/seasonRulesItem.h"

#include <cstdint>
#include <string>

#include "client/core/Localization.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/lobby/views/seasonRankHead.h"
#include "client/ui/NumberShow.h"
#include "client/ui/ViewParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// The last level of this rank has no upper limit and is shown as its lower score with a plus sign.
constexpr eSeasonRank kTopRank = eSeasonRank::eGreatMaster;

// Grouped digits, never abbreviated.
std::string Score(int64_t score) { return NumberShow::GetShowNumber(score, false, false); }

}  // namespace

seasonRulesItem* seasonRulesItem::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(seasonRulesItem, Get, ob);
    if (!ob) return nullptr;
    if (auto* row = ob->GetComponent<seasonRulesItem>()) return row;
    auto* row = ob->AddComponent<seasonRulesItem>();
    row->BindCom();
    return row;
}

void seasonRulesItem::BindCom() {
    ENGINE_SLOT(seasonRulesItem, BindCom);
    engine::GameObject* root = gameObject();
    _rankImg = ViewParts::Find<engine::Image>(root, "rankImg");
    _rankDes = ViewParts::Find<engine::Text>(root, "rankImg/label");
    for (int i = 0; i < kLevels; ++i) {
        engine::GameObject* line = ViewParts::Node(root, "singleRulesItem_" + std::to_string(i));
        Line& bound = _ruleItemList[static_cast<size_t>(i)];
        bound.label = ViewParts::Find<engine::Text>(line, "scoreNode/label");
        for (int c = 0; c < kLevels; ++c)
            bound.stars[static_cast<size_t>(c)] = ViewParts::Node(line, "starsNode/star_" + std::to_string(c));
    }
}

// Badge and name need no table, so they are set even when it is null; the level lines then stay as
// they are.
void seasonRulesItem::InitData(const std::shared_ptr<lua_table_interface>& seasonTable, eSeasonRank rank) {
    ENGINE_SLOT(seasonRulesItem, InitData, seasonTable, rank);
    if (_rankImg) _rankImg->SetSprite(LobbyViewHosts::LoadSprite(seasonRankHead::BadgeSprite(rank)));
    if (_rankDes) _rankDes->SetText(Localization::GetStr(seasonRankHead::RankNameKey(rank)));
    if (!seasonTable) return;
    const int base = static_cast<int>(rank) * kLevels;
    for (int i = 0; i < kLevels; ++i) {
        const Line& line = _ruleItemList[static_cast<size_t>(i)];
        // Rank 1 has base 5, so its first line runs from the score in row 4 to that in row 5: 500
        // and 600 would read "500-600". The very first level has no row before it and starts at 0.
        const int64_t lower = (base == 0 && i == 0) ? 0 : seasonTable->GetInt(base + i - 1, "score");
        const int64_t upper = seasonTable->GetInt(base + i, "score");
        const bool last = rank == kTopRank && i == kLevels - 1;
        if (line.label) line.label->SetText(last ? Score(lower) + "+" : Score(lower) + "-" + Score(upper));
        for (int c = 0; c < kLevels; ++c)
            if (engine::GameObject* star = line.stars[static_cast<size_t>(c)]) star->SetActive(c < i + 1);
    }
}

}  // namespace poke
