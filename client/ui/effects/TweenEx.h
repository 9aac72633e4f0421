#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class RectTransform;
class ScrollRect;
}

namespace poke {

// Numbered slots of tween sequences on the object it sits on, for scripts:
// Play(n) opens a slot, builders append tweens of this object to the open
// sequence, settings apply to it. Builders return the component so calls
// chain. The component owns its slots: they die with it.
class TweenEx : public engine::Component {
public:
    // Slots.
    TweenEx& Play(int index);
    void Stop(int index);
    void StopAll();
    void SetTween(const engine::Tween& tween);
    void SetSequence(const engine::Sequence& sequence);

    // Settings of the open sequence.
    TweenEx& SetLoops(int count, int type);
    TweenEx& SetUpdate(bool b);
    TweenEx& SetEase(int ease);
    TweenEx& SetRelative();
    TweenEx& SetAutoKill(bool b);
    TweenEx& SetDelay(float time);
    TweenEx& OnStepComplete(std::function<void()> cb);
    TweenEx& OnComplete(std::function<void()> cb);
    TweenEx& OnUpdate(std::function<void()> cb);
    TweenEx& DOComplete();

    // Builders.
    TweenEx& DOMoveX(float x, float time, bool b);
    TweenEx& DOMoveY(float y, float time, bool b);
    TweenEx& DOMoveZ(float z, float time, bool b);
    TweenEx& DOMove(glm::vec3 pos, float time, bool b);
    TweenEx& DoPath(const std::vector<glm::vec3>& path, float time);
    TweenEx& DoLocalRotate(glm::vec3 value, float time);
    TweenEx& DoRotate(glm::vec3 value, float time);
    TweenEx& ShakeTrans(engine::RectTransform* trans, float duration, glm::vec3 qiangdu);
    TweenEx& DOLocalMoveX(float x, float time, bool b);
    TweenEx& DOLocalMoveY(float y, float time, bool b);
    TweenEx& DOLocalMoveZ(float z, float time, bool b);
    TweenEx& DOLocalMove(glm::vec3 pos, float time, bool b);
    TweenEx& DOAnchorPos(glm::vec2 pos, float time, bool b);
    TweenEx& DoJump(glm::vec3 pos, float time, bool b, float jumpPower, int jumps);
    TweenEx& DOLocalJump(glm::vec3 pos, float time, bool b, float jumpPower, int jumps);
    TweenEx& DoScale(float value, float time);
    TweenEx& DOScaleX(float x, float time);
    TweenEx& DOScaleY(float y, float time);
    TweenEx& DOScaleZ(float z, float time);
    TweenEx& DOSizeDelta(glm::vec2 value, float time);
    TweenEx& DoImgFade(float a, float time);
    TweenEx& DoTextFade(float a, float time);
    TweenEx& DoParentFade(float a, float time);
    // The engine draws an object's sprite with its image.
    TweenEx& DoSprFade(float a, float time);
    // The engine's mesh renderers are its graphics: `mesh`, or the first one
    // under the object when it is missing.
    TweenEx& DoMeshMaterialFade(engine::Graphic* mesh, float a, float time, const std::string& key);
    // `flags` drops the constrained axes (2 x, 4 y, 8 z) from the direction
    // looked in; `targetpos` is the up direction.
    TweenEx& DOLookAt(glm::vec3 pos, float time, int flags, glm::vec3 targetpos);
    TweenEx& DoText(const std::string& endtext, float dur);
    // The camera on the object: its position shakes across the view, its
    // rotation about every axis.
    TweenEx& ShakePosition(float dur, float strength, int vibrato, float randomness, bool fadeout);
    TweenEx& ShadeRotation(float dur, float strength, int vibrato, float randomness, bool fadeout);
    // Plays by itself, in no sequence.
    TweenEx& DOScrollRectMove(engine::ScrollRect* scrollRect, glm::vec2 pos);
    TweenEx& DOToRiseNum(int initnum, int endnum, float time, std::function<void(int)> cb);
    TweenEx& DOSliderMove(float start, float over, float time, std::function<void(float)> cb);

    int SlotCount() const {
        ENGINE_SLOT(TweenEx, SlotCount);
        return static_cast<int>(listSeq.size());
    }
    const engine::Sequence* OpenSequence() const {
        ENGINE_SLOT(TweenEx, OpenSequence);
        return hasOpen ? &temSeq : nullptr;
    }

    void OnDestroy() override {
        ENGINE_SLOT_OVERRIDE(TweenEx, engine::Component, OnDestroy);
        StopAll();
    }

private:
    engine::RectTransform* Rect() const;
    TweenEx& LocalAxis(int axis, float value, float time, bool b);
    TweenEx& WorldAxis(int axis, float value, float time, bool b);
    TweenEx& ScaleTo(glm::vec3 end, float time);
    TweenEx& FadeGraphic(bool text, float a, float time);
    TweenEx& Jump(bool world, glm::vec3 pos, float time, bool b, float jumpPower, int jumps);
    engine::Tween Own(engine::Tween tween);

    std::vector<engine::Sequence> listSeq;
    engine::Sequence temSeq;
    bool hasOpen = false;
};

}  // namespace poke
