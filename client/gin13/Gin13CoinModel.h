#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "client/core/IMsg.h"
#include "client/table/TableInterfaces.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

class Decimal;
class game_view;

// The own balance beside the own head and the money icons of the head and
// the drop button: the wallet's gold, or the gem balance on gem tables (the
// match reply's play method). A new target only prepares the roll; the text
// changes when a roll runs. Main thread.
class Gin13CoinModel : public IGameViewFunctionModel, public IMsg {
public:
    static constexpr int32_t kTutorialStart = 100000;
    static constexpr int32_t kTutorialTarget = 101080;
    static constexpr float kDropIconScale = 0.55f;
    static constexpr const char* kChipIcon = "Assets/client_res/ui_atlas/cards/chip.asset";
    static constexpr const char* kChipDropIcon = "Assets/client_res/ui_atlas/common/icon_chip.asset";
    static constexpr const char* kGoldIcon = "Assets/client_res/ui_atlas/cards/gold.asset";
    static constexpr const char* kGoldDropIcon = "Assets/client_res/ui_atlas/cards/coin_small.asset";

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    virtual void SetStratCoinInfo();
    virtual void RefPoolCoin();
    virtual void InitCoin();

    // The own money of the table's currency.
    static Decimal GetTypeCoin();
    static bool IsGemTable();

    ~Gin13CoinModel() override;

protected:
    void WalletRoll();
    void InitCoinIcon(bool chips);
    static bool InTutorial();

    game_view* mGameView = nullptr;
    std::vector<eMsg> mMs;

private:
    bool mRegistered_ = false;
};

// The tournament table: the balance is the seat's tournament chips.
class Gin13CoinModelPRIX : public Gin13CoinModel {
public:
    void SetStratCoinInfo() override;
    void RefPoolCoin() override;
    void InitCoin() override;

private:
    static int32_t SeatChips();
};

}  // namespace poke
