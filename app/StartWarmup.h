#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Renderer;
}

namespace poke {

// While the loading screen stands, loads the pictures a view's template
// names and uploads them, a few a frame within a time budget, so the frame
// that first draws the view neither decodes nor uploads them. The pictures
// are held until the loading screen goes (the view holds its own by then).
// Main thread.
class StartWarmup {
public:
    // Work a frame may take, in milliseconds.
    static constexpr double kFrameBudgetMs = 8.0;

    // The sprite keys a template names, each once, in tree order.
    static std::vector<std::string> SpriteKeys(const nlohmann::json& root);
    // Starts warming `viewName`'s pictures for `renderer`; once per run.
    static void Start(engine::Renderer& renderer, const std::string& viewName);
};

}  // namespace poke
