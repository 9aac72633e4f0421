#pragma once

#include <glm/vec2.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace poke {

// Sizes its own rect to its preferred size within bounds per axis, and lets
// the nearest custom layout group re-lay whenever that may have changed.
class CustomSizeFilter : public engine::UIBehaviour {
public:
    enum class FitMode { Unconstrained = 0, PreferredSize = 1 };

    // Which size-delta axes this component drives (the engine's record).
    struct Tracker {
        engine::Handle<engine::RectTransform> rect;
        bool drivesX = false;
        bool drivesY = false;
        void Clear() {
            ENGINE_SLOT(CustomSizeFilter::Tracker, Clear);
            *this = {};
        }
    };

    glm::vec2 mHorClamp{30.f, 100.f};
    glm::vec2 mVertiClamp{30.f, 100.f};

    FitMode horizontalFit() const {
        ENGINE_SLOT_OVERLOAD(CustomSizeFilter, horizontalFit, "() const");
        return m_HorizontalFit;
    }
    void horizontalFit(FitMode mode);
    FitMode verticalFit() const {
        ENGINE_SLOT_OVERLOAD(CustomSizeFilter, verticalFit, "() const");
        return m_VerticalFit;
    }
    void verticalFit(FitMode mode);

    void SetLayoutHorizontal();
    void SetLayoutVertical();
    void SetDirty();

    const Tracker& tracker() const {
        ENGINE_SLOT(CustomSizeFilter, tracker);
        return m_Tracker;
    }

    void OnEnable() override;
    void OnDisable() override;
    // The layout pass: fits both axes, and notices a size change.
    void LateUpdate() override;

private:
    engine::RectTransform* rectTransform();
    void HandleSelfFittingAlongAxis(int axis);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    engine::Handle<engine::RectTransform> m_Rect;
    Tracker m_Tracker;
    glm::vec2 mLastSize_{-1.f, -1.f};
};

}  // namespace poke
