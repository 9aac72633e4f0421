/*
 * Passes a request to the next loader and, when a texture comes back, stores it as PNG in a folder
 * before handing it on. Encoding and writing happen inside the completion, so the caller waits for
 * them. A failure to create the folder, encode or write is only logged, and the caller still gets
 * its texture.
 */
#include "client/content/assets/SaveLoadAvator.h"

#include <filesystem>
#include <system_error>

#include "client/content/assets/HashStrCreator.h"
#include "client/core/CustomDebug.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/PngCodec.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

SaveLoadAvator::SaveLoadAvator(std::shared_ptr<ILoadAvator> next, std::string path)
    : mLoadAvator(std::move(next)), mSavePath(std::move(path)) {
    ENGINE_SLOT_CTOR(SaveLoadAvator, mLoadAvator, mSavePath);
    std::error_code ec;
    std::filesystem::create_directories(mSavePath, ec);
    if (ec) CustomDebug::LogWarning("failed to create head cache folder " + mSavePath + ": " + ec.message());
}

void SaveLoadAvator::LoadAvator(const std::string& url, AvatorDown down) {
    ENGINE_SLOT(SaveLoadAvator, LoadAvator, url, down);
    // The path is copied and `this` is not captured, so the completion does not depend on this
    // object still existing.
    mLoadAvator->LoadAvator(url, [path = mSavePath, down = std::move(down)](std::shared_ptr<engine::Texture> tex,
                                                                            const std::string& u) {
        if (tex) {
            engine::RgbaImage image{tex->Width(), tex->Height(), tex->Pixels()};
            auto png = engine::PngCodec::Encode(image);
            if (!png) {
                CustomDebug::LogWarning("failed to encode head image " + u + ": " + png.error().message);
            } else {
                std::string_view bytes(reinterpret_cast<const char*>(png->data()), png->size());
                // The hash is appended with no separator, so the path must end in one: "heads/"
                // and "ab" give "heads/ab", but "heads" gives "headsab". The name comes from the
                // address the next loader reports back.
                auto written = engine::AssetFiles::WriteFileAtomic(path + HashStrCreator::Hash(u), bytes);
                if (!written) CustomDebug::LogWarning("failed to save head image " + u + ": " + written.error().message);
            }
        }
        // Also reached with a null texture, so a failed download is reported too. The texture is
        // moved only here, after its pixels were read.
        down(std::move(tex), u);
    });
}

}  // namespace poke
