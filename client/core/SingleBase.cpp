/*
 * Keeps the shared pointers to the live singletons in one ordered list and runs their release over
 * it. ReleaseAll passes each entry to ReleaseOne, then rebuilds the list from the singletons that
 * still hold their instance. DropAll empties the same list without asking for a release. The list
 * holds a share of each object, so clearing a class's own instance pointer does not by itself
 * destroy the object.
 */
#include "client/core/SingleBase.h"

#include <algorithm>

#include "client/core/GuardedCall.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The list is built on the first call, so a caller never sees it unconstructed. It is returned by
// reference, and callers change the registry through it.
std::vector<std::shared_ptr<SingleBase>>& SingleBase::Singles() {
    ENGINE_SLOT_STATIC(SingleBase, Singles);
    static std::vector<std::shared_ptr<SingleBase>> mSingles_ = [] {
        std::vector<std::shared_ptr<SingleBase>> v;
        v.reserve(10);
        return v;
    }();
    return mSingles_;
}

void SingleBase::Register(std::shared_ptr<SingleBase> single) {
    ENGINE_SLOT_STATIC(SingleBase, Register, single);
    Singles().push_back(std::move(single));
}

void SingleBase::Unregister(const SingleBase* single) {
    ENGINE_SLOT_STATIC(SingleBase, Unregister, single);
    auto& list = Singles();
    auto it = std::find_if(list.begin(), list.end(), [single](const auto& s) { return s.get() == single; });
    if (it != list.end()) list.erase(it);
}

bool SingleBase::ReleaseOne(SingleBase& single) {
    ENGINE_SLOT_STATIC(SingleBase, ReleaseOne, single);
    const std::string boundary = "release " + single.Name();
    bool ok = GuardedCall(CaughtAs::Exception, boundary, [&] { single.ReleaseIns(); });
    // A release that threw may have stopped before clearing the instance. Clearing it here makes
    // the next use build a new object instead of returning a half-released one.
    if (!ok) single.ClearInstance();
    return ok;
}

void SingleBase::ReleaseAll() {
    ENGINE_SLOT_STATIC(SingleBase, ReleaseAll);
    // Visit by identity, not index: releases may create or remove entries,
    // and each singleton is asked exactly once.
    std::vector<std::shared_ptr<SingleBase>> visited;
    std::vector<const SingleBase*> failed;
    for (;;) {
        // The search restarts from the front each time because a release may have changed the
        // vector. `next` and `visited` hold shares, so an entry that unregisters itself stays
        // alive during its own release.
        std::shared_ptr<SingleBase> next;
        for (const auto& s : Singles()) {
            if (std::find(visited.begin(), visited.end(), s) == visited.end()) {
                next = s;
                break;
            }
        }
        if (!next) break;
        visited.push_back(next);
        if (!ReleaseOne(*next)) failed.push_back(next.get());
    }
    std::vector<std::shared_ptr<SingleBase>> kept;
    kept.reserve(10);
    for (const auto& s : Singles()) {
        // The failed list is needed beside IsRelease: a class whose IsRelease is constantly false
        // would otherwise stay registered after ReleaseOne had cleared its instance.
        bool threw = std::find(failed.begin(), failed.end(), s.get()) != failed.end();
        if (!threw && !s->IsRelease()) kept.push_back(s);
    }
    Singles().swap(kept);
    // `visited` and the old registry go here, destroying the released objects
    // once nothing is running inside them.
}

std::vector<std::string> SingleBase::RegisteredNames() {
    ENGINE_SLOT_STATIC(SingleBase, RegisteredNames);
    std::vector<std::string> names;
    for (const auto& s : Singles()) names.push_back(s->Name());
    return names;
}

size_t SingleBase::RegisteredCount() {
    ENGINE_SLOT_STATIC(SingleBase, RegisteredCount);
    return Singles().size();
}

void SingleBase::DropAll() {
    ENGINE_SLOT_STATIC(SingleBase, DropAll);
    std::vector<std::shared_ptr<SingleBase>> all;
    // Swapping first leaves the registry empty before any instance is cleared, while `all` keeps
    // the objects alive until the loop is over.
    all.swap(Singles());
    for (const auto& s : all) s->ClearInstance();
}

}  // namespace poke
