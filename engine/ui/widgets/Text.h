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
// Lines below the rect are dropped whole when the vertical overflow is
// Truncate (their units get zero-area quads) and drawn past the rect when it
// is Overflow. Best fit lays the text out at the largest size between its
// minimum and maximum that fits the rect (tag sizes scale with it), at the
// minimum when none does. Main thread.
class Text : public Graphic {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    struct Layout {
        std::vector<Rect> boxes;  // one per unit, in the rect's local space
        std::vector<int> lineOfUnit;
        int lineCount = 0;         // all lines of the text
        int visibleLineCount = 0;  // the lines drawn (fewer when truncated)
        int fontSize = 0;          // the size laid out (best fit's choice)
        float width = 0.f;   // widest drawn line
        float height = 0.f;  // the drawn lines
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
    // Overflow (lines run past the rect) unless set: code-built labels rely on it.
    VerticalWrap verticalOverflow() const { return mVerticalWrap; }
    void SetVerticalOverflow(VerticalWrap wrap);
    bool resizeTextForBestFit() const { return mBestFit; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return mMinSize; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return mMaxSize; }
    void SetResizeTextMaxSize(int size);
    // The font size the mesh was last built with (best fit's choice), and
    // the size a unit of it is drawn at.
    int shownFontSize() const { return mShownSize; }
    int ShownSizeOf(const RichText::Unit& unit) const;
    // Font asset key for the renderer; the metrics measure it.
    std::string fontName;
    void SetMetrics(std::shared_ptr<IFontMetrics> metrics);
    const IFontMetrics& metrics() const;

    // A private text (a player's bank details, say) never reaches a log
    // line or a report: they name its object and its length instead.
    bool isPrivate() const { return mPrivate; }
    void SetPrivate(bool on) { mPrivate = on; }
    // The text as a log line or report prints it: quoted, or for a private
    // text only how many characters it holds.
    std::string ForReport() const;
    static std::string ForReport(const std::string& text, bool isPrivate);

    // Width of the longest line without wrapping; height of all lines when
    // wrapped at the current rect width; both at the font size, untruncated.
    float preferredWidth() const;
    float preferredHeight() const;

    // The parsed units of the laid-out text (what each vertex quad stands for).
    const std::vector<RichText::Unit>& units() const;
    // The line of each unit at the last mesh build (empty before one).
    const std::vector<int>& shownLineOfUnit() const { return mShownLines; }
    // Lays the text out within `width` (wrapping when asked) for a rect,
    // with best fit and truncation as set.
    Layout LayoutText(float width, bool wrap, const Rect& rect) const;

protected:
    void OnPopulateMesh(std::vector<UIVertex>& out) override;
    // What is laid out and drawn: the text itself, unless a widget shows a
    // text derived from it (links replaced by their shown text). A widget
    // that changes it calls LaidOutTextChanged.
    virtual const std::string& LaidOutText() const { return mText; }
    void LaidOutTextChanged() { Changed(); }

private:
    void Changed();
    // One layout at `size` (tag sizes scaled from the font size to it).
    Layout LayoutAt(int size, float width, bool wrap, const Rect& rect, bool truncate) const;
    int SizeOf(const RichText::Unit& unit, int size) const;

    std::string mText;
    int mFontSize = 14;
    TextAnchor mAlignment = TextAnchor::UpperLeft;
    bool mRichText = true;
    float mLineSpacing = 1.f;
    HorizontalWrap mWrap = HorizontalWrap::Wrap;
    VerticalWrap mVerticalWrap = VerticalWrap::Overflow;
    bool mBestFit = false;
    bool mPrivate = false;
    int mMinSize = 10;
    int mMaxSize = 40;
    int mShownSize = 14;
    std::shared_ptr<IFontMetrics> mMetrics;
    std::vector<int> mShownLines;
    mutable std::vector<RichText::Unit> mUnits;
    mutable bool mUnitsDirty = true;
};

}  // namespace engine
