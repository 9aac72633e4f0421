#include "client/table/GinPokeMonoUtil.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void GinPokeMonoUtil::Recovery() {
    ENGINE_SLOT(GinPokeMonoUtil, Recovery);
    StaticRelease();
}

}  // namespace poke
