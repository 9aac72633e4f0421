#include <vector>

#include "tools/sprite_paint/Sprites.h"

namespace sprites {

void PaintPrixSprites(std::vector<PaintedSprite>& out) {
    (void)out;
}

}  // namespace sprites
