/*
 * Implements the refresher interface with three bodies that hold only their slot macro and touch
 * no table data themselves.
 */
#include "client/rummy500/Rummy500DiscardAreaFre.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void Rummy500DiscardAreaFre::Fresh() {
    ENGINE_SLOT(Rummy500DiscardAreaFre, Fresh);
}

void Rummy500DiscardAreaFre::ForceFresh() {
    ENGINE_SLOT(Rummy500DiscardAreaFre, ForceFresh);
}

void Rummy500DiscardAreaFre::Dispose() {
    ENGINE_SLOT(Rummy500DiscardAreaFre, Dispose);
}

}  // namespace poke
