/*
 * Runs the opening of a hand as a chain of tweens in which one stage starts the next. Begin sends
 * the boot chips to the desk; the first to land runs its boot event, if it has one, has the chips
 * taken back and calls StartDeal, whose timer passes the sorted items to DealItem one by one. The
 * last item leads to LiftOwnCards, and the lift of the third own card to Finish and the callback.
 * The boot queue lives in the round's data, so the weak mData is checked before the queue is
 * touched. End cuts the chain short and puts the cards in their places.
 */
#include "client/teenpatti/TeenPattiEffect_DealCards.h"

#include <algorithm>
#include <utility>

#include "client/content/AudioMgr.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiEffectUtil.h"
#include "client/teenpatti/teenPatti_view.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr int kChipSound = 55;
constexpr int kDealSound = 11;
constexpr double kDealStep = 0.2;
constexpr double kOwnLiftGap = 0.1;

}  // namespace

DealCardEffectItem::DealCardEffectItem(GinPokeMono* card, int32_t innerIndex, int32_t posIndex)
    : mCard(card), mInnerIndex(innerIndex), mPosIndex(posIndex) {
    ENGINE_SLOT_CTOR(DealCardEffectItem, card, innerIndex, posIndex);
}

TeenPattiEffect_DealCards::TeenPattiEffect_DealCards(std::vector<std::shared_ptr<DealCardEffectItem>> items,
                                                     engine::GameObject* groupParent, BootQueue& bootQueue)
    : mEffectItemList(std::move(items)), mGroupParent(groupParent), mAddBetsList(&bootQueue),
      mData(TeenPattiDataUtil::Shared()) {
    ENGINE_SLOT_CTOR(TeenPattiEffect_DealCards, items, groupParent, bootQueue);
}

TeenPattiEffect_DealCards::~TeenPattiEffect_DealCards() {
    // The steps call back into this effect: none may outlive it.
    for (auto& tween : mTweens) tween.Kill();
}

void TeenPattiEffect_DealCards::Begin(std::function<void()> callback) {
    ENGINE_SLOT(TeenPattiEffect_DealCards, Begin, callback);
    // Stored before the early return below, so End can still run the callback when no chip was
    // sent.
    mCallback = std::move(callback);
    mTweens.clear();
    TeenPattiData* data = mData.lock().get();
    teenPatti_view* view = data ? data->mView.Get() : nullptr;
    const int32_t boot = data ? data->mGameBeginData.basic() : 0;
    mOrgParent = engine::Handle<engine::GameObject>(view && view->GetChipOrgRoot() ? view->GetChipOrgRoot()->gameObject()
                                                                                   : nullptr);
    mDesParent = engine::Handle<engine::GameObject>(view && view->GetChipDesRoot() ? view->GetChipDesRoot()->gameObject()
                                                                                   : nullptr);
    if (engine::GameObject* desk = mDesParent.Get())
        if (auto* group = desk->GetComponent<engine::CanvasGroup>()) group->alpha = 1.f;
    if (!data || !mAddBetsList) return;
    mComs.clear();
    // The loop works on a copy, so a change to the table's queue cannot shift the entries under
    // it.
    const BootQueue queue = *mAddBetsList;
    for (size_t i = 0; i < queue.size(); ++i) {
        AudioMgr::Instance().PlayOneShot(kChipSound);
        const std::shared_ptr<AddBetsData>& bet = queue[i];
        // An empty entry gets seat -1 and so no chip, but its sound has still played.
        const int32_t seat = bet ? data->getPosIndex(bet->mRoleId) : -1;
        engine::GameObject* chip = seat >= 0 ? TeenPattiEffectUtil::TakeChip(mOrgParent.Get(), seat) : nullptr;
        // Stored even when there is no chip, so that positions in mComs match those in the queue.
        mComs.emplace_back(chip);
        if (!chip) continue;
        // Every boot chip shows the boot, whatever its entry says.
        TeenPattiEffectUtil::SetChipText(chip, boot);
        engine::CanvasGroup* group = TeenPattiEffectUtil::AlphaGroup(chip);
        chip->SetActive(true);
        group->alpha = 1.f;
        TeenPattiEffectUtil::ParentKeepingPlace(chip, mDesParent.Get());
        // Keeping the world place can leave the chip with an odd local scale or rotation under its
        // new parent, so both are reset. Its position is left alone, because the flight starts
        // from there and ends at the desk's local origin.
        auto* rt = engine::RectTransform::Of(chip);
        if (rt) {
            rt->localScale = glm::vec3(1.f);
            rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        }
        engine::Handle<engine::RectTransform> move(rt);
        engine::Handle<engine::CanvasGroup> fade(group);
        engine::Sequence seq = engine::Tweens::NewSequence();
        seq.Append(engine::Tweens::To([move] { return move ? move->localPosition() : glm::vec3(0.f); },
                                      [move](glm::vec3 v) {
                                          if (move) move->SetLocalPosition(v);
                                      },
                                      glm::vec3(0.f), _firstTime)
                       .SetEase(engine::Ease::InOutSine));
        // Placed between flight and fade, so it runs on landing, 0.8 s after the start. The chips
        // set off together and fly equally long, and the index tells OnChipLanded which queue
        // entry this one stands for.
        seq.AppendCallback([this, i] { OnChipLanded(i); });
        seq.Append(engine::Tweens::To([fade] { return fade ? fade->alpha : 0.f; },
                                      [fade](float a) {
                                          if (fade) fade->alpha = a;
                                      },
                                      0.f, _secondTime));
        // Linked, so it dies with the table; aimed at the chip, so the next
        // taker of the chip stops its fade.
        seq.SetLink(chip).SetTarget(chip);
        mTweens.push_back(seq);
    }
}

void TeenPattiEffect_DealCards::OnChipLanded(size_t index) {
    ENGINE_SLOT(TeenPattiEffect_DealCards, OnChipLanded, index);
    TeenPattiData* data = mData.lock().get();
    // The live queue is read here, not Begin's copy. Once one landing has run its event and
    // emptied the queue, a later one, say index 1 against size 0, fails this test and runs
    // nothing.
    if (data && mAddBetsList && index < mAddBetsList->size()) {
        std::shared_ptr<AddBetsData> bet = (*mAddBetsList)[index];
        if (bet && bet->mEvent) {
            // Copied first, so the function stays valid whatever the event does to the entry or
            // the queue.
            std::function<void()> event = bet->mEvent;
            event();
            // The event may end the round and take the queue with it, so the data is checked again
            // before the queue is cleared.
            if (mData.lock()) mAddBetsList->clear();
        }
    }
    // The first landing takes this flag, with or without an event of its own, so the deal starts
    // once however many chips land after it.
    if (!corFlag) return;
    corFlag = false;
    ChipsToPool();
    StartDeal();
}

void TeenPattiEffect_DealCards::ChipsToPool() {
    ENGINE_SLOT(TeenPattiEffect_DealCards, ChipsToPool);
    for (auto& chip : mComs) TeenPattiEffectUtil::ReturnChip(chip.Get(), mOrgParent.Get());
}

void TeenPattiEffect_DealCards::StartDeal() {
    ENGINE_SLOT(TeenPattiEffect_DealCards, StartDeal);
    // One card to each seat in seat order, three laps.
    std::stable_sort(mEffectItemList.begin(), mEffectItemList.end(),
                     [](const auto& a, const auto& b) { return a->mPosIndex < b->mPosIndex; });
    // This sort has to come second and be stable: it groups the cards into laps and keeps the seat
    // order made by the first. Seats 0 and 2 give (seat 0, card 0), (seat 2, card 0), (seat 0,
    // card 1) and so on.
    std::stable_sort(mEffectItemList.begin(), mEffectItemList.end(),
                     [](const auto& a, const auto& b) { return a->mInnerIndex < b->mInnerIndex; });
    if (mEffectItemList.empty()) return;
    engine::Sequence steps = engine::Tweens::NewSequence();
    // The interval gives the timeline its full length up front, and the callbacks are then set
    // inside it. With 15 cards it lasts 3 s, the first card leaving at 0.2 s and the last at 3 s.
    steps.AppendInterval(kDealStep * static_cast<double>(mEffectItemList.size()));
    for (size_t i = 0; i < mEffectItemList.size(); ++i)
        steps.InsertCallback(kDealStep * static_cast<double>(i + 1), [this, i] { DealItem(i); });
    if (engine::GameObject* root = mGroupParent.Get()) steps.SetLink(root);
    mTweens.push_back(steps);
}

bool TeenPattiEffect_DealCards::ParentToSeat(DealCardEffectItem& item) {
    ENGINE_SLOT(TeenPattiEffect_DealCards, ParentToSeat, item);
    TeenPattiData* data = mData.lock().get();
    GinPokeMono* card = item.mCard.Get();
    // False tells the caller there is no card to move, either because the data or the card is gone
    // or because the seat is empty.
    if (!data || !card) return false;
    if (!data->mPlayers.GetPlayerByPos(item.mPosIndex)) {
        // Nobody sits there any more: the seat's cards go, and so does the one on its way.
        data->RemoveUiCard(item.mPosIndex);
        TeenPattiEffectUtil::ReadyForCache(card);
        GinPokeCache::Instance().Add2Cache(card);
        // With the handle empty, a later call for this item, such as the one from End, stops at
        // the check above and does not park the card twice.
        item.mCard.Reset();
        return false;
    }
    engine::GameObject* root = mGroupParent.Get();
    engine::GameObject* group =
        root ? root->Find("cardGroup_" + std::to_string(item.mPosIndex) + "/parent") : nullptr;
    // The card keeps its place on screen here, so DealItem can fly it from there to its slot,
    // while End sets the slot directly.
    TeenPattiEffectUtil::ParentKeepingPlace(card->gameObject(), group);
    data->AddUiCard(item.mPosIndex, card);
    return true;
}

void TeenPattiEffect_DealCards::DealItem(size_t index) {
    ENGINE_SLOT(TeenPattiEffect_DealCards, DealItem, index);
    if (index >= mEffectItemList.size()) return;
    DealCardEffectItem& item = *mEffectItemList[index];
    const bool last = index + 1 == mEffectItemList.size();
    // The laps put the own cards into this list in hand order, which LiftOwnCards relies on for
    // its delays and for finding the third.
    if (item.mPosIndex == 0) mOwnList.push_back(mEffectItemList[index]);
    if (!ParentToSeat(item)) {
        // The last item has to start the lift even when its seat has emptied, since no flight will
        // follow to do it.
        if (last) LiftOwnCards();
        return;
    }
    AudioMgr::Instance().PlayOneShot(kDealSound);
    GinPokeMono* card = item.mCard.Get();
    engine::RectTransform* rt = card->mRectTranseform();
    if (!rt) return;
    TeenPattiEffectUtil::ShowBack(card, true);
    // The tilt is read before SetTurn rewrites the rotation, so the spin to 360, which is upright
    // again, starts without a jump.
    const float fromZ = engine::EulerFromQuat(rt->localRotation).z;
    TeenPattiEffectUtil::SetTurn(card, 180.f, fromZ);
    engine::Handle<engine::RectTransform> h(rt);
    engine::GameObject* ob = card->gameObject();
    // Slots are 35 apart, so cards 0, 1 and 2 of a hand land at x 0, 35 and 70.
    const glm::vec3 slot{static_cast<float>(item.mInnerIndex) * cardInterval, 0.f, 0.f};
    engine::Sequence fly = engine::Tweens::NewSequence();
    fly.Append(engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(1.f); },
                                  [h](glm::vec3 s) {
                                      if (h) h->localScale = s;
                                  },
                                  glm::vec3(downScale), _firstStageTime));
    // Joined to the scaling, as the spin is below, so all three run over the same 0.4 s.
    fly.Join(engine::Tweens::To([h] { return h ? h->localPosition() : glm::vec3(0.f); },
                                [h](glm::vec3 p) {
                                    if (h) h->SetLocalPosition(p);
                                },
                                slot, _firstStageTime));
    fly.Join(engine::Tweens::Value(fromZ, 360.f, _firstStageTime, [h](float z) {
        if (h) h->localRotation = engine::QuatFromEuler({0.f, 180.f, z});
    }));
    if (last) fly.AppendCallback([this] { LiftOwnCards(); });
    // Aimed at the card too: the card cache stops it when the card is parked.
    fly.SetLink(ob).SetTarget(ob);
    mTweens.push_back(fly);
}

void TeenPattiEffect_DealCards::LiftOwnCards() {
    ENGINE_SLOT(TeenPattiEffect_DealCards, LiftOwnCards);
    // The hand completes by itself only once the own seat has its three cards.
    for (size_t k = 0; k < mOwnList.size(); ++k) {
        GinPokeMono* card = mOwnList[k]->mCard.Get();
        engine::RectTransform* rt = card ? card->mRectTranseform() : nullptr;
        // Counted by place in the list, so an own card that is gone does not make another one the
        // third.
        const bool third = k == 2;
        if (!rt) continue;
        engine::Handle<engine::RectTransform> h(rt);
        auto scaleTo = [h](float s, double time) {
            return engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(1.f); },
                                      [h](glm::vec3 v) {
                                          if (h) h->localScale = v;
                                      },
                                      glm::vec3(s), time)
                .SetEase(engine::Ease::InSine);
        };
        engine::Sequence lift = engine::Tweens::NewSequence();
        // The lifts overlap: they start at 0, 0.1 and 0.2 s and take 0.6 s each, so the third ends
        // at 0.8 s and finishes the effect.
        lift.AppendInterval(kOwnLiftGap * static_cast<double>(k));
        lift.Append(scaleTo(upScale, _secondStageTime));
        lift.Append(scaleTo(downScale, _secondStageTime));
        if (third) lift.AppendCallback([this] { Finish(); });
        lift.SetLink(card->gameObject()).SetTarget(card->gameObject());
        mTweens.push_back(lift);
    }
}

void TeenPattiEffect_DealCards::Finish() {
    ENGINE_SLOT(TeenPattiEffect_DealCards, Finish);
    // Set before the callback, so code called from there already sees the effect as finished.
    mIsFinish = true;
    if (mCallback) {
        std::function<void()> callback = mCallback;
        callback();
    }
}

void TeenPattiEffect_DealCards::RunBootEvent() {
    ENGINE_SLOT(TeenPattiEffect_DealCards, RunBootEvent);
    if (!mAddBetsList || !mData.lock()) return;
    const BootQueue queue = *mAddBetsList;
    // Emptied before the event runs, so bets the event adds are kept. The copy keeps the entries
    // alive meanwhile.
    mAddBetsList->clear();
    for (const auto& bet : queue) {
        if (bet && bet->mEvent) {
            bet->mEvent();
            // One event stands for the whole boot; the remaining entries are dropped with the
            // queue.
            break;
        }
    }
}

void TeenPattiEffect_DealCards::End() {
    ENGINE_SLOT(TeenPattiEffect_DealCards, End);
    ChipsToPool();
    // Makes up for a landing that has not happened yet. If a landing has emptied the queue, there
    // is nothing here to run.
    RunBootEvent();
    for (auto& tween : mTweens) tween.Kill();
    mTweens.clear();
    for (auto& item : mEffectItemList) {
        // Done for every item, dealt or not, so cards still waiting reach their seats too and
        // those of emptied seats go to the cache.
        if (!ParentToSeat(*item)) continue;
        GinPokeMono* card = item->mCard.Get();
        engine::RectTransform* rt = card ? card->mRectTranseform() : nullptr;
        if (!rt) continue;
        rt->SetLocalPosition({static_cast<float>(item->mInnerIndex) * cardInterval, 0.f, 0.f});
        rt->localScale = glm::vec3(downScale);
        TeenPattiEffectUtil::SetTurn(card, 180.f);
        TeenPattiEffectUtil::ShowBack(card, true);
    }
    if (mCallback) {
        std::function<void()> callback = mCallback;
        callback();
    }
}

bool TeenPattiEffect_DealCards::IsFinish() {
    ENGINE_SLOT(TeenPattiEffect_DealCards, IsFinish);
    return mIsFinish;
}

}  // namespace poke
