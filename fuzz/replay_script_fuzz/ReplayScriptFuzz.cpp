// Replay scripts come with downloaded content and are edited by hand: any
// text reads as a script or a refusal, never a crash. Every item of a script
// that reads has a body that decodes, and the script written back reads as
// the same script.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/localserver/LocalServerUtil.h"
#include "engine/platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = poke::LocalServerUtil::ParseScript(text);
    if (!parsed) return 0;
    for (const poke::MsgData& item : parsed->mDatas) {
        auto body = poke::LocalServerUtil::hexString2Byte(item.data);
        if (!body || body->size() * 2 != item.data.size()) std::abort();
    }
    auto again = poke::LocalServerUtil::ParseScript(poke::LocalServerUtil::ScriptJson(*parsed));
    if (!again || !(*again == *parsed)) std::abort();
    return 0;
}
