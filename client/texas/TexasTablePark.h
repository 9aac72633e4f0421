#pragma once

#include <cstddef>
#include <memory>

namespace poke {

// Where a replaced hold'em table (its data and systems, at a reconnect also
// its connection and owner) waits to be freed. The replacing call runs
// inside the old table's own handlers and callbacks, so the old one is freed
// at the frame's clean-up, after every handler of the frame has returned.
// Main thread.
class TexasTablePark {
public:
    // None is ignored.
    static void Park(std::shared_ptr<void> held);
    static size_t Count();
    // Frees everything parked now; the frame's clean-up calls it.
    static void FreeParked();
};

}  // namespace poke
