/*
 * Builds the data of a Malay round, keeps its trusteeship list and gives the table's code one
 * shared way to reach it. The first lookup takes the object from the global registry and caches
 * it; later lookups return the cached one until ClearData drops it.
 */
#include "client/malay/MalayRyData.h"

#include <algorithm>
#include <utility>

#include "client/core/GlobalData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::shared_ptr<MalayRyData> MalayRyDataUtil::sCache_;

// Members are built in declaration order, so mUiData exists before mTable is given it.
MalayRyData::MalayRyData(std::string selfId)
    : mSelfId(std::move(selfId)),
      mPlayer(*this),
      mTable(mUiData),
      mOperator(std::make_shared<MalayRyNormalOperatorMidder>()) {
    ENGINE_SLOT_CTOR(MalayRyData, mSelfId);
    }

MalayRyData::~MalayRyData() = default;

int32_t MalayRyData::getGlobalDataKey() {
    ENGINE_SLOT(MalayRyData, getGlobalDataKey);
     return static_cast<int32_t>(eGlobalData::eMalayRy); }

void MalayRyData::RefPlayerIsTrusteeship(const game::S2CChangeTrusteeShip& msg) {
    ENGINE_SLOT(MalayRyData, RefPlayerIsTrusteeship, msg);
    auto it = std::find_if(trusteeShipList.begin(), trusteeShipList.end(),
                           [&](const game::S2CChangeTrusteeShip& e) { return e.roleid() == msg.roleid(); });
    // A repeated message with the state on changes nothing: the first record stays as stored.
    if (it == trusteeShipList.end()) {
        trusteeShipList.push_back(msg);
    } else if (!msg.state()) {
        trusteeShipList.erase(it);
    }
}

// The pointer owns nothing; a caller that must keep the data past ClearData takes Shared instead.
MalayRyData* MalayRyDataUtil::mData() {
    ENGINE_SLOT_STATIC(MalayRyDataUtil, mData);
     return Shared().get(); }

std::shared_ptr<MalayRyData> MalayRyDataUtil::Shared() {
    ENGINE_SLOT_STATIC(MalayRyDataUtil, Shared);
    if (sCache_) return sCache_;
    if (!GlobalData::HasInstance()) return nullptr;
    sCache_ = GlobalData::GetData<MalayRyData>(eGlobalData::eMalayRy);
    return sCache_;
}

void MalayRyDataUtil::ClearData() {
    ENGINE_SLOT_STATIC(MalayRyDataUtil, ClearData);
     sCache_.reset(); }

}  // namespace poke
