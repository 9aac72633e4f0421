#include "engine/render/TtfFontMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/platform/Config.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
bool Readable(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return in.good();
}

int ClampSize(int size) {
    return std::clamp(size, 1, TtfFontMetrics::kMaxSize);
}
}  // namespace

TtfFontMetrics::TtfFontMetrics(std::string fontPath) : mPath(std::move(fontPath)) {
    if (mPath.empty()) {
        mBroken = true;
        return;
    }
    // TTF_Init counts its callers, so every owner pairs it with one TTF_Quit.
    if (TTF_Init() != 0) {
        Log::Fail("start the font library", TTF_GetError());
        mBroken = true;
        return;
    }
    mOwnsTtf = true;
}

TtfFontMetrics::~TtfFontMetrics() {
    for (auto& [key, face] : mFaces)
        if (face) TTF_CloseFont(face);
    mFaces.clear();
    if (mOwnsTtf) TTF_Quit();
}

std::optional<std::string> TtfFontMetrics::FindFontFile() {
    std::string configured = Config::GetString("render.font", "");
    if (!configured.empty()) {
        if (Readable(configured)) return configured;
        Log::Fail("use the font \"" + configured + "\"", "the file cannot be read");
    }
    static const char* const kPlaces[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
    for (const char* p : kPlaces)
        if (Readable(p)) return std::string(p);
    return std::nullopt;
}

std::shared_ptr<TtfFontMetrics> TtfFontMetrics::CreateDefault() {
    auto path = FindFontFile();
    if (!path) Log::Fail("find a font", "no DejaVuSans.ttf and no readable \"render.font\"");
    return std::make_shared<TtfFontMetrics>(path.value_or(""));
}

bool TtfFontMetrics::usable() const {
    return Face(14, false) != nullptr;
}

TTF_Font* TtfFontMetrics::Face(int fontSize, bool bold) const {
    if (mBroken) return nullptr;
    auto key = std::make_pair(ClampSize(fontSize), bold);
    if (auto it = mFaces.find(key); it != mFaces.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(mPath.c_str(), key.first);
    if (!face) {
        // A file that does not open at one size opens at none: stop trying.
        Log::Fail("open the font \"" + mPath + "\"", TTF_GetError());
        mBroken = true;
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    mFaces[key] = face;
    return face;
}

float TtfFontMetrics::Advance(char32_t cp, int fontSize, bool bold) const {
    TTF_Font* face = Face(fontSize, bold);
    if (!face) return mFallback.Advance(cp, fontSize, bold);
    if (cp < 0x20 && cp != '\t') return 0.f;
    if (cp == '\t') cp = ' ';
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0)
        return mFallback.Advance(cp, fontSize, bold);
    return static_cast<float>(advance);
}

float TtfFontMetrics::Ascent(int fontSize) const {
    TTF_Font* face = Face(fontSize, false);
    return face ? static_cast<float>(TTF_FontAscent(face)) : mFallback.Ascent(fontSize);
}

float TtfFontMetrics::Descent(int fontSize) const {
    TTF_Font* face = Face(fontSize, false);
    return face ? static_cast<float>(-TTF_FontDescent(face)) : mFallback.Descent(fontSize);
}

float TtfFontMetrics::LineHeight(int fontSize) const {
    TTF_Font* face = Face(fontSize, false);
    return face ? static_cast<float>(TTF_FontLineSkip(face)) : mFallback.LineHeight(fontSize);
}

}  // namespace engine
