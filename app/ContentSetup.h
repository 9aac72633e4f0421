#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/content/assets/PublishType.h"
#include "engine/assets/PngCodec.h"

namespace engine {
struct Sprite;
class ITexture;
}  // namespace engine

namespace poke {

// Where this run's content comes from. The default build kind is
// `MobileAssetBundle`: the bundles of the packaged content folder, copied to
// the data folder by the start-up update, with the package's built-in text
// resources ("bigVer", "pack_ver") beside them. "--local" is `MobileLocal`:
// everything straight from the authored assets/client_res folders.
class ContentSetup {
public:
    // Sets the build kind, the built-in resource roots and the loaders that
    // the Lua side and the sound manager read through. Once, before any load.
    static void Apply(bool local, const std::string& executableDir);

    // The folders holding client_res/...: the setting "content.builtinRoot",
    // else the first "assets" folder at or above the executable's folder,
    // then the build's own "assets" beside the executable when there is one.
    static std::vector<std::string> AuthoredRoots(const std::string& executableDir);

    // The packaged content's folder of built-in resources: the build copies
    // the authored and generated content there beside the version files.
    static constexpr const char* kPackagedResources = "Resources";

    // The built-in resource roots for a build kind: the bundle build reads
    // only the packaged "Resources" folder (then "content.builtinRoot" when
    // set); "--local" reads the authored folders.
    static std::vector<std::string> BuiltinRoots(PublishType type, const std::string& executableDir);

    // The folder of the running executable ("." when unknown).
    static std::string ExecutableDir();

    // Whether assets are served from open bundles now (bundle build, after
    // start-up opened them).
    static bool BundlesOpen();
    // Text assets the Lua side has read from the open bundles so far.
    static int BundleTextLoads();

    // Loaders for the UI layers: a template's text, a sprite and a texture's
    // pixels by asset key. From the bundles once they are open, else from the
    // built-in folders (the loading screen stands before the bundles).
    static std::optional<std::string> TemplateText(const std::string& key);
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& key);
    static std::optional<engine::RgbaImage> LoadPixels(const engine::ITexture& texture);
    // Lets go of the recently used pictures kept past their last sprite; a
    // picture a sprite still shows stays.
    static void DropRecentPictures();

    // The roots Apply chose (for the start-up screen's own loaders).
    static const std::vector<std::string>& Roots();
};

}  // namespace poke
