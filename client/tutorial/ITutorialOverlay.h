#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

struct GuideLocalData;

// The tutorial overlay as the manager and the steps use it: the tip of the
// current step, the pointing animations, and the buttons that stay live
// while a step filters the input. The overlay view implements it and posts
// eGetTutorialViwIns with an ITutorialOverlay* once it is created; the
// manager keeps that pointer until the tutorial ends (or the overlay posts
// eGetTutorialViwIns with a null one when it goes away first).
class ITutorialOverlay {
public:
    virtual ~ITutorialOverlay() = default;

    // The step's tip in its style, faded in (out) over `seconds`.
    virtual void ShowTips(const GuideLocalData& record, float seconds) = 0;
    virtual void HideTips(const GuideLocalData& record, float seconds) = 0;

    // The always-live buttons of the input filter; none while not built.
    virtual engine::GameObject* GetLeaveBtn() = 0;
    virtual engine::GameObject* GetTipsSureBtn() = 0;
    virtual engine::GameObject* GetLeaveViewContinueBtn() = 0;
    virtual engine::GameObject* GetLeaveViewEndBtn() = 0;
    virtual engine::GameObject* GetNextStepBtn() = 0;

    // Pointing animations; each Begin replaces that animation's previous run.
    virtual void PickCardAnimationBegin(engine::RectTransform* target) = 0;
    virtual void PickCardAnimationEnd() = 0;
    virtual void NormalClickAnimationBegin(engine::RectTransform* target, bool isFinger, glm::vec2 offset) = 0;
    virtual void NormalClickAnimationEnd() = 0;
    virtual void PokeCardAnimationBegin(engine::RectTransform* target) = 0;
    virtual void PokeCardAnimationEnd() = 0;
    virtual void MoveCardAnimationBegin(engine::RectTransform* target, engine::RectTransform* endTarget) = 0;
    virtual void MoveCardAnimationEnd() = 0;
    // Entries may be null (a card that was not found): they get no arrow.
    virtual void GroupCardAnimationBegin(const std::vector<engine::RectTransform*>& targets) = 0;
    virtual void GroupCardAnimationEnd() = 0;
};

}  // namespace poke
