#pragma once

#include <string>

namespace poke {

// Names and paths of the content side. The folders follow the running
// device's folders, so they are read when asked for.
class ResUtil {
public:
    static constexpr const char* updateLaunchKey = "updateLaunch";
    static std::string androidBundleExportPath();
    static std::string iosBundleExportPath();
    static constexpr const char* projectResPath = "Assets/client_res";
    static std::string bundleReadPath();
    // Plain HTTP base of every remote content file; the host is the setting
    // "content.host".
    static std::string remoteUrlPath();
    static std::string versionFileExportPath();
    static std::string bigVerFileExportPath();
    static std::string packVerFileExportPath();
    static constexpr const char* bigVerFileReadPath = "bigVer";
    static constexpr const char* packVerFileReadPaht = "pack_ver";
    static constexpr const char* unzipKey = "unzipKey";
    static std::string versionFileReadPath();
    static constexpr const char* versionName = "version.txt";
    static constexpr const char* versionName_1 = "version_1.txt";
    static constexpr const char* configBundleName = "config_bundle";
    static constexpr const char* resBundleName = "res_bundle";
    static constexpr const char* delBundleName = "mainlogic_bundle";
    static constexpr const char* sceneBundleName = "scene_bundle";
    static constexpr const char* DependenceBundleName = "Android";
    static constexpr const char* streamPrefix = "";
    static std::string wwwStreamPath();
    static std::string wwwIosBundleExportPath();

    // The application data folder (where the build tools find "Resources");
    // the setting "content.appDataPath", else the working folder.
    static std::string applicationDataPath();
};

}  // namespace poke
