#pragma once

#include "engine/platform/Result.h"

namespace poke {

// The client's expected failures use the engine's Result: a value or a
// TextError ("failed to <what>: <why>").
using engine::Result;
using engine::TextError;

}  // namespace poke
