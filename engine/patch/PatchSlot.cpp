/*
 * Builds the dotted names slots register under, enters and removes slots in the shared index, and
 * switches a slot's handler on and off. CallBase and CallParent run the stored bodies on packed
 * arguments, which are moved from in the process.
 */
#include "engine/patch/PatchSlot.h"

#include "engine/patch/PatchSlotIndex.h"

namespace engine {

ENGINE_SLOT_TLS_ thread_local constinit int tPatchesHere = 0;
ENGINE_SLOT_TLS_ thread_local constinit const void* tSlotBypass = nullptr;

std::string SlotName(std::string_view owner, std::string_view op) {
    std::string name;
    name.reserve(owner.size() + op.size() + 1);
    for (std::size_t i = 0; i < owner.size(); ++i) {
        // Only a double colon becomes a dot; spaces in the owner are dropped, while op is copied
        // unchanged.
        if (owner[i] == ':' && i + 1 < owner.size() && owner[i + 1] == ':') {
            name += '.';
            ++i;
        } else if (owner[i] != ' ') {
            name += owner[i];
        }
    }
    name += '.';
    name += op;
    return name;
}

PatchSlot::PatchSlot(std::string name) : mName(std::move(name)) {
    PatchSlotIndex::Instance().Register(this);
}

PatchSlot::PatchSlot(std::string name, std::unique_ptr<PatchBase> base, std::unique_ptr<PatchBase> parent)
    : mName(std::move(name)), mBase(std::move(base)), mParent(std::move(parent)) {
    PatchSlotIndex::Instance().Register(this);
}

PatchSlot::~PatchSlot() {
    PatchSlotIndex::Instance().Unregister(this);
}

void PatchSlot::Install(std::shared_ptr<PatchHandler> handler, std::thread::id thread) {
    mOwned = std::move(handler);
    mPatchThread.store(thread, std::memory_order_relaxed);
    // Stored last with release, so a thread that acquires this pointer in Installed() also sees
    // the thread id written above.
    mHandler.store(mOwned.get(), std::memory_order_release);
}

void PatchSlot::Remove() {
    // Cleared before the owner lets go, so later calls of Installed() find null rather than a
    // freed handler.
    mHandler.store(nullptr, std::memory_order_release);
    mOwned.reset();
}

Result<PatchValue> PatchSlot::CallBase(std::vector<PatchValue>& args) {
    if (!mBase) return TextError{"patch slot '" + mName + "' has no base operation"};
    // Installed() normally consumes the bypass; this clears it when run fails or throws before
    // reaching the slot, or the next ordinary call would skip the patch.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mBypass};
    mBypass = mHandler.load(std::memory_order_relaxed) != nullptr;
    PatchValue result;
    // A wrong number of arguments also gives false here, before the body is entered.
    if (!mBase->run(args, result)) return TextError{"patch slot '" + mName + "': an argument names no object of its type"};
    return result;
}

Result<PatchValue> PatchSlot::CallParent(std::vector<PatchValue>& args) {
    if (!mParent) return TextError{"patch slot '" + mName + "' overrides no operation"};
    PatchValue result;
    if (!mParent->run(args, result)) return TextError{"patch slot '" + mName + "': an argument names no object of its type"};
    return result;
}

}  // namespace engine
