#pragma once

#include <vector>

#include "tools/sprite_paint/Sprites.h"

namespace sprites {

// The lobby screens' pictures: backdrop, game tiles, head, money and menu
// icons, billboard buttons, appended to `out`.
void PaintLobby(const PaintFonts& fonts, std::vector<PaintedSprite>& out);

}  // namespace sprites
