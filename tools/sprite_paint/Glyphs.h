#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/sprite_paint/Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace sprites {

// One TrueType file through SDL_ttf, giving anti-aliased glyph masks cut to
// their ink, so a pip or a rank letter can be centred on its own shape.
class GlyphFont {
public:
    explicit GlyphFont(std::string path);
    ~GlyphFont();
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;

    bool usable() const;
    const std::string& path() const { return mPath; }
    // The glyph with its ink `inkHeight` pixels tall; nothing when the font
    // lacks it. Text of several characters is set as one line.
    std::optional<Mask> Render(const std::u32string& text, float inkHeight) const;

private:
    std::optional<Mask> RenderAt(const std::u32string& text, int size) const;
    TTF_Font* Face(int size) const;

    std::string mPath;
    mutable std::map<int, TTF_Font*> mFaces;
    bool mStarted = false;
};

// The fonts the painter uses: a bold serif for card ranks, a sans for suit
// pips and signs. Found in the DejaVu folder (fonts-dejavu-core).
struct PaintFonts {
    explicit PaintFonts(const std::string& folder);
    GlyphFont serifBold;
    GlyphFont sans;
    GlyphFont sansBold;
    bool usable() const { return serifBold.usable() && sans.usable() && sansBold.usable(); }
    static std::string DefaultFolder();
};

}  // namespace sprites
