// Damaged version files read as the empty version record and never crash; a
// file that reads is written back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/content/update/VersionManager.h"
#include "engine/assets/VersionFile.h"
#include "engine/platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = engine::VersionFile::Parse(text);
    engine::VersionFile read = poke::VersionManager::ReadOrNull(text);
    if (!parsed) {
        if (!(read == poke::VersionManager::NullVersion())) std::abort();
        return 0;
    }
    if (!(read == *parsed) || !engine::VersionFile::IsVersionText(parsed->mVersionNum)) std::abort();
    auto again = engine::VersionFile::Parse(parsed->ToJson());
    if (!again || !(*again == *parsed)) std::abort();
    return 0;
}
