/*
 * Fills one reward row from the season table and sends the request for its box. Get attaches and
 * binds the component, InitData then writes the level's values and hooks up the button, and
 * UpdateState chooses between button and state text. A click changes nothing on the row itself: a
 * new state has to come in through UpdateState or InitData.
 */
#include "client/activity/seasonRewardItem.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/views/seasonRankHead.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "common.pb.h"

namespace poke {

seasonRewardItem* seasonRewardItem::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(seasonRewardItem, Get, ob);
    if (!ob) return nullptr;
    // Binding happens only for a component added below, so repeated calls return the same row
    // without searching its children again.
    if (auto* row = ob->GetComponent<seasonRewardItem>()) return row;
    auto* row = ob->AddComponent<seasonRewardItem>();
    row->BindCom();
    return row;
}

void seasonRewardItem::BindCom() {
    ENGINE_SLOT(seasonRewardItem, BindCom);
    engine::GameObject* root = gameObject();
    _rankHead = seasonRankHead::Get(ViewParts::Node(root, "seasonRankHead"));
    _goldsLabel = ViewParts::Find<engine::Text>(root, "coins/value");
    _btnCollect = ViewParts::Node(root, "btnReward");
    _stateLabel = ViewParts::Find<engine::Text>(root, "stateDesLabel");
}

void seasonRewardItem::InitData(int levelId, eSeasonRewardState state) {
    ENGINE_SLOT(seasonRewardItem, InitData, levelId, state);
    const SeasonManager& season = SeasonManager::Instance();
    // Both the level and its reward details must exist before the getters below are used. A
    // refused row keeps its earlier values, mRankId included.
    if (!season.HasLevel(levelId) || !season.mRewardsDetails.count(levelId)) {
        CustomDebug::LogError("season reward row not filled: the season table has no level " +
                              std::to_string(levelId));
        return;
    }
    // Kept for OnClickGetReward, which sends this id as the reward index.
    mRankId = levelId;
    if (_rankHead) _rankHead->InitData(season.GetRank(levelId), season.GetStarsNum(levelId), true);
    if (_goldsLabel) _goldsLabel->SetText(std::to_string(season.GetRankRewards(levelId)));
    UpdateState(state);
    ButtonWarp::BindClick(_btnCollect, kClickSound, this, &seasonRewardItem::OnClickGetReward);
}

void seasonRewardItem::UpdateState(eSeasonRewardState state) {
    ENGINE_SLOT(seasonRewardItem, UpdateState, state);
    // A null key means the box can be collected: the button shows and the text hides. For eNoReach
    // the key is ROLE_17, so the button hides and that text shows.
    const char* key = nullptr;
    switch (state) {
        case eSeasonRewardState::eNoReach: key = "ROLE_17"; break;
        case eSeasonRewardState::eGained: key = "ROLE_16"; break;
        case eSeasonRewardState::eNoGain: break;
        default: return;
    }
    if (_btnCollect) _btnCollect->SetActive(key == nullptr);
    if (!_stateLabel) return;
    _stateLabel->gameObject()->SetActive(key != nullptr);
    if (key) _stateLabel->SetText(Localization::GetStr(key));
}

void seasonRewardItem::OnClickGetReward() {
    ENGINE_SLOT(seasonRewardItem, OnClickGetReward);
    if (!GameLobby::HasInstance()) return;
    common::SeasonNeedIndex ask;
    ask.set_rewardindex(mRankId);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_SEASON_BOX_REWARD, &ask);
}

}  // namespace poke
