/*
 * Parses text into units, lays them out in lines and emits one quad per unit. Setters only mark
 * work as dirty; the next call to units reparses if needed, and OnPopulateMesh runs the layout and
 * records the size and lines it used. LayoutText chooses the font size, and LayoutAt does the
 * measuring and placing for it and for the preferred sizes.
 */
#include "engine/ui/widgets/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"

namespace engine {

// For changes that can alter the parsed units; setters that affect only placement call
// SetVerticesDirty and keep the parse.
void Text::Changed() {
    mUnitsDirty = true;
    SetVerticesDirty();
}

void Text::SetText(std::string text) {
    if (mText == text) return;
    mText = std::move(text);
    Changed();
}

std::string Text::ForReport() const {
    return ForReport(mText, mPrivate);
}

// For a private "é", stored as bytes C3 A9, only C3 is counted, giving "(private text, 1
// character)".
std::string Text::ForReport(const std::string& text, bool isPrivate) {
    if (!isPrivate) return "\"" + text + "\"";
    // Characters, not bytes: every byte but a UTF-8 continuation starts one.
    const auto characters = std::count_if(text.begin(), text.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return "(private text, " + std::to_string(characters) + (characters == 1 ? " character)" : " characters)");
}

void Text::SetFontSize(int size) {
    size = std::max(0, size);
    if (mFontSize == size) return;
    mFontSize = size;
    Changed();
}

void Text::SetAlignment(TextAnchor anchor) {
    mAlignment = anchor;
    SetVerticesDirty();
}

void Text::SetSupportRichText(bool on) {
    if (mRichText == on) return;
    mRichText = on;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    mLineSpacing = spacing;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrap wrap) {
    mWrap = wrap;
    SetVerticesDirty();
}

void Text::SetVerticalOverflow(VerticalWrap wrap) {
    mVerticalWrap = wrap;
    SetVerticesDirty();
}

void Text::SetResizeTextForBestFit(bool on) {
    mBestFit = on;
    SetVerticesDirty();
}

void Text::SetResizeTextMinSize(int size) {
    // The minimum may be set above the maximum; LayoutText sorts the two.
    mMinSize = std::max(1, size);
    SetVerticesDirty();
}

void Text::SetResizeTextMaxSize(int size) {
    mMaxSize = std::max(1, size);
    SetVerticesDirty();
}

int Text::SizeOf(const RichText::Unit& unit, int size) const {
    if (!unit.size) return size;
    // Without a positive font size there is no proportion to scale by, so the tag's own size
    // stands.
    if (size == mFontSize || mFontSize <= 0) return *unit.size;
    // A <size> tag keeps its proportion to the text when best fit shrinks it.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(*unit.size) * size / mFontSize)));
}

// Relies on the size stored by the last OnPopulateMesh, not on a fresh layout.
int Text::ShownSizeOf(const RichText::Unit& unit) const {
    return SizeOf(unit, mShownSize);
}

void Text::SetMetrics(std::shared_ptr<IFontMetrics> metrics) {
    mMetrics = std::move(metrics);
    SetVerticesDirty();
}

const IFontMetrics& Text::metrics() const {
    return mMetrics ? *mMetrics : *FixedAdvanceMetrics::Default();
}

// Parses on first use after a change and caches the result, so even this const call may write
// members. A later reparse replaces the contents behind the returned reference.
const std::vector<RichText::Unit>& Text::units() const {
    if (mUnitsDirty) {
        mUnits = RichText::Parse(LaidOutText(), mRichText);
        mUnitsDirty = false;
    }
    return mUnits;
}

Text::Layout Text::LayoutText(float width, bool wrap, const Rect& rect) const {
    const bool truncate = mVerticalWrap == VerticalWrap::Truncate;
    if (!mBestFit) return LayoutAt(mFontSize, width, wrap, rect, truncate);
    // The largest size whose lines fit the rect: fewer lines and narrower
    // ones as the size falls, so a binary search finds it.
    int lo = std::min(mMinSize, mMaxSize), hi = std::max(mMinSize, mMaxSize);
    auto fits = [&](int size) {
        // Measured without truncation, because dropping lines would make every size seem to fit
        // the height.
        Layout l = LayoutAt(size, width, wrap, rect, false);
        constexpr float kSlack = 0.5f;
        // Width is not tested when wrapping, since long lines are broken instead.
        return l.height <= rect.height + kSlack && (wrap || l.width <= rect.width + kSlack);
    };
    // Starts at the smallest size, which is therefore the answer when nothing fits.
    int best = lo;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            // For sizes 10 to 40 the first try is 25; if it fits the search goes on in 26..40,
            // otherwise in 10..24.
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return LayoutAt(best, width, wrap, rect, truncate);
}

// Works in two passes because a line's height and alignment are known only once all its units are.
// Every unit gets a box, even those that draw nothing, so indexes match units() throughout.
Text::Layout Text::LayoutAt(int fontSize, float width, bool wrap, const Rect& rect, bool truncate) const {
    using K = RichText::UnitKind;
    const auto& us = units();
    const IFontMetrics& m = metrics();
    Layout out;
    out.fontSize = fontSize;
    size_t n = us.size();
    out.boxes.assign(n, Rect{});
    out.lineOfUnit.assign(n, 0);
    std::vector<float> x(n, 0.f), adv(n, 0.f);
    std::vector<int> sizeOf(n, fontSize);

    // Pass 1: advances and line breaks; x is relative to the line start.
    std::vector<size_t> lineStarts{0};
    float pen = 0.f;
    size_t lastBreak = 0;  // first unit after the last space of the line
    for (size_t i = 0; i < n; ++i) {
        const auto& u = us[i];
        int size = SizeOf(u, fontSize);
        sizeOf[i] = size;
        if (u.kind == K::Glyph) adv[i] = m.Advance(u.cp, size, u.bold);
        if (u.kind == K::Quad) adv[i] = static_cast<float>(size) * u.quadWidth;
        if (u.kind == K::LineBreak) {
            // The break itself belongs to the line it ends; the next line starts with the unit
            // after it.
            x[i] = pen;
            lineStarts.push_back(i + 1);
            pen = 0.f;
            lastBreak = i + 1;
            continue;
        }
        bool visible = u.kind == K::Glyph || u.kind == K::Quad;
        bool isSpace = u.kind == K::Glyph && (u.cp == ' ' || u.cp == '\t');
        size_t lineStart = lineStarts.back();
        // Spaces may run past the width without wrapping. Requiring pen > 0 lets a unit wider than
        // the whole line stay at its start instead of leaving an empty line before it.
        if (wrap && visible && !isSpace && pen + adv[i] > width && pen > 0.f) {
            // Breaks after the line's last space, or right here if it has none. With width 50 and
            // advances of 10, "abc defg" overflows at "e": the line breaks at "d", whose x goes
            // from 40 to 0, and "e" lands at 10.
            size_t breakAt = lastBreak > lineStart ? lastBreak : i;
            // x[i] is not set yet, so a break at i itself shifts by the pen.
            float shift = breakAt < i ? x[breakAt] : pen;
            for (size_t k = breakAt; k < i; ++k) x[k] -= shift;
            pen -= shift;
            lineStarts.push_back(breakAt);
            lastBreak = breakAt;
        }
        x[i] = pen;
        pen += adv[i];
        if (isSpace) lastBreak = i + 1;
    }
    // Closing entry, so line l spans lineStarts[l] to lineStarts[l + 1]; empty text still has one
    // line.
    lineStarts.push_back(n);

    // Pass 2: line metrics and placement.
    size_t lines = lineStarts.size() - 1;
    out.lineCount = static_cast<int>(lines);
    std::vector<float> lineWidth(lines, 0.f), lineAscent(lines, 0.f), lineHeight(lines, 0.f);
    for (size_t l = 0; l < lines; ++l) {
        int maxSize = 0;
        for (size_t i = lineStarts[l]; i < lineStarts[l + 1]; ++i) {
            out.lineOfUnit[i] = static_cast<int>(l);
            const auto& u = us[i];
            if (u.kind == K::Glyph || u.kind == K::Quad) {
                maxSize = std::max(maxSize, sizeOf[i]);
                bool isSpace = u.kind == K::Glyph && (u.cp == ' ' || u.cp == '\t');
                // Trailing spaces add no width, so centred and right-aligned lines are placed by
                // their last visible unit.
                if (!isSpace) lineWidth[l] = std::max(lineWidth[l], x[i] + adv[i]);
            }
        }
        // A line with no glyph or quad takes the font size, which gives blank lines their height.
        if (maxSize == 0) maxSize = fontSize;
        lineAscent[l] = m.Ascent(maxSize);
        lineHeight[l] = m.LineHeight(maxSize) * mLineSpacing;
    }
    // Truncation keeps the lines that end inside the rect, whole; the
    // alignment then places what is kept.
    size_t shown = lines;
    if (truncate) {
        float used = 0.f;
        shown = 0;
        while (shown < lines && used + lineHeight[shown] <= rect.height + 0.5f) used += lineHeight[shown++];
    }
    out.visibleLineCount = static_cast<int>(shown);
    for (size_t l = 0; l < shown; ++l) {
        out.width = std::max(out.width, lineWidth[l]);
        out.height += lineHeight[l];
    }

    // Reads the anchor as row * 3 + column, so the order of TextAnchor matters: 5 gives column 2
    // (right) and row 1 (middle).
    int a = static_cast<int>(mAlignment);
    float hAlign = static_cast<float>(a % 3) * 0.5f;
    float vAlign = static_cast<float>(a / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
    // y grows upwards. Text 40 high in a rect of 100, aligned to the middle, starts 30 below the
    // top.
    float top = rect.yMax() - (rect.height - out.height) * vAlign;
    for (size_t l = 0; l < lines; ++l) {
        float baseline = top - lineAscent[l];
        float left = rect.xMin() + (rect.width - lineWidth[l]) * hAlign;
        for (size_t i = lineStarts[l]; i < lineStarts[l + 1]; ++i) {
            const auto& u = us[i];
            float px = left + x[i];
            if (l >= shown) {
                // Dropped lines keep empty boxes, since the mesh needs a quad for each unit.
                out.boxes[i] = {px, baseline, 0.f, 0.f};
            } else if (u.kind == K::Glyph) {
                float asc = m.Ascent(sizeOf[i]);
                float desc = m.Descent(sizeOf[i]);
                out.boxes[i] = {px, baseline - desc, adv[i], asc + desc};
            } else if (u.kind == K::Quad) {
                float s = static_cast<float>(sizeOf[i]);
                out.boxes[i] = {px, baseline, s, s};
            } else {
                out.boxes[i] = {px, baseline, 0.f, 0.f};
            }
        }
        top -= lineHeight[l];
    }
    return out;
}

float Text::preferredWidth() const {
    // The empty rect affects only box positions, which are discarded here; without truncation the
    // width does not depend on it.
    return LayoutAt(mFontSize, 0.f, false, Rect{}, false).width;
}

float Text::preferredHeight() const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    return LayoutAt(mFontSize, r.width, mWrap == HorizontalWrap::Wrap, r, false).height;
}

void Text::OnPopulateMesh(std::vector<UIVertex>& out) {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    Layout layout = LayoutText(r.width, mWrap == HorizontalWrap::Wrap, r);
    mShownSize = layout.fontSize;
    // Kept for shownLineOfUnit, so callers see the lines of the mesh as built.
    mShownLines = layout.lineOfUnit;
    const auto& us = units();
    Color base = VertexColor();
    out.reserve(us.size() * 4);
    for (size_t i = 0; i < us.size(); ++i) {
        const auto& u = us[i];
        Color c = base;
        // A colour tag replaces the colour but multiplies the alpha, so the text's own fade still
        // applies: 0.5 over 0.5 gives 0.25.
        if (u.color) c = Color{u.color->r, u.color->g, u.color->b, u.color->a * base.a};
        const Rect& b = layout.boxes[i];
        // Only the top corners shift: an italic box 20 high leans 4 to the right.
        float shear = u.italic && b.height > 0.f ? 0.2f * b.height : 0.f;
        // Corners go bottom left, top left, top right, bottom right.
        out.push_back({{b.xMin(), b.yMin(), 0.f}, c, {0.f, 0.f}});
        out.push_back({{b.xMin() + shear, b.yMax(), 0.f}, c, {0.f, 1.f}});
        out.push_back({{b.xMax() + shear, b.yMax(), 0.f}, c, {1.f, 1.f}});
        out.push_back({{b.xMax(), b.yMin(), 0.f}, c, {1.f, 0.f}});
    }
}

}  // namespace engine
