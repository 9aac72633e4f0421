#pragma once

#include <cstdint>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class IRummy500MeldSlot;
class Rummy500Data;
class rummy500_view;

// Look-ups the refreshers share: the table's view, the meld nodes and their
// slot components, and a card's flight.
class Rummy500FreshUtil {
public:
    static constexpr int32_t kMeldNodes = 19;

    // None (logged) while there is no table data or no table view.
    static rummy500_view* View(const char* what);
    // The node "meld<slot>" of the meld area; none, logged, when missing.
    static engine::GameObject* MeldNode(int32_t slot);
    // The slot component of a meld node; none, logged, when it cannot be had.
    static IRummy500MeldSlot* MeldSlot(engine::GameObject* node);
    // A reconnect replay is running: show end states at once.
    static bool IsReBuild();
    // The card's timed world move; without a mover it lands at once.
    static void FlyCard(engine::GameObject* card, glm::vec3 pos, glm::vec3 scale, glm::quat rot, float duration,
                        int32_t index, std::function<void(int32_t)> done);
};

}  // namespace poke
