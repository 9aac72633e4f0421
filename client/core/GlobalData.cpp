#include "client/core/GlobalData.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void GlobalData::AddOrFreshGlobalData(const std::shared_ptr<IGlobalData>& data) {
    ENGINE_PATCH("GlobalData.AddOrFreshGlobalData",
                 ([](poke::GlobalData& s_, const std::shared_ptr<IGlobalData>& a0_) -> decltype(auto) {
                     return s_.poke::GlobalData::AddOrFreshGlobalData(a0_);
                 }),
                 *this, data);
    if (!data) {
        CustomDebug::LogError("Add null Global Data");
        return;
    }
    mGlobalData_[data->getGlobalDataKey()] = data;
}

int GlobalData::SetData(const std::shared_ptr<IGlobalData>& data) {
    ENGINE_PATCH("GlobalData.SetData",
                 ([](poke::GlobalData& s_, const std::shared_ptr<IGlobalData>& a0_) -> decltype(auto) {
                     return s_.poke::GlobalData::SetData(a0_);
                 }),
                 *this, data);
    if (!data) return -1;
    mGlobalData_[data->getGlobalDataKey()] = data;
    return 0;
}

std::shared_ptr<IGlobalData> GlobalData::GetData(int32_t key) const {
    ENGINE_PATCH("GlobalData.GetData", ([](const poke::GlobalData& s_, int32_t a0_) -> decltype(auto) {
                     return s_.poke::GlobalData::GetData(a0_);
                 }),
                 *this, key);
    auto it = mGlobalData_.find(key);
    return it == mGlobalData_.end() ? nullptr : it->second;
}

}  // namespace poke
