#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "client/rummy500/DealingCardFlyCard.h"
#include "client/ui/ICustomAni.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

// The Rummy 500 deal's card flights: the hand's table card objects, from the
// closed pile through the view's middle row into the fan's slots.
class Rummy500CardRotate : public DealingCardFlyCard {
public:
    static constexpr float kStackScale = 0.68f;

    // Takes the hand's objects and stacks them, invisible, on the closed pile.
    Rummy500CardRotate();

    void EndAllCardAni() override;
    int32_t CardNumber() override;
    engine::GameObject* GetCard(int32_t i) override;
    void GetDeskPosRot(glm::quat& rot, glm::vec3& pos, int32_t cardIndex, int32_t count) override;
    void Flyed2Middle(engine::GameObject* card) override;
    engine::RectTransform* MiddleTrs() override;

    size_t PreparedCount() const {
        ENGINE_SLOT(Rummy500CardRotate, PreparedCount);
         return mCardObs_.size(); }

private:
    engine::Handle<engine::RectTransform> middleTranse_;
    engine::Handle<engine::RectTransform> mHands_;
    std::vector<engine::ObjectRef> mCardObs_;
};

// The deal as one timed step: every card's flight, then the closed pile's
// slide to its place and the discard area's fade-in. Made fresh each deal.
class Rummy500DealingAni : public ICustomAni {
public:
    static constexpr double kTail = 0.4;

    Rummy500DealingAni();
    ~Rummy500DealingAni() override;
    Rummy500DealingAni(const Rummy500DealingAni&) = delete;
    Rummy500DealingAni& operator=(const Rummy500DealingAni&) = delete;

    // The deal's length: cards x 0.2 + 0.4 seconds.
    float BeginAni(const std::any& arg) override;
    float GetAniTime() override;
    // Jumps to the end state of a played-out deal.
    void EndAni() override;

    Rummy500CardRotate& CardRotate() {
        ENGINE_SLOT(Rummy500DealingAni, CardRotate);
         return mCardRotate_; }

private:
    Rummy500CardRotate mCardRotate_;
    engine::Sequence seq;
};

}  // namespace poke
