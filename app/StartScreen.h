#pragma once

#include <string>

namespace engine {
class Renderer;
}  // namespace engine

namespace poke {

// What a person sees first: the loading screen and the start-up update's
// prompt over it. Built the same way for a window, a headless run and a
// screenshot, so all three show the same screen.
class StartScreen {
public:
    // Builds both views under the scene root, hands them to the update chain
    // and lets them follow the bundle loads; `renderer` takes their texts.
    // False (logged) when a template is missing.
    static bool Build(engine::Renderer& renderer);

    // The prompt shown now: "network error", "store update", "damaged
    // download", or "none".
    static std::string PromptName();
    // The loading bar's label ("?" when the screen is gone).
    static std::string BarText();

    // From now on, each prompt that appears is logged and said on the
    // console ("cardroom: prompt shown: network error").
    static void WatchPrompt();
};

}  // namespace poke
