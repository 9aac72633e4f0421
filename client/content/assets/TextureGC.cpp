/*
 * Collects the textures behind the head images now on show into a shared set, lets the registry
 * drop stale entries outside that set, then empties it so no raw texture pointer is kept between
 * runs.
 */
#include "client/content/assets/TextureGC.h"

#include "client/content/assets/ImageHolder.h"
#include "client/content/assets/TextureHolder.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void TextureGC::GC(float textureUseTime) {
    ENGINE_SLOT_STATIC(TextureGC, GC, textureUseTime);
    _mNowUseTex.clear();
    for (IHeadImage* img : ImageHolder::Instance().GetNowImages()) {
        if (!img) continue;
        auto sprite = img->HeadSprite();
        if (sprite && sprite->GetTexture()) _mNowUseTex.insert(sprite->GetTexture().get());
    }
    TextureHolder::Instance().RemoveUnmarked(textureUseTime,
                                             [](const engine::Texture* tex) { return _mNowUseTex.count(tex) > 0; });
    _mNowUseTex.clear();
}

}  // namespace poke
