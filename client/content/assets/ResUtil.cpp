#include "client/content/assets/ResUtil.h"

#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"

namespace poke {

std::string ResUtil::androidBundleExportPath() { return engine::Paths::PackagedContentPath() + "/Android"; }
std::string ResUtil::iosBundleExportPath() { return engine::Paths::PackagedContentPath() + "/IOS"; }
std::string ResUtil::bundleReadPath() { return engine::Paths::PersistentDataPath() + "/AssetBundle"; }

std::string ResUtil::remoteUrlPath() {
    return "http://" + engine::Config::GetString("content.host", "127.0.0.1") + "/resources/cdn_publish/release/";
}

std::string ResUtil::versionFileExportPath() { return engine::Paths::PackagedContentPath() + "/version_1.txt"; }
std::string ResUtil::bigVerFileExportPath() { return applicationDataPath() + "/Resources/bigVer.txt"; }
std::string ResUtil::packVerFileExportPath() { return applicationDataPath() + "/Resources/pack_ver.txt"; }
std::string ResUtil::versionFileReadPath() { return "file://" + engine::Paths::PersistentDataPath() + "/version_1.txt"; }
std::string ResUtil::wwwStreamPath() { return std::string(streamPrefix) + engine::Paths::PackagedContentPath(); }
std::string ResUtil::wwwIosBundleExportPath() {
    return std::string(streamPrefix) + engine::Paths::PackagedContentPath() + "/IOS/";
}
std::string ResUtil::applicationDataPath() { return engine::Config::GetString("content.appDataPath", "."); }

}  // namespace poke
