#include "engine/patch/PatchSlotIndex.h"

#include "engine/patch/PatchSlot.h"
#include "engine/platform/Log.h"

namespace engine {

PatchSlotIndex& PatchSlotIndex::Instance() {
    // Never destroyed: an operation may first run while statics are torn down.
    static PatchSlotIndex* instance = new PatchSlotIndex();
    return *instance;
}

void PatchSlotIndex::Register(PatchSlot* slot) {
    std::lock_guard lock(mMutex);
    auto [it, inserted] = mSlots.emplace(slot->Name(), slot);
    if (!inserted) {
        Log::Fail("register patch slot " + slot->Name(), "the name is taken by another slot");
        return;
    }
    auto waiting = mWaiting.find(slot->Name());
    if (waiting != mWaiting.end()) {
        slot->Install(std::move(waiting->second.handler), waiting->second.thread);
        mWaiting.erase(waiting);  // still counted on the thread that installed it
    }
}

void PatchSlotIndex::Unregister(PatchSlot* slot) {
    std::lock_guard lock(mMutex);
    auto it = mSlots.find(slot->Name());
    if (it != mSlots.end() && it->second == slot) mSlots.erase(it);
}

PatchSlot* PatchSlotIndex::Find(std::string_view name) const {
    std::lock_guard lock(mMutex);
    auto it = mSlots.find(name);
    return it == mSlots.end() ? nullptr : it->second;
}

std::vector<std::string> PatchSlotIndex::Names() const {
    std::lock_guard lock(mMutex);
    std::vector<std::string> names;
    names.reserve(mSlots.size() + mWaiting.size());
    for (const auto& [name, slot] : mSlots) names.push_back(name);
    for (const auto& [name, waiting] : mWaiting) names.push_back(name);
    return names;
}

void PatchSlotIndex::ForEach(const std::function<void(PatchSlot&)>& visit) const {
    std::lock_guard lock(mMutex);
    for (const auto& [name, slot] : mSlots) visit(*slot);
}

void PatchSlotIndex::Install(std::string_view name, std::shared_ptr<PatchHandler> handler) {
    std::lock_guard lock(mMutex);
    auto it = mSlots.find(name);
    if (it != mSlots.end()) {
        if (it->second->Handler() == nullptr) ++tPatchesHere;
        it->second->Install(std::move(handler));
        return;
    }
    auto [slot, added] =
        mWaiting.insert_or_assign(std::string(name), Waiting{std::move(handler), std::this_thread::get_id()});
    if (added) ++tPatchesHere;
}

bool PatchSlotIndex::Remove(std::string_view name) {
    std::lock_guard lock(mMutex);
    bool had = false;
    auto it = mSlots.find(name);
    if (it != mSlots.end()) {
        had = it->second->Handler() != nullptr;
        it->second->Remove();
        if (had) --tPatchesHere;
    }
    auto waiting = mWaiting.find(name);
    if (waiting != mWaiting.end()) {
        mWaiting.erase(waiting);
        --tPatchesHere;
        had = true;
    }
    return had;
}

bool PatchSlotIndex::IsInstalled(std::string_view name) const {
    std::lock_guard lock(mMutex);
    auto it = mSlots.find(name);
    if (it != mSlots.end() && it->second->Handler() != nullptr) return true;
    return mWaiting.find(name) != mWaiting.end();
}

void PatchSlotIndex::DropWaiting(const std::function<bool(const PatchHandler&)>& drop) {
    std::lock_guard lock(mMutex);
    for (auto it = mWaiting.begin(); it != mWaiting.end();) {
        if (drop(*it->second.handler)) {
            it = mWaiting.erase(it);
            --tPatchesHere;
        } else {
            ++it;
        }
    }
}

}  // namespace engine
