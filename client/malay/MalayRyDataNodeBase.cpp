#include "client/malay/MalayRyDataNodeBase.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

int32_t MalayRyDataNodeBase::AddData(std::shared_ptr<IMalayRyData> data) {
    ENGINE_SLOT(MalayRyDataNodeBase, AddData, data);
    if (!data) return 1;
    mDataList_.push_back(std::move(data));
    return 0;
}

}  // namespace poke
