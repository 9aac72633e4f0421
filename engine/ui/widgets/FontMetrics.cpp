/*
 * Estimates glyph widths from the code point and font size alone, and shares one default instance
 * among callers.
 */
#include "engine/ui/widgets/FontMetrics.h"

namespace engine {

float FixedAdvanceMetrics::Advance(char32_t cp, int fontSize, bool bold) const {
    if (cp < 0x20 || cp == 0x7F) return 0.f;
    float em = static_cast<float>(fontSize);
    bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                (cp >= 0xFF00 && cp <= 0xFF60) || cp >= 0x1F300;
    // At size 20 a Latin letter advances 10 and a CJK one 20; bold makes them 11 and 22.
    float advance = wide ? em : 0.5f * em;
    return bold ? advance * 1.1f : advance;
}

std::shared_ptr<IFontMetrics> FixedAdvanceMetrics::Default() {
    static const std::shared_ptr<IFontMetrics> metrics = std::make_shared<FixedAdvanceMetrics>();
    return metrics;
}

}  // namespace engine
