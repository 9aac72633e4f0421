#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/teenpatti/ITeenPattiEffect.h"
#include "client/teenpatti/TeenPattiUi.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace poke {

class GinPokeMono;
class TeenPattiData;

// One card of the deal: its view, its place in the hand (0 to 2) and its seat.
class DealCardEffectItem {
public:
    DealCardEffectItem(GinPokeMono* card, int32_t innerIndex, int32_t posIndex);

    engine::Handle<GinPokeMono> mCard;
    int32_t mInnerIndex = 0;
    int32_t mPosIndex = 0;
};

// The start of a hand: the boot chips fly from the seats to the desk, and
// from the first landing three face-down cards go to every dealt seat, one
// lap at a time every 0.2 s; then the own cards are lifted one after
// another and the callback runs.
class TeenPattiEffect_DealCards : public ITeenPattiEffect {
public:
    using BootQueue = TeenPattiUi::List<AddBetsData>;

    // `bootQueue` is the table's own queue, emptied as its event runs.
    TeenPattiEffect_DealCards(std::vector<std::shared_ptr<DealCardEffectItem>> items, engine::GameObject* groupParent,
                              BootQueue& bootQueue);
    ~TeenPattiEffect_DealCards() override;

    void Begin(std::function<void()> callback) override;
    void End() override;
    bool IsFinish() override;

    std::vector<std::shared_ptr<DealCardEffectItem>> mEffectItemList;
    std::vector<std::shared_ptr<DealCardEffectItem>> mOwnList;
    engine::Handle<engine::GameObject> mGroupParent;
    std::vector<engine::TweenBase> mTweens;
    float upScale = 0.75f;
    float downScale = 0.65f;
    float cardInterval = 35.f;
    float _firstStageTime = 0.4f;
    float _secondStageTime = 0.3f;
    bool corFlag = true;
    // The boot chips in flight, in queue order.
    std::vector<engine::Handle<engine::GameObject>> mComs;
    engine::Handle<engine::GameObject> mDesParent;
    engine::Handle<engine::GameObject> mOrgParent;
    float _firstTime = 0.8f;
    float _secondTime = 0.5f;
    BootQueue* mAddBetsList = nullptr;

private:
    void OnChipLanded(size_t index);
    void StartDeal();
    void DealItem(size_t index);
    void LiftOwnCards();
    // The item's card under its seat's group, registered for the seat; a
    // seat nobody sits on any more loses its cards, this one included.
    bool ParentToSeat(DealCardEffectItem& item);
    void ChipsToPool();
    // The boot queue's first event, once; then the queue is empty.
    void RunBootEvent();
    void Finish();

    std::function<void()> mCallback;
    bool mIsFinish = false;
    // Guards the table's queue: it lives in the round's data.
    std::weak_ptr<TeenPattiData> mData;
};

}  // namespace poke
