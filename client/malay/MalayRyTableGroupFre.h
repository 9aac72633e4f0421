#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/malay/MalayRyTableData.h"
#include "client/malay/MalayRyUi.h"
#include "client/ui/ICustomAni.h"
#include "client/ui/IUIFre.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace poke {

class MalayRyTableGroupController;

// Draws the queued group changes: new cards gather in the middle of the
// table (a rival's from its head) for a second, then join their slot;
// cards that leave a group go at once; an empty queue ends the pass of
// turns and clears the player flags. During a replay all at once.
class MalayRyTableGroupFre : public IUIFre {
public:
    // Flights and timers never outlive their refresher.
    ~MalayRyTableGroupFre() override;

    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    bool Init();
    void UpdateGroupWhenAdd(const MalayRyUi::TableRecord& record);
    void UpdateGroupWhenRemove(const std::vector<int32_t>& cards, int32_t groupIndex);
    void UpdateGroupImmediately(const MalayRyUi::TableRecord& record);
    void UpdateTableGroupDataWhenAddImmediately(const MalayRyItemPtr& item);
    void UpdateGroupWhenRoundEnd();
    // The slot's view among those that received an addition here, or none.
    MalayRyTableGroupController* GetController(int32_t groupIndex) const;
    // A rival's cards start at its head (the middle layer's centre when it
    // has none), at scale 0; the own cards start where they lie.
    void InitStickCardsState(const std::vector<engine::RectTransform*>& cards, const std::string& role);
    void ReleaseTween();
    void ReleaseTweenWhenStickFailed(int32_t groupIndex);

    bool _isInit = false;
    std::array<engine::RectTransform*, MalayRyTableData::kSlotCount> _groupsList{};
    std::vector<engine::Handle<MalayRyTableGroupController>> _controllers;
    std::map<int32_t, std::vector<std::shared_ptr<ICustomAni>>> mAnis;
    std::map<int32_t, std::vector<uint64_t>> mTweens;

private:
    // The slot's view, bound on first use; none outside the table.
    MalayRyTableGroupController* SlotView(int32_t groupIndex) const;
    // The cards of `old` that `now` no longer holds, in their old order.
    static std::vector<int32_t> Left(const std::vector<int32_t>& old, const std::vector<int32_t>& now);
    static bool Grows(const FreshTableItemData& record);
};

}  // namespace poke
