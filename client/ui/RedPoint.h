#pragma once

#include "client/core/Singleton.h"

namespace poke {

// Kept as a singleton slot with nothing in it yet.
class RedPoint : public Singleton<RedPoint> {
    friend class Singleton<RedPoint>;

private:
    RedPoint() = default;
};

}  // namespace poke
