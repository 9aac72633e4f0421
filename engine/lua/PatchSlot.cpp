#include "engine/lua/PatchSlot.h"

#include "engine/lua/PatchSlots.h"

namespace engine {

PatchSlot::PatchSlot(std::string name) : mName(std::move(name)) {
    PatchSlots::Instance().Register(this);
}

PatchSlot::~PatchSlot() {
    PatchSlots::Instance().Unregister(this);
}

void PatchSlot::Install(std::shared_ptr<PatchHandler> handler) {
    mOwned = std::move(handler);
    mLuaThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    mHandler.store(mOwned.get(), std::memory_order_release);
}

void PatchSlot::Remove() {
    mHandler.store(nullptr, std::memory_order_release);
    mOwned.reset();
}

int PatchSlot::CallBase(lua_State* L, std::string& error) {
    if (!mBase) {
        error = "patch slot '" + mName + "' has no base operation";
        return -1;
    }
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mBypass};
    mBypass = mHandler.load(std::memory_order_relaxed) != nullptr;
    return mBase(L, error);
}

}  // namespace engine
