/*
 * Runs the shared visual and sound effects of the hold'em table and the switch to the next hand.
 * An effect that must be undone files a closure in the current table's mSingelAction under a name
 * and position pair; the next call of the same effect runs that closure before it files its own.
 * DoAllAction fires the filed closures when a table event happens. Objects kept beyond a call are
 * held by handle, because they may be gone before the closure runs.
 */
#include "client/texas/TexasHelper.h"

#include <memory>
#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/lobby/GameEntryBase.h"
#include "client/table/TexasCardSingleGet.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasEntry.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

using Handles = std::vector<engine::Handle<engine::GameObject>>;

// A scale of 0 hides the object without deactivating it; a null object or one with no
// RectTransform is skipped.
void ScaleTo(engine::GameObject* ob, float scale) {
    if (auto* rt = ob ? engine::RectTransform::Of(ob) : nullptr) rt->localScale = glm::vec3(scale);
}

void LightAll(const Handles& cards, float scale) {
    for (const auto& card : cards)
        if (card) ScaleTo(card->Find("highLight"), scale);
}

void DarkAll(const Handles& obs, bool dark) {
    for (const auto& ob : obs)
        if (ob) UIRenderUtil::Instance().ChangeAll(ob.Get(), UIRenderUtil::eMulColor, dark);
}

// The handle guards the raw rt pointer: once the object has gone, the getter gives zero and the
// setter writes nothing.
engine::Tween ScaleTween(engine::RectTransform* rt, float to, double time) {
    engine::Handle<engine::GameObject> h(rt->gameObject());
    return engine::Tweens::To(
               [rt, h] { return h ? rt->localScale : glm::vec3(0.f); },
               [rt, h](glm::vec3 v) {
                   if (h) rt->localScale = v;
               },
               glm::vec3(to), time)
        .SetLink(rt->gameObject());
}

}  // namespace

void TexasHelper::HightLightCard(const std::map<int32_t, int32_t>* cards) {
    ENGINE_SLOT_STATIC(TexasHelper, HightLightCard, cards);
    TexasData* data = TexasDataUtil::mData();
    // Comes before the null check, so a call with null still switches the last highlight off.
    if (data) SingleActionCallUtil::DoAction(data->mSingelAction, eTexasActionName::eOther, eTexasActionPos::eCardLight);
    if (!cards) return;
    Handles lit;
    // Only the keys matter here; a value for which no card object is found is skipped.
    for (const auto& [value, unused] : *cards) {
        engine::GameObject* ob = TexasCardSingleGet::Instance().GetSingleCard(value, nullptr);
        if (!ob) continue;
        lit.emplace_back(ob);
    }
    LightAll(lit, 1.f);
    if (data)
        data->mSingelAction.AddAction(eTexasActionName::eOther, eTexasActionPos::eCardLight,
                                      [lit] { LightAll(lit, 0.f); });
}

void TexasHelper::DarkObs(const std::vector<engine::GameObject*>* obs) {
    ENGINE_SLOT_STATIC(TexasHelper, DarkObs, obs);
    TexasData* data = TexasDataUtil::mData();
    // The separate position, eObDark, keeps darkening and highlighting independent: a new
    // highlight does not undo the darkening.
    if (data) SingleActionCallUtil::DoAction(data->mSingelAction, eTexasActionName::eOther, eTexasActionPos::eObDark);
    if (!obs) return;
    Handles dark;
    for (engine::GameObject* ob : *obs)
        if (ob) dark.emplace_back(ob);
    DarkAll(dark, true);
    if (data)
        data->mSingelAction.AddAction(eTexasActionName::eOther, eTexasActionPos::eObDark,
                                      [dark] { DarkAll(dark, false); });
}

void TexasHelper::ShowDealer(TexasData* data) {
    ENGINE_SLOT_STATIC(TexasHelper, ShowDealer, data);
    if (!data) return;
    const int32_t seat = data->mPlayer.GetUiPosById(data->mDealerId);
    if (seat < 0) return;
    ITexasTableView* view = data->View();
    engine::GameObject* mark = view ? view->GetHeadBar(seat) : nullptr;
    auto* rt = mark ? engine::RectTransform::Of(mark) : nullptr;
    if (!rt) {
        CustomDebug::LogError("failed to show the dealer mark: screen seat " + std::to_string(seat) + " has none");
        return;
    }
    engine::Tween grow = ScaleTween(rt, 1.f, kDealerTime).SetEase(engine::Ease::OutBack);
    SingleActionCallUtil::DoAction(data->mSingelAction, eTexasActionName::eOther, eTexasActionPos::eDealer);
    engine::Handle<engine::GameObject> h(mark);
    data->mSingelAction.AddAction(eTexasActionName::eOther, eTexasActionPos::eDealer, [grow, h] {
        // Killed first, since a growth still running would write the scale again and bring the
        // hidden mark back.
        grow.Kill(false);
        ScaleTo(h.Get(), 0.f);
    });
    // Filed a second time under eGameOver, where it only stops the growth and leaves the mark's
    // scale as it is.
    data->mSingelAction.AddAction(eTexasActionName::eGameOver, eTexasActionPos::eDealer, [grow] { grow.Kill(false); });
}

engine::Sequence TexasHelper::DoDropDealCard(int32_t uiPos) {
    ENGINE_SLOT_STATIC(TexasHelper, DoDropDealCard, uiPos);
    engine::Sequence seq = engine::Tweens::NewSequence();
    TexasData* data = TexasDataUtil::mData();
    ITexasTableView* view = data ? data->View() : nullptr;
    // Without a view or a pot the caller still gets a sequence, just an empty one.
    if (!view) return seq;
    engine::GameObject* pot = view->GetPotNode();
    auto* potRt = pot ? engine::RectTransform::Of(pot) : nullptr;
    if (!potRt) return seq;
    const glm::vec3 target = potRt->position();
    // Seat n owns deal cards 2n and 2n + 1, so seat 3 gives 6 and 7. Both flights are inserted at
    // 0.0 and run side by side.
    for (int32_t i : {2 * uiPos, 2 * uiPos + 1}) {
        engine::GameObject* card = view->GetDealCard(i);
        auto* rt = card ? engine::RectTransform::Of(card) : nullptr;
        if (!rt) continue;
        engine::Handle<engine::GameObject> h(card);
        seq.Insert(0.0, engine::Tweens::To([rt, h] { return h ? rt->position() : glm::vec3(0.f); },
                                           [rt, h](glm::vec3 v) {
                                               if (h) rt->SetPosition(v);
                                           },
                                           target, kDropTime)
                            .SetLink(card));
        // Placed at the end of the flight, 0.3 seconds in, so the card is hidden only once it has
        // reached the pot.
        seq.InsertCallback(kDropTime, [h] { ScaleTo(h.Get(), 0.f); });
    }
    return seq;
}

void TexasHelper::DoAllAction(int32_t actionName) {
    ENGINE_SLOT_STATIC_OVERLOAD(TexasHelper, DoAllAction, "(int32_t)", actionName);
    // Held for the run: an action may replace the table it belongs to.
    std::shared_ptr<TexasData> data = TexasDataUtil::Shared();
    if (data) DoAllAction(*data, actionName);
}

void TexasHelper::DoAllAction(TexasData& data, int32_t actionName) {
    ENGINE_SLOT_STATIC_OVERLOAD(TexasHelper, DoAllAction, "(TexasData,int32_t)", data, actionName);
    data.mSingelAction.DoAllActionWithClear(actionName);
    data.mStaticSingleAction.DoAllAction(actionName);
}

void TexasHelper::PlayOneShotAudio(int32_t id) {
    ENGINE_SLOT_STATIC(TexasHelper, PlayOneShotAudio, id);
    const TexasData* data = TexasDataUtil::mData();
    // Only a table that is being rebuilt mutes the sound; without table data it still plays.
    if (data && data->mRebuildGame) return;
    AudioMgr::Instance().PlayOneShot(id);
}

// Builds a new record on each call and keeps a copy of the whole message beside the fields drawn
// from it. Only a watcher gets a game state here; anyone else keeps the record's default.
TexasPlayerRecord TexasHelper::FreshPlayer(const game::GamePlayer& player) {
    ENGINE_SLOT_STATIC(TexasHelper, FreshPlayer, player);
    auto record = std::make_shared<TexasPlayerData>();
    const common::PlayerInfo& info = player.info();
    record->mAvator = info.headinfo().avator();
    record->mIcon = info.headinfo().icon();
    record->mId = info.roleid();
    record->mPos = player.pos();
    record->mCoins = info.gold();
    record->mServerData = player;
    if (info.iswatcher()) record->mPlayerGameState = TexasPlayerData::eGameObserver;
    return record;
}

void TexasHelper::EnterNextGameFunc() {
    ENGINE_SLOT_STATIC(TexasHelper, EnterNextGameFunc);
    // Saved while the ending hand's table is still the current one; the game-over message and the
    // new entry follow.
    if (TexasData* data = TexasDataUtil::mData()) data->SaveNextRoundCacheData();
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver, {});
    TexasEntry entry;
    entry.EnterGame();
}

}  // namespace poke
