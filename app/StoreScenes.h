#pragma once

namespace poke {

// The store's and the wallet's sample screens, over a logged-in player with a real-money balance.
enum class StoreSample {
    Wallet,     // the balance and its two parts, in portrait
    WalletKyc,  // the wallet's prompt to fill in the KYC details first
    AddCash,    // add cash with 2000 chosen
    // The screens opened from the wallet: the KYC form with stored details, withdraw with 150.50 typed, its
    // refused result, the history with a row open, and its range filter.
    Kyc,
    Withdraw,
    WithdrawResult,
    Records,
    RecordsFilter,
};

class StoreScenes {
public:
    static void Show(StoreSample kind);
    // The scene waits for the screen to turn or for its view to open.
    static bool Busy();
};

}  // namespace poke
