#include "client/content/update/VersionManager.h"

#include "client/content/assets/ResUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

VersionConfig VersionManager::NullVersion() {
    ENGINE_PATCH("VersionManager.NullVersion",
                 ([]() -> decltype(auto) { return poke::VersionManager::NullVersion(); }));
    VersionConfig config;
    config.mBigVerionNum = -1;
    config.mVersionNum = "v.0.0.0";
    config.mBundlesHashItemList = {{ResUtil::delBundleName, ""}, {ResUtil::configBundleName, ""},
                                   {ResUtil::resBundleName, ""}};
    return config;
}

std::string VersionManager::CreateNullVersionFile() {
    ENGINE_PATCH("VersionManager.CreateNullVersionFile",
                 ([]() -> decltype(auto) { return poke::VersionManager::CreateNullVersionFile(); }));
    return NullVersion().ToJson();
}

VersionConfig VersionManager::ReadOrNull(std::string_view text) {
    ENGINE_PATCH("VersionManager.ReadOrNull", ([](std::string_view a0_) -> decltype(auto) {
                     return poke::VersionManager::ReadOrNull(std::move(a0_));
                 }),
                 text);
    auto parsed = VersionConfig::Parse(text);
    return parsed ? *parsed : NullVersion();
}

}  // namespace poke
