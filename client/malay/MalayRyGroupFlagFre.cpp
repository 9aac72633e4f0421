/*
 * Takes the current flag record, looks for its match in the queue of waiting records and has the
 * controller of that record's table slot draw the player flag. Both the queue and the current
 * record live in the round's mUiData, so the class keeps no state and a call without data or
 * current record does nothing.
 */
#include "client/malay/MalayRyGroupFlagFre.h"

#include <string>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/malayRy_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void MalayRyGroupFlagFre::Fresh() {
    ENGINE_SLOT(MalayRyGroupFlagFre, Fresh);
    MalayRyData* data = MalayRyDataUtil::mData();
    if (!data) return;
    const MalayRyUi::FlagRecord current = data->mUiData.GetCurFlagData();
    if (!current) return;
    auto& queue = data->mUiData.GetGroupFlagDatas();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        const MalayRyUi::FlagRecord record = *it;
        if (!record || !record->IsMatch(*current)) continue;
        // The record was copied out first because erasing ends the life of the queue element. The
        // iterator is invalid from here on, which the break below respects: one call places at
        // most one flag.
        queue.erase(it);
        engine::RectTransform* content = data->mView ? data->mView->tableContent_tr : nullptr;
        engine::GameObject* slot =
            content ? content->gameObject()->Find("tabItem_" + std::to_string(record->_groupIndex)) : nullptr;
        if (auto* view = MalayRyTableGroupController::Get(slot)) {
            view->FreshPlayerFlagWhenAdd(record->_cardsDatas, record->_roleID);
            view->FreshAllPlayerFlags();
        } else {
            CustomDebug::LogError(
                CompositeFormatArgs("failed to place a player flag: no table slot {0}", record->_groupIndex));
        }
        break;
    }
    // Cleared whether or not a match was found, so the same record is not handled twice.
    data->mUiData.SetCurFlagData(nullptr);
}

void MalayRyGroupFlagFre::ForceFresh() {
    ENGINE_SLOT(MalayRyGroupFlagFre, ForceFresh);
}

void MalayRyGroupFlagFre::Dispose() {
    ENGINE_SLOT(MalayRyGroupFlagFre, Dispose);
}

}  // namespace poke
