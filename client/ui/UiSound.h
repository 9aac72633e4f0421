#pragma once

#include <functional>

namespace poke {

// The views' one way to a sound effect by id; the sound manager by default,
// a recorder in tests.
class UiSound {
public:
    using Player = std::function<void(int id)>;
    static void Play(int id);
    static void SetPlayer(Player player);
};

}  // namespace poke
