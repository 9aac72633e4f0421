#pragma once

#include <chrono>
#include <string>

#include "engine/platform/Result.h"

namespace engine {

// Moves the SQLite file at `path` with its "-wal" and "-shm" aside as
// "<path>.damaged-YYYYMMDDTHHMMSSZ" (the UTC time `now`, nothing a file name
// forbids), or that name with "-2", "-3", ... when an earlier damaged copy
// already holds it; an earlier copy is never overwritten. Returns the new
// name of the database file.
Result<std::string> MoveDamagedStoreAside(const std::string& path, std::chrono::system_clock::time_point now);

}  // namespace engine
