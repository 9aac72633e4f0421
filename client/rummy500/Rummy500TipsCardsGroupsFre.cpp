/*
 * Turns queued tips into blinking melds. A refresh stops the melds in _monos, then takes the queue
 * from the UI data, starts its melds and remembers their nodes for the next round of stopping.
 */
#include "client/rummy500/Rummy500TipsCardsGroupsFre.h"

#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "client/rummy500/Rummy500FreshUtil.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

void Rummy500TipsCardsGroupsFre::Fresh() {
    ENGINE_SLOT(Rummy500TipsCardsGroupsFre, Fresh);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    if (data->mIsReBuild) {
        // Only the queue is dropped; melds already blinking go on.
        ForceFresh();
        return;
    }
    for (const auto& ref : _monos) {
        IRummy500MeldSlot* group = Rummy500FreshUtil::MeldSlot(ref.Get());
        if (group == nullptr) continue;
        group->StopHighLight();
        // The empty slot of a proposed new meld.
        if (group->mEmpty()) group->Dispose();
    }
    _monos.clear();
    auto& pending = data->mUiData.GetTipsDeskGroupsDataList();
    // Copied and cleared before the loop, so a tip queued while a blink starts waits for the next
    // refresh and does not disturb the walk.
    const auto records = pending;
    pending.clear();
    for (const auto& record : records) {
        if (!record) continue;
        engine::GameObject* node = Rummy500FreshUtil::MeldNode(record->mGroupIndex);
        IRummy500MeldSlot* group = Rummy500FreshUtil::MeldSlot(node);
        if (group == nullptr) continue;
        group->StartHighLight(record->mKeepTime);
        _monos.emplace_back(node);
    }
}

void Rummy500TipsCardsGroupsFre::ForceFresh() {
    ENGINE_SLOT(Rummy500TipsCardsGroupsFre, ForceFresh);
    if (Rummy500Data* data = Rummy500DataUtil::mData()) data->mUiData.ClearTipsDeskGroupsDataList();
}

void Rummy500TipsCardsGroupsFre::Dispose() {
    ENGINE_SLOT(Rummy500TipsCardsGroupsFre, Dispose);
    // Disposes the melds themselves, where Fresh does so only for empty ones.
    for (const auto& ref : _monos)
        if (IRummy500MeldSlot* group = Rummy500FreshUtil::MeldSlot(ref.Get())) group->Dispose();
    _monos.clear();
}

}  // namespace poke
