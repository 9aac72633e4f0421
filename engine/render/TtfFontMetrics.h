#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/widgets/FontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Real glyph metrics from TrueType files through SDL_ttf, one opened face
// per (file, size, bold). The first file is the main font; a character it
// lacks is measured and drawn from the first fallback file that has it (the
// Latin font has no CJK, the CJK font covers it), so a line mixes both.
// Line metrics come from the main font. Without a usable file it answers
// with the fixed advances, so layout still works. Main thread.
class TtfFontMetrics : public IFontMetrics {
public:
    // Opens nothing yet; faces open on first use. An empty path means "not found".
    explicit TtfFontMetrics(std::string fontPath, std::vector<std::string> fallbackPaths = {});
    ~TtfFontMetrics() override;
    TtfFontMetrics(const TtfFontMetrics&) = delete;
    TtfFontMetrics& operator=(const TtfFontMetrics&) = delete;

    // The config value "render.font" when it names a readable file, else the
    // first readable one of the usual DejaVu places; nothing when none is.
    static std::optional<std::string> FindFontFile();
    // The CJK fallbacks: "render.fallbackFont" when it names a readable file,
    // then the readable ones of the usual WenQuanYi and Noto CJK places.
    static std::vector<std::string> FindFallbackFiles();
    // Metrics over FindFontFile() and FindFallbackFiles() (fixed advances
    // when there is no font at all).
    static std::shared_ptr<TtfFontMetrics> CreateDefault();

    const std::string& fontPath() const { return mFiles.front().path; }
    std::vector<std::string> fallbackPaths() const;
    // False when no face of the main font can be opened (missing or broken file).
    bool usable() const;
    // True when some usable file has a glyph for `cp`.
    bool HasGlyph(char32_t cp) const;

    float Advance(char32_t cp, int fontSize, bool bold) const override;
    float Ascent(int fontSize) const override;
    float Descent(int fontSize) const override;
    float LineHeight(int fontSize) const override;

    // The main face, for line metrics; nullptr when unusable. Sizes are clamped to 1..kMaxSize.
    TTF_Font* Face(int fontSize, bool bold) const;
    // The face that draws `cp`: the main one when it has the glyph, else the
    // first fallback that has it, else the main one (which draws its
    // missing-glyph box).
    TTF_Font* FaceFor(char32_t cp, int fontSize, bool bold) const;

    static constexpr int kMaxSize = 512;

private:
    struct File {
        std::string path;
        std::map<std::pair<int, bool>, TTF_Font*> faces;
        bool broken = false;
    };
    TTF_Font* Open(File& file, int fontSize, bool bold) const;

    mutable std::vector<File> mFiles;  // the main font first
    FixedAdvanceMetrics mFixed;
    bool mOwnsTtf = false;
};

}  // namespace engine
