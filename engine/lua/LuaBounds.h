#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <lua.hpp>

namespace engine {

// The bounds every Lua state runs under: a memory cap enforced by its
// allocator, and a wall-time budget for each call from C++ into Lua, checked
// by a count hook every kLuaCheckEvery instructions. The hook also ends a
// running call once the process has been asked to stop.

inline constexpr int kLuaCheckEvery = 100000;
inline constexpr int kDefaultLuaMemoryCapMiB = 256;
inline constexpr int kDefaultLuaCallBudgetMs = 1000;

// Asked to stop (SIGTERM): every Lua call still running ends at its next
// check. Async-signal-safe.
void RequestLuaStop() noexcept;
bool LuaStopRequested() noexcept;
// Takes the request back, for tests that asked for it.
void ClearLuaStopForTests() noexcept;

// The allocator's account of one state. Refusals happen only while a call
// into the state runs: outside one, the client's own pushes are not in
// protected mode and a refusal there would end the process.
struct LuaMemory {
    std::size_t used = 0;
    std::size_t cap = static_cast<std::size_t>(kDefaultLuaMemoryCapMiB) << 20;
    int capMiB = kDefaultLuaMemoryCapMiB;
    int callDepth = 0;
    // The cap refused an allocation since the outermost call began.
    bool refused = false;

    void SetCapMiB(int mib);
};

// lua_Alloc over malloc that keeps `LuaMemory` (the user data) and refuses to
// grow past its cap.
void* LuaCappedAlloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize);

// Sets the count hook on `L`; threads created from it inherit it.
void InstallLuaCountHook(lua_State* L);

// One call from C++ into Lua on this thread. The outermost call of the
// thread sets the deadline, `budget` from now; nested calls, into this state
// or another, share it.
class LuaCallScope {
public:
    LuaCallScope(lua_State* L, LuaMemory* memory, std::chrono::milliseconds budget);
    ~LuaCallScope();
    LuaCallScope(const LuaCallScope&) = delete;
    LuaCallScope& operator=(const LuaCallScope&) = delete;

    bool Outermost() const { return mOutermost; }

private:
    lua_State* mL;
    LuaMemory* mMemory;
    bool mOutermost;
};

}  // namespace engine
