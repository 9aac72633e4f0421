/*
 * Answers from a cached file when one can be read, and otherwise hands the request and its
 * callback to the next loader. Nothing is written to the cache here.
 */
#include "client/content/assets/UseCacheLoadAvator.h"

#include <filesystem>
#include <system_error>

#include "client/content/assets/HashStrCreator.h"
#include "client/content/assets/HeadDownload.h"
#include "client/core/CustomDebug.h"
#include "engine/assets/AssetFiles.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void UseCacheLoadAvator::LoadAvator(const std::string& url, AvatorDown down) {
    ENGINE_SLOT(UseCacheLoadAvator, LoadAvator, url, down);
    // The hash is appended with no separator, so mPath_ must already end in one.
    const std::string file = mPath_ + HashStrCreator::Hash(url);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        auto bytes = engine::AssetFiles::ReadFile(file);
        if (bytes) {
            down(HeadDownload::DecodeTexture(*bytes, url), url);
            return;
        }
        CustomDebug::LogWarning("failed to read head cache " + file + ": " + bytes.error().message);
    }
    mLoad_->LoadAvator(url, std::move(down));
}

}  // namespace poke
