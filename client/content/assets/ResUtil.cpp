#include "client/content/assets/ResUtil.h"

#include "engine/patch/PatchSlot.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"

namespace poke {

std::string ResUtil::androidBundleExportPath() {
    ENGINE_PATCH("ResUtil.androidBundleExportPath",
                 ([]() -> decltype(auto) { return poke::ResUtil::androidBundleExportPath(); }));
    return engine::Paths::PackagedContentPath() + "/Android";
}
std::string ResUtil::iosBundleExportPath() {
    ENGINE_PATCH("ResUtil.iosBundleExportPath",
                 ([]() -> decltype(auto) { return poke::ResUtil::iosBundleExportPath(); }));
    return engine::Paths::PackagedContentPath() + "/IOS";
}
std::string ResUtil::bundleReadPath() {
    ENGINE_PATCH("ResUtil.bundleReadPath",
                 ([]() -> decltype(auto) { return poke::ResUtil::bundleReadPath(); }));
    return engine::Paths::PersistentDataPath() + "/AssetBundle";
}

std::string ResUtil::remoteUrlPath() {
    ENGINE_PATCH("ResUtil.remoteUrlPath",
                 ([]() -> decltype(auto) { return poke::ResUtil::remoteUrlPath(); }));
    return "http://" + engine::Config::GetString("content.host", "127.0.0.1") + "/resources/cdn_publish/release/";
}

std::string ResUtil::versionFileExportPath() {
    ENGINE_PATCH("ResUtil.versionFileExportPath",
                 ([]() -> decltype(auto) { return poke::ResUtil::versionFileExportPath(); }));
    return engine::Paths::PackagedContentPath() + "/version_1.txt";
}
std::string ResUtil::bigVerFileExportPath() {
    ENGINE_PATCH("ResUtil.bigVerFileExportPath",
                 ([]() -> decltype(auto) { return poke::ResUtil::bigVerFileExportPath(); }));
    return applicationDataPath() + "/Resources/bigVer.txt";
}
std::string ResUtil::packVerFileExportPath() {
    ENGINE_PATCH("ResUtil.packVerFileExportPath",
                 ([]() -> decltype(auto) { return poke::ResUtil::packVerFileExportPath(); }));
    return applicationDataPath() + "/Resources/pack_ver.txt";
}
std::string ResUtil::versionFileReadPath() {
    ENGINE_PATCH("ResUtil.versionFileReadPath",
                 ([]() -> decltype(auto) { return poke::ResUtil::versionFileReadPath(); }));
    return "file://" + engine::Paths::PersistentDataPath() + "/version_1.txt";
}
std::string ResUtil::wwwStreamPath() {
    ENGINE_PATCH("ResUtil.wwwStreamPath",
                 ([]() -> decltype(auto) { return poke::ResUtil::wwwStreamPath(); }));
    return std::string(streamPrefix) + engine::Paths::PackagedContentPath();
}
std::string ResUtil::wwwIosBundleExportPath() {
    ENGINE_PATCH("ResUtil.wwwIosBundleExportPath",
                 ([]() -> decltype(auto) { return poke::ResUtil::wwwIosBundleExportPath(); }));
    return std::string(streamPrefix) + engine::Paths::PackagedContentPath() + "/IOS/";
}
std::string ResUtil::applicationDataPath() {
    ENGINE_PATCH("ResUtil.applicationDataPath",
                 ([]() -> decltype(auto) { return poke::ResUtil::applicationDataPath(); }));
    return engine::Config::GetString("content.appDataPath", ".");
}

}  // namespace poke
