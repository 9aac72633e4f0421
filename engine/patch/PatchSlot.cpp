#include "engine/patch/PatchSlot.h"

#include "engine/patch/PatchSlotIndex.h"

namespace engine {

PatchSlot::PatchSlot(std::string name) : mName(std::move(name)) {
    PatchSlotIndex::Instance().Register(this);
}

PatchSlot::~PatchSlot() {
    PatchSlotIndex::Instance().Unregister(this);
}

void PatchSlot::Install(std::shared_ptr<PatchHandler> handler) {
    mOwned = std::move(handler);
    mPatchThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    mHandler.store(mOwned.get(), std::memory_order_release);
}

void PatchSlot::Remove() {
    mHandler.store(nullptr, std::memory_order_release);
    mOwned.reset();
}

bool PatchSlot::CallBase(std::vector<PatchValue>& args, PatchValue& result, std::string& error) {
    if (!mBase) {
        error = "patch slot '" + mName + "' has no base operation";
        return false;
    }
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mBypass};
    mBypass = mHandler.load(std::memory_order_relaxed) != nullptr;
    result = mBase->run(args);
    return true;
}

}  // namespace engine
