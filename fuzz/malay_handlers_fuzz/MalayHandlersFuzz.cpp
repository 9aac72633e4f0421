// The Malay table's server handlers under arbitrary frames (see the driver).
#include <cstddef>
#include <cstdint>

#include "engine/platform/Log.h"
#include "tests/malay/MalayHandlersDriver.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);  // every bad body logs a line
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static poke::malayRy_view* view = poke::fuzz::OpenMalayFuzzView(POKE_SOURCE_DIR);
    static poke::fuzz::MalayTable table([] { return view; });
    table.Run({data, size});
    return 0;
}
