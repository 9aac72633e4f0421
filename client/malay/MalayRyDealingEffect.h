#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "client/malay/MalayRyRecords.h"
#include "client/ui/ICustomAni.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace poke {

// The deal of the own hand: each card slides in from the right of the hand
// row, turned half a turn about the vertical axis, then turns back. One card
// starts every 0.05 s, so the deal lasts n x 0.05 + 1.5 seconds.
class MalayRyDealingEffect : public ICustomAni {
public:
    static constexpr int32_t kDealSound = 11;

    MalayRyDealingEffect(std::vector<dealingItemData> cards, engine::RectTransform* root);
    // A card's animation never outlives its deal: the objects go back to the pool.
    ~MalayRyDealingEffect() override;
    MalayRyDealingEffect(const MalayRyDealingEffect&) = delete;
    MalayRyDealingEffect& operator=(const MalayRyDealingEffect&) = delete;

    // Places every card at the start point and starts its slide and turn;
    // the deal's length in seconds.
    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    // Every card at its place, full size and unturned.
    void EndAni() override;

    engine::Tween MoveAni(int32_t index, engine::RectTransform* card, glm::vec3 target);
    engine::Tween RotAni(int32_t index, engine::RectTransform* card, glm::quat targetRotation);

    double _singleMoveTime = 0.5;
    double _moveInterval = 0.05;
    double _singleRotTime = 1.0;
    double _rotInterval = 0.001;
    float _initCardPosX = 670.f;
    std::vector<engine::Sequence> _tweens;
    std::vector<dealingItemData> mCards;
    engine::Handle<engine::RectTransform> _root;
    float _totalAniTime = 0.f;

private:
    void KillTweens();
};

}  // namespace poke
