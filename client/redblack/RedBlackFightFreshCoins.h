#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/redblack/RedBlackTypes.h"
#include "client/table/SystemBase.h"
#include "client/table/UIHeadBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace poke {

// The chip sound of a chip index: 0-1 small, 2-3 middle, 4 big.
int32_t RBChipSound(int32_t chipIdx);

// Each second: what every head slot bet since the last snapshot, the area
// labels, and the heads' gold and throwers.
class RedBlackFightFreshCoins : public SystemBase {
    friend class SystemBase;

public:
    ~RedBlackFightFreshCoins() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    void CalcSubInfo();
    void SetGoldInfo();
    void FreshThrowGold();
    // The gold of a record's chips, summed in 64 bits.
    static int64_t CalcChipNum2Gold(const CustomPerPlayerRaiseInfo& info, const RBChipValues& chips);
    const std::array<CustomPerPlayerRaiseInfo, kRBHeadCount>& SubInfos() const;

protected:
    RedBlackFightFreshCoins();

private:
    std::array<CustomPerPlayerRaiseInfo, kRBHeadCount> mSubInfos;
    std::array<eMsg, 1> mMs_{eMsg::eRBFreshGolds};
    bool mSubscribed_ = false;
};

// The thrower of slots 0 to 5: pending chips released one every 0.2 s.
class UIHeadThrowGold : public IUIHeadBase {
public:
    static constexpr float kTick = 0.2f;
    ~UIHeadThrowGold() override;
    void Fresh(IHeadInfo* info) override;
    // One release step; true when a chip flew.
    virtual bool SubCound(IHeadThrowGold& head);
    const std::array<int32_t, kRBCounterCount>& Pending() const;

protected:
    void Fly(IHeadThrowGold& head, int32_t counter);
    UIHeadShake _mShake;
    std::array<int32_t, kRBCounterCount> _mCount{};
    std::optional<engine::Sequence> _mContinueShake;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// Slot 7: one chip of every pending kind each tick.
class UIHeadOtherThrowGold : public UIHeadThrowGold {
public:
    bool SubCound(IHeadThrowGold& head) override;
};

// Seat 6: flies the chips of the own bet touch at once.
class UIHeadSelfThrowGold : public IUIHeadBase {
public:
    void Fresh(IHeadInfo* info) override;

private:
    UIHeadShake _mShake;
};

}  // namespace poke
