// The lobby's shop replies under arbitrary frames with every store screen up (see the driver).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <google/protobuf/stubs/logging.h>

#include "client/core/SingleBase.h"
#include "engine/platform/Log.h"
#include "tests/store/views/ShopRepliesDriver.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);  // every bad body logs a line
    google::protobuf::SetLogHandler(nullptr);  // and the parser one of its own
    // The singletons go before the statics they use at exit (the bus above all), as the app drops them;
    // their registry is made first so that it outlives the drop.
    (void)poke::SingleBase::RegisteredCount();
    std::atexit([] { poke::SingleBase::DropAll(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static poke::fuzz::ShopScreens screens(POKE_SOURCE_DIR);
    screens.Run({data, size});
    return 0;
}
