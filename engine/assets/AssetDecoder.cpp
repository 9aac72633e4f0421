/*
 * Dispatches on the asset type to build one object from raw bytes, naming it after the key's stem.
 * Pictures pass through the PNG codec and, for sprites, the side file; templates and materials are
 * parsed as JSON; text, raw bytes and sound are wrapped undecoded. A decoding error goes through
 * Fail, which logs the reason and yields null.
 */
#include "engine/assets/AssetDecoder.h"

#include "engine/assets/AssetKey.h"
#include "engine/assets/PngCodec.h"
#include "engine/assets/SpriteSideFile.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::shared_ptr<Asset> Fail(std::string_view key, const std::string& why) {
    Log::Fail("load asset " + std::string(key), why);
    return nullptr;
}

}  // namespace

std::shared_ptr<Asset> AssetDecoder::Decode(AssetType type, std::string_view key, std::string bytes,
                                            const std::optional<std::string>& sideFile) {
    std::string name = AssetKey::Stem(key);
    switch (type) {
        case AssetType::Text:
        case AssetType::Bytes:
            return std::make_shared<TextAsset>(type, std::move(name), std::move(bytes));
        case AssetType::SoundClip:
            return std::make_shared<SoundClip>(std::move(name), AssetKey::Extension(key),
                                               std::vector<uint8_t>(bytes.begin(), bytes.end()));
        case AssetType::Texture:
        case AssetType::Sprite: {
            auto image = PngCodec::Decode(bytes);
            if (!image) return Fail(key, image.error().message);
            // The name is copied here, not moved, because a sprite needs it again below.
            auto texture = std::make_shared<Texture>(name, image->width, image->height,
                                                     std::move(image->pixels));
            if (type == AssetType::Texture) return texture;
            SpriteInfo info;
            // Without a side file the sprite covers the whole picture: a 64 by 32 PNG gives width
            // 64 and height 32.
            info.width = static_cast<float>(texture->Width());
            info.height = static_cast<float>(texture->Height());
            if (sideFile) {
                auto parsed = SpriteSideFile::Parse(*sideFile, texture->Width(), texture->Height());
                if (!parsed) return Fail(key, parsed.error().message);
                info = *parsed;
            }
            return std::make_shared<SpriteAsset>(std::move(name), std::move(texture), info);
        }
        case AssetType::Template:
        case AssetType::Material: {
            // The false argument turns exceptions off, so bad JSON comes back as a discarded
            // value.
            auto root = nlohmann::json::parse(bytes, nullptr, false);
            if (root.is_discarded()) return Fail(key, "not valid JSON");
            if (!root.is_object()) return Fail(key, "the top level is not a JSON object");
            return std::make_shared<JsonAsset>(type, std::move(name), std::move(bytes), std::move(root));
        }
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return Fail(key, "unknown asset type");
}

}  // namespace engine
