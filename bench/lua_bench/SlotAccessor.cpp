/*
 * Two getters that read one field, differing only in the slot line.
 */
#include "bench/lua_bench/SlotAccessor.h"

#include "engine/patch/PatchSlot.h"

namespace bench {

int32_t Holder::Plain() const {
    return mValue;
}

int32_t Holder::Slotted() const {
    ENGINE_SLOT(Holder, Slotted);
    return mValue;
}

}  // namespace bench
