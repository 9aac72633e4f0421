// Templates arrive in downloaded bundles: any bytes either build a tree or are
// refused, and what is built can be drawn and freed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIComponentCache.h"

namespace {

void Check(bool ok) {
    // The trap kills the process, which the fuzzer reports as a crash on the current input.
    if (!ok) __builtin_trap();
}

// Built on the first call and reused for later inputs, along with the one-time log and component
// cache setup.
const engine::TemplateAssets& Assets() {
    static const engine::TemplateAssets assets = [] {
        engine::Log::SetEcho(false);
        engine::UIComponentCache::Clear();
        engine::TemplateAssets a;
        auto atlas = std::make_shared<engine::TextureRef>("atlas", 64, 64);
        // The atlas is captured by value, so both lookups keep it alive after this initializer
        // returns.
        a.sprite = [atlas](const std::string& key) -> std::shared_ptr<engine::Sprite> {
            // Any non-empty key finds an asset, while an empty one gives null, so input bytes can
            // reach both cases.
            if (key.empty()) return nullptr;
            auto s = engine::Sprite::Create(key, atlas);
            s->border = {4.f, 4.f, 4.f, 4.f};
            return s;
        };
        a.texture = [atlas](const std::string& key) -> std::shared_ptr<engine::ITexture> {
            return key.empty() ? nullptr : atlas;
        };
        return a;
    }();
    return assets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Comes before Parse, because the first call also turns off the log echo.
    const auto& assets = Assets();
    auto& world = engine::World::Instance();
    auto root = engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (root) {
        engine::GameObject* made = engine::Template::Instantiate(*root, nullptr, assets);
        if (made)
            for (auto* g : made->GetComponentsInChildren<engine::Graphic>(true)) (void)g->vertices();
    }
    // The world is shared by all inputs, so it is emptied even when the template was refused; an
    // object left over would trap here.
    world.Clear();
    Check(world.ObjectCount() == 0);
    return 0;
}
