#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/core/CustomDebug.h"

namespace poke {

// Deferred actions under an occasion (`name`) and a slot (`pos`); each slot
// of an occasion holds at most one action. Main thread only.
template <typename Pos>
class BasicSingleActionCalls {
public:
    using Action = std::function<void()>;

    BasicSingleActionCalls() { mActions_.reserve(10); }

    void AddAction(int32_t name, const Pos& pos, Action ac) {
        if (!ac) {
            CustomDebug::LogError("Add action is null");
            return;
        }
        auto& list = mActions_[name];
        if (!list) {
            list = std::make_shared<List>();
            list->reserve(5);
        }
        for (auto& entry : *list) {
            if (entry.first == pos) {
                entry.second = std::move(ac);
                return;
            }
        }
        list->emplace_back(pos, std::move(ac));
    }

    // The last entry moves into the gap.
    void ClearAction(int32_t name, const Pos& pos) {
        auto it = mActions_.find(name);
        if (it == mActions_.end()) return;
        List& list = *it->second;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].first == pos) {
                if (i + 1 != list.size()) list[i] = std::move(list.back());
                list.pop_back();
                return;
            }
        }
    }

    void ClearAction(int32_t name) { mActions_.erase(name); }

    // None when the occasion or the slot is unknown.
    Action GetAction(int32_t name, const Pos& pos) const {
        auto it = mActions_.find(name);
        if (it == mActions_.end()) return {};
        for (const auto& entry : *it->second) {
            if (entry.first == pos) return entry.second;
        }
        return {};
    }

    // Runs the occasion's actions in list order; the entries stay. Entries an
    // action adds to this occasion run in the same pass; an action that drops
    // the occasion leaves this pass on the list the occasion held.
    void DoAllAction(int32_t name) {
        auto it = mActions_.find(name);
        if (it == mActions_.end()) return;
        std::shared_ptr<List> list = it->second;
        for (size_t i = 0; i < list->size(); ++i) {
            Action ac = (*list)[i].second;
            ac();
        }
    }

    void DoAllActionWithClear(int32_t name) {
        DoAllAction(name);
        ClearAction(name);
    }

    // Slots of the occasion in list order (for checks).
    std::vector<Pos> Slots(int32_t name) const {
        std::vector<Pos> out;
        auto it = mActions_.find(name);
        if (it != mActions_.end()) {
            for (const auto& entry : *it->second) out.push_back(entry.first);
        }
        return out;
    }

private:
    using List = std::vector<std::pair<Pos, Action>>;
    std::unordered_map<int32_t, std::shared_ptr<List>> mActions_;
};

using SingleActionCalls = BasicSingleActionCalls<int32_t>;
using SingleActionCallsKeyStr = BasicSingleActionCalls<std::string>;

}  // namespace poke
