#pragma once

namespace poke {

// The kind of update prompt.
enum class StaticErrorType { NetError = 0, NeedUpdate = 1, DownloadError = 2 };

}  // namespace poke
