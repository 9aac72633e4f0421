#pragma once

#include "client/core/MonoSingleton.h"

namespace poke {

// The component on which plain objects run their per-frame routines.
// Released at logout, which stops every routine running on it.
class CoroutineUtil : public MonoSingleton<CoroutineUtil> {};

}  // namespace poke
