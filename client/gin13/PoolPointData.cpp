/*
 * Keeps a map from role id to pool points that messages overwrite and rows read; Shared looks it
 * up under the same key that getGlobalDataKey returns.
 */
#include "client/gin13/PoolPointData.h"

#include "client/core/GlobalData.h"

namespace poke {

int32_t PoolPointData::getGlobalDataKey() {
    ENGINE_SLOT(PoolPointData, getGlobalDataKey);
    return static_cast<int32_t>(eGlobalData::ePoolPoint);
}

std::shared_ptr<PoolPointData> PoolPointData::Shared() {
    ENGINE_SLOT_STATIC(PoolPointData, Shared);
    return GlobalData::Instance().GetSingleData<PoolPointData>(static_cast<int32_t>(eGlobalData::ePoolPoint));
}

void PoolPointData::SetPoint(const game::Over& over) {
    ENGINE_SLOT_OVERLOAD(PoolPointData, SetPoint, "(Over)", over);
    // The value replaces the stored one and is not added to it: 40 followed by a settle of 65
    // gives 65.
    for (const game::PlayerSettle& settle : over.settles()) mCurrentPoint_[settle.id()] = settle.poolpoint();
}

void PoolPointData::SetPoint(const game::AllPoolPoint& data) {
    ENGINE_SLOT_OVERLOAD(PoolPointData, SetPoint, "(AllPoolPoint)", data);
    for (const game::AllPoolPoint::Item& item : data.list()) mCurrentPoint_[item.role_id()] = item.pool_point();
}

int32_t PoolPointData::GetPoint(const std::string& id) {
    ENGINE_SLOT(PoolPointData, GetPoint, id);
    // try_emplace leaves an existing entry alone, so only an unknown id gets the 0; such a read
    // also raises Count.
    return mCurrentPoint_.try_emplace(id, 0).first->second;
}

void PoolPointData::ResetData() {
    ENGINE_SLOT(PoolPointData, ResetData);
    mCurrentPoint_.clear();
}

}  // namespace poke
