#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/teenpatti/TeenPattiRecords.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

class GinPokeMono;

// An animation a refresher started and may have to cut short.
class ITeenPattiFreshEffect {
public:
    virtual ~ITeenPattiFreshEffect() = default;
    // Puts everything it moves where it ends and runs its end action.
    virtual void End() = 0;
    virtual bool IsFinish() const = 0;
};

// One card of the deal: its view, its place in the hand (0 to 2) and its seat.
struct TeenPattiDealCard {
    engine::Handle<GinPokeMono> mCard;
    int32_t mInnerIndex = 0;
    int32_t mPosIndex = 0;
};

using TeenPattiEffectPtr = std::shared_ptr<ITeenPattiFreshEffect>;

// A refresher forgets the animations of its previous refresh, but they run on
// to their end: the unfinished ones move to `runningOn`, which keeps them
// alive (an effect dropped early would stop where it stands) and which a
// forced finish leaves alone.
inline void RunOn(std::vector<TeenPattiEffectPtr>& current, std::vector<TeenPattiEffectPtr>& runningOn) {
    ENGINE_SLOT_STATIC(poke, RunOn, current, runningOn);
    std::erase_if(runningOn, [](const TeenPattiEffectPtr& e) { return !e || e->IsFinish(); });
    for (TeenPattiEffectPtr& e : current)
        if (e && !e->IsFinish()) runningOn.push_back(std::move(e));
    current.clear();
}

// What the refreshers need from parts of the table made elsewhere: the chip,
// deal, flip and payout animations, the routine runner and the player's
// gender. The table's install sets them. An unset animation ends at once
// (its end action runs, a dealt card goes straight to its seat); an unset
// runner runs routines on CoroutineUtil.
struct TeenPattiFreshHooks {
    // A chip worth `amount` from seat `seat` under `org` to `des`.
    std::function<TeenPattiEffectPtr(int32_t seat, engine::GameObject* org, engine::GameObject* des, int32_t amount,
                                     std::function<void()> done)>
        downChip;
    // The boot chips of `boot` (the queue itself, which it empties), then the cards.
    std::function<TeenPattiEffectPtr(std::vector<TeenPattiDealCard> items, engine::GameObject* groupRoot,
                                     std::vector<std::shared_ptr<AddBetsData>>& boot, std::function<void()> done)>
        dealCards;
    // One seat's cards face up; with `isBack` face down again after a hold.
    std::function<TeenPattiEffectPtr(std::vector<engine::Handle<GinPokeMono>> cards, bool isBack,
                                     std::function<void()> done)>
        cardsFlip;
    // The pot to the winner's seat.
    std::function<TeenPattiEffectPtr(std::function<void()> done)> settlement;
    // Starts a routine that may outlive the table view.
    std::function<engine::RoutineId(engine::Routine routine)> runRoutine;
    // The gender of a player's packed area.
    std::function<int32_t(int32_t area)> gender;
    // Plays a one-shot sound by id.
    std::function<void(int32_t id)> playSound;
    // Plays the gold desk's "newAnimation" once on its "glodsEffect" node.
    std::function<void(engine::GameObject* effect)> playDeskEffect;

    static void Set(TeenPattiFreshHooks hooks);
    static const TeenPattiFreshHooks& Get();

    // The forms used by the refreshers, with the fallbacks above.
    static TeenPattiEffectPtr DownChip(int32_t seat, engine::GameObject* org, engine::GameObject* des, int32_t amount,
                                       std::function<void()> done);
    static TeenPattiEffectPtr DealCards(std::vector<TeenPattiDealCard> items, engine::GameObject* groupRoot,
                                        std::vector<std::shared_ptr<AddBetsData>>& boot,
                                        std::function<void()> done);
    static TeenPattiEffectPtr CardsFlip(std::vector<engine::Handle<GinPokeMono>> cards, bool isBack,
                                        std::function<void()> done);
    static TeenPattiEffectPtr Settlement(std::function<void()> done);
    static engine::RoutineId RunRoutine(engine::Routine routine);
    static int32_t Gender(int32_t area);
    static void PlaySound(int32_t id);
    static void PlayDeskEffect(engine::GameObject* effect);
};

}  // namespace poke
