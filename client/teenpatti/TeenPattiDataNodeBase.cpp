/*
 * Passes the caller's share of a child node on to the list and returns the list's result code
 * unchanged.
 */
#include "client/teenpatti/TeenPattiDataNodeBase.h"

#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

int32_t TeenPattiDataNodeBase::AddData(std::shared_ptr<ITeenPattiData> node) {
    ENGINE_SLOT(TeenPattiDataNodeBase, AddData, node);
    return mDataList_.Add(std::move(node));
}

}  // namespace poke
