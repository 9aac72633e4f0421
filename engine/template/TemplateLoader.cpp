/*
 * Fetches a template's text through the injected source and hands it to the parser, answering
 * nothing as soon as a step fails.
 */
#include "engine/template/TemplateLoader.h"

#include "engine/platform/Log.h"
#include "engine/template/Template.h"

namespace engine {

std::optional<nlohmann::json> TemplateLoader::Load(std::string_view key) const {
    const std::string k(key);
    if (!mSource) {
        Log::Fail("load the template " + k, "no template source is set");
        return std::nullopt;
    }
    auto text = mSource(k);
    // An asset with empty text still counts as found and goes on to Parse.
    if (!text) {
        Log::Fail("load the template " + k, "no such asset");
        return std::nullopt;
    }
    return Template::Parse(*text, k);
}

std::string TemplateLoader::ViewKey(std::string_view name) {
    return "Assets/client_res/prefab/ui/" + std::string(name) + ".prefab";
}

}  // namespace engine
