/*
 * Schedules the opening of the season rank view after a round and cancels it when it is no longer
 * wanted. Fresh first drops any waiting call, so at most one is pending, and during a replay it
 * stops there. The destructor cancels through ForceFresh too.
 */
#include "client/malay/MalayRyRankInfoUpdateFre.h"

#include "client/core/CustomDebug.h"
#include "client/lobby/SeasonManager.h"
#include "client/malay/MalayRyData.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tweens.h"

namespace poke {

MalayRyRankInfoUpdateFre::~MalayRyRankInfoUpdateFre() { ForceFresh(); }

void MalayRyRankInfoUpdateFre::Fresh() {
    ENGINE_SLOT(MalayRyRankInfoUpdateFre, Fresh);
    MalayRyData* data = MalayRyDataUtil::mData();
    if (data && data->mIsReBuild) {
        ForceFresh();
        return;
    }
    ForceFresh();
    if (!SeasonManager::HasInstance() || !SeasonManager::Instance().RankChangePending()) return;
    // Whether the rank changed is decided now, not when the delay ends. The callback captures
    // nothing of this object and checks for the UI manager again, which may have gone in the
    // meantime.
    _tween = engine::Tweens::DelayedCall(kDelay, [] {
        if (!UIManager::HasInstance()) return;
        auto opened = UIManager::Instance().OpenView(kView);
        if (!opened) CustomDebug::LogError("failed to open " + std::string(kView) + ": " + opened.error().message);
    });
}

void MalayRyRankInfoUpdateFre::ForceFresh() {
    ENGINE_SLOT(MalayRyRankInfoUpdateFre, ForceFresh);
    if (_tween != 0) engine::Tweens::Kill(_tween);
    _tween = 0;
}

void MalayRyRankInfoUpdateFre::Dispose() {
    ENGINE_SLOT(MalayRyRankInfoUpdateFre, Dispose);
}

}  // namespace poke
