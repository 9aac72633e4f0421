#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/table/SystemBase.h"

namespace poke {

// The odds panel: after the flop and the turn, while the own player is still
// in and not all-in, one row per better hand type (straight flush down to
// three of a kind) with its share of the completions, behind an eye button.
class TexasRatioSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr const char* kPanel = "commonBtns_tr/ratioResultShow_tr";
    static constexpr const char* kEyeButton = "commonBtns_tr/ratioShowBtn_tr";
    static constexpr const char* kEyeShow = "commonBtns_tr/ratioShowBtn_tr/root/eyeShow_tr";
    static constexpr const char* kEyeHide = "commonBtns_tr/ratioShowBtn_tr/root/eyeHide_tr";
    // Shares at or below this (percent) are not offered.
    static constexpr float kMinShare = 0.00001f;

    struct Row {
        int32_t type = 0;
        float share = 0.0f;
    };
    // The rows the panel lists for these cards, strongest first, and each
    // listed type's share in ratios (by type number). Needs 3 or 4 valid
    // distinct desk cards and two own ones; otherwise nothing is listed.
    static std::size_t CalcRows(std::span<const int32_t> desk, std::span<const int32_t> hole,
                                std::array<float, 11>& ratios, std::array<Row, 6>& rows);

    ~TexasRatioSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    // The table events: new desk cards (and the settlement's street end), a
    // booked bet, the settlement.
    void BigTurnEnd();
    void BetDown();
    void Settle();

    void CalcRatioSetShow();
    void FreshShowRatio();
    void RatioShow(bool show);
    void RatioBtnOnClick();

    std::array<float, 11> ratios_{};
    std::vector<GinPokeData> mCardDatas_;
    bool mRatioCanShowPreCheck = false;
    bool mRatioTouchShow = false;
    // The rows filled last.
    std::array<Row, 6> mRows{};
    std::size_t mRowCount = 0;

private:
    TexasRatioSystem();
    void BindView();

    // Lets the table's deferred actions outlive the system harmlessly.
    std::shared_ptr<TexasRatioSystem*> mSelf_;
    bool mSubscribed_ = false;
    bool mPanelRegistered_ = false;
};

}  // namespace poke
