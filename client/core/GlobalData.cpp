#include "client/core/GlobalData.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void GlobalData::AddOrFreshGlobalData(const std::shared_ptr<IGlobalData>& data) {
    ENGINE_SLOT(GlobalData, AddOrFreshGlobalData, data);
    if (!data) {
        CustomDebug::LogError("Add null Global Data");
        return;
    }
    mGlobalData_[data->getGlobalDataKey()] = data;
}

int GlobalData::SetData(const std::shared_ptr<IGlobalData>& data) {
    ENGINE_SLOT(GlobalData, SetData, data);
    if (!data) return -1;
    mGlobalData_[data->getGlobalDataKey()] = data;
    return 0;
}

std::shared_ptr<IGlobalData> GlobalData::GetData(int32_t key) const {
    ENGINE_SLOT(GlobalData, GetData, key);
    auto it = mGlobalData_.find(key);
    return it == mGlobalData_.end() ? nullptr : it->second;
}

bool GlobalData::Remove(int32_t key, const IGlobalData* only) {
    ENGINE_SLOT(GlobalData, Remove, key, only);
    auto it = mGlobalData_.find(key);
    if (it == mGlobalData_.end() || (only && it->second.get() != only)) return false;
    mGlobalData_.erase(it);
    return true;
}

}  // namespace poke
