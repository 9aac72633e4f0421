// The Rummy 500 table's server handlers under arbitrary frames (see the driver).
#include <cstddef>
#include <cstdint>

#include "engine/platform/Log.h"
#include "tests/rummy500/Rummy500HandlersDriver.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);  // every bad body logs a line
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static poke::fuzz::Table table;
    table.Run({data, size});
    return 0;
}
