#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class BuiltinResources;

// A template text source over the built-in resources: "Assets/<path>.prefab"
// is read from "<root>/<path>.prefab". Keys that leave the roots find nothing.
class BuiltinTemplateSource {
public:
    // Fits TemplateLoader::TextSource. This header stays clear of the loader's
    // picture types, so it stays light for the asset layer.
    using TextSource = std::function<std::optional<std::string>(const std::string& key)>;
    static TextSource Over(std::shared_ptr<const BuiltinResources> resources);
    // Over resources with these roots (each a folder holding client_res/...).
    static TextSource OverRoots(std::vector<std::string> roots);
};

}  // namespace engine
