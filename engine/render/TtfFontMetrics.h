#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/ui/widgets/FontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Real glyph metrics from one TrueType file through SDL_ttf, one opened
// face per (size, bold). Without a usable file it answers with the fixed
// advances, so layout still works. Main thread.
class TtfFontMetrics : public IFontMetrics {
public:
    // Opens nothing yet; faces open on first use. An empty path means "not found".
    explicit TtfFontMetrics(std::string fontPath);
    ~TtfFontMetrics() override;
    TtfFontMetrics(const TtfFontMetrics&) = delete;
    TtfFontMetrics& operator=(const TtfFontMetrics&) = delete;

    // The config value "render.font" when it names a readable file, else the
    // first readable one of the usual DejaVu places; nothing when none is.
    static std::optional<std::string> FindFontFile();
    // Metrics over FindFontFile() (fixed advances when there is none).
    static std::shared_ptr<TtfFontMetrics> CreateDefault();

    const std::string& fontPath() const { return mPath; }
    // False when no face can be opened (missing or broken file).
    bool usable() const;

    float Advance(char32_t cp, int fontSize, bool bold) const override;
    float Ascent(int fontSize) const override;
    float Descent(int fontSize) const override;
    float LineHeight(int fontSize) const override;

    // The face for drawing; nullptr when unusable. Sizes are clamped to 1..kMaxSize.
    TTF_Font* Face(int fontSize, bool bold) const;

    static constexpr int kMaxSize = 512;

private:
    std::string mPath;
    FixedAdvanceMetrics mFallback;
    mutable std::map<std::pair<int, bool>, TTF_Font*> mFaces;
    mutable bool mBroken = false;
    bool mOwnsTtf = false;
};

}  // namespace engine
