#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class PatchSlot;
class PatchHandler;

// Every patch slot of the process by name. A slot registers itself when it
// is constructed: file-scope slots before main, an operation's own slot on
// its first call. A patch installed under a name no slot has yet waits for
// that slot. Any thread may register; installing is the scripts' thread's.
class PatchSlotIndex {
public:
    static PatchSlotIndex& Instance();

    PatchSlot* Find(std::string_view name) const;
    // Registered slots and waiting patches alike.
    std::vector<std::string> Names() const;
    void ForEach(const std::function<void(PatchSlot&)>& visit) const;

    // A second slot with a taken name is reported and left out.
    void Register(PatchSlot* slot);
    void Unregister(PatchSlot* slot);

    // Installs now, or when the slot registers.
    void Install(std::string_view name, std::shared_ptr<PatchHandler> handler);
    // True when a patch is installed or waiting under `name`.
    bool Remove(std::string_view name);
    bool IsInstalled(std::string_view name) const;
    // Drops waiting patches for which `drop` is true.
    void DropWaiting(const std::function<bool(const PatchHandler&)>& drop);

private:
    PatchSlotIndex() = default;
    struct Waiting {
        std::shared_ptr<PatchHandler> handler;
        std::thread::id thread;
    };
    mutable std::recursive_mutex mMutex;
    std::map<std::string, PatchSlot*, std::less<>> mSlots;
    std::map<std::string, Waiting, std::less<>> mWaiting;
};

}  // namespace engine
