/*
 * Keeps the registry of component singletons and releases them in registration order. The registry
 * holds handles, so an entry can outlast its component, and readers filter with Alive. ReleaseAll
 * calls each live singleton's ReleaseIns under a guard, then rebuilds the list from those that are
 * still in use.
 */
#include "client/core/MonoSingletonBase.h"

#include <algorithm>

#include "client/core/GuardedCall.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

std::vector<engine::Handle<MonoSingletonBase>>& MonoSingletonBase::Singles() {
    ENGINE_SLOT_STATIC(MonoSingletonBase, Singles);
    static std::vector<engine::Handle<MonoSingletonBase>> mSingles_ = [] {
        std::vector<engine::Handle<MonoSingletonBase>> v;
        v.reserve(10);
        return v;
    }();
    return mSingles_;
}

bool MonoSingletonBase::Alive(const MonoSingletonBase* single) {
    ENGINE_SLOT_STATIC(MonoSingletonBase, Alive, single);
    // Both the component and its object are checked, since either can be marked for destruction
    // while the pointer still resolves.
    if (!single || single->IsDestroying()) return false;
    const engine::GameObject* ob = single->gameObject();
    return ob && !ob->IsDestroying();
}

void MonoSingletonBase::Register(MonoSingletonBase* single) {
    ENGINE_SLOT_STATIC(MonoSingletonBase, Register, single);
    auto& list = Singles();
    for (const auto& h : list) {
        // A repeated registration keeps its first place, and so its turn in ReleaseAll.
        if (h.Get() == single) return;
    }
    list.emplace_back(single);
}

void MonoSingletonBase::Unregister(const MonoSingletonBase* single) {
    ENGINE_SLOT_STATIC(MonoSingletonBase, Unregister, single);
    auto& list = Singles();
    auto it = std::find_if(list.begin(), list.end(), [single](const auto& h) { return h.Get() == single; });
    if (it != list.end()) list.erase(it);
}

void MonoSingletonBase::ReleaseAll() {
    ENGINE_SLOT_STATIC(MonoSingletonBase, ReleaseAll);
    std::vector<uint64_t> visited;
    std::vector<uint64_t> failed;
    // Each round scans again from the front, because a release may add or remove entries and
    // invalidate iterators. Visited ids stop repeats: with A, B, C, if A unregisters and B stays,
    // the third scan skips B and picks C.
    for (;;) {
        MonoSingletonBase* next = nullptr;
        for (const auto& h : Singles()) {
            MonoSingletonBase* s = h.Get();
            if (s && Alive(s) && std::find(visited.begin(), visited.end(), h.Id()) == visited.end()) {
                next = s;
                visited.push_back(h.Id());
                break;
            }
        }
        if (!next) break;
        // The release may destroy the component, so afterwards it is reached through this handle
        // and not through next.
        engine::Handle<MonoSingletonBase> guard(next);
        const std::string boundary = "release " + next->Name();
        if (!GuardedCall(CaughtAs::Exception, boundary, [next] { next->ReleaseIns(); })) {
            failed.push_back(guard.Id());
            // A release that threw may have stopped halfway, so the instance is cleared directly.
            if (MonoSingletonBase* s = guard.Get()) s->ClearInstance();
        }
    }
    std::vector<engine::Handle<MonoSingletonBase>> kept;
    kept.reserve(10);
    for (const auto& h : Singles()) {
        MonoSingletonBase* s = h.Get();
        bool threw = std::find(failed.begin(), failed.end(), h.Id()) != failed.end();
        // A singleton whose ReleaseIns leaves it in use stays registered, in its old order.
        if (s && Alive(s) && !threw && !s->isRelease()) kept.push_back(h);
    }
    Singles().swap(kept);
}

std::vector<std::string> MonoSingletonBase::RegisteredNames() {
    ENGINE_SLOT_STATIC(MonoSingletonBase, RegisteredNames);
    std::vector<std::string> names;
    for (const auto& h : Singles()) {
        if (MonoSingletonBase* s = h.Get(); s && Alive(s)) names.push_back(s->Name());
    }
    return names;
}

size_t MonoSingletonBase::RegisteredCount() {
    ENGINE_SLOT_STATIC(MonoSingletonBase, RegisteredCount);
    return RegisteredNames().size();
}

void MonoSingletonBase::DropAll() {
    ENGINE_SLOT_STATIC(MonoSingletonBase, DropAll);
    Singles().clear();
}

}  // namespace poke
