#pragma once

#include <string>

namespace poke {

// The way into the marquee: queues a text on the lobby session and opens
// (or feeds) the marquee view.
class HorseLampTips {
public:
    static void Open(const std::string& con);
};

}  // namespace poke
