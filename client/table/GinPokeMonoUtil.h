#pragma once

#include <cstdint>
#include <unordered_map>

#include "client/core/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

class GinPokeMono;

// The one card object of each card value at the open table. It only points
// at them: the cache and the view own the objects.
class GinPokeMonoUtil : public Singleton<GinPokeMonoUtil> {
    friend class Singleton<GinPokeMonoUtil>;

public:
    std::unordered_map<int32_t, engine::Handle<GinPokeMono>> mCards;
    // A new game: the registered cards go back to the card cache and the
    // registry starts again empty.
    void Recovery();

private:
    GinPokeMonoUtil() {
        ENGINE_SLOT_CTOR(GinPokeMonoUtil);
         mCards.reserve(30); }
};

}  // namespace poke
