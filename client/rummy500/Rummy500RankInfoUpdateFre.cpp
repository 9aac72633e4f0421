/*
 * Schedules the delayed opening of the rank view, with at most one opening tracked by the stored
 * tween id. Each refresh first cancels the tracked one; a rebuild stops there.
 */
#include "client/rummy500/Rummy500RankInfoUpdateFre.h"

#include "client/core/CustomDebug.h"
#include "client/lobby/SeasonManager.h"
#include "client/rummy500/Rummy500FreshUtil.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tweens.h"

namespace poke {

void Rummy500RankInfoUpdateFre::Fresh() {
    ENGINE_SLOT(Rummy500RankInfoUpdateFre, Fresh);
    if (Rummy500FreshUtil::IsReBuild()) {
        ForceFresh();
        return;
    }
    ForceFresh();
    if (!SeasonManager::Instance().RankChangePending()) return;
    // The callback captures nothing of this object, so it can still run after the object is gone.
    _tween = engine::Tweens::DelayedCall(kDelay, [] {
        auto opened = UIManager::Instance().OpenView(kView);
        if (!opened) CustomDebug::LogWarning("failed to open rankUpdate_view: " + opened.error().message);
    });
}

void Rummy500RankInfoUpdateFre::ForceFresh() {
    ENGINE_SLOT(Rummy500RankInfoUpdateFre, ForceFresh);
    // Zero stands for no tracked opening.
    if (_tween != 0) engine::Tweens::Kill(_tween);
    _tween = 0;
}

void Rummy500RankInfoUpdateFre::Dispose() {
    ENGINE_SLOT(Rummy500RankInfoUpdateFre, Dispose);
}

}  // namespace poke
