#include <vector>

#include "tools/sprite_paint/Sprites.h"

namespace sprites {

void PaintSignInSprites(std::vector<PaintedSprite>& out) {
    (void)out;
}

}  // namespace sprites
