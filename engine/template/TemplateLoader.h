#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/template/TemplateBuild.h"

namespace engine {

// Finds template text by asset key ("Assets/client_res/prefab/ui/<name>.prefab")
// through a text source the owner injects (built-in resources now, the
// client's asset manager later), and the picture sources the templates use.
class TemplateLoader {
public:
    // The text of the asset a key names, or nothing when there is none.
    using TextSource = std::function<std::optional<std::string>(const std::string& key)>;

    explicit TemplateLoader(TextSource source, TemplateAssets assets = {})
        : mSource(std::move(source)), mAssets(std::move(assets)) {}

    // The parsed template, or nothing (logged) when missing or refused.
    std::optional<nlohmann::json> Load(std::string_view key) const;

    const TemplateAssets& assets() const { return mAssets; }
    void SetAssets(TemplateAssets assets) { mAssets = std::move(assets); }

    // "Assets/client_res/prefab/ui/" + name + ".prefab".
    static std::string ViewKey(std::string_view name);

private:
    TextSource mSource;
    TemplateAssets mAssets;
};

}  // namespace engine
