#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

// Routes one pointer to the UI. Injected pointer changes are processed at
// once, in the order the widgets rely on:
//  press:   enter/exit hand-over, pointer-down from the target up its parents
//           (the handler, or else the click handler above the target, becomes
//           the press target), then initialise-potential-drag on the drag
//           handler above the target;
//  move:    enter/exit hand-over; while pressed, drag begin once the pointer is
//           pixelDragThreshold away from the press, then drag. When the drag
//           target is not the press target, the press is released at drag
//           begin and no click follows;
//  release: pointer-up on the press target, then click when the click
//           handler over the release point is the press target and the press
//           is still eligible, else drop on what lies under the pointer, then
//           drag end.
// The most recently enabled event system is current(). Main thread.
class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;
    // Presses within this many seconds on the same target count up clickCount.
    double multiClickTime = 0.3;

    static EventSystem* current();

    void OnEnable() override;
    void OnDisable() override;

    // --- injection (renderer input and tests); positions are screen pixels ---
    void InjectPointerMove(glm::vec2 position);
    void InjectPointerDown(glm::vec2 position);
    // Moves there first when the position differs, then releases.
    void InjectPointerUp(glm::vec2 position);
    // Down and up at one point.
    void InjectClick(glm::vec2 position);

    // Typed text goes to the selected object; keys also update Input.
    void InjectTextInput(const std::string& utf8);
    void InjectKey(KeyCode key, bool down);

    // --- operations a press re-targeting handler uses ---
    // All hits under the pointer, front-most first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const;
    // The first hit with an object; an empty hit when none has one.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& hits);
    // Clears the selection when the select handler over `currentOverGo`
    // differs from the selected object.
    void DeselectIfSelectionChanged(GameObject* currentOverGo, PointerEventData& data);
    // Sends exit to what the pointer left and enter to what it entered,
    // keeping the hovered list; objects above both stay hovered.
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
    // Walking up from g1 (itself first), the first object that is g2 or
    // one of g2's parents.
    static GameObject* FindCommonRoot(GameObject* g1, GameObject* g2);
    // Delivers a press on `currentOverGo` as if it had been pressed directly:
    // pointer-down up its parents, press target, raw press, drag target and
    // initialise-potential-drag.
    void PressOn(PointerEventData& data, GameObject* currentOverGo);

    // --- selection ---
    GameObject* currentSelectedGameObject() const { return mSelected.Get(); }
    void SetSelectedGameObject(GameObject* selected, PointerEventData* data = nullptr);

    // --- state ---
    PointerEventData& pointer() { return mPointer; }
    bool IsPointerOverGameObject() const { return mPointer.pointerEnter.IsAlive(); }

private:
    void UpdateRaycast(glm::vec2 position);
    void ProcessDrag(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);

    PointerEventData mPointer;
    ObjectRef mSelected;
    bool mSelectionGuard = false;
};

}  // namespace engine
