#pragma once

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/effects/goldFlyEffect.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

enum class DialWorkState : int { Normal = 0, Working = 1, Finish = 2 };

// The two-ring lucky wheel both spin views show: an outer ring of 12 sectors
// and an inner ring of 8 turning in opposite directions to chosen sectors,
// and the ring of lamps around them. Each view holds one and steps it from
// its own Update: lamps first, then the rotation. The rings' per-frame step
// comes from the first turning frame's time, so a long first frame shortens
// the spin.
class DialWheel {
public:
    int fixedRotateNum = 5;
    float speed = 60.f;
    int outCircleItemsNum = 12;
    int inCircleItemsNum = 8;
    float mDragOffest = 100.f;
    // Entry 0 of the view's curve holder; none turns the rings linearly.
    std::optional<AnimationCurve> rotationCurve;

    bool isOutCircleDialOpen = false;
    bool isInCircleDialOpen = false;
    bool isDailFinish = true;
    float outCircleTotalDegree = 0.f;
    float inCircleTotalDegree = 0.f;
    float _curDegreeOutCircle = 0.f;
    float _curDegreeInCircle = 0.f;
    float _outCircleDegreeStep = 0.f;
    float _inCircleDegreeStep = 0.f;
    int mCurOutCircleRewardIndex = 0;
    int mCurInCircleRewardIndex = 0;
    glm::quat _outCircleRot{1.f, 0.f, 0.f, 0.f};
    glm::quat _inCircleRot{1.f, 0.f, 0.f, 0.f};
    float _beginPosY = 0.f;
    float _endPosY = 0.f;

    // The lamps in child order.
    std::vector<engine::GameObject*> lightsList;
    int lightsWorkNum = 5;
    int finishLampNum = 6;
    float _time = 0.f;
    int _lightIndex = 0;
    int _outRangeNum = 0;
    bool isLightSwitch = false;
    DialWorkState mCurDialWorkType = DialWorkState::Normal;

    // Finds the lamps and takes the curve; `owner` names the view in the log
    // line of a missing curve.
    void Bind(engine::GameObject* lightListNode, engine::GameObject* outCircle, engine::GameObject* inCircle,
              engine::GameObject* curveHolder, const std::string& owner);

    // Starts a spin that stops the outer ring at sector p (1..12) and the
    // inner at q (1..8).
    void Start(int p, int q);
    void SetInCircleData(int q);
    void SetOutCircleData(int p);
    // The lamps' step; the rotation's step, true in the frame both rings
    // have stopped (the spin's finish).
    void UpdateLamp(float dt);
    bool UpdateDialRotate(float dt);
    void ResetLightState();
    bool IsTurning() const;

    void DialDragBegin(float screenY);
    // Whether the swipe went down by at least mDragOffest pixels.
    bool DialDragEnd(float screenY);

    // A lamp is lit while its child "on" is shown (the lamp itself without one).
    static bool IsLit(engine::GameObject* lamp);
    static void SetLit(engine::GameObject* lamp, bool on);

private:
    float Shown(float progress, float target) const;
    void SetLamps(bool on);

    engine::RectTransform* mOutRing = nullptr;
    engine::RectTransform* mInRing = nullptr;
};

}  // namespace poke
