#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "client/malay/MalayRyTableData.h"
#include "client/ui/IUIFre.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
}

namespace poke {

class MalayRyTableGroupController;

// Shows the slots of the groups and one free slot, and rescales the table
// content and every frame when the group count moves to another grid.
class MalayRyTableFormatFre : public IUIFre {
public:
    MalayRyTableFormatFre();

    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    static eTableWide GetWideEnum(int32_t count);
    // The 24 slots "tabItem_0".."23" under the round's table content; a
    // missing one stays none (logged). False while the round has no view.
    static bool FindSlots(std::array<engine::RectTransform*, MalayRyTableData::kSlotCount>& slots);
    void FreshTabItemActive(int32_t count);
    void FreshTabItemAni(int32_t count);
    // Every bound slot lays its cards out again for the new grid.
    void FreshExistGroup();

    bool _isInit = false;
    std::array<engine::RectTransform*, MalayRyTableData::kSlotCount> mGroupsTransList{};
    std::map<eTableWide, glm::vec2> _formatRates;
    eTableWide _curWide = eTableWide::_begin;
    engine::RectTransform* _tabRoot = nullptr;
    int32_t _existTabItemNum = 0;

private:
    bool Init();
};

// Marks the slots of the queued tip list as targets of the selection and
// switches off the marks of the refresh before.
class MalayRyTableGroupTipFre : public IUIFre {
public:
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    bool Init();
    void Reset();

    std::array<engine::RectTransform*, MalayRyTableData::kSlotCount> _groupsList{};
    bool _isInit = false;
    std::vector<engine::Handle<MalayRyTableGroupController>> _controllers;
};

}  // namespace poke
