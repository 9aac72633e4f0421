#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/FontMetrics.h"
#include "engine/ui/widgets/RichText.h"

namespace engine {

// A text widget. Its mesh has four vertices per UTF-16 unit of the raw
// text, mark-up included: a glyph's box, a quad tag's placeholder at the
// tag's first character, and zero-area quads (at the pen) for the rest of
// the mark-up and the second unit of surrogate pairs. Layout wraps at word
// boundaries (or inside a word longer than the line) when wrapping is on.
// Main thread.
class Text : public Graphic {
public:
    enum class HorizontalWrap { Wrap, Overflow };

    struct Layout {
        std::vector<Rect> boxes;  // one per unit, in the rect's local space
        std::vector<int> lineOfUnit;
        int lineCount = 0;
        float width = 0.f;   // widest line
        float height = 0.f;  // all lines
    };

    const std::string& text() const { return mText; }
    void SetText(std::string text);
    int fontSize() const { return mFontSize; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return mAlignment; }
    void SetAlignment(TextAnchor anchor);
    bool supportRichText() const { return mRichText; }
    void SetSupportRichText(bool on);
    float lineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float spacing);
    HorizontalWrap horizontalOverflow() const { return mWrap; }
    void SetHorizontalOverflow(HorizontalWrap wrap);
    // Font asset key for the renderer; the metrics measure it.
    std::string fontName;
    void SetMetrics(std::shared_ptr<IFontMetrics> metrics);
    const IFontMetrics& metrics() const;

    // Width of the longest line without wrapping; height of all lines when
    // wrapped at the current rect width.
    float preferredWidth() const;
    float preferredHeight() const;

    // The parsed units of the current text (what each vertex quad stands for).
    const std::vector<RichText::Unit>& units() const;
    // Lays the text out within `width` (wrapping when asked) for a rect.
    Layout LayoutText(float width, bool wrap, const Rect& rect) const;

protected:
    void OnPopulateMesh(std::vector<UIVertex>& out) override;

private:
    void Changed();

    std::string mText;
    int mFontSize = 14;
    TextAnchor mAlignment = TextAnchor::UpperLeft;
    bool mRichText = true;
    float mLineSpacing = 1.f;
    HorizontalWrap mWrap = HorizontalWrap::Wrap;
    std::shared_ptr<IFontMetrics> mMetrics;
    mutable std::vector<RichText::Unit> mUnits;
    mutable bool mUnitsDirty = true;
};

}  // namespace engine
