/*
 * Builds content paths by joining fixed names to folders asked for on each call, so a changed
 * folder or setting shows in the next result. Export paths for bundles lie under the packaged
 * content folder, while the read paths lie under the persistent one. Some results are plain paths
 * and others carry a scheme, so they are not interchangeable.
 */
#include "client/content/assets/ResUtil.h"

#include "engine/patch/PatchSlot.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"

namespace poke {

std::string ResUtil::androidBundleExportPath() {
    ENGINE_SLOT_STATIC(ResUtil, androidBundleExportPath);
    return engine::Paths::PackagedContentPath() + "/Android";
}
std::string ResUtil::iosBundleExportPath() {
    ENGINE_SLOT_STATIC(ResUtil, iosBundleExportPath);
    return engine::Paths::PackagedContentPath() + "/IOS";
}
std::string ResUtil::bundleReadPath() {
    ENGINE_SLOT_STATIC(ResUtil, bundleReadPath);
    return engine::Paths::PersistentDataPath() + "/AssetBundle";
}

// Ends in a slash, so a relative file name can be appended directly; bundleReadPath does not, and
// needs one added.
std::string ResUtil::remoteUrlPath() {
    ENGINE_SLOT_STATIC(ResUtil, remoteUrlPath);
    return "http://" + engine::Config::GetString("content.host", "127.0.0.1") + "/resources/cdn_publish/release/";
}

std::string ResUtil::versionFileExportPath() {
    ENGINE_SLOT_STATIC(ResUtil, versionFileExportPath);
    return engine::Paths::PackagedContentPath() + "/version_1.txt";
}
// With the setting absent this gives "./Resources/bigVer.txt", relative to the working folder.
std::string ResUtil::bigVerFileExportPath() {
    ENGINE_SLOT_STATIC(ResUtil, bigVerFileExportPath);
    return applicationDataPath() + "/Resources/bigVer.txt";
}
std::string ResUtil::packVerFileExportPath() {
    ENGINE_SLOT_STATIC(ResUtil, packVerFileExportPath);
    return applicationDataPath() + "/Resources/pack_ver.txt";
}
std::string ResUtil::versionFileReadPath() {
    ENGINE_SLOT_STATIC(ResUtil, versionFileReadPath);
    return "file://" + engine::Paths::PersistentDataPath() + "/version_1.txt";
}
std::string ResUtil::wwwStreamPath() {
    ENGINE_SLOT_STATIC(ResUtil, wwwStreamPath);
    return std::string(streamPrefix) + engine::Paths::PackagedContentPath();
}
// Unlike iosBundleExportPath, the result ends in a slash.
std::string ResUtil::wwwIosBundleExportPath() {
    ENGINE_SLOT_STATIC(ResUtil, wwwIosBundleExportPath);
    return std::string(streamPrefix) + engine::Paths::PackagedContentPath() + "/IOS/";
}
std::string ResUtil::applicationDataPath() {
    ENGINE_SLOT_STATIC(ResUtil, applicationDataPath);
    return engine::Config::GetString("content.appDataPath", ".");
}

}  // namespace poke
