#include <vector>

#include "tools/sprite_paint/Sprites.h"

namespace sprites {

void PaintOfferSprites(std::vector<PaintedSprite>& out) {
    (void)out;
}

}  // namespace sprites
