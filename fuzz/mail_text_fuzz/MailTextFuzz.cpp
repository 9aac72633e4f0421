// Mail texts and chat lines come from the server and other players: any
// bytes must read through the mail views' reading and the bad-word filter
// (see the driver).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "client/core/SingleBase.h"
#include "engine/platform/Log.h"
#include "tests/social/mail/MailTextFuzzDriver.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);  // every fault in a mail text logs a line
    (void)poke::SingleBase::RegisteredCount();
    std::atexit([] { poke::SingleBase::DropAll(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool built = (poke::fuzz::BuildMailTextScene(POKE_SOURCE_DIR), true);
    (void)built;
    poke::fuzz::RunMailText({data, size});
    return 0;
}
