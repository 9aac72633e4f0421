/*
 * Opens queued views one after another and runs actions registered under a view name. Update opens
 * the front entry once and marks it with state_; that entry then holds up the queue until RemoveUi
 * takes it off, and a later Update opens the next. Apart from the queue, Regist files an action by
 * event and name, and RunCalls runs the matching ones when UIBase's create and hide steps reach it
 * through UIManager.
 */
#include "client/ui/StackUIManager.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void StackUIManager::AddUi(const std::string& _name, bool p1_, const ViewArgs& _objs) {
    ENGINE_SLOT(StackUIManager, AddUi, _name, p1_, _objs);
    // A name is queued at most once, opened or still waiting; a second call leaves the first entry
    // and its arguments as they are.
    if (GetUI(_name)) return;
    mUis.push_back(StackUI{_name, _objs, false});
}

void StackUIManager::RemoveUi(const std::string& _name) {
    ENGINE_SLOT(StackUIManager, RemoveUi, _name);
    auto it = std::find_if(mUis.begin(), mUis.end(), [&](const StackUI& e) { return e.name_ == _name; });
    if (it != mUis.end()) mUis.erase(it);
}

const StackUI* StackUIManager::GetUI(const std::string& _name) const {
    ENGINE_SLOT(StackUIManager, GetUI, _name);
    for (auto& e : mUis)
        if (e.name_ == _name) return &e;
    return nullptr;
}

std::map<std::string, std::vector<StackUIManager::Call>>* StackUIManager::ListOf(eStackUIEvent type) {
    ENGINE_SLOT(StackUIManager, ListOf, type);
    if (type == eStackUIEvent::eCreate) return &mCreateCalls;
    if (type == eStackUIEvent::eHide) return &mHideCalls;
    return nullptr;
}

StackUIManager::CallId StackUIManager::Regist(eStackUIEvent _type, const std::string& _name, Action _call) {
    ENGINE_SLOT(StackUIManager, Regist, _type, _name, _call);
    auto* lists = ListOf(_type);
    if (!lists) return 0;
    // Counting starts at 1, so 0 stays free to mean "not registered"; create and hide actions draw
    // from the same counter.
    const CallId id = ++mNextCall;
    (*lists)[_name].push_back(Call{id, std::move(_call)});
    return id;
}

void StackUIManager::UnRegist(eStackUIEvent _type, const std::string& _name, CallId _call) {
    ENGINE_SLOT(StackUIManager, UnRegist, _type, _name, _call);
    auto* lists = ListOf(_type);
    if (!lists) return;
    auto found = lists->find(_name);
    if (found == lists->end()) return;
    auto& calls = found->second;
    calls.erase(std::remove_if(calls.begin(), calls.end(), [&](const Call& c) { return c.id == _call; }),
                calls.end());
}

void StackUIManager::RunCalls(eStackUIEvent _type, const std::string& _name) {
    ENGINE_SLOT(StackUIManager, RunCalls, _type, _name);
    auto& lists = _type == eStackUIEvent::eCreate ? mCreateCalls : mHideCalls;
    auto found = lists.find(_name);
    if (found == lists.end()) return;
    // A copy: an action may register or remove actions of the same name.
    const auto calls = found->second;
    for (auto& c : calls)
        if (c.action) c.action();
}

void StackUIManager::Update() {
    ENGINE_SLOT_OVERRIDE(StackUIManager, engine::Component, Update);
    if (mUis.empty() || mUis.front().state_) return;
    StackUI& first = mUis.front();
    first.state_ = true;
    // Name and arguments are copied because opening the view runs its create actions, and one of
    // those may call RemoveUi and destroy the entry `first` refers to.
    const std::string name = first.name_;
    const ViewArgs args = first.param_;
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

}  // namespace poke
