// sprite_paint --out DIR [--fonts DIR]
// Paints every sprite of the client into DIR/client_res/ (PNGs and the side
// files of nine-sliced ones). A file whose bytes are unchanged is left alone.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/SpriteSideFile.h"
#include "tools/sprite_paint/Sprites.h"

namespace {

// Returns true both when the file already holds these bytes and when it has been replaced; false
// means the write or the rename failed.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& bytes) {
    {
        // The block closes the input before the rename below, since some platforms refuse to
        // replace an open file.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return true;
        }
    }
    // An error here is not checked at once: without the folder the temporary file cannot be
    // opened, and the stream test reports it.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary file sits beside its target so that the rename stays within one file system.
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, fonts = sprites::PaintFonts::DefaultFolder();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last, with no value after it, falls through to the usage text. Exit code
        // 2 means bad arguments, 1 a failure in the work itself.
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--fonts" && i + 1 < argc) {
            fonts = argv[++i];
        } else {
            std::fprintf(stderr, "usage: sprite_paint --out DIR [--fonts DIR]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: sprite_paint --out DIR [--fonts DIR]\n");
        return 2;
    }
    sprites::PaintFonts paintFonts(fonts);
    if (!paintFonts.usable()) {
        std::fprintf(stderr, "sprite_paint: the DejaVu fonts are not in %s (install fonts-dejavu-core)\n", fonts.c_str());
        return 1;
    }
    int written = 0;
    for (const auto& sprite : sprites::PaintAll(paintFonts)) {
        auto png = engine::PngCodec::Encode(sprite.image);
        if (!png) {
            std::fprintf(stderr, "sprite_paint: %s: %s\n", sprite.path.c_str(), png.error().message.c_str());
            return 1;
        }
        // The path ui_atlas/wallet/info ends up as DIR/client_res/ui_atlas/wallet/info.png. A
        // failure stops the run and leaves the sprites already written in place.
        const std::filesystem::path base = std::filesystem::path(out) / "client_res" / sprite.path;
        bool ok = WriteIfChanged(base.string() + ".png", std::string(png->begin(), png->end()));
        // Only sprites that carry borders get a side file, and only once their picture is in
        // place.
        if (ok && sprite.sliced) ok = WriteIfChanged(base.string() + ".asset", engine::SpriteSideFile::Write(*sprite.sliced));
        if (!ok) {
            std::fprintf(stderr, "sprite_paint: cannot write %s\n", base.c_str());
            return 1;
        }
        // Counts sprites, not files, and includes those left unchanged.
        ++written;
    }
    std::printf("sprite_paint: %d sprites in %s\n", written, out.c_str());
    return 0;
}
