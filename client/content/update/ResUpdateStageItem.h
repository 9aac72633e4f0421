#pragma once

#include <memory>

#include "client/content/update/ResUpdateStage.h"
#include "client/content/update/StageItem.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// One file or batch as the loading screen sees it: its stage, how many items
// share the stage's part of the bar, and its running progress (shared with
// the step that feeds it).
struct ResUpdateStageItem {
    ResUpdateStageItem() = default;
    ResUpdateStageItem(ResUpdateStage stage, int count, std::shared_ptr<StageItem> item)
        : resUpdateStage(stage), fileCount(count), bundleStageItem(std::move(item)) {
        ENGINE_SLOT_CTOR(ResUpdateStageItem, stage, count, bundleStageItem);
    }

    ResUpdateStage resUpdateStage = ResUpdateStage::FirstUnzip;
    int fileCount = 1;
    std::shared_ptr<StageItem> bundleStageItem;
};

}  // namespace poke
