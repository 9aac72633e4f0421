/*
 * Passes the child node into the list, whose Add supplies the returned code.
 */
#include "client/rummy500/Rummy500DataNodeBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

int32_t Rummy500DataNodeBase::AddData(std::shared_ptr<IRummy500Data> node) {
    ENGINE_SLOT(Rummy500DataNodeBase, AddData, node);
    return mDatas_.Add(std::move(node));
}

}  // namespace poke
