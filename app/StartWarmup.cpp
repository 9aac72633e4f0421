/*
 * Lists the sprite keys in a view's template, then loads and uploads those sprites over many
 * frames from one late-update hook. The hook's shared Warm state carries the list, the position in
 * it and the loaded sprites from frame to frame. Start has to be called while the loading_view
 * instance exists, since the hook takes its absence as the signal to release everything and remove
 * itself.
 */
#include "app/StartWarmup.h"

#include <climits>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "app/ContentSetup.h"
#include "client/content/assets/PublishType.h"
#include "client/content/update/loading_view.h"
#include "engine/render/Renderer.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "engine/ui/Sprite.h"

namespace poke {

namespace {

// Depth first, a node's own components before its children. `seen` drops repeats while `out` keeps
// the order of first sight: a root with sprite a and a child with b and a gives a, b. Nodes or
// components of another JSON shape are skipped.
void Collect(const nlohmann::json& node, std::set<std::string>& seen, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (const auto& c : *components) {
            if (!c.is_object()) continue;
            auto sprite = c.find("sprite");
            if (sprite != c.end() && sprite->is_string() && !sprite->get_ref<const std::string&>().empty() &&
                seen.insert(sprite->get<std::string>()).second)
                out.push_back(sprite->get<std::string>());
        }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) Collect(child, seen, out);
}

// Owned by the hook's closure, so it lives as long as the hook does. `next` is the first key not
// yet tried.
struct Warm {
    engine::Renderer* renderer = nullptr;
    std::string key;
    bool listed = false;
    std::vector<std::string> keys;
    size_t next = 0;
    std::vector<std::shared_ptr<engine::Sprite>> held;
    engine::Engine::HookId hook = 0;
};

}  // namespace

std::vector<std::string> StartWarmup::SpriteKeys(const nlohmann::json& root) {
    std::set<std::string> seen;
    std::vector<std::string> out;
    Collect(root, seen, out);
    return out;
}

void StartWarmup::Start(engine::Renderer& renderer, const std::string& viewName) {
    auto warm = std::make_shared<Warm>();
    warm->renderer = &renderer;
    warm->key = engine::TemplateLoader::ViewKey(viewName);
    // Late in the frame, after the start-up steps of this frame have run.
    warm->hook = engine::Engine::Instance().AddHook(
        engine::FramePhase::LateUpdate,
        [warm] {
            // Zero marks the work as finished, so a further call does nothing.
            if (!warm->hook) return;
            // The view has taken over (or start-up went elsewhere): let go.
            if (!loading_view::Instance()) {
                warm->held.clear();
                engine::Engine::Instance().RemoveHook(warm->hook);
                warm->hook = 0;
                return;
            }
            // The bundle build's pictures come from the bundles, once open.
            if (PublishTypeHolder::Get() == PublishType::MobileAssetBundle && !ContentSetup::BundlesOpen()) return;
            // The process's one time source, so a test can say what a load costs.
            const engine::Clock& clock = engine::Clock::Instance();
            const double start = clock.Now();
            // Set before the parse, so a missing or unreadable template is not tried again every
            // frame; the key list then just stays empty. Parsing gets a frame to itself, and
            // loading starts on the next one.
            if (!warm->listed) {
                warm->listed = true;
                if (auto text = ContentSetup::TemplateText(warm->key))
                    if (auto json = engine::Template::Parse(*text, warm->key)) warm->keys = SpriteKeys(*json);
                return;
            }
            // The clock counts seconds, hence the factor of 1000. The budget is tested before a
            // load, never during one: with loads of 5 ms, one starts at 0 and one at 5, and the
            // loop stops at 10, past the 8 ms.
            while (warm->next < warm->keys.size() &&
                   (clock.Now() - start) * 1000.0 < kFrameBudgetMs) {
                if (auto sprite = ContentSetup::LoadSprite(warm->keys[warm->next])) {
                    warm->renderer->WarmTexture(sprite->texture);
                    warm->held.push_back(std::move(sprite));
                }
                // Moves on after a failed load too, so one missing picture does not hold up the
                // rest.
                ++warm->next;
            }
        },
        INT_MAX);
}

}  // namespace poke
