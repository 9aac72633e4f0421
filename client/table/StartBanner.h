#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// The banner a table view plays before a round: two strips that fill in
// from empty, then the label. Each part may be missing; what is there plays.
// Main thread.
class StartBanner {
public:
    // Kills the running banner sequence, if any, and forgets it.
    static void Stop(std::optional<engine::Sequence>& running);
    // The banner shown with both strips shown and empty, the label hidden.
    static void Reset(engine::RectTransform* banner, engine::Image* top, engine::Image* down, engine::Text* label);
    // After 0.5 s both strips fill over 0.3 s; then the label gets `text`
    // (none: it keeps its own) and shows, and `shown` runs. The sequence dies
    // with `link` (none: it lives until it ends).
    static engine::Sequence Sweep(engine::Image* top, engine::Image* down, engine::Text* label, engine::GameObject* link,
                                  std::optional<std::string> text, std::function<void()> shown);
};

}  // namespace poke
