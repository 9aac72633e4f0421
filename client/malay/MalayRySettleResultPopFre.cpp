/*
 * Runs the timed opening of the settlement views from the record in the round's data. Fresh picks
 * a timetable by whether the record names a role, and the board timer of OpenJieSuanView ends it
 * by setting _isFinish. ForceFresh cuts the wait short while that flag is unset. The callbacks
 * hold a plain this, so pending timers are killed before a new timetable, in Dispose and in the
 * destructor.
 */
#include "client/malay/MalayRySettleResultPopFre.h"

#include <memory>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/malayRyJiesuanResult_view.h"
#include "client/malay/malayRyJiesuan_view.h"
#include "client/malay/malayRy_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tweens.h"

namespace poke {

namespace {

std::shared_ptr<FreshSettleData> Record() {
    MalayRyData* data = MalayRyDataUtil::mData();
    return data ? data->mUiData.mSettlementData : nullptr;
}

}  // namespace

MalayRySettleResultPopFre::~MalayRySettleResultPopFre() { ReleaseTween(); }

void MalayRySettleResultPopFre::OpenView(const char* name) {
    ENGINE_SLOT_STATIC(MalayRySettleResultPopFre, OpenView, name);
    if (!UIManager::HasInstance()) return;
    auto opened = UIManager::Instance().OpenView(name);
    if (!opened) CustomDebug::LogError("failed to open " + std::string(name) + ": " + opened.error().message);
}

void MalayRySettleResultPopFre::Fresh() {
    ENGINE_SLOT(MalayRySettleResultPopFre, Fresh);
    // A repeated Fresh starts the wait anew instead of opening the views twice.
    ReleaseTween();
    std::shared_ptr<FreshSettleData> record = Record();
    if (!record) return;
    if (record->mRole.empty()) {
        OpenJieSuanView(true);
        return;
    }
    // Decided now, not when the timer fires: a record without settle info gives the pop-up alone.
    const bool withResult = record->mSettleInfo.has_value();
    _tweens.push_back(engine::Tweens::DelayedCall(kPopDelay, [this, withResult] {
        OpenView(malayRyJiesuanResult_view::kViewName);
        // Chained from the first timer, so the board comes 1.5 + 5 = 6.5 s after Fresh.
        if (withResult) OpenJieSuanView(false);
    }));
}

void MalayRySettleResultPopFre::OpenJieSuanView(bool immediately) {
    ENGINE_SLOT(MalayRySettleResultPopFre, OpenJieSuanView, immediately);
    _tweens.push_back(engine::Tweens::DelayedCall(immediately ? kBoardWithoutWinner : kBoardAfterPop, [this] {
        OpenView(malayRyJiesuan_view::kViewName);
        MalayRyData* data = MalayRyDataUtil::mData();
        // The table is reset only once the board has been asked for.
        if (data && data->mView) data->mView->ResetUI();
        _isFinish = true;
    }));
}

void MalayRySettleResultPopFre::ForceFresh() {
    ENGINE_SLOT(MalayRySettleResultPopFre, ForceFresh);
    if (_isFinish) return;
    // Also drops a pop-up still waiting; without settle info nothing opens in its place.
    ReleaseTween();
    std::shared_ptr<FreshSettleData> record = Record();
    // The table stays shown: the board opened early covers it without hiding it.
    if (record && record->mSettleInfo) OpenView(malayRyJiesuan_view::kViewName);
}

void MalayRySettleResultPopFre::ReleaseTween() {
    ENGINE_SLOT(MalayRySettleResultPopFre, ReleaseTween);
    for (uint64_t id : _tweens) engine::Tweens::Kill(id);
    _tweens.clear();
}

void MalayRySettleResultPopFre::Dispose() {
    ENGINE_SLOT(MalayRySettleResultPopFre, Dispose);
    ReleaseTween();
}

}  // namespace poke
