#pragma once

#include <cstdint>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Sequence.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

// A deal's card flights: each card flies from the closed pile to a middle
// row, turns there, then drops into its hand slot. The game says which
// cards, where the row is and where each card ends.
class DealingCardFlyCard {
public:
    static constexpr int kCardSound = 11;

    virtual ~DealingCardFlyCard() = default;

    // Stops every card's flight where it stands, scaled to 1.
    virtual void EndAllCardAni();
    virtual int32_t CardNumber() = 0;
    // Card object i, none outside the prepared cards.
    virtual engine::GameObject* GetCard(int32_t i) = 0;
    virtual void GetDeskPosRot(glm::quat& rot, glm::vec3& pos, int32_t cardIndex, int32_t count) = 0;
    virtual void Flyed2Middle(engine::GameObject* card) = 0;
    virtual engine::RectTransform* MiddleTrs() = 0;

    // Card i's flight starts at i x carmoveInter into `sequence`; `onCardStart`
    // runs as each starts.
    engine::Sequence CardTurn2Hand(engine::Sequence sequence, double beginTime, std::function<void()> onCardStart);
    void SingleCardAni(double move, double turn, double drop, int32_t cardIndex, engine::GameObject* card);
    // Card i's point of the middle row, in the row's local space.
    static glm::vec3 MiddlePoint(int32_t i);

    double carmoveInter = 0.2;
    double singleCardMove = 0.2;
    double singleCardRot = 0.2;
    double singleCardMove2Hand = 0.1;
};

}  // namespace poke
