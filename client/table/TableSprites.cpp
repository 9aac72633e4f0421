/*
 * Looks a sprite up through the template loader's own source, and gives null when there is no
 * loader or it has no sprite function set.
 */
#include "client/table/TableSprites.h"

#include "engine/patch/PatchSlot.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Sprite.h"

namespace poke {

std::shared_ptr<engine::Sprite> TableSprites::Load(const std::string& key) {
    ENGINE_SLOT_STATIC(TableSprites, Load, key);
    engine::TemplateLoader* loader = engine::Template::loader();
    if (!loader || !loader->assets().sprite) return nullptr;
    return loader->assets().sprite(key);
}

}  // namespace poke
