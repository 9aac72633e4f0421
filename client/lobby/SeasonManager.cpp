#include "client/lobby/SeasonManager.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

bool SeasonManager::RankChangePending() const {
    ENGINE_SLOT(SeasonManager, RankChangePending);
    return mRankUpdateInfo && mRankUpdateInfo->lastitem().index() != mRankUpdateInfo->nowitem().index();
}

}  // namespace poke
