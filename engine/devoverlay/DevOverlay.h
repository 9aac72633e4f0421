#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class GameObject;

// A screen rectangle of the developer overlay: x and y of the upper-left
// corner from the screen's upper-left, in screen pixels, y growing downwards.
struct DevRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// The immediate-mode developer overlay. Every frame (late update) it runs the
// registered steps; each step calls the widgets it wants this frame, at fixed
// rectangles, and a widget not called is not shown. The widgets are drawn by
// the renderer as an overlay canvas above every other canvas. A click on a
// button is answered by that button's call in the next frame.
//
// Widgets are kept in a pool by call order, so a step that calls the same
// widgets in the same order every frame keeps its widgets (and their clicks).
// Main thread only.
class DevOverlay : public Component {
public:
    using Step = std::function<void(DevOverlay&)>;
    static constexpr int kSortingOrder = 32000;
    DevOverlay();
    ~DevOverlay() override;

    // The overlay of the current world, made on first use.
    static DevOverlay& Instance();
    static bool Exists();

    // Adds a step; the id removes it. Steps run in the order they were added.
    uint64_t AddStep(Step step);
    void RemoveStep(uint64_t id);
    size_t StepCount() const { return mSteps.size(); }

    // Widgets, only inside a step.
    // True once for each click that reached this button since its last call.
    bool Button(DevRect rect, std::string_view label);
    void Label(DevRect rect, std::string_view text);

    // Runs the steps and hides the widgets no step called.
    void RunSteps();
    void LateUpdate() override;

    // The object a widget drew into this frame, by call order (tests, tools).
    GameObject* WidgetObject(size_t index) const;
    size_t WidgetsShown() const { return mUsed; }

private:
    struct Slot;
    Slot& Take(DevRect rect, bool button);
    Slot& MakeSlot();

    struct StepEntry {
        uint64_t id;
        Step step;
    };
    std::vector<StepEntry> mSteps;
    std::vector<std::unique_ptr<Slot>> mSlots;
    size_t mUsed = 0;
    bool mRunning = false;
    uint64_t mNextId = 1;
};

// The click catcher of one overlay widget.
class DevOverlayHit : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& data) override;
    int clicks = 0;
};

}  // namespace engine
