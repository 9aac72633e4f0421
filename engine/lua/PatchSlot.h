#pragma once

// The slot line lives with the engine's Lua-free patch support; this header
// stays for code that still includes it from here.
#include "engine/patch/PatchSlot.h"
