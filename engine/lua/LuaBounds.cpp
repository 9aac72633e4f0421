#include "engine/lua/LuaBounds.h"

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace engine {

namespace {

// The coarse monotonic clock: a few milliseconds fine, which a budget of tens
// of milliseconds or more does not notice, for a fifth of the precise one's
// cost on every call.
int64_t NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

static_assert(std::atomic<bool>::is_always_lock_free, "the stop request is set from a signal handler");
std::atomic<bool> gStopRequested{false};

// The calls from C++ into Lua running on this thread (all states together).
struct RunningCalls {
    int depth = 0;
    int64_t deadlineNs = 0;
    long long budgetMs = 0;
};
thread_local RunningCalls tCalls;

void CountHook(lua_State* L, lua_Debug* /*ar*/) {
    const bool stop = LuaStopRequested();
    const bool over = !stop && tCalls.depth > 0 && NowNs() >= tCalls.deadlineNs;
    if (!stop && !over) {
        if (lua_gethookcount(L) != kLuaCheckEvery) lua_sethook(L, CountHook, LUA_MASKCOUNT, kLuaCheckEvery);
        return;
    }
    // Until the call has unwound, every instruction raises again, so a script
    // catching the error with pcall in a loop cannot hold on.
    lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
    if (stop) luaL_error(L, "Lua call stopped: the client was asked to stop");
    luaL_error(L, "Lua call ran past its budget of %d ms", static_cast<int>(tCalls.budgetMs));
}

void ResetCheckInterval(lua_State* L) {
    if (lua_gethookcount(L) != kLuaCheckEvery) lua_sethook(L, CountHook, LUA_MASKCOUNT, kLuaCheckEvery);
}

}  // namespace

void RequestLuaStop() noexcept {
    gStopRequested.store(true, std::memory_order_relaxed);
}

bool LuaStopRequested() noexcept {
    return gStopRequested.load(std::memory_order_relaxed);
}

void ClearLuaStopForTests() noexcept {
    gStopRequested.store(false, std::memory_order_relaxed);
}

void LuaMemory::SetCapMiB(int mib) {
    capMiB = std::max(mib, 1);
    cap = static_cast<std::size_t>(capMiB) << 20;
}

void* LuaCappedAlloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
    auto* memory = static_cast<LuaMemory*>(ud);
    // Without a block, osize names the kind of object, not a size.
    const std::size_t old = ptr != nullptr ? osize : 0;
    if (nsize == 0) {
        std::free(ptr);
        memory->used -= old;
        return nullptr;
    }
    if (nsize > old && memory->callDepth > 0 && memory->used - old + nsize > memory->cap) {
        memory->refused = true;
        return nullptr;  // Lua collects, tries once more, then raises "not enough memory"
    }
    void* block = std::realloc(ptr, nsize);
    if (block == nullptr) return nullptr;
    memory->used = memory->used - old + nsize;
    return block;
}

void InstallLuaCountHook(lua_State* L) {
    lua_sethook(L, CountHook, LUA_MASKCOUNT, kLuaCheckEvery);
}

LuaCallScope::LuaCallScope(lua_State* L, LuaMemory* memory, std::chrono::milliseconds budget)
    : mL(L), mMemory(memory), mOutermost(tCalls.depth == 0) {
    if (mOutermost) {
        tCalls.deadlineNs = NowNs() + static_cast<int64_t>(budget.count()) * 1000000;
        tCalls.budgetMs = budget.count();
        // A call that ran out left its thread checking every instruction.
        ResetCheckInterval(L);
    }
    ++tCalls.depth;
    if (mMemory != nullptr && mMemory->callDepth++ == 0) mMemory->refused = false;
}

LuaCallScope::~LuaCallScope() {
    if (mMemory != nullptr && --mMemory->callDepth == 0 && mMemory->refused) {
        // What the failed call built is garbage now; free it before the next call needs the room.
        lua_gc(mL, LUA_GCCOLLECT);
    }
    if (--tCalls.depth == 0) ResetCheckInterval(mL);
}

}  // namespace engine
