/*
 * Turns the screen size into one scale factor, falling back to 1 when a size is unusable.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f)
        return 1.f;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    // Blending exponents gives a geometric mean: scales 2 and 0.5 at match 0.5 give 1, not 1.25.
    return std::pow(2.f, logW + (logH - logW) * match);
}

}  // namespace engine
