#include "app/ContentSetup.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <list>
#include <mutex>
#include <unordered_map>

#include "client/content/AudioMgr.h"
#include "client/content/IAssetLoader.h"
#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/AssetItem.h"
#include "client/content/assets/AssetManager.h"
#include "client/content/assets/ResUtil.h"
#include "client/content/lua/LuaAssets.h"
#include "client/core/CustomDebug.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetKey.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Sprite.h"

namespace poke {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> gRoots;
int gBundleTextLoads = 0;

// The Lua side reads its text assets through the asset manager, so the build
// kind decides where modules come from (the configuration bundle or the
// built-in folders).
class AssetManagerLoader : public IAssetLoader {
public:
    std::shared_ptr<engine::Asset> LoadAsset(engine::AssetType type, const std::string& name,
                                             const std::string& bundle) override {
        auto asset = AssetManager::Instance().LoadAsset(type, name, bundle);
        if (asset && ContentSetup::BundlesOpen()) ++gBundleTextLoads;
        return asset;
    }
};

// From the open bundles when there are any, else from the built-in folders.
std::shared_ptr<engine::Asset> Load(engine::AssetType type, const std::string& key) {
    if (ContentSetup::BundlesOpen()) {
        if (auto asset = AssetManager::Instance().LoadAsset(type, key, "")) return asset;
    }
    return AssetManager::Instance().LoadAsset(PublishLocalAssetItem(ResSource::MobileLocal, type, key));
}

std::optional<engine::RgbaImage> PixelsOf(const std::shared_ptr<engine::Asset>& asset) {
    std::shared_ptr<engine::Texture> texture = std::dynamic_pointer_cast<engine::Texture>(asset);
    if (auto sprite = std::dynamic_pointer_cast<engine::SpriteAsset>(asset)) texture = sprite->GetTexture();
    if (!texture || texture->IsUnloaded() || texture->Width() <= 0) return std::nullopt;
    return engine::RgbaImage{texture->Width(), texture->Height(), texture->Pixels()};
}

// Sprites cut from one picture share one texture while any of them lives, so
// the renderer uploads the picture once; a sprite load keeps the pixels it
// decoded for the first draw, so the picture is decoded once too. The most
// recently used pictures stay alive after their last sprite goes, within a
// budget, so a view opened again (a table after a reconnect) decodes nothing.
class PictureCache {
public:
    static constexpr size_t kMaxHeldBytes = 32u << 20;
    static constexpr size_t kMaxRecentBytes = 48u << 20;
    static constexpr size_t kMaxCuts = 4096;

    // The recent pictures are of one source: once the bundles open, the
    // built-in copies read before them are not kept for later views.
    void SourceIs(bool bundles) {
        std::lock_guard lock(mMutex);
        if (bundles == mFromBundles) return;
        mFromBundles = bundles;
        ClearRecent();
    }
    void DropRecent() {
        std::lock_guard lock(mMutex);
        ClearRecent();
    }
    // A sprite of a picture whose texture still lives, without decoding.
    std::shared_ptr<engine::Sprite> Reuse(const std::string& spriteKey) {
        std::lock_guard lock(mMutex);
        auto it = mCuts.find(spriteKey);
        if (it == mCuts.end()) return nullptr;
        auto texture = it->second.texture.lock();
        if (!texture) return nullptr;
        Touch(texture);
        auto sprite = std::make_shared<engine::Sprite>(it->second.cut);
        sprite->texture = std::move(texture);
        return sprite;
    }
    // The live texture of a picture, or a new one holding `decoded` until its first draw.
    std::shared_ptr<engine::ITexture> TextureOf(const std::string& pictureKey,
                                                const std::shared_ptr<engine::Texture>& decoded) {
        std::lock_guard lock(mMutex);
        if (auto live = mTextures[pictureKey].lock()) {
            Touch(live);
            return live;
        }
        std::shared_ptr<engine::ITexture> texture =
            std::make_shared<engine::TextureRef>(pictureKey, decoded->Width(), decoded->Height());
        mTextures[pictureKey] = texture;
        Hold(pictureKey, decoded);
        Touch(texture);
        return texture;
    }
    void Remember(const std::string& spriteKey, const engine::Sprite& sprite) {
        std::lock_guard lock(mMutex);
        if (mCuts.size() >= kMaxCuts) {
            std::erase_if(mCuts, [](const auto& entry) { return entry.second.texture.expired(); });
            std::erase_if(mTextures, [](const auto& entry) { return entry.second.expired(); });
        }
        Cut& cut = mCuts[spriteKey];
        cut.cut = sprite;
        cut.cut.texture.reset();
        cut.texture = sprite.texture;
    }
    // The pixels a sprite load decoded, handed out once.
    std::shared_ptr<engine::Texture> Take(const std::string& pictureKey) {
        std::lock_guard lock(mMutex);
        auto it = mHeld.find(pictureKey);
        if (it == mHeld.end()) return nullptr;
        auto decoded = std::move(it->second);
        mHeld.erase(it);
        // Held again later, the picture must count as new, not by this old place.
        std::erase(mOrder, pictureKey);
        mHeldBytes -= decoded->Pixels().size();
        return decoded;
    }

private:
    struct Cut {
        engine::Sprite cut;
        std::weak_ptr<engine::ITexture> texture;
    };
    void ClearRecent() {
        mRecent.clear();
        mRecentAt.clear();
        mRecentBytes = 0;
    }
    static size_t BytesOf(const engine::ITexture& texture) {
        return static_cast<size_t>(std::max(0, texture.width())) * static_cast<size_t>(std::max(0, texture.height())) * 4u;
    }
    // The picture becomes the most recent; the least recent beyond the budget
    // are let go (they live on while a sprite holds them).
    void Touch(const std::shared_ptr<engine::ITexture>& texture) {
        auto found = mRecentAt.find(texture.get());
        if (found != mRecentAt.end()) {
            mRecent.splice(mRecent.end(), mRecent, found->second);
            return;
        }
        const size_t bytes = BytesOf(*texture);
        if (bytes > kMaxRecentBytes) return;
        mRecent.push_back(texture);
        mRecentAt[texture.get()] = std::prev(mRecent.end());
        mRecentBytes += bytes;
        while (mRecentBytes > kMaxRecentBytes && !mRecent.empty()) {
            mRecentBytes -= BytesOf(*mRecent.front());
            mRecentAt.erase(mRecent.front().get());
            mRecent.pop_front();
        }
    }
    void Hold(const std::string& pictureKey, const std::shared_ptr<engine::Texture>& decoded) {
        if (decoded->Pixels().size() > kMaxHeldBytes || mHeld.count(pictureKey)) return;
        // Pictures loaded but never drawn must not pile up: the oldest go first.
        while (mHeldBytes + decoded->Pixels().size() > kMaxHeldBytes && !mOrder.empty()) {
            auto it = mHeld.find(mOrder.front());
            mOrder.pop_front();
            if (it == mHeld.end()) continue;
            mHeldBytes -= it->second->Pixels().size();
            mHeld.erase(it);
        }
        mHeld[pictureKey] = decoded;
        mOrder.push_back(pictureKey);
        mHeldBytes += decoded->Pixels().size();
    }

    std::mutex mMutex;
    std::unordered_map<std::string, Cut> mCuts;
    std::unordered_map<std::string, std::weak_ptr<engine::ITexture>> mTextures;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture>> mHeld;
    std::deque<std::string> mOrder;
    size_t mHeldBytes = 0;
    std::list<std::shared_ptr<engine::ITexture>> mRecent;
    std::unordered_map<const engine::ITexture*, std::list<std::shared_ptr<engine::ITexture>>::iterator> mRecentAt;
    size_t mRecentBytes = 0;
    bool mFromBundles = false;
};

PictureCache& Pictures() {
    static PictureCache cache;
    return cache;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string ContentSetup::ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::vector<std::string> ContentSetup::AuthoredRoots(const std::string& executableDir) {
    std::vector<std::string> roots;
    std::error_code ec;
    const std::string configured = engine::Config::GetString("content.builtinRoot", "");
    if (!configured.empty()) roots.push_back(configured);
    // Walking up from the executable: the authored content (it has the view
    // templates) comes first, a generated folder of the build (protocol
    // schemas) after it.
    std::string authored;
    std::vector<std::string> generated;
    for (fs::path dir = fs::path(executableDir); !dir.empty(); dir = dir.parent_path()) {
        const fs::path candidate = dir / "assets";
        if (fs::is_directory(candidate / "client_res", ec)) {
            if (fs::is_directory(candidate / "client_res" / "prefab", ec)) {
                if (authored.empty()) authored = candidate.string();
            } else {
                generated.push_back(candidate.string());
            }
        }
        if (!authored.empty() || dir == dir.parent_path()) break;
    }
    if (configured.empty() && !authored.empty()) roots.push_back(authored);
    for (const std::string& g : generated)
        if (std::find(roots.begin(), roots.end(), g) == roots.end()) roots.push_back(g);
    return roots;
}

std::vector<std::string> ContentSetup::BuiltinRoots(PublishType type, const std::string& executableDir) {
    if (type != PublishType::MobileAssetBundle) return AuthoredRoots(executableDir);
    // The package carries every built-in resource it reads; the source tree
    // is never looked at, so a copied or installed client finds the same.
    std::vector<std::string> roots{engine::Paths::PackagedContentPath() + "/" + kPackagedResources};
    const std::string configured = engine::Config::GetString("content.builtinRoot", "");
    if (!configured.empty()) roots.push_back(configured);
    return roots;
}

void ContentSetup::Apply(bool local, const std::string& executableDir) {
    const std::string packaged = engine::Config::GetString("content.packagedPath", "");
    if (!packaged.empty()) engine::Paths::SetPackagedContentPath(packaged);
    const PublishType type = local ? PublishType::MobileLocal : PublishType::MobileAssetBundle;
    PublishTypeHolder::Set(type);

    gRoots = BuiltinRoots(type, executableDir);
    AssetManager::SetBuiltinRes(engine::BuiltinResources(gRoots));
    // The views' templates tell a content folder from one of version files.
    std::error_code ec;
    const auto withTemplates = std::find_if(gRoots.begin(), gRoots.end(), [&ec](const std::string& root) {
        return fs::is_directory(fs::path(root) / "client_res" / "prefab", ec);
    });
    if (withTemplates == gRoots.end())
        CustomDebug::LogError(local ? std::string("failed to find the built-in assets: set content.builtinRoot")
                                    : "failed to find the built-in assets: " + gRoots.front() +
                                          " holds none (set content.packagedPath)");
    const std::string from = withTemplates == gRoots.end() ? std::string("nowhere") : *withTemplates;

    LuaAssets::SetLoader(std::make_shared<AssetManagerLoader>());
    AudioMgr::SetAssetLoader([]() -> IAssetLoader* { return &AssetManager::Instance(); });

    // Said on the console too: which content a run used is the first thing to know.
    const std::string said =
        local ? "content: MobileLocal from " + from
              : "content: MobileAssetBundle from " + ResUtil::androidBundleExportPath() + ", built-in from " + from;
    CustomDebug::Log(said);
    // Standard error: programs linking the client (the benchmarks) keep stdout for their own output.
    std::fprintf(stderr, "cardroom: %s\n", said.c_str());
}

int ContentSetup::BundleTextLoads() {
    return gBundleTextLoads;
}

const std::vector<std::string>& ContentSetup::Roots() {
    return gRoots;
}

bool ContentSetup::BundlesOpen() {
    if (PublishTypeHolder::Get() != PublishType::MobileAssetBundle || AssetBundleManager::isRelaseIns())
        return false;
    auto bundle = AssetBundleManager::Instance().GetBundleExItem(ResUtil::resBundleName);
    return bundle && bundle->Bundle() != nullptr;
}

std::optional<std::string> ContentSetup::TemplateText(const std::string& key) {
    auto json = std::dynamic_pointer_cast<engine::JsonAsset>(Load(engine::AssetType::Template, key));
    if (!json || json->IsUnloaded()) return std::nullopt;
    return json->Text();
}

void ContentSetup::DropRecentPictures() { Pictures().DropRecent(); }

std::shared_ptr<engine::Sprite> ContentSetup::LoadSprite(const std::string& key) {
    Pictures().SourceIs(BundlesOpen());
    if (auto reused = Pictures().Reuse(key)) return reused;
    auto asset = std::dynamic_pointer_cast<engine::SpriteAsset>(Load(engine::AssetType::Sprite, key));
    if (!asset || asset->IsUnloaded() || !asset->GetTexture()) return nullptr;
    const engine::SpriteInfo& info = asset->Info();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = asset->Name();
    // The renderer asks for the pixels by the picture's key.
    const std::string picture = engine::AssetKey::IsSpriteKey(key) ? engine::AssetKey::SpriteImageKey(key) : key;
    sprite->texture = Pictures().TextureOf(picture, asset->GetTexture());
    sprite->rect = engine::Rect{info.x, info.y, info.width, info.height};
    sprite->pivot = {info.pivotX, info.pivotY};
    sprite->border = {info.borderLeft, info.borderBottom, info.borderRight, info.borderTop};
    sprite->pixelsPerUnit = info.pixelsPerUnit;
    Pictures().Remember(key, *sprite);
    return sprite;
}

std::optional<engine::RgbaImage> ContentSetup::LoadPixels(const engine::ITexture& texture) {
    const std::string& key = texture.key();
    if (auto held = Pictures().Take(key)) return PixelsOf(held);
    if (auto pixels = PixelsOf(Load(engine::AssetType::Texture, key))) return pixels;
    // A sprite's side file names its picture beside it.
    if (EndsWith(key, ".asset"))
        return PixelsOf(Load(engine::AssetType::Texture, key.substr(0, key.size() - 6) + ".png"));
    return std::nullopt;
}

}  // namespace poke
