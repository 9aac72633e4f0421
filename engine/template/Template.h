#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/template/TemplateBuild.h"

namespace engine {

class GameObject;
class TemplateLoader;

// A view or object template: a JSON tree of named nodes.
//
//   {
//     "name": "comPopWindow_view",            required string
//     "active": true,                          optional, default true
//     "rect": {                                optional; each field optional
//       "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//       "anchoredPosition": [0, 0], "sizeDelta": [100, 100], "localZ": 0,
//       "localScale": [1, 1] or [1, 1, 1],
//       "localRotation": z degrees, or [x, y, z] Euler degrees (z, then x, then y)
//     },
//     "components": [                          optional
//       { "type": "Canvas", "sortingOrder": 10 },
//       { "type": "Image", "sprite": "<sprite key>", "color": "#ffffffff", "imageType": "Sliced" } ...
//     ],
//     "children": [ { node }, ... ]            optional
//   }
//
// Every node gets a RectTransform. A component entry names its type with
// "type" (TemplateComponents lists them); "enabled": false leaves it
// disabled; the other keys are its properties. References to other
// components are paths from the template's root ("Viewport/Content", "." for
// the root). Colours are "#rrggbb[aa]", a colour name or [r, g, b(, a)].
//
// Bad parts are logged ("failed to ...") and skipped: a node that is not an
// object or has no name (with its subtree), an unknown component type, an
// unknown property, a value of the wrong kind. Templates arrive in
// downloaded bundles, so size, nesting and node count are capped.
class Template {
public:
    static constexpr std::size_t kMaxBytes = 8u << 20;
    static constexpr int kMaxDepth = 48;             // nodes below the root
    static constexpr int kMaxJsonDepth = 2 * kMaxDepth + 16;
    static constexpr std::size_t kMaxNodes = 10000;
    static constexpr std::size_t kMaxComponents = 40000;

    // The template text as JSON, or nothing (logged) when it is not JSON, is
    // too large or nests too deeply. `what` names it in the log.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view what = "template");

    // Builds the tree under `parent` (the top level when none), keeping its
    // local values, and activates it as the template says. The new root, or
    // nullptr when the template is refused outright.
    static GameObject* Instantiate(const nlohmann::json& root, GameObject* parent,
                                   const TemplateAssets& assets);
    static GameObject* Instantiate(const nlohmann::json& root, GameObject* parent);

    // By asset key, through the loader set below.
    static GameObject* Instantiate(std::string_view key, GameObject* parent);
    static GameObject* Instantiate(const std::string& key, GameObject* parent) {
        return Instantiate(std::string_view(key), parent);
    }
    static GameObject* Instantiate(const char* key, GameObject* parent) {
        return Instantiate(std::string_view(key), parent);
    }

    // The loader used for keys and its picture sources (none by default).
    static void SetLoader(std::shared_ptr<TemplateLoader> loader);
    static TemplateLoader* loader();
};

}  // namespace engine
