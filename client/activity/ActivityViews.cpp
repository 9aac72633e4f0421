#include "client/activity/ActivityViews.h"

#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
// spin includes
// end spin includes

namespace poke {

void RegisterActivityViews() {
    ENGINE_SLOT_STATIC(poke, RegisterActivityViews);
    // spin
    // end spin
}

}  // namespace poke
