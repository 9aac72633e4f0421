#pragma once

#include <cstddef>
#include <memory>

namespace poke {

// Where an ended table round waits to be freed. A round ends inside calls of
// its own objects (a stage's delivery, a server handler, a button, the
// connection's reconnect), so nothing of it may be freed before the
// outermost of those calls has returned: it is parked here and freed at the
// frame's clean-up, after every handler of the frame has run. Main thread.
class TeenPattiRoundPark {
public:
    // None is ignored.
    static void Park(std::shared_ptr<void> round);
    // What waits for the next clean-up.
    static size_t Count();
    // Frees everything parked now; the frame's clean-up calls it.
    static void FreeParked();
};

}  // namespace poke
