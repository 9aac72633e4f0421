#include "client/table/GlobalDataUtil.h"

#include "client/core/GlobalData.h"

namespace poke {

std::shared_ptr<RoundInfo> GlobalDataUtil::mRoundInfo() {
    ENGINE_SLOT(GlobalDataUtil, mRoundInfo);
    // Logout empties the registry while this survives: a record the registry
    // no longer holds is nobody's, so the current one is fetched again.
    const auto held = GlobalData::Instance().GetData<RoundInfo>(static_cast<int32_t>(eGlobalData::eRoundInfo));
    if (!mRoundInfo_ || held != mRoundInfo_)
        mRoundInfo_ = GlobalData::Instance().GetSingleData<RoundInfo>(static_cast<int32_t>(eGlobalData::eRoundInfo));
    return mRoundInfo_;
}

void GlobalDataUtil::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(GlobalDataUtil, poke::Singleton<poke::GlobalDataUtil>, ReleaseIns);
}

}  // namespace poke
