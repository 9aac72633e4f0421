#include "client/ui/StackUIManager.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void StackUIManager::AddUi(const std::string& _name, bool p1_, const ViewArgs& _objs) {
    ENGINE_PATCH("StackUIManager.AddUi",
                 ([](poke::StackUIManager& s_, const std::string& a0_, bool a1_, const poke::ViewArgs& a2_)
                      -> decltype(auto) { return s_.poke::StackUIManager::AddUi(a0_, a1_, a2_); }),
                 *this, _name, p1_, _objs);
    if (GetUI(_name)) return;
    mUis.push_back(StackUI{_name, _objs, false});
}

void StackUIManager::RemoveUi(const std::string& _name) {
    ENGINE_PATCH("StackUIManager.RemoveUi",
                 ([](poke::StackUIManager& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::StackUIManager::RemoveUi(a0_);
                 }),
                 *this, _name);
    auto it = std::find_if(mUis.begin(), mUis.end(), [&](const StackUI& e) { return e.name_ == _name; });
    if (it != mUis.end()) mUis.erase(it);
}

const StackUI* StackUIManager::GetUI(const std::string& _name) const {
    ENGINE_PATCH("StackUIManager.GetUI",
                 ([](const poke::StackUIManager& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::StackUIManager::GetUI(a0_);
                 }),
                 *this, _name);
    for (auto& e : mUis)
        if (e.name_ == _name) return &e;
    return nullptr;
}

std::map<std::string, std::vector<StackUIManager::Call>>* StackUIManager::ListOf(eStackUIEvent type) {
    ENGINE_PATCH("StackUIManager.ListOf",
                 ([](poke::StackUIManager& s_, poke::eStackUIEvent a0_) -> decltype(auto) {
                     return s_.poke::StackUIManager::ListOf(a0_);
                 }),
                 *this, type);
    if (type == eStackUIEvent::eCreate) return &mCreateCalls;
    if (type == eStackUIEvent::eHide) return &mHideCalls;
    return nullptr;
}

StackUIManager::CallId StackUIManager::Regist(eStackUIEvent _type, const std::string& _name, Action _call) {
    ENGINE_PATCH("StackUIManager.Regist",
                 ([](poke::StackUIManager& s_, poke::eStackUIEvent a0_, const std::string& a1_,
                     poke::StackUIManager::Action a2_) -> decltype(auto) {
                     return s_.poke::StackUIManager::Regist(a0_, a1_, std::move(a2_));
                 }),
                 *this, _type, _name, _call);
    auto* lists = ListOf(_type);
    if (!lists) return 0;
    const CallId id = ++mNextCall;
    (*lists)[_name].push_back(Call{id, std::move(_call)});
    return id;
}

void StackUIManager::UnRegist(eStackUIEvent _type, const std::string& _name, CallId _call) {
    ENGINE_PATCH("StackUIManager.UnRegist",
                 ([](poke::StackUIManager& s_, poke::eStackUIEvent a0_, const std::string& a1_,
                     poke::StackUIManager::CallId a2_) -> decltype(auto) {
                     return s_.poke::StackUIManager::UnRegist(a0_, a1_, a2_);
                 }),
                 *this, _type, _name, _call);
    auto* lists = ListOf(_type);
    if (!lists) return;
    auto found = lists->find(_name);
    if (found == lists->end()) return;
    auto& calls = found->second;
    calls.erase(std::remove_if(calls.begin(), calls.end(), [&](const Call& c) { return c.id == _call; }),
                calls.end());
}

void StackUIManager::RunCalls(eStackUIEvent _type, const std::string& _name) {
    ENGINE_PATCH(
        "StackUIManager.RunCalls",
        ([](poke::StackUIManager& s_, poke::eStackUIEvent a0_, const std::string& a1_) -> decltype(auto) {
            return s_.poke::StackUIManager::RunCalls(a0_, a1_);
        }),
        *this, _type, _name);
    auto& lists = _type == eStackUIEvent::eCreate ? mCreateCalls : mHideCalls;
    auto found = lists.find(_name);
    if (found == lists.end()) return;
    // A copy: an action may register or remove actions of the same name.
    const auto calls = found->second;
    for (auto& c : calls)
        if (c.action) c.action();
}

void StackUIManager::Update() {
    ENGINE_PATCH_OVERRIDE(
        "StackUIManager.Update",
        ([](poke::StackUIManager& s_) -> decltype(auto) { return s_.poke::StackUIManager::Update(); }),
        ([](poke::StackUIManager& s_) -> decltype(auto) { return s_.engine::Component::Update(); }), *this);
    if (mUis.empty() || mUis.front().state_) return;
    StackUI& first = mUis.front();
    first.state_ = true;
    const std::string name = first.name_;
    const ViewArgs args = first.param_;
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

}  // namespace poke
