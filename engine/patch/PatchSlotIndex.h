#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PatchSlot;

// Every patch slot of the process by name. Slots register themselves when
// they are constructed (static slots before main). Main thread only.
class PatchSlotIndex {
public:
    static PatchSlotIndex& Instance();

    PatchSlot* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    void ForEach(const std::function<void(PatchSlot&)>& visit) const;

    // A second slot with a taken name is reported and left out.
    void Register(PatchSlot* slot);
    void Unregister(PatchSlot* slot);

private:
    PatchSlotIndex() = default;
    std::map<std::string, PatchSlot*, std::less<>> mSlots;
};

}  // namespace engine
