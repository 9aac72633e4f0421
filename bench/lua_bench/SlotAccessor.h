#pragma once

#include <cstdint>

namespace bench {

// A trivial accessor with and without its slot line, defined out of line so
// the call itself is what is measured.
class Holder {
public:
    int32_t Plain() const;
    int32_t Slotted() const;

    int32_t mValue = 7;
};

}  // namespace bench
