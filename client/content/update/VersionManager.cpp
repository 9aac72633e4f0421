/*
 * Supplies the empty version record, as an object or as JSON text, and falls back to it when a
 * version text cannot be parsed.
 */
#include "client/content/update/VersionManager.h"

#include "client/content/assets/ResUtil.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Log.h"

namespace poke {

engine::VersionFile VersionManager::NullVersion() {
    ENGINE_SLOT_STATIC(VersionManager, NullVersion);
    return engine::VersionFile::Empty(
        {ResUtil::delBundleName, ResUtil::configBundleName, ResUtil::resBundleName});
}

std::string VersionManager::CreateNullVersionFile() {
    ENGINE_SLOT_STATIC(VersionManager, CreateNullVersionFile);
    return NullVersion().ToJson();
}

// The caller gets a usable record either way; only the log line tells that the text was refused.
engine::VersionFile VersionManager::ReadOrNull(std::string_view text) {
    ENGINE_SLOT_STATIC(VersionManager, ReadOrNull, text);
    auto parsed = engine::VersionFile::Parse(text);
    if (parsed) return *parsed;
    engine::Log::Warning("failed to read version file: " + parsed.error().message);
    return NullVersion();
}

}  // namespace poke
