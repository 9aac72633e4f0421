#pragma once

#include <functional>

#include "engine/patch/PatchSlot.h"

namespace poke {

// The in-game store's pages a purchase short of money leads to, numbered as
// the store numbers them.
enum class InnerStorePage { Gold = 0, Diamond = 1 };

// How the table's purchases reach the in-game store, installed by the app at
// start-up; without one the shortage is logged and nothing opens.
class InnerStoreOpener {
public:
    using Opener = std::function<void(InnerStorePage page)>;
    static void Set(Opener opener);
    static void Open(InnerStorePage page);
    static void ResetForTests();
};

}  // namespace poke
