/*
 * Fills one row of the season ranking from a server record. Get binds the row's nodes once, and
 * InitData may then run again with other data. The badge and star count come from the record's
 * season level, while the prizes are looked up by its place in the ranking.
 */
#include "client/lobby/views/seasonRankItem.h"

#include <memory>
#include <string>

#include "client/content/lua/XLuaMgr.h"
#include "client/lobby/SeasonManager.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/lobby/views/seasonRankHead.h"
#include "client/ui/NumberShow.h"
#include "client/ui/ViewParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Lets a row whose prefab lacks a label be filled without a check at each call.
void Put(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

seasonRankItem* seasonRankItem::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(seasonRankItem, Get, ob);
    if (!ob) return nullptr;
    if (auto* row = ob->GetComponent<seasonRankItem>()) return row;
    auto* row = ob->AddComponent<seasonRankItem>();
    row->BindCom();
    return row;
}

void seasonRankItem::BindCom() {
    ENGINE_SLOT(seasonRankItem, BindCom);
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    _rankLabel = Find<engine::Text>(root, "rankIndexLabel");
    _headImg = ViewParts::Node(root, "mask/headImg");
    _rankImg = Find<engine::Image>(root, "rankImg");
    _rankDesLabel = Find<engine::Text>(root, "stars/label");
    _goldsLabel = Find<engine::Text>(root, "coins/value");
    _gemsLabel = Find<engine::Text>(root, "gems/value");
}

void seasonRankItem::InitData(const common::SeasonRankItemData* data) {
    ENGINE_SLOT(seasonRankItem, InitData, data);
    if (!data) {
        if (gameObject()) gameObject()->SetActive(false);
        return;
    }
    Put(_rankLabel, std::to_string(data->rankindex()));
    if (_headImg) {
        if (ILobbyViewHost* host = LobbyViewHosts::Host())
            host->SetHeadImage(_headImg, data->headinfo().icon(), data->headinfo().avator());
    }
    const SeasonManager& season = SeasonManager::Instance();
    // The single season level is split into a rank for the badge and a star count for the label;
    // three stars read "x3".
    const eSeasonRank rank = season.GetRank(data->seasonlev());
    if (_rankImg) _rankImg->SetSprite(LobbyViewHosts::LoadSprite(seasonRankHead::BadgeSprite(rank)));
    Put(_rankDesLabel, "x" + std::to_string(season.GetStarsNum(data->seasonlev())));
    // The Lua manager is asked for only if it already exists. Without it or its table the fill
    // ends here, and the two prize labels keep their present text.
    std::shared_ptr<lua_table_interface> prizes = XLuaMgr::HasInstance() ? XLuaMgr::Instance().season_rank_award() : nullptr;
    if (!prizes) return;
    // The table is keyed by place, so the row for place 2 reads entry 2, whatever that player's
    // level is.
    Put(_goldsLabel, NumberShow::GetShowNumber(prizes->GetInt(data->rankindex(), "reward_gold"), true, false));
    Put(_gemsLabel, NumberShow::GetShowNumber(prizes->GetInt(data->rankindex(), "reward_gem"), true, false));
}

}  // namespace poke
