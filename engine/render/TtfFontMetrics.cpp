/*
 * Measures text with SDL_ttf faces, opened when first needed from a main font file and its
 * fallbacks and cached per file by size and boldness. A character is measured with the first file
 * that has its glyph. When the main face cannot be had, the measurements come from mFixed instead,
 * so callers get numbers even without a font.
 */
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
    // The error code overload reports trouble as false instead of throwing. Opening the file then
    // also tests permission, which the type check does not.
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return in.good();
}

int ClampSize(int size) {
    // Sizes of zero or below become 1. The cache key uses the clamped value, so all sizes above
    // kMaxSize share one face.
    return std::clamp(size, 1, TtfFontMetrics::kMaxSize);
}

// The configured file when it is readable (logged when it is not).
std::optional<std::string> Configured(const char* key) {
    std::string configured = Config::GetString(key, "");
    if (configured.empty()) return std::nullopt;
    if (Readable(configured)) return configured;
    Log::Fail("use the font \"" + configured + "\"", "the file cannot be read");
    return std::nullopt;
}
}  // namespace

TtfFontMetrics::TtfFontMetrics(std::string fontPath, std::vector<std::string> fallbackPaths) {
    // The main file sits at index 0 even when its path is empty, because Face takes the front
    // entry and the fallback loops start at 1.
    mFiles.push_back(File{std::move(fontPath), {}, false});
    for (auto& p : fallbackPaths)
        if (!p.empty()) mFiles.push_back(File{std::move(p), {}, false});
    if (mFiles.front().path.empty()) {
        // Without a main font the fallbacks are marked broken too, and the library is not started.
        for (auto& f : mFiles) f.broken = true;
        return;
    }
    // TTF_Init counts its callers, so every owner pairs it with one TTF_Quit.
    if (TTF_Init() != 0) {
        Log::Fail("start the font library", TTF_GetError());
        for (auto& f : mFiles) f.broken = true;
        return;
    }
    mOwnsTtf = true;
}

TtfFontMetrics::~TtfFontMetrics() {
    for (auto& file : mFiles) {
        // Faces must be closed while the library is still running, so TTF_Quit comes after them.
        for (auto& [key, face] : file.faces)
            if (face) TTF_CloseFont(face);
        file.faces.clear();
    }
    if (mOwnsTtf) TTF_Quit();
}

std::optional<std::string> TtfFontMetrics::FindFontFile() {
    if (auto configured = Configured("render.font")) return configured;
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

std::vector<std::string> TtfFontMetrics::FindFallbackFiles() {
    std::vector<std::string> out;
    if (auto configured = Configured("render.fallbackFont")) out.push_back(*configured);
    static const char* const kPlaces[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    };
    // A configured fallback that is also one of these places is listed once, at the front.
    for (const char* p : kPlaces)
        if (Readable(p) && std::find(out.begin(), out.end(), p) == out.end()) out.emplace_back(p);
    return out;
}

std::shared_ptr<TtfFontMetrics> TtfFontMetrics::CreateDefault() {
    auto path = FindFontFile();
    if (!path) Log::Fail("find a font", "no DejaVuSans.ttf and no readable \"render.font\"");
    auto fallbacks = FindFallbackFiles();
    if (fallbacks.empty()) Log::Fail("find a CJK font", "Chinese text will show as boxes");
    // With no font found the path is empty, which yields a working object that measures with
    // mFixed rather than a null pointer.
    return std::make_shared<TtfFontMetrics>(path.value_or(""), std::move(fallbacks));
}

std::vector<std::string> TtfFontMetrics::fallbackPaths() const {
    std::vector<std::string> out;
    for (size_t i = 1; i < mFiles.size(); ++i) out.push_back(mFiles[i].path);
    return out;
}

bool TtfFontMetrics::usable() const {
    return Face(14, false) != nullptr;
}

TTF_Font* TtfFontMetrics::Open(File& file, int fontSize, bool bold) const {
    if (file.broken) return nullptr;
    auto key = std::make_pair(ClampSize(fontSize), bold);
    // The cache owns the face, so callers must not close it.
    if (auto it = file.faces.find(key); it != file.faces.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(file.path.c_str(), key.first);
    if (!face) {
        // A file that does not open at one size opens at none: stop trying.
        Log::Fail("open the font \"" + file.path + "\"", TTF_GetError());
        file.broken = true;
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    file.faces[key] = face;
    return face;
}

TTF_Font* TtfFontMetrics::Face(int fontSize, bool bold) const {
    return Open(mFiles.front(), fontSize, bold);
}

TTF_Font* TtfFontMetrics::FaceFor(char32_t cp, int fontSize, bool bold) const {
    TTF_Font* main = Face(fontSize, bold);
    if (!main) return nullptr;
    // Control characters are not searched for in the fallbacks.
    if (cp < 0x20 || TTF_GlyphIsProvided32(main, static_cast<Uint32>(cp))) return main;
    for (size_t i = 1; i < mFiles.size(); ++i)
        if (TTF_Font* face = Open(mFiles[i], fontSize, bold); face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(cp)))
            return face;
    // No file has the glyph, so the main face stands in. A non-null result therefore does not
    // prove the glyph exists, which is why HasGlyph asks the face again.
    return main;
}

bool TtfFontMetrics::HasGlyph(char32_t cp) const {
    TTF_Font* face = FaceFor(cp, 14, false);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(cp));
}

float TtfFontMetrics::Advance(char32_t cp, int fontSize, bool bold) const {
    // Checked before the character itself, so one text never mixes fixed widths with those of a
    // fallback font when the main face is missing.
    if (!Face(fontSize, bold)) return mFixed.Advance(cp, fontSize, bold);
    if (cp < 0x20 && cp != '\t') return 0.f;
    // A tab is as wide as one space, while other control characters take no width.
    if (cp == '\t') cp = ' ';
    TTF_Font* face = FaceFor(cp, fontSize, bold);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0)
        return mFixed.Advance(cp, fontSize, bold);
    return static_cast<float>(advance);
}

float TtfFontMetrics::Ascent(int fontSize) const {
    TTF_Font* face = Face(fontSize, false);
    return face ? static_cast<float>(TTF_FontAscent(face)) : mFixed.Ascent(fontSize);
}

float TtfFontMetrics::Descent(int fontSize) const {
    TTF_Font* face = Face(fontSize, false);
    // SDL_ttf gives the descent as a negative offset from the baseline, so -4 is returned as 4.
    return face ? static_cast<float>(-TTF_FontDescent(face)) : mFixed.Descent(fontSize);
}

float TtfFontMetrics::LineHeight(int fontSize) const {
    TTF_Font* face = Face(fontSize, false);
    return face ? static_cast<float>(TTF_FontLineSkip(face)) : mFixed.LineHeight(fontSize);
}

}  // namespace engine
