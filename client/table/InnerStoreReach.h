#pragma once

#include <cstdint>
#include <functional>

namespace poke {

// How the tables reach the in-game store, a panel of the store layer above every game: the app installs its
// opener and closer. Pages are the store's own: gold 0, gems 1, gold for gems 2.
class InnerStoreReach {
public:
    static constexpr int32_t kGoldPage = 0;
    static constexpr int32_t kDiamondPage = 1;
    static constexpr int32_t kExchangeGoldPage = 2;

    struct Hooks {
        std::function<void(int32_t page)> open;
        std::function<void()> close;
    };
    static void Install(Hooks hooks);
    static void ResetForTests();

    // Without an installed store the panel is asked of the view manager by name, which logs it missing.
    static void Open(int32_t page);
    // Closes the panel when it is open; nothing otherwise.
    static void Close();
};

}  // namespace poke
