#include "client/teenpatti/TeenPattiDataNodeBase.h"

#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

int32_t TeenPattiDataNodeBase::AddData(std::shared_ptr<ITeenPattiData> node) {
    ENGINE_SLOT(TeenPattiDataNodeBase, AddData, node);
    if (!node) return 1;
    mDataList_.push_back(std::move(node));
    return 0;
}

}  // namespace poke
