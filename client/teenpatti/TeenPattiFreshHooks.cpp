/*
 * Stands between the refreshers and the animations, sounds and routines installed for the table.
 * Each static form calls its hook from the one shared set when that is filled, and otherwise uses
 * its own fallback. The animation fallbacks run the end action before they return and hand back
 * null, so callers must accept both a null effect and an action that has already run.
 */
#include "client/teenpatti/TeenPattiFreshHooks.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CoroutineUtil.h"
#include "client/core/CustomDebug.h"
#include "client/table/GinPokeCache.h"
#include "client/table/GinPokeMono.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace poke {

namespace {

TeenPattiFreshHooks& Hooks() {
    static TeenPattiFreshHooks hooks;
    return hooks;
}

}  // namespace

// Replaces the whole set, so a hook left empty in the new one goes back to its fallback.
void TeenPattiFreshHooks::Set(TeenPattiFreshHooks hooks) {
    ENGINE_SLOT_STATIC(TeenPattiFreshHooks, Set, hooks);
    Hooks() = std::move(hooks);
}

const TeenPattiFreshHooks& TeenPattiFreshHooks::Get() {
    ENGINE_SLOT_STATIC(TeenPattiFreshHooks, Get);
    return Hooks();
}

TeenPattiEffectPtr TeenPattiFreshHooks::DownChip(int32_t seat, engine::GameObject* org, engine::GameObject* des,
                                                 int32_t amount, std::function<void()> done) {
    ENGINE_SLOT_STATIC(TeenPattiFreshHooks, DownChip, seat, org, des, amount, done);
    if (Get().downChip) return Get().downChip(seat, org, des, amount, std::move(done));
    if (done) done();
    return nullptr;
}

TeenPattiEffectPtr TeenPattiFreshHooks::DealCards(std::vector<TeenPattiDealCard> items, engine::GameObject* groupRoot,
                                                  std::vector<std::shared_ptr<AddBetsData>>& boot,
                                                  std::function<void()> done) {
    ENGINE_SLOT_STATIC(TeenPattiFreshHooks, DealCards, items, groupRoot, boot, done);
    // `boot` is passed by reference, so the hook works on the caller's own queue, as the fallback
    // below does.
    if (Get().dealCards) return Get().dealCards(std::move(items), groupRoot, boot, std::move(done));
    // Without the animation the boot lands and every card lies at its seat at once.
    std::function<void()> bootDone;
    // Just the first event found is run: with three bets where the second and third carry one, the
    // second's runs and the third's is dropped.
    for (const auto& bet : boot)
        if (bet && bet->mEvent) {
            bootDone = bet->mEvent;
            break;
        }
    // The event was copied out first, so it survives the clear, and anything it adds to the queue
    // stays there.
    boot.clear();
    if (bootDone) bootDone();
    TeenPattiData* data = TeenPattiDataUtil::mData();
    for (const auto& item : items) {
        GinPokeMono* card = item.mCard.Get();
        if (!card) continue;
        // The count test must come before at(), which throws for a seat that has no entry.
        const bool seated = data && data->mUiId2HeadId.count(item.mPosIndex) &&
                            !data->mUiId2HeadId.at(item.mPosIndex).empty();
        // Seat 2 looks for "cardGroup_2/parent" under the group root.
        engine::GameObject* parent =
            groupRoot ? groupRoot->Find("cardGroup_" + std::to_string(item.mPosIndex) + "/parent") : nullptr;
        if (!data || !seated || !parent) {
            // A card with no place on the table goes back to the cache, so it is not left without
            // an owner.
            GinPokeCache::Instance().Add2Cache(card);
            continue;
        }
        // The card needs both steps: the parent places it in the scene, and AddUiCard records it
        // under its seat in the round's data.
        card->gameObject()->SetParent(parent);
        data->AddUiCard(item.mPosIndex, card);
    }
    if (done) done();
    return nullptr;
}

TeenPattiEffectPtr TeenPattiFreshHooks::CardsFlip(std::vector<engine::Handle<GinPokeMono>> cards, bool isBack,
                                                  std::function<void()> done) {
    ENGINE_SLOT_STATIC(TeenPattiFreshHooks, CardsFlip, cards, isBack, done);
    if (Get().cardsFlip) return Get().cardsFlip(std::move(cards), isBack, std::move(done));
    if (done) done();
    return nullptr;
}

TeenPattiEffectPtr TeenPattiFreshHooks::Settlement(std::function<void()> done) {
    ENGINE_SLOT_STATIC(TeenPattiFreshHooks, Settlement, done);
    if (Get().settlement) return Get().settlement(std::move(done));
    if (done) done();
    return nullptr;
}

engine::RoutineId TeenPattiFreshHooks::RunRoutine(engine::Routine routine) {
    ENGINE_SLOT_STATIC(TeenPattiFreshHooks, RunRoutine, routine);
    if (Get().runRoutine) return Get().runRoutine(std::move(routine));
    return engine::Routines::Start(CoroutineUtil::Instance(), std::move(routine));
}

int32_t TeenPattiFreshHooks::Gender(int32_t area) {
    ENGINE_SLOT_STATIC(TeenPattiFreshHooks, Gender, area);
    if (Get().gender) return Get().gender(area);
    // Bits 6 and 7 hold the value: for 453, 453 >> 6 is 7 and 7 & 3 gives 3.
    return (area >> 6) & 0x3;
}

void TeenPattiFreshHooks::PlaySound(int32_t id) {
    ENGINE_SLOT_STATIC(TeenPattiFreshHooks, PlaySound, id);
    if (Get().playSound) {
        Get().playSound(id);
        return;
    }
    AudioMgr::Instance().PlayOneShot(id);
}

void TeenPattiFreshHooks::PlayDeskEffect(engine::GameObject* effect) {
    ENGINE_SLOT_STATIC(TeenPattiFreshHooks, PlayDeskEffect, effect);
    // With no hook or no effect node nothing plays, as there is no fallback here.
    if (Get().playDeskEffect && effect) Get().playDeskEffect(effect);
}

}  // namespace poke
