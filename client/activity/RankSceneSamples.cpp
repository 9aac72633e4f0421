/*
 * Opens the season pop-ups and, for the two rank changes, poses them at one moment. A rank sample
 * stores a change in the season manager, opens the pop-up, pauses the tweens on its object and
 * then sets badge, stars, texts and fades by hand. The posing has to follow the pause, or the
 * running sequence could write over it.
 */
#include "client/activity/RankSceneSamples.h"

#include <string>

#include "client/activity/newseasontip_view.h"
#include "client/activity/rankUpdate_view.h"
#include "client/core/CustomDebug.h"
#include "client/lobby/SeasonManager.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Levels of the shipped table: id = rank * 5 + stars - 1.
constexpr int kRookie3 = 2, kElite5 = 9, kMaster1 = 10;

// `from` and `to` are level ids: 9 is rank 1 with five stars (1 * 5 + 5 - 1), 10 is rank 2 with
// one star, 2 is rank 0 with three.
game::SeasonInfoUpdateData Change(int from, int fromScore, int to, int toScore, int gold) {
    game::SeasonInfoUpdateData d;
    d.mutable_lastitem()->set_index(from);
    d.mutable_lastitem()->set_inttergralscore(fromScore);
    d.mutable_nowitem()->set_index(to);
    d.mutable_nowitem()->set_inttergralscore(toScore);
    d.set_totalrewardsgold(gold);
    return d;
}

// The pop-up opened on the change with its showing held still, so the sample poses one moment of it.
rankUpdate_view* OpenHeld(const game::SeasonInfoUpdateData& change) {
    // OpenView takes only a name, so the change travels through the manager and must be there
    // first.
    SeasonManager::Instance().mRankUpdateInfo = change;
    auto opened = UIManager::Instance().OpenView(rankUpdate_view::kName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    auto* view = dynamic_cast<rankUpdate_view*>(*opened);
    // Both callers dereference `_curUpdateItem` unchecked and rely on this test.
    if (!view || !view->_curUpdateItem) {
        CustomDebug::LogError("the rank-up sample has nothing to show");
        return nullptr;
    }
    // The showing's sequence lives on the view's object; the open animation on its panel plays on.
    engine::Tweens::PauseAll(view->gameObject());
    return view;
}

// Does nothing for a null part or one without a CanvasGroup; no group is added.
void SetAlpha(engine::Component* part, float alpha) {
    if (!part) return;
    if (auto* group = part->gameObject()->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

// `i` counts from 0. An index past the list or an empty entry is ignored.
void SetStar(RankUpdateBase& item, size_t i, float scale) {
    if (i < item._starsLst.size() && item._starsLst[i])
        engine::RectTransform::Of(item._starsLst[i])->localScale = glm::vec3(scale);
}

}  // namespace

void RankSceneSamples::ShowRankUp() {
    ENGINE_SLOT_STATIC(RankSceneSamples, ShowRankUp);
    rankUpdate_view* view = OpenHeld(Change(kElite5, 1300, kMaster1, 1500, 5000));
    if (!view) return;
    RankUpdateBase& item = *view->_curUpdateItem;
    item.SetRankSprite(eSeasonRank::ePastMaster);
    // No star at rest; star 0 alone is then posed at 1.6 times its size, as if still coming down.
    item.SetStaticStars(0);
    SetStar(item, 0, 1.6f);
    item.SetRankText(eSeasonRank::ePastMaster, 1);
    SetAlpha(item._rankDes, 1.f);
    SetAlpha(item._rewardsTipLabel, 0.8f);
}

void RankSceneSamples::ShowRankDown() {
    ENGINE_SLOT_STATIC(RankSceneSamples, ShowRankDown);
    rankUpdate_view* view = OpenHeld(Change(kElite5, 1000, kRookie3, 250, 0));
    if (!view) return;
    RankUpdateBase& item = *view->_curUpdateItem;
    item.SetRankSprite(eSeasonRank::eRookie);
    // All five stars first, then the last two at 0.45, which leaves three at full size to match
    // the three-star level. The other order could let this call undo the shrinking.
    item.SetStaticStars(5);
    SetStar(item, 3, 0.45f);
    SetStar(item, 4, 0.45f);
    item.SetRankText(eSeasonRank::eRookie, 3);
    // The reward line is left alone here, as this change carries no gold.
    SetAlpha(item._rankDes, 1.f);
}

void RankSceneSamples::ShowNewSeason() {
    ENGINE_SLOT_STATIC(RankSceneSamples, ShowNewSeason);
    // Nothing is stored or paused for this one; a failed opening is only logged.
    auto opened = UIManager::Instance().OpenView(newseasontip_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

}  // namespace poke
