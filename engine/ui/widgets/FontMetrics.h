#pragma once

#include <memory>

namespace engine {

// How big glyphs are, for text layout. A renderer supplies real metrics
// (from its font files); FixedAdvanceMetrics stands in until then.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual float Advance(char32_t cp, int fontSize, bool bold) const = 0;
    virtual float Ascent(int fontSize) const = 0;
    virtual float Descent(int fontSize) const = 0;  // positive, below the baseline
    virtual float LineHeight(int fontSize) const = 0;
};

// Half an em for narrow characters, a whole em for wide (CJK, full-width)
// ones, nothing for control characters; bold adds a tenth.
class FixedAdvanceMetrics : public IFontMetrics {
public:
    float Advance(char32_t cp, int fontSize, bool bold) const override;
    float Ascent(int fontSize) const override { return 0.8f * static_cast<float>(fontSize); }
    float Descent(int fontSize) const override { return 0.2f * static_cast<float>(fontSize); }
    float LineHeight(int fontSize) const override { return 1.2f * static_cast<float>(fontSize); }

    // The metrics texts use when none is set.
    static std::shared_ptr<IFontMetrics> Default();
};

}  // namespace engine
