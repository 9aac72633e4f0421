#include "engine/patch/PatchSlotIndex.h"

#include "engine/patch/PatchSlot.h"
#include "engine/platform/Log.h"

namespace engine {

PatchSlotIndex& PatchSlotIndex::Instance() {
    static PatchSlotIndex instance;
    return instance;
}

void PatchSlotIndex::Register(PatchSlot* slot) {
    auto [it, inserted] = mSlots.emplace(slot->Name(), slot);
    if (!inserted) {
        Log::Fail("register patch slot " + slot->Name(), "the name is taken by another slot");
    }
}

void PatchSlotIndex::Unregister(PatchSlot* slot) {
    auto it = mSlots.find(slot->Name());
    if (it != mSlots.end() && it->second == slot) mSlots.erase(it);
}

PatchSlot* PatchSlotIndex::Find(std::string_view name) const {
    auto it = mSlots.find(name);
    return it == mSlots.end() ? nullptr : it->second;
}

std::vector<std::string> PatchSlotIndex::Names() const {
    std::vector<std::string> names;
    names.reserve(mSlots.size());
    for (const auto& [name, slot] : mSlots) names.push_back(name);
    return names;
}

void PatchSlotIndex::ForEach(const std::function<void(PatchSlot&)>& visit) const {
    for (const auto& [name, slot] : mSlots) visit(*slot);
}

}  // namespace engine
