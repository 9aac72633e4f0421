#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace poke {

class GinPokeMono;

// What the table's effects share: the seats' positions, the chip pool and
// the card's two faces.
class TeenPattiEffectUtil {
public:
    static constexpr const char* kChipTemplate = "Assets/client_res/prefab/ui/addBetsItem.prefab";
    static constexpr float kUpScale = 0.75f;
    static constexpr float kDownScale = 0.65f;
    static constexpr float kCardInterval = 35.f;

    // Where a seat's chips start under the pool root and where the pot goes
    // for a winner there; seat 0 is the own seat.
    static constexpr std::array<glm::vec3, 5> kSeatPos = {
        glm::vec3{-8.6f, -266.4f, 0.f}, glm::vec3{514.2f, -98.5f, 0.f}, glm::vec3{406.2f, 128.6f, 0.f},
        glm::vec3{-416.2f, 132.82f, 0.f}, glm::vec3{-515.4f, -101.34f, 0.f}};
    // The seat's position, or none outside 0..4 (logged).
    static bool SeatPos(int32_t seat, glm::vec3& out);

    // The pool root's first chip (or a new one made under it when it has
    // none) at the seat's position (kept where it is for seat -1), scale 1,
    // no rotation, its icon the table's money; none when no chip can be made.
    static engine::GameObject* TakeChip(engine::GameObject* pool, int32_t seat);
    // Back under the pool root, hidden.
    static void ReturnChip(engine::GameObject* chip, engine::GameObject* pool);
    // The amount as a chip reads it: thousandths in two decimals on a gem
    // table, else the large-unit form.
    static std::string ChipText(int64_t amount);
    static void SetChipText(engine::GameObject* chip, int64_t amount);
    // The group on the object, added when it has none.
    static engine::CanvasGroup* AlphaGroup(engine::GameObject* ob);
    // Re-parents keeping the world place.
    static void ParentKeepingPlace(engine::GameObject* ob, engine::GameObject* parent);

    // The card's back ("cardback", its last child), drawn over the face.
    static void ShowBack(GinPokeMono* card, bool show);
    static bool IsBackShown(GinPokeMono* card);
    // Whether the card shows a real card's picture; a card without one keeps
    // its back, so a mirrored or empty face is never seen.
    static bool HasFace(GinPokeMono* card);
    // Rotation (0, y, z), the back shown while the card lies face down.
    static void SetTurn(GinPokeMono* card, float y, float z = 0.f);
    // How a card goes back to the card cache: back hidden, upright, scale 1.
    static void ReadyForCache(GinPokeMono* card);
};

}  // namespace poke
