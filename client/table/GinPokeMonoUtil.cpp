#include "client/table/GinPokeMonoUtil.h"

#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeCache.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void GinPokeMonoUtil::Recovery() {
    ENGINE_SLOT(GinPokeMonoUtil, Recovery);
    // The registered cards go back to the cache first: dropping only the
    // registry would leave them in the old hand, out of the cache for good.
    // The hand's operators let go first, so no glide moves a parked card
    // that the next deal hands out again.
    if (CardOperatorManager::HasInstance()) CardOperatorManager::Instance().ClearAll();
    if (GinPokeCache::HasInstance() || !mCards.empty()) GinPokeCache::Instance().AddSingleCard2Cache();
    StaticRelease();
}

}  // namespace poke
