// What the bounds cost a script: a call into a Lua state that runs a loop of
// arithmetic and table writes (the count hook is on while it runs), and an
// empty call (the call's own entry and exit).

#include <benchmark/benchmark.h>

#include "engine/lua/LuaState.h"

namespace {

void BM_LuaScriptLoop(benchmark::State& state) {
    engine::LuaState lua;
    if (!lua.DoString("function work(n) local t, s = {}, 0 for i = 1, n do s = s + i % 7; t[i % 64 + 1] = s end "
                      "return s end")
             .ok()) {
        state.SkipWithError("the script did not load");
        return;
    }
    engine::LuaRef work = lua.Global("work");
    for (auto _ : state) benchmark::DoNotOptimize(work.Call<double>(10000));
}
BENCHMARK(BM_LuaScriptLoop);

void BM_LuaEmptyCall(benchmark::State& state) {
    engine::LuaState lua;
    if (!lua.DoString("function nothing() end").ok()) {
        state.SkipWithError("the script did not load");
        return;
    }
    engine::LuaRef nothing = lua.Global("nothing");
    for (auto _ : state) benchmark::DoNotOptimize(nothing.Call<void>());
}
BENCHMARK(BM_LuaEmptyCall);

}  // namespace
