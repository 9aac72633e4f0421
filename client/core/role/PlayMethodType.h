#pragma once

namespace poke {

// The play methods, as the server numbers them.
enum PlayMethodType : int {
    Play_TeenPatti = 0,
    Play_Private = 1,
    Play_13 = 2,
    Play_Gin = 3,
    Play_Rummy500 = 4,
    Play_Pool = 5,
    Play_Rummy500Tow = 6,
    Play_RedBlackFight = 7,
    Play_Texas = 8,
    Play_MalayRy_3 = 9,
    Play_MalayRy_4 = 10,
    Play_13Gem = 11,
    Play_PoolGem = 12,
    Play_TeenPattiGem = 13,
    Null = 14,
    Play_13PRIX = 100,
};

}  // namespace poke
