#pragma once

#include <functional>
#include <optional>
#include <vector>
#include "engine/patch/PatchSlot.h"

namespace poke {

// A fixed number of numbered slots, each a list of actions. Slots run from 0
// to count - 1; callers keep to that range. Main thread only.
class ActionCalls {
public:
    using Action = std::function<void()>;

    explicit ActionCalls(int count) : mAcs_(static_cast<size_t>(count > 0 ? count : 0)) {
        ENGINE_SLOT_CTOR(ActionCalls, count);
    }

    // A missing action is ignored.
    void AddAc(Action ac, int pos) {
        ENGINE_SLOT(ActionCalls, AddAc, ac, pos);
        if (!ac || !InRange(pos)) return;
        auto& slot = mAcs_[static_cast<size_t>(pos)];
        if (!slot) slot.emplace();
        slot->push_back(std::move(ac));
    }

    // Actions added to the slot during the run also run.
    void DoAc(int pos) {
        ENGINE_SLOT(ActionCalls, DoAc, pos);
        if (!InRange(pos)) return;
        for (size_t i = 0; mAcs_[static_cast<size_t>(pos)] && i < mAcs_[static_cast<size_t>(pos)]->size(); ++i) {
            Action ac = (*mAcs_[static_cast<size_t>(pos)])[i];
            ac();
        }
    }

    void ClearAc(int pos) {
        ENGINE_SLOT(ActionCalls, ClearAc, pos);
        if (InRange(pos) && mAcs_[static_cast<size_t>(pos)]) mAcs_[static_cast<size_t>(pos)]->clear();
    }

    void DoAcClear(int pos) {
        ENGINE_SLOT(ActionCalls, DoAcClear, pos);
        DoAc(pos);
        ClearAc(pos);
    }

    int Count(int pos) const {
        ENGINE_SLOT(ActionCalls, Count, pos);
        return InRange(pos) && mAcs_[static_cast<size_t>(pos)] ? static_cast<int>(mAcs_[static_cast<size_t>(pos)]->size())
                                                               : 0;
    }

private:
    bool InRange(int pos) const {
        ENGINE_SLOT(ActionCalls, InRange, pos);
         return pos >= 0 && static_cast<size_t>(pos) < mAcs_.size(); }
    std::vector<std::optional<std::vector<Action>>> mAcs_;
};

}  // namespace poke
