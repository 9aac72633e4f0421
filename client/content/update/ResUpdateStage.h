#pragma once

namespace poke {

// The stages of the loading screen's bar, in the order they run.
enum class ResUpdateStage { FirstUnzip = 0, UpdateCheck = 1, DownloadRes = 2, LoadResBundle = 3, Login = 4 };

}  // namespace poke
