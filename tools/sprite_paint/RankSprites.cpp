#include <vector>

#include "tools/sprite_paint/Sprites.h"

namespace sprites {

void PaintRankSprites(std::vector<PaintedSprite>& out) {
    (void)out;
}

}  // namespace sprites
