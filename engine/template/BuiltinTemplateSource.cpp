/*
 * Turns an asset key into a relative path, looks it up as a template among the built-in resources
 * and returns the file's whole text; any step that fails gives nothing.
 */
#include "engine/template/BuiltinTemplateSource.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetKey.h"
#include "engine/assets/BuiltinResources.h"

namespace engine {

BuiltinTemplateSource::TextSource BuiltinTemplateSource::Over(std::shared_ptr<const BuiltinResources> resources) {
    // The returned function holds its own share of the resources, so they live as long as it does.
    return [resources = std::move(resources)](const std::string& key) -> std::optional<std::string> {
        if (!resources || key.rfind("Assets/", 0) != 0) return std::nullopt;
        const std::string path = AssetKey::ToResourcePath(key);
        if (!AssetKey::IsSafeRelativePath(path)) return std::nullopt;
        auto file = resources->FindFile(path, AssetType::Template);
        if (!file) return std::nullopt;
        // Binary mode keeps the bytes as stored; an empty file gives an empty string, not nothing.
        std::ifstream in(*file, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

BuiltinTemplateSource::TextSource BuiltinTemplateSource::OverRoots(std::vector<std::string> roots) {
    return Over(std::make_shared<const BuiltinResources>(std::move(roots)));
}

}  // namespace engine
