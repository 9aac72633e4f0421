#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "client/table/SystemBase.h"

namespace poke {

class TexasData;

// The auto buy-in panel, opened from the own coins: the two blinds, the
// amount bought in automatically, and the switch, toggled at the server
// (at most once in 0.8 s). The display follows the server's answer only;
// the last answer carries over to the next hand's table. Main thread.
class TexasAutoBuyInSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int kClickSound = 2;
    static constexpr float kClickGap = 0.8f;
    static constexpr int64_t kBuyInTimes = 100;
    static constexpr const char* kPanel = "commonBtns_tr/AutoBuy_tr";
    static constexpr const char* kBlinds = "commonBtns_tr/AutoBuy_tr/halfOneBetNum_txt";
    static constexpr const char* kBuyIn = "commonBtns_tr/AutoBuy_tr/buyInNum_txt";
    static constexpr const char* kSwitch = "commonBtns_tr/AutoBuy_tr/AutoBuyIn_tr";
    static constexpr const char* kCoins = "commonBtns_tr/selfcoin/remainCoin_txt";

    ~TexasAutoBuyInSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void RegistAutoBuy();
    void AutoBuyInFresh();
    void RegistOpenAutoBuyClick();

    bool mIsRegistOpen = false;
    bool isShow = false;

private:
    TexasAutoBuyInSystem();
    void Toggle();

    std::weak_ptr<TexasData> mData_;
    std::shared_ptr<TexasAutoBuyInSystem*> mSelf_;
    bool mSubscribed_ = false;
    bool mEnded_ = false;
};

}  // namespace poke
