/*
 * Reuses card objects instead of building one for each deal. Add2Cache strips a card of its table
 * state and parks it, GetFromCache pops the last one parked and gives it new data, and InitCache
 * stocks up beforehand. A parked object can still be destroyed from outside, so the list holds
 * handles and is pruned before cards are taken or counted for stocking.
 */
#include "client/table/GinPokeCache.h"

#include <algorithm>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeUtil.h"
#include "client/table/GinPokeMono.h"
#include "client/table/GinPokeMonoUtil.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void GinPokeCache::Prune() {
    ENGINE_SLOT(GinPokeCache, Prune);
    std::erase_if(mCache_, [](const engine::Handle<GinPokeMono>& h) {
        return !h || h->gameObject()->IsDestroying();
    });
}

engine::GameObject* GinPokeCache::mCacheParent() {
    ENGINE_SLOT(GinPokeCache, mCacheParent);
    if (engine::GameObject* holder = mCacheParent_.Get(); holder && !holder->IsDestroying()) return holder;
    auto& world = engine::World::Instance();
    engine::GameObject* holder = world.CreateObject("cardCache_");
    // Keeps the holder, and the cards parked under it, across scene loads.
    world.DontDestroyOnLoad(holder);
    // Inactive, so parked cards neither draw nor take taps.
    holder->SetActive(false);
    mCacheParent_ = engine::Handle<engine::GameObject>(holder);
    return holder;
}

GinPokeMono* GinPokeCache::GetFromCache(const GinPokeData& data) {
    ENGINE_SLOT(GinPokeCache, GetFromCache, data);
    Prune();
    if (mCache_.empty()) return GinPokeMono::CreateCard(data);
    // Prune has just removed dead entries, so the last handle is live and needs no null test.
    GinPokeMono* poke = mCache_.back().Get();
    mCache_.pop_back();
    poke->SetData(data);
    return poke;
}

void GinPokeCache::Add2Cache(GinPokeMono* poke) {
    ENGINE_SLOT(GinPokeCache, Add2Cache, poke);
    if (!poke || !engine::Handle<GinPokeMono>(poke) || poke->gameObject()->IsDestroying()) return;
    engine::Handle<GinPokeMono> handle(poke);
    // An object parked twice would later be handed to two callers at once.
    if (std::find(mCache_.begin(), mCache_.end(), handle) == mCache_.end()) mCache_.push_back(handle);
    // No hand-fan handler may stay on a parked card.
    if (auto* relay = poke->gameObject()->GetComponent<EventListener>()) engine::World::Instance().Destroy(relay);
    poke->SetTranseColor();
    // Ends the blink and repaints the saved group colour, which the call above has just reset.
    poke->ShowBlink(false);
    // A flight or fade still running would go on moving the parked card and
    // hold its tween nodes: they end where they stand.
    engine::Tweens::KillAll(poke->gameObject());
    // Tweens may target the object or its transform, so both are cleared.
    if (engine::RectTransform* rt = poke->mRectTranseform()) engine::Tweens::KillAll(rt);
    engine::GameObject* ob = poke->gameObject();
    if (ob->parent() != mCacheParent()) ob->SetParent(mCacheParent());
    if (GinPokeMonoUtil::HasInstance()) {
        auto& cards = GinPokeMonoUtil::Instance().mCards;
        auto it = cards.find(poke->value);
        // The entry goes only if it names this object or a dead one; another live card registered
        // under the same value keeps its place.
        if (it != cards.end() && (it->second.Get() == poke || !it->second)) cards.erase(it);
    }
}

void GinPokeCache::AddSingleCard2Cache() {
    ENGINE_SLOT(GinPokeCache, AddSingleCard2Cache);
    mList_.clear();
    if (GinPokeMonoUtil::HasInstance()) {
        auto& cards = GinPokeMonoUtil::Instance().mCards;
        // Handles are copied out first because Add2Cache erases from this same map, which would
        // invalidate the iterator of a loop over it.
        for (auto& [v, card] : cards) mList_.push_back(card);
        cards.clear();
    }
    for (auto& card : mList_) Add2Cache(card.Get());
    mList_.clear();
}

void GinPokeCache::InitCache(int count) {
    ENGINE_SLOT(GinPokeCache, InitCache, count);
    Prune();
    // Only a filler face: GetFromCache sets the real data when the card is handed out.
    const GinPokeData ace(GinPokeUtil::SuitRank2Value(GinPokeData::Club, 1), -1);
    // With 4 parked and a count of 10, six are made; with 10 or more already parked, none.
    for (int made = static_cast<int>(mCache_.size()); made < count; ++made) {
        GinPokeMono* card = GinPokeMono::CreateCard(ace);
        if (!card) return;  // logged by CreateCard
        Add2Cache(card);
    }
}

int GinPokeCache::Count() const {
    ENGINE_SLOT(GinPokeCache, Count);
    // Dead entries are skipped rather than removed, since the method is const.
    return static_cast<int>(std::count_if(mCache_.begin(), mCache_.end(), [](const auto& h) {
        return h && !h->gameObject()->IsDestroying();
    }));
}

}  // namespace poke
