#pragma once

#include <any>
#include <cstdint>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeGroup.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/UITypes.h"

namespace poke {

class GinPokeMono;

// What the gin-family games' view handle models share. Main thread.
class GinViewHandleUtil {
public:
    static engine::Color ToColor(const GinPokeColor& c);
    // The card object of a value at the open table, without making one.
    static GinPokeMono* CardObject(const GinPokeData& card);
    // The pile of an ePickCardClick, whichever integer form it came in; -1 for none.
    static int32_t PileOf(const std::any& extra);
};

}  // namespace poke
