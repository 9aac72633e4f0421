#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace poke::publish {

// Which bundle an asset key goes into, and the bundle names.
//
//   Assets/mainlogic/...                              -> mainlogic_bundle (never opened by the client)
//   Assets/client_res/... ending in ".scene"/".unity" -> scene_bundle
//   Assets/client_res/... text assets (".txt", ".json", ".lua", ".xml",
//     ".csv", ".bytes": configuration files, Lua modules and tables)
//                                                     -> config_bundle (the client reads every text asset there)
//   Assets/client_res/... anything else (templates, sprites and their
//     ".asset" side files, textures, sounds, materials) -> res_bundle
//
// Files elsewhere, hidden files (an element starting with ".") and ".meta"
// files go into no bundle. The manifest bundle "Android" holds only the
// dependency manifest.
class BundleLayout {
public:
    static constexpr const char* kConfigBundle = "config_bundle";
    static constexpr const char* kResBundle = "res_bundle";
    static constexpr const char* kSceneBundle = "scene_bundle";
    static constexpr const char* kLogicBundle = "mainlogic_bundle";
    static constexpr const char* kManifestBundle = "Android";
    // The content bundles, in the order their files are written.
    static constexpr std::array<const char*, 4> kContentBundles = {kConfigBundle, kResBundle,
                                                                   kSceneBundle, kLogicBundle};

    // The bundle of an asset key, or nothing when it is not bundled.
    static std::optional<std::string> BundleForKey(std::string_view key);
    // The bundle a built file belongs to: "res_bundle_<hash>[.ext]" and an
    // already plain "res_bundle[.ext]" both give "res_bundle"; a name that
    // merely begins like a bundle ("res_bundle2") gives nothing.
    static std::optional<std::string> BundleOfFileName(std::string_view fileName);
};

}  // namespace poke::publish
