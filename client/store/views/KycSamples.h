#pragma once

#include <optional>
#include <string_view>

namespace poke {

// The KYC form, the withdraw screen and the history as sample screens (screenshots, the app's scene list),
// on the logged-in player: it gets sample KYC details and balances, and the server's answers are handed to
// the screens directly, so no connection is needed.
class KycSamples {
public:
    enum class Scene { Kyc, Withdraw, WithdrawResult, Records, RecordsFilter };

    // "kyc", "withdraw", "withdraw-result", "records", "records-filter".
    static std::optional<Scene> Named(std::string_view name);
    // Opens the scene's screen over whatever is open; logged and nothing more without a logged-in player.
    static void Show(Scene scene);
};

}  // namespace poke
