#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

namespace poke {

// The table camera's moves that the gin-family stages share: the scene's
// root between the lobby pose and the game pose. Main thread; the table's
// scene (SceneUIInfoMgr) is built by its start-up.
class TableCamera {
public:
    // The game pose's turn; no turn when the scene gives no forward direction.
    static glm::quat GameRotation();
    // Moves and turns `rt` to the world pose over `time`, from `at` in `seq`; nothing without `rt`.
    static void MoveAndTurn(engine::Sequence& seq, double at, engine::RectTransform* rt, glm::vec3 pos, glm::quat rot,
                            double time);
    // The scene's root to the game pose over `time`, from the start of `seq`.
    static void TweenToGame(engine::Sequence& seq, double time);
    // The scene's root at the game pose at once.
    static void SnapToGame();
};

}  // namespace poke
