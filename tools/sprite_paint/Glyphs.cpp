/*
 * Turns text into coverage masks cut to their ink, using SDL_ttf. Render asks for a height in
 * pixels, while a font opens at a point size, so it measures a trial rendering and derives the
 * size from it. RenderAt does the drawing and cropping, and Face opens each size once and keeps it
 * until the font object is destroyed. Failures come back as an empty result, so callers must test
 * for one.
 */
#include "tools/sprite_paint/Glyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace sprites {

GlyphFont::GlyphFont(std::string path) : mPath(std::move(path)) {
    // TTF_Init counts its calls, so several fonts can each start the library and balance it with
    // their own TTF_Quit.
    mStarted = TTF_Init() == 0;
}

GlyphFont::~GlyphFont() {
    // Faces must be closed before the library shuts down, and a size that failed to open is stored
    // as null.
    for (auto& [size, face] : mFaces)
        if (face) TTF_CloseFont(face);
    if (mStarted) TTF_Quit();
}

TTF_Font* GlyphFont::Face(int size) const {
    size = std::clamp(size, 1, 1000);
    if (auto it = mFaces.find(size); it != mFaces.end()) return it->second;
    TTF_Font* face = mStarted ? TTF_OpenFont(mPath.c_str(), size) : nullptr;
    // A failed open is remembered too, so the same size is not tried again.
    return mFaces[size] = face;
}

bool GlyphFont::usable() const {
    return Face(20) != nullptr;
}

std::optional<Mask> GlyphFont::RenderAt(const std::u32string& text, int size) const {
    TTF_Font* face = Face(size);
    if (!face || text.empty()) return std::nullopt;
    // One missing character rejects the whole text, instead of letting the font's placeholder box
    // into a sprite.
    for (char32_t c : text)
        if (!TTF_GlyphIsProvided32(face, static_cast<Uint32>(c))) return std::nullopt;
    std::u16string utf16;
    for (char32_t c : text) utf16.push_back(static_cast<char16_t>(c));  // the painter's glyphs are all in the BMP
    utf16.push_back(0);
    SDL_Surface* rendered =
        TTF_RenderUNICODE_Blended(face, reinterpret_cast<const Uint16*>(utf16.data()), SDL_Color{255, 255, 255, 255});
    if (!rendered) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return std::nullopt;
    // Cut to the ink.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, hence the 3. Rows
    // may be padded, so they are stepped by pitch and not by width.
    auto alpha = [s](int x, int y) {
        return static_cast<const uint8_t*>(s->pixels)[static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4 + 3];
    };
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alpha(x, y) > 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    std::optional<Mask> out;
    // Text without ink, such as a space, leaves x1 at -1 and gives no mask.
    if (x1 >= x0 && y1 >= y0) {
        Mask m;
        m.width = x1 - x0 + 1;
        m.height = y1 - y0 + 1;
        m.cover.resize(static_cast<size_t>(m.width) * m.height);
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x)
                m.cover[static_cast<size_t>(y) * m.width + x] = static_cast<float>(alpha(x0 + x, y0 + y)) / 255.f;
        out = std::move(m);
    }
    SDL_FreeSurface(s);
    return out;
}

std::optional<Mask> GlyphFont::Render(const std::u32string& text, float inkHeight) const {
    // Ink is some fraction of the point size: measure once, then set the size that gives the height asked.
    auto probe = RenderAt(text, 100);
    if (!probe || probe->height <= 0) return std::nullopt;
    // If the probe's ink is 73 pixels tall at size 100 and 44 are wanted, the size is 4400 / 73,
    // rounded to 60.
    int size = static_cast<int>(std::lround(100.f * inkHeight / static_cast<float>(probe->height)));
    auto m = RenderAt(text, size);
    // Rounding can leave it a pixel off; one step corrects it.
    if (m && std::abs(static_cast<float>(m->height) - inkHeight) >= 1.f) {
        int better = size + (static_cast<float>(m->height) < inkHeight ? 1 : -1);
        if (auto n = RenderAt(text, better);
            n && std::abs(static_cast<float>(n->height) - inkHeight) < std::abs(static_cast<float>(m->height) - inkHeight))
            m = std::move(n);
    }
    return m;
}

PaintFonts::PaintFonts(const std::string& folder)
    : serifBold(folder + "/DejaVuSerif-Bold.ttf"), sans(folder + "/DejaVuSans.ttf"), sansBold(folder + "/DejaVuSans-Bold.ttf") {}

std::string PaintFonts::DefaultFolder() {
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu"}) {
        std::error_code ec;
        // Only the bold serif is looked for. The error_code form reports an unreadable folder as
        // not found instead of throwing.
        if (std::filesystem::exists(std::string(dir) + "/DejaVuSerif-Bold.ttf", ec)) return dir;
    }
    return "/usr/share/fonts/truetype/dejavu";
}

}  // namespace sprites
