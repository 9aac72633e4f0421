#include "client/content/update/VersionManager.h"

#include "client/content/assets/ResUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

VersionConfig VersionManager::NullVersion() {
    ENGINE_SLOT_STATIC(VersionManager, NullVersion);
    VersionConfig config;
    config.mBigVerionNum = -1;
    config.mVersionNum = "v.0.0.0";
    config.mBundlesHashItemList = {{ResUtil::delBundleName, ""}, {ResUtil::configBundleName, ""},
                                   {ResUtil::resBundleName, ""}};
    return config;
}

std::string VersionManager::CreateNullVersionFile() {
    ENGINE_SLOT_STATIC(VersionManager, CreateNullVersionFile);
    return NullVersion().ToJson();
}

VersionConfig VersionManager::ReadOrNull(std::string_view text) {
    ENGINE_SLOT_STATIC(VersionManager, ReadOrNull, text);
    auto parsed = VersionConfig::Parse(text);
    return parsed ? *parsed : NullVersion();
}

}  // namespace poke
