#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "engine/lua/LuaFunction.h"
#include "engine/lua/PatchHandler.h"

namespace engine {

// The patch slot of one operation, named "Class.Operation" (overloads and
// constructors get a suffix of the caller's choice). Declare one static
// slot per operation and start the operation with ENGINE_PATCH_SLOT; while
// the slot is empty that line costs one predictable branch.
class PatchSlot {
public:
    // Registers the slot with `PatchSlots` under `name`.
    explicit PatchSlot(std::string name);
    ~PatchSlot();
    PatchSlot(const PatchSlot&) = delete;
    PatchSlot& operator=(const PatchSlot&) = delete;

    const std::string& Name() const { return mName; }

    // The installed patch, or null when the operation runs its own body
    // (no patch, a base call from the patch, or a call from a thread other
    // than the one that runs Lua: Lua is never entered from a worker).
    PatchHandler* Installed() noexcept {
        PatchHandler* h = mHandler.load(std::memory_order_acquire);
        if (h == nullptr) [[likely]] {
            return nullptr;
        }
        if (mLuaThread.load(std::memory_order_relaxed) != std::this_thread::get_id()) return nullptr;
        if (mBypass) {
            mBypass = false;  // the base call runs the body once
            return nullptr;
        }
        return h;
    }

    // The operation itself as a callable of C++ types, for `patch.base`:
    // Lua's arguments after the slot name are converted to its parameters and
    // its result is handed back. The call bypasses the patch once, so the
    // callable may simply call the operation.
    template <class F>
    void SetBase(F operation) {
        mBase = MakeLuaCallback(mName, std::move(operation), 2);
    }
    bool HasBase() const { return static_cast<bool>(mBase); }

    // Used by `PatchSlots`.
    void Install(std::shared_ptr<PatchHandler> handler);
    void Remove();
    const PatchHandler* Handler() const { return mOwned.get(); }
    // Runs the base with the arguments from stack index 2 on.
    int CallBase(lua_State* L, std::string& error);

private:
    std::string mName;
    std::atomic<PatchHandler*> mHandler{nullptr};
    std::atomic<std::thread::id> mLuaThread{};
    std::shared_ptr<PatchHandler> mOwned;
    bool mBypass = false;
    LuaCallback mBase;
};

}  // namespace engine

// First line of a patched operation: hands the call to the installed patch.
//   ENGINE_PATCH_SLOT(kSlotBar, int, x, y);   // in int Foo::Bar(int x, int y)
#define ENGINE_PATCH_SLOT(slot, R, ...)                          \
    if (auto* engine_patch_ = (slot).Installed()) [[unlikely]] { \
        return engine_patch_->Call<R>(__VA_ARGS__);              \
    }
