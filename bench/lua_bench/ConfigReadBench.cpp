// One configuration read through an accessor: a call into the configuration
// Lua environment, never a cached value.

#include <benchmark/benchmark.h>

#include <memory>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"

namespace {

void BM_ConfigRead(benchmark::State& state) {
    poke::LuaAssets::SetLoader(
        std::make_shared<poke::BuiltinAssetLoader>(poke::BuiltinAssetLoader::DevelopmentRoots()));
    auto table = poke::XLuaMgr::Instance().buy_gold();
    if (!table) {
        state.SkipWithError("the built-in content did not boot");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(table->GetInt(3, "discount"));
}
BENCHMARK(BM_ConfigRead);

}  // namespace
