/*
 * Passes a child node to the ordered list and returns the list's result code.
 */
#include "client/malay/MalayRyDataNodeBase.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

int32_t MalayRyDataNodeBase::AddData(std::shared_ptr<IMalayRyData> data) {
    ENGINE_SLOT(MalayRyDataNodeBase, AddData, data);
    return mDataList_.Add(std::move(data));
}

}  // namespace poke
