/*
 * Keeps one process-wide loader and reads text assets through it. Both a missing loader and a
 * missing asset come back as no value, which callers can tell from an empty text.
 */
#include "client/content/lua/LuaAssets.h"

#include "engine/assets/Asset.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

std::shared_ptr<IAssetLoader>& Slot() {
    static std::shared_ptr<IAssetLoader> loader;
    return loader;
}

}  // namespace

void LuaAssets::SetLoader(std::shared_ptr<IAssetLoader> loader) {
    ENGINE_SLOT_STATIC(LuaAssets, SetLoader, loader);
    Slot() = std::move(loader);
}

std::shared_ptr<IAssetLoader> LuaAssets::Loader() {
    ENGINE_SLOT_STATIC(LuaAssets, Loader);
    return Slot();
}

std::optional<std::string> LuaAssets::ReadText(std::string_view assetKey) {
    ENGINE_SLOT_STATIC(LuaAssets, ReadText, assetKey);
    // This copy keeps the loader alive through the read, even if SetLoader replaces it meanwhile.
    std::shared_ptr<IAssetLoader> loader = Slot();
    if (!loader) return std::nullopt;
    auto asset = loader->LoadAsset(engine::AssetType::Text, std::string(assetKey), "");
    // Null for a missing asset as well as for one of another class.
    auto* text = dynamic_cast<engine::TextAsset*>(asset.get());
    if (text == nullptr || text->IsUnloaded()) return std::nullopt;
    return text->Text();
}

}  // namespace poke
