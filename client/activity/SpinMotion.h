#pragma once

#include <glm/vec2.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace poke {

// The moves the lucky-spin screens make of their parts, each a tween tied to
// the part it moves (it dies with it). `Run` plays one through the part's
// single-animation holder, stopping the part's running move.
namespace SpinMotion {

engine::Tween AnchorX(engine::GameObject* node, float x, double seconds);
engine::Tween AnchorY(engine::GameObject* node, float y, double seconds);
engine::Tween MoveTo(engine::GameObject* node, glm::vec2 at, double seconds);
engine::Tween ScaleTo(engine::GameObject* node, float scale, double seconds);
// The part's group fader (added when missing) from `from` to `to`.
engine::Tween Fade(engine::GameObject* node, float from, float to, double seconds);
// The tilt about the axis facing the viewer from `from` to `to` degrees.
engine::Tween Tilt(engine::GameObject* node, float from, float to, double seconds);
void Run(engine::GameObject* node, const engine::Tween& tween);

void SetAnchorX(engine::GameObject* node, float x);
void SetAnchorY(engine::GameObject* node, float y);
void SetTilt(engine::GameObject* node, float degrees);
void Show(engine::GameObject* node, bool shown);

}  // namespace SpinMotion

}  // namespace poke
