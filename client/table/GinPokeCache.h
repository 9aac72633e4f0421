#pragma once

#include <vector>

#include "client/core/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class GinPokeData;
class GinPokeMono;

// Card objects parked under a hidden holder, handed out last in first out,
// so dealing seldom builds one. Main thread.
class GinPokeCache : public Singleton<GinPokeCache> {
    friend class Singleton<GinPokeCache>;

public:
    // A parked object showing `data`, or a new one when none is parked; it
    // stays under the holder until the caller moves it.
    GinPokeMono* GetFromCache(const GinPokeData& data);
    // Parks an object (once): its pointer relay goes, tints and blink are
    // reset, its running tweens are killed, and its value leaves the registry.
    void Add2Cache(GinPokeMono* poke);
    // Parks every registered object and empties the registry.
    void AddSingleCard2Cache();
    // Makes objects until `count` are parked.
    void InitCache(int count);
    int Count() const;
    engine::GameObject* mCacheParent();

private:
    GinPokeCache() {
        ENGINE_SLOT_CTOR(GinPokeCache);
        mCache_.reserve(30);
        mList_.reserve(15);
    }
    void Prune();

    // In parking order; an object is never in it twice.
    std::vector<engine::Handle<GinPokeMono>> mCache_;
    engine::Handle<engine::GameObject> mCacheParent_;
    std::vector<engine::Handle<GinPokeMono>> mList_;
};

}  // namespace poke
