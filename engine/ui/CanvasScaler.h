#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Scales a root canvas so that its layout, made for a reference resolution,
// fits the screen: width and height scales blended in log space by match
// (0 follows width, 1 height), or, expanding, the smaller of the two, so
// the whole reference layout stays on screen at any aspect. Main thread.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1280.f, 720.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;
    float scaleFactor = 1.f;  // the constant-pixel-size factor

    float ScaleFactor(glm::vec2 screen) const;
};

}  // namespace engine
