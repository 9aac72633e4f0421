#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/core/MonoSingleton.h"
#include "client/ui/UIBase.h"
#include "client/ui/ViewType.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// One queued view: opened in turn, first in the queue until removed.
struct StackUI {
    std::string name_;
    ViewArgs param_;
    bool state_ = false;
};

// A queue that opens views one after another, and per-view-name actions run
// when a view of that name is created or hidden. Main thread only.
class StackUIManager : public MonoSingleton<StackUIManager> {
public:
    using Action = std::function<void()>;
    using CallId = uint64_t;

    void AddUi(const std::string& _name, bool _isLua, const ViewArgs& _objs);
    void RemoveUi(const std::string& _name);
    const StackUI* GetUI(const std::string& _name) const;
    size_t QueuedCount() const {
        ENGINE_SLOT(StackUIManager, QueuedCount);
        return mUis.size();
    }

    // Actions are told apart by the id Regist hands back (0 for an ignored type).
    CallId Regist(eStackUIEvent _type, const std::string& _name, Action _call);
    void UnRegist(eStackUIEvent _type, const std::string& _name, CallId _call);
    // eCreate runs the create actions, any other value the hide actions; they stay registered.
    void RunCalls(eStackUIEvent _type, const std::string& _name);

    void Update() override;

private:
    struct Call {
        CallId id;
        Action action;
    };
    std::map<std::string, std::vector<Call>>* ListOf(eStackUIEvent type);

    std::deque<StackUI> mUis;
    std::map<std::string, std::vector<Call>> mCreateCalls;
    std::map<std::string, std::vector<Call>> mHideCalls;
    CallId mNextCall = 0;
};

}  // namespace poke
