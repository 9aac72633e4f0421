/*
 * Moves cards on and off the open pile, turns clicks on both piles into pick messages, and pulses
 * the throw area's highlight. A discard gets its card object, PrepareForPile puts it on top of the
 * pile, and FlyToPile then animates it from where it lies to its resting spot. While the game data
 * reports a rebuild, both steps take a short cut: cards are placed at once and noted in
 * mTableCards, and RebuildEnd does the trimming and click binding when the end message arrives.
 * Picks by rivals fly to the seat pose found by SeatPoseOf, after which the object returns to its
 * pool or cache.
 */
#include "client/table/GinTableModel.h"

#include <glm/gtc/quaternion.hpp>

#include "client/core/CustomDebug.h"
#include "client/core/GameObjectPool.h"
#include "client/core/MsgMgr.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GameViewUtil.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/table/PileCard.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/TableMotion.h"
#include "client/table/WarpPlayer.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UiSound.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// An empty or expired handle gives nullptr, so callers need just one null test for a part the view
// lacks.
engine::GameObject* ObOf(const engine::Handle<engine::RectTransform>& rt) {
    return rt ? rt->gameObject() : nullptr;
}

// A flight from where the object is now to a world pose, as the object's
// one animation; `done` runs at the end.
engine::Tween FlyWorld(engine::RectTransform* rt, glm::vec3 toPos, glm::quat toRot, float seconds) {
    // The handle, not the raw pointer, goes into the lambda: the object may be destroyed during
    // the flight, and the step then does nothing.
    engine::Handle<engine::RectTransform> h(rt);
    const glm::vec3 fromPos = rt->position();
    const glm::quat fromRot = rt->rotation();
    return engine::Tweens::Value(0.f, 1.f, seconds, [h, fromPos, fromRot, toPos, toRot](float v) {
               if (!h) return;
               h->SetPosition(fromPos + (toPos - fromPos) * v);
               // A straight mix of two unit quaternions is shorter than one, so it is normalized
               // before use. Halfway through a 90 degree turn its length is about 0.92.
               h->SetRotation(glm::normalize(glm::lerp(fromRot, toRot, v)));
           })
        .SetLink(rt->gameObject());
}

}  // namespace

GinTableModel::GinTableModel(TableViewParts parts) : mParts_(std::move(parts)) {
    ENGINE_SLOT_CTOR(GinTableModel, parts);
    // Init and Close both walk this list, so what is registered and what is unregistered stay the
    // same set.
    mMs = {eMsg::eRebuildGameBegin, eMsg::eRebuildGameEnd};
}

// Registers this object for its messages and binds the closed pile's click. Both keep a raw
// pointer to the model, so Close has to run before the model is destroyed. Without a closed pile
// in the view, just the click is left out.
void GinTableModel::Init(game_view* view) {
    ENGINE_SLOT(GinTableModel, Init, view);
    for (eMsg ms : mMs) MsgMgr::Instance().Regist(ms, this);
    if (engine::GameObject* pile = ObOf(mParts_.pileCard_tr))
        EventListener::get(pile)->onClick = [this](engine::PointerEventData&, engine::GameObject*) {
            ClosedPileClick();
        };
}

void GinTableModel::Close() {
    ENGINE_SLOT(GinTableModel, Close);
    for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
    // GetComponent looks for a relay without adding one. Clearing onClick drops the lambda that
    // holds this model.
    if (engine::GameObject* pile = ObOf(mParts_.pileCard_tr))
        if (auto* relay = pile->GetComponent<EventListener>()) relay->onClick = nullptr;
    // The list has entries here only if cards were laid during a rebuild whose end message has not
    // been handled; RebuildEnd empties it otherwise.
    for (auto it = mTableCards.rbegin(); it != mTableCards.rend(); ++it) GinPokeCache::Instance().Add2Cache(it->Get());
    mTableCards.clear();
}

void GinTableModel::Dispose() {
    ENGINE_SLOT(GinTableModel, Dispose);
}

bool GinTableModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GinTableModel, HandleMsg, sender, ms, extra);
    // The begin message needs no work, because PrepareForPile and FlyToPile ask isRebuild()
    // themselves for each card.
    if (ms == eMsg::eRebuildGameEnd) RebuildEnd();
    return false;
}

void GinTableModel::SelfDiscardCard(int32_t value) {
    ENGINE_SLOT(GinTableModel, SelfDiscardCard, value);
    UiSound::Play(kThrowSound);
    GinPokeMono* card = GinPokeMono::GetSingleCard(GinPokeData(value, -1), mParts_.pileCard_tr.Get());
    if (!card) return;
    card->SetTranseColor();
    if (card->mData.mIsJoker()) card->SetBackGray();
    // The order matters: FlyToPile reads its start in the parent's coordinates, so the card must
    // already be a child of the throw area.
    PrepareForPile(card);
    FlyToPile(card);
}

// Goes from player id to player, from the player's position to the head shown there, and from the
// head to its card pose. A gap at any step logs `missing` followed by the id and gives nullptr,
// which callers take as a reason to stop.
std::shared_ptr<Scene3dPosWarpItem> GinTableModel::SeatPoseOf(const std::string& playerId, const char* missing) {
    ENGINE_SLOT(GinTableModel, SeatPoseOf, playerId, missing);
    std::shared_ptr<WarpPlayer> player = mParts_.gameData ? mParts_.gameData->GetPlayerById(playerId) : nullptr;
    if (!player || !player->mGamePlayer) {
        CustomDebug::LogError(missing + playerId);
        return nullptr;
    }
    std::shared_ptr<GameViewHeadInfo> head =
        mParts_.gameHead ? mParts_.gameHead->GetHeadInfoByPos(player->mGamePlayer->pos()) : nullptr;
    if (!head || !head->mCardPos()) {
        CustomDebug::LogError(missing + playerId);
        return nullptr;
    }
    return head->mCardPos();
}

void GinTableModel::RivalDiscardCard(const GinPokeData& data, const std::string& playerId) {
    ENGINE_SLOT(GinTableModel, RivalDiscardCard, data, playerId);
    UiSound::Play(kThrowSound);
    GinPokeMono* card = GinPokeMono::GetSingleCard(data, nullptr);
    if (!card) return;
    card->SetTranseColor();
    if (card->mData.mIsJoker()) card->SetBackGray();
    std::shared_ptr<Scene3dPosWarpItem> seat = SeatPoseOf(playerId, "游戏中没有对应的角色:");
    if (!seat) return;
    engine::RectTransform* rt = card->mRectTranseform();
    card->gameObject()->SetParent(ObOf(mParts_.ThrowCardParent_tr));
    TableMotion::ResetLocal(rt);
    // The seat's world pose is written after the local reset, so the reset cannot undo it.
    // FlyToPile later reads this pose as the start of the flight.
    rt->SetPosition(seat->pos);
    rt->SetRotation(seat->rot);
    PrepareForPile(card);
    FlyToPile(card);
}

// Makes the card the newest child of the throw area without moving it on screen. Outside a rebuild
// it also sends the oldest card away and hands the click to the newcomer.
void GinTableModel::PrepareForPile(GinPokeMono* card) {
    ENGINE_SLOT(GinTableModel, PrepareForPile, card);
    engine::GameObject* pile = ObOf(mParts_.ThrowCardParent_tr);
    if (!pile) return;
    engine::GameObject* ob = card->gameObject();
    TableMotion::SetParentKeepWorld(ob, pile);
    // The card is already counted as a child, so the last index is the count minus one: joining
    // four others, it gets index 4.
    ob->SetSiblingIndex(static_cast<int>(pile->childCount()) - 1);
    // During a rebuild the card is just noted; trimming and click binding wait for RebuildEnd,
    // which sees the whole list.
    if (mParts_.gameData && mParts_.gameData->isRebuild()) {
        mTableCards.emplace_back(card);
        return;
    }
    // Child 0 is the oldest because newcomers go last. With four cards lying, the fifth makes the
    // count 5, and one card returns to the cache. One per arrival is enough, as the count grows by
    // one.
    if (pile->childCount() > static_cast<size_t>(kMaxPileCards))
        if (auto* oldest = pile->GetChild(0)->GetComponent<GinPokeMono>()) GinPokeCache::Instance().Add2Cache(oldest);
    // Only the top card answers clicks.
    for (engine::GameObject* child : pile->children())
        if (auto* relay = child->GetComponent<EventListener>()) engine::World::Instance().Destroy(relay);
    // The loop above includes the new card, so a relay it brought from elsewhere is dropped too
    // and its former handlers do not fire on the pile.
    GiveTopClick(card);
}

void GinTableModel::GiveTopClick(GinPokeMono* card) {
    ENGINE_SLOT(GinTableModel, GiveTopClick, card);
    if (!card) return;
    // The old relay may still be waiting for its deferred destruction.
    EventListener* relay = nullptr;
    // A handler bound to a relay about to be destroyed would vanish with it, so only a live one is
    // reused.
    for (auto* r : card->gameObject()->GetComponents<EventListener>())
        if (!r->IsDestroying()) relay = r;
    if (!relay) relay = card->gameObject()->AddComponent<EventListener>();
    // Assigning replaces the previous handler, so repeated calls for the same card still give one
    // pick per click.
    relay->onClick = [this](engine::PointerEventData&, engine::GameObject*) { TopCardClick(); };
}

// Picks a random resting place and turn, then either sets them at once or animates towards them.
// The card must already be under the throw area, since the spot is relative to it.
void GinTableModel::FlyToPile(GinPokeMono* card) {
    ENGINE_SLOT(GinTableModel, FlyToPile, card);
    engine::RectTransform* pile = mParts_.ThrowCardParent_tr.Get();
    engine::RectTransform* rt = card->mRectTranseform();
    if (!pile || !rt) return;
    const glm::vec3 spot(static_cast<float>(engine::Random::Range(-10, 10)),
                         static_cast<float>(engine::Random::Range(-30, 30)), 0.f);
    const float degrees = static_cast<float>(engine::Random::Range(-15, 15));
    // With the random turn on the left, the card first takes the pile's rotation and is then
    // turned about the world's y axis. Swapping the factors would turn it about the pile's own y
    // axis instead.
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f)) * pile->rotation();
    // A rebuild jumps straight to the state a finished flight would leave: same spot, same turn,
    // scale 1.
    if (mParts_.gameData && mParts_.gameData->isRebuild()) {
        TableMotion::SetAnchored3D(rt, spot);
        rt->SetRotation(turn);
        rt->localScale = glm::vec3(1.f);
        return;
    }
    engine::Handle<engine::RectTransform> h(rt);
    // The start values are read once, before the tween runs, and each step is computed from them.
    // From x 200 to x 6, the half-way step gives 200 + (6 - 200) * 0.5 = 103.
    const glm::vec3 fromPos = TableMotion::Anchored3D(rt);
    const glm::vec3 fromScale = rt->localScale;
    const glm::quat fromRot = rt->rotation();
    engine::Tween flight = engine::Tweens::Value(0.f, 1.f, kFlyTime, [h, fromPos, fromScale, fromRot, spot, turn](float v) {
                               if (!h) return;
                               TableMotion::SetAnchored3D(h.Get(), fromPos + (spot - fromPos) * v);
                               h->localScale = fromScale + (glm::vec3(1.f) - fromScale) * v;
                               h->SetRotation(glm::normalize(glm::lerp(fromRot, turn, v)));
                           }).SetLink(card->gameObject());
    SingleAnimation::Get(card->gameObject()).ShowAni(flight, false);
}

void GinTableModel::RivalPickCard() {
    ENGINE_SLOT(GinTableModel, RivalPickCard);
    if (!mParts_.gameData) return;
    const game::RivalPick& pick = mParts_.gameData->GetRivalPickCard();
    // The seat first: a face-down card taken for a player who is not at the
    // table would never go back to its pool.
    std::shared_ptr<Scene3dPosWarpItem> seat = SeatPoseOf(pick.id(), "游戏中没有对应的角色：");
    if (!seat) return;
    engine::GameObject* ob = nullptr;
    // A negative card value means the rival's card is not shown: a card back flies from the closed
    // pile. Otherwise the card's own object flies from where it is.
    const bool faceDown = pick.card() < 0;
    if (faceDown) {
        ob = GameObjectPool<PileCard>::Get();
        engine::RectTransform* pile = mParts_.pileCard_tr.Get();
        if (!ob || !pile) return;
        ob->SetParent(ObOf(mParts_.backCardParent_tr));
        // A pooled back may still have the pose of an earlier flight, so scale, position and
        // rotation are set before it is made active.
        if (auto* rt = engine::RectTransform::Of(ob)) {
            rt->localScale = glm::vec3(1.f);
            rt->SetPosition(pile->position());
            rt->SetRotation(pile->rotation());
        }
        ob->SetActive(true);
    } else {
        GinPokeMono* card = GinPokeMono::GetSingleCard(GinPokeData(pick.card(), -1), nullptr);
        if (!card) return;
        ob = card->gameObject();
    }
    auto* rt = engine::RectTransform::Of(ob);
    if (!rt) return;
    engine::Handle<engine::GameObject> h(ob);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(FlyWorld(rt, seat->pos, seat->rot, kFlyTime));
    // faceDown is copied because `pick` refers to the game data's record, which may have changed
    // when the flight ends. It decides where the object goes: backs to their pool, faces to the
    // card cache.
    seq.AppendCallback([h, faceDown] {
        engine::GameObject* gone = h.Get();
        if (!gone) return;
        if (faceDown) {
            GameObjectPool<PileCard>::Release(gone);
        } else if (auto* card = gone->GetComponent<GinPokeMono>()) {
            GinPokeCache::Instance().Add2Cache(card);
        }
    });
    seq.SetLink(ob);
    SingleAnimation::Get(ob).ShowAni(engine::Tween(seq.id()), false);
}

void GinTableModel::TopCardClick() {
    ENGINE_SLOT(GinTableModel, TopCardClick);
    const double now = engine::Time::realtimeSinceStartup();
    // A negative time means there has been no click yet, so the first one passes.
    const bool passed = mLastTopClick_ < 0 || now - mLastTopClick_ > kClickWindow;
    // Refused clicks restart the window too. Clicks at 10.0, 10.3 and 10.6 seconds pick once,
    // since each is 0.3 after the one before; a click at 11.1 passes again.
    mLastTopClick_ = now;
    if (!passed || !mParts_.gameData) return;
    const game::Turn* turn = mParts_.gameData->GetTurnData();
    if (!turn) return;
    // Pile 1 is the open pile, and the same number goes into the message. The message is sent only
    // if the game data accepts the card.
    if (mParts_.gameData->SetCachePickCard(1, turn->upcard())) MsgMgr::Instance().SendMsg(0, eMsg::ePickCardClick, 1);
}

void GinTableModel::ClosedPileClick() {
    ENGINE_SLOT(GinTableModel, ClosedPileClick);
    if (!mParts_.gameData) return;
    const game::Turn* turn = mParts_.gameData->GetTurnData();
    // No turn yet: not a click of this pile at all.
    if (!turn) return;
    const double now = engine::Time::realtimeSinceStartup();
    const bool passed = mLastPileClick_ < 0 || now - mLastPileClick_ > kClickWindow;
    // Each pile has its own time, so a click on one does not block the other. Unlike in
    // TopCardClick, a click without a turn has returned before this and starts no window.
    mLastPileClick_ = now;
    if (!passed) return;
    // The closed pile's card is the game's secret until it is picked: it
    // goes to the game and nowhere else.
    mParts_.gameData->SetCachePickCard(0, turn->pilecard());
    MsgMgr::Instance().SendMsg(0, eMsg::ePickCardClick, 0);
}

// Makes sure the given card lies on the open pile and answers clicks. A card from elsewhere is put
// there without flight or random offset; one already there keeps its pose and just gets the click.
void GinTableModel::CheckTableFirstCard(int32_t value) {
    ENGINE_SLOT(GinTableModel, CheckTableFirstCard, value);
    GinPokeMono* card = GinPokeMono::GetSingleCard(GinPokeData(value, -1), nullptr);
    engine::GameObject* pile = ObOf(mParts_.ThrowCardParent_tr);
    if (!card || !pile) return;
    if (card->gameObject()->parent() != pile) {
        PrepareForPile(card);
        TableMotion::ResetLocal(card->mRectTranseform());
        return;
    }
    GiveTopClick(card);
}

void GinTableModel::RebuildEnd() {
    ENGINE_SLOT(GinTableModel, RebuildEnd);
    engine::GameObject* pile = ObOf(mParts_.ThrowCardParent_tr);
    int kept = 0;
    // Cards were noted in landing order, so walking backwards meets the newest first and those are
    // kept. With six laid and one since moved elsewhere, the four newest of the remaining five
    // stay and the oldest goes to the cache.
    for (auto it = mTableCards.rbegin(); it != mTableCards.rend(); ++it) {
        GinPokeMono* card = it->Get();
        // A card that was destroyed or has left the pile does not count towards the limit.
        if (!card || card->gameObject()->parent() != pile) continue;
        if (kept < kMaxPileCards) {
            ++kept;
            if (auto* rt = card->mRectTranseform()) rt->localScale = glm::vec3(1.f);
        } else {
            GinPokeCache::Instance().Add2Cache(card);
        }
    }
    // back() needs a non-empty list; a last card that no longer exists is ignored by GiveTopClick.
    if (!mTableCards.empty()) GiveTopClick(mTableCards.back().Get());
    mTableCards.clear();
}

ShowPileAreaModel::ShowPileAreaModel(TableViewParts parts) : mParts_(std::move(parts)) {
    ENGINE_SLOT_CTOR(ShowPileAreaModel, parts);
}

void ShowPileAreaModel::Init(game_view* view) {
    ENGINE_SLOT(ShowPileAreaModel, Init, view);
}

void ShowPileAreaModel::Close() {
    ENGINE_SLOT(ShowPileAreaModel, Close);
}

void ShowPileAreaModel::ShowArea(bool show) {
    ENGINE_SLOT(ShowPileAreaModel, ShowArea, show);
    engine::RectTransform* rt = mParts_.circleBlure_tr.Get();
    if (!rt) return;
    engine::GameObject* ob = rt->gameObject();
    // Hiding also ends the pulse, which would otherwise loop without end.
    if (!show) {
        ob->SetActive(false);
        SingleAnimation::Get(ob).ClearAni(false);
        return;
    }
    // Read on the first show only: the line below overwrites localScale, so a later reading would
    // feed the scaled value back in and the size could drift.
    if (mOriScale_ < 0.f) mOriScale_ = rt->localScale.x;
    ob->SetActive(true);
    rt->localScale = glm::vec3(GameViewUtil::GetWorldScale(SceneUIInfoMgr::Instance().mDefaultScale_(), mOriScale_));
    auto* image = ob->GetComponent<engine::Image>();
    if (!image) return;
    engine::Handle<engine::Image> h(image);
    engine::Color c = image->color();
    // A pulse stopped midway can leave a lower alpha, such as 0.7. Starting from 1 keeps the swing
    // between 1 and 0.6, two seconds each way.
    c.a = 1.f;
    image->SetColor(c);
    engine::Tween pulse = engine::Tweens::To([h] { return h ? h->color().a : 0.f; },
                                             [h](float a) {
                                                 if (!h) return;
                                                 engine::Color col = h->color();
                                                 col.a = a;
                                                 h->SetColor(col);
                                             },
                                             kPulseAlpha, kPulseTime)
                              .SetLoops(-1, engine::LoopType::Yoyo)
                              .SetLink(ob);
    SingleAnimation::Get(ob).ShowAni(pulse, false);
}

}  // namespace poke
