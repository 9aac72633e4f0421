/*
 * Answers a request from the texture registry at once when it can; otherwise asks the next loader
 * and registers what arrives before passing it on. A null result is not registered, so a later
 * request tries the loader again.
 */
#include "client/content/assets/TextureRegistLoadAvator.h"

#include "client/content/assets/TextureHolder.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void TextureRegistLoadAvator::LoadAvator(const std::string& url, AvatorDown down) {
    ENGINE_SLOT(TextureRegistLoadAvator, LoadAvator, url, down);
    if (auto tex = TextureHolder::Instance().GetTexture(url)) {
        down(std::move(tex), url);
        return;
    }
    _mLoad->LoadAvator(url, [down = std::move(down)](std::shared_ptr<engine::Texture> tex, const std::string& u) {
        if (tex) TextureHolder::Instance().RegistTexture(u, tex);
        down(std::move(tex), u);
    });
}

}  // namespace poke
