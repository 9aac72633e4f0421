/*
 * Spins two rings to chosen sectors and steps the lamps around them. Start turns the sector
 * numbers into target angles and opens both rings; UpdateDialRotate then moves each ring's
 * progress towards its target, and Shown bends that progress through the curve before it reaches
 * the transform. mCurDialWorkType links the two halves: it selects the lamp pattern, Start sets it
 * to Working and the end of the rotation sets it to Finish. Bind has to come first, since it
 * supplies the lamps and rings to move.
 */
#include "client/activity/DialWheel.h"

#include <algorithm>
#include <cmath>

#include "client/core/CustomDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr float kLampStep = 0.04f;
constexpr float kBlinkStep = 0.2f;
// Divides the target angle into steps. At speed 60 and a frame of 1/60 s, a spin from zero takes
// about 500 steps whatever the target.
constexpr float kSpinPace = 500.f;

glm::quat AboutViewer(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 0.f, 1.f));
}

engine::GameObject* LitPart(engine::GameObject* lamp) {
    if (!lamp) return nullptr;
    engine::GameObject* on = lamp->Find("on");
    return on ? on : lamp;
}

}  // namespace

void DialWheel::Bind(engine::GameObject* lightListNode, engine::GameObject* outCircle, engine::GameObject* inCircle,
                     engine::GameObject* curveHolder, const std::string& owner) {
    ENGINE_SLOT(DialWheel, Bind, lightListNode, outCircle, inCircle, curveHolder, owner);
    lightsList.clear();
    if (lightListNode)
        for (size_t i = 0; i < lightListNode->childCount(); ++i) lightsList.push_back(lightListNode->GetChild(i));
    // A missing ring stays null: its progress still runs to the end, so the spin finishes, but no
    // transform is written.
    mOutRing = outCircle ? engine::RectTransform::Of(outCircle) : nullptr;
    mInRing = inCircle ? engine::RectTransform::Of(inCircle) : nullptr;
    auto* curves = curveHolder ? curveHolder->GetComponent<AnimationCurveRepositor>() : nullptr;
    if (curves && !curves->mCurves.empty()) rotationCurve = curves->mCurves.front();
    else CustomDebug::LogWarning(owner + " has no rotation curve: the wheel turns linearly");
}

bool DialWheel::IsLit(engine::GameObject* lamp) {
    ENGINE_SLOT_STATIC(DialWheel, IsLit, lamp);
    engine::GameObject* part = LitPart(lamp);
    return part && part->activeSelf();
}

void DialWheel::SetLit(engine::GameObject* lamp, bool on) {
    ENGINE_SLOT_STATIC(DialWheel, SetLit, lamp, on);
    if (engine::GameObject* part = LitPart(lamp)) part->SetActive(on);
}

bool DialWheel::IsTurning() const {
    ENGINE_SLOT(DialWheel, IsTurning);
    return isOutCircleDialOpen || isInCircleDialOpen;
}

void DialWheel::SetInCircleData(int q) {
    ENGINE_SLOT(DialWheel, SetInCircleData, q);
    const float turns = static_cast<float>(fixedRotateNum) * 360.f;
    // The next spin starts where the last one showed, five turns nearer zero.
    if (_curDegreeInCircle != 0.f) _curDegreeInCircle -= turns;
    // With five turns and eight sectors, q = 3 gives 1800 + 2 * 45 = 1890 degrees. The next call
    // takes 1800 off and leaves the progress at 90, the same orientation.
    inCircleTotalDegree = turns + static_cast<float>(q - 1) * (360.f / static_cast<float>(inCircleItemsNum));
}

void DialWheel::SetOutCircleData(int p) {
    ENGINE_SLOT(DialWheel, SetOutCircleData, p);
    const float turns = static_cast<float>(fixedRotateNum) * 360.f;
    if (_curDegreeOutCircle != 0.f) _curDegreeOutCircle += turns;
    // Negative, so this ring turns against the inner one. With twelve sectors, p = 4 gives -1800 -
    // (360 - 90) = -2070 and p = 1 gives -2160.
    outCircleTotalDegree =
        -turns - (360.f - static_cast<float>(p - 1) * (360.f / static_cast<float>(outCircleItemsNum)));
}

void DialWheel::Start(int p, int q) {
    ENGINE_SLOT(DialWheel, Start, p, q);
    SetInCircleData(q);
    SetOutCircleData(p);
    _outCircleDegreeStep = 0.f;
    _inCircleDegreeStep = 0.f;
    isOutCircleDialOpen = true;
    isInCircleDialOpen = true;
    isDailFinish = false;
    mCurDialWorkType = DialWorkState::Working;
    ResetLightState();
}

float DialWheel::Shown(float progress, float target) const {
    ENGINE_SLOT(DialWheel, Shown, progress, target);
    if (target == 0.f) return 0.f;
    // A fraction without sign; the multiplication by target brings the direction back.
    const float t = std::abs(progress) / std::abs(target);
    return (rotationCurve ? rotationCurve->Evaluate(t) : t) * target;
}

bool DialWheel::UpdateDialRotate(float dt) {
    ENGINE_SLOT(DialWheel, UpdateDialRotate, dt);
    // Makes the true result come once per spin and keeps the rings still before the first Start.
    if (isDailFinish) return false;
    if (isOutCircleDialOpen) {
        // Positive, since target and divisor are both negative: -2070 / -500 * 60 / 60 = 4.14
        // degrees at 60 frames a second. A frame with dt 0 leaves it at zero and the next one
        // works it out again.
        if (_outCircleDegreeStep == 0.f) _outCircleDegreeStep = outCircleTotalDegree / -kSpinPace * speed * dt;
        if (_curDegreeOutCircle > outCircleTotalDegree) {
            _curDegreeOutCircle -= _outCircleDegreeStep;
        } else {
            // Reached on the call after the one that got to or past the target, so the ring ends
            // on the exact angle and not on a multiple of the step.
            isOutCircleDialOpen = false;
            _curDegreeOutCircle = outCircleTotalDegree;
        }
        _outCircleRot = AboutViewer(Shown(_curDegreeOutCircle, outCircleTotalDegree));
        if (mOutRing) mOutRing->localRotation = _outCircleRot;
    }
    if (isInCircleDialOpen) {
        if (_inCircleDegreeStep == 0.f) _inCircleDegreeStep = inCircleTotalDegree / kSpinPace * speed * dt;
        if (_curDegreeInCircle < inCircleTotalDegree) {
            _curDegreeInCircle += _inCircleDegreeStep;
        } else {
            isInCircleDialOpen = false;
            _curDegreeInCircle = inCircleTotalDegree;
        }
        _inCircleRot = AboutViewer(Shown(_curDegreeInCircle, inCircleTotalDegree));
        if (mInRing) mInRing->localRotation = _inCircleRot;
    }
    // The rings may stop on different frames; the finish waits for the later one.
    if (IsTurning()) return false;
    ResetLightState();
    mCurDialWorkType = DialWorkState::Finish;
    isDailFinish = true;
    return true;
}

void DialWheel::UpdateLamp(float dt) {
    ENGINE_SLOT(DialWheel, UpdateLamp, dt);
    _time += dt;
    const int count = static_cast<int>(lightsList.size());
    if (count == 0) return;
    switch (mCurDialWorkType) {
        case DialWorkState::Normal: {
            if (_time <= kLampStep) return;
            _time = 0.f;
            if (_lightIndex >= count) _lightIndex = 0;
            engine::GameObject* lamp = lightsList[static_cast<size_t>(_lightIndex)];
            // From a dark ring, one pass lights the lamps one by one and the next pass puts them
            // out.
            SetLit(lamp, !IsLit(lamp));
            _lightIndex = (_lightIndex + 1) % count;
            return;
        }
        case DialWorkState::Working: {
            if (_time <= kLampStep) return;
            _time = 0.f;
            if (_lightIndex >= count) _lightIndex = 0;
            // At index 0 the switch-off further down does not run, so the last lamp is put out
            // here.
            if (_lightIndex == 0 && IsLit(lightsList.back())) SetLit(lightsList.back(), false);
            // The band may run past the end of the list. With 12 lamps and a band of 5, index 10
            // leaves rest 2: lamps 10 and 11 are lit first, and _outRangeNum 3 carries on over
            // lamps 0 to 2.
            const int rest = count - _lightIndex;
            int band = lightsWorkNum;
            if (lightsWorkNum >= rest) {
                band = rest;
                _outRangeNum = lightsWorkNum - rest;
            }
            for (int i = _lightIndex; i < _lightIndex + band; ++i)
                if (!IsLit(lightsList[static_cast<size_t>(i)])) SetLit(lightsList[static_cast<size_t>(i)], true);
            // A ring of fewer lamps than the band lights each lamp once.
            for (int i = 0; i < std::min(_outRangeNum, count); ++i)
                if (!IsLit(lightsList[static_cast<size_t>(i)])) SetLit(lightsList[static_cast<size_t>(i)], true);
            // Comes after the lighting, because on a ring shorter than the band the wrapped part
            // has just lit this lamp again.
            if (_lightIndex >= 1) SetLit(lightsList[static_cast<size_t>(_lightIndex - 1)], false);
            if (++_lightIndex >= count) {
                _lightIndex = 0;
                _outRangeNum = 0;
            }
            return;
        }
        case DialWorkState::Finish: {
            if (_time <= kBlinkStep) return;
            _time = 0.f;
            // Six counts from a dark ring give on and off three times, so the blinking ends dark.
            if (finishLampNum-- >= 1) {
                isLightSwitch = !isLightSwitch;
                SetLamps(isLightSwitch);
            }
            return;
        }
    }
}

void DialWheel::SetLamps(bool on) {
    ENGINE_SLOT(DialWheel, SetLamps, on);
    for (engine::GameObject* lamp : lightsList)
        if (IsLit(lamp) != on) SetLit(lamp, on);
}

void DialWheel::ResetLightState() {
    ENGINE_SLOT(DialWheel, ResetLightState);
    _time = 0.f;
    _lightIndex = 0;
    _outRangeNum = 0;
    isLightSwitch = false;
    SetLamps(false);
}

void DialWheel::DialDragBegin(float screenY) {
    ENGINE_SLOT(DialWheel, DialDragBegin, screenY);
    _beginPosY = screenY;
}

bool DialWheel::DialDragEnd(float screenY) {
    ENGINE_SLOT(DialWheel, DialDragEnd, screenY);
    _endPosY = screenY;
    const float down = _beginPosY - _endPosY;
    // With the default 100, a swipe from 600 to 480 counts and one from 600 to 550 does not. The
    // test against zero rejects a motionless press even if mDragOffest is 0.
    return down > 0.f && down >= mDragOffest;
}

}  // namespace poke
