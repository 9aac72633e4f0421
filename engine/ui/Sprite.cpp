/*
 * Maps a sprite's pixel rectangle to texture coordinates and builds sprites that cover a whole
 * texture.
 */
#include "engine/ui/Sprite.h"

namespace engine {

glm::vec4 Sprite::outerUV() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0.f, 0.f, 1.f, 1.f};
    float w = static_cast<float>(texture->width());
    float h = static_cast<float>(texture->height());
    // On a 128-pixel-wide texture, a rect from x 32 to 96 gives u 0.25 to 0.75.
    return {rect.xMin() / w, rect.yMin() / h, rect.xMax() / w, rect.yMax() / h};
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<ITexture> texture, glm::vec2 pivot) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    if (texture)
        s->rect = {0.f, 0.f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Moved last, since the size above is read through this pointer.
    s->texture = std::move(texture);
    s->pivot = pivot;
    return s;
}

}  // namespace engine
