#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/table/SystemBase.h"
#include "engine/scene/Handle.h"
#include "role.pb.h"

namespace engine {
class Text;
}

namespace poke {

class ButtonWarp;
class SingleAnimation;
class TeenPattiData;

// The action strip of the own player: which of the blind/chaal, rate, pack
// and show buttons look usable, the amount the bet button pays, the table
// limits shown while it is not the own turn, the side-show answer, and the
// blinking money warning with the store once the money has run out. It only
// draws; the button system's own wrappers of the same buttons take the
// presses. One per table round, ended by eGameOver. Main thread.
class TeenPattiPanelSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr int kClickSound = 2;
    static constexpr int kLastBetSound = 232;
    static constexpr float kToastSeconds = 5.f;
    static constexpr double kBlinkSeconds = 0.5;
    static constexpr const char* kShowSprite = "Assets/client_res/ui_atlas/teenpatti/btn_show.asset";
    static constexpr const char* kBetSprite = "Assets/client_res/ui_atlas/cards/btn_sort.asset";
    static constexpr const char* kPackSprite = "Assets/client_res/ui_atlas/cards/btn_group.asset";
    static constexpr const char* kGreySprite = "Assets/client_res/ui_atlas/lobby/btn_grey.asset";
    static constexpr const char* kOwnCoinText = "coinRoot/coinNum";
    // The store's pages.
    static constexpr int32_t kGoldPage = 0;
    static constexpr int32_t kDiamondPage = 1;

    enum class Btn { Show, Bet, Sub, Add, Pack };

    ~TeenPattiPanelSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    // Column "value" of `key` in the configuration's single_value; 0 (logged)
    // when the table or the row is missing.
    static int32_t SingleInt(const std::string& key);
    // The stake has reached half of MAX_CHAAL boots; the boot reads 0 before
    // the hand's begin message. 64-bit products.
    static bool GetIsMaxChaal();
    // 1 while the seat map is empty or the own seat is blind, else 2.
    static int32_t OwnMultiplier(const TeenPattiData& data);
    // An amount as the table shows it: B and M, no K; thousandths of a gem
    // in the two-decimal form on a gem table.
    static std::string GetIsGemNum(int64_t amount);

    void ChipsDataInit();
    void GetGameExtent(int32_t lv, int32_t& floor, int32_t& ceiling, int32_t& ante) const;
    void InitBtnUI();
    void RefOpPlanState();
    void ResetOpState();
    void ResetPlanInfo();
    void ResetSelThanCard();
    void RefOpBtnState();
    void RefBetBtnState();
    void RefGoldShow();
    void RefPanelDiscardPack();
    void SetSelThanCard();
    void SetPaneState(bool isShow);
    void InitPlaninfo();
    void RefPlaninfo();
    void RefOpBtnIsClick();
    void RefShowBtnIsClick();
    void RefBetBtnIsClick();
    void RefPackBtnIsClick();
    void RefBetTips();
    void StartTwinkle(bool IsFinally);
    void EndTwinkle();

    // The wrapper the strip greys the button with; none before it is made.
    const ButtonWarp* GetBtn(Btn which) const;
    bool IsBlinking() const;
    bool mIsFinally = false;

protected:
    TeenPattiPanelSystem();

private:
    std::shared_ptr<ButtonWarp>& Wrapper(Btn which);
    // Normal with `sprite`, or disabled and grey.
    void SetSortAndGroupBtn(Btn which, bool enabled, const char* sprite);
    void WriteLimits(int64_t boot);
    void PlayAudio();
    void BlinkTick();

    std::shared_ptr<ButtonWarp> ThanCardBtn, BetBtn, SubBtn, AddBtn, PackBtn;
    engine::Handle<SingleAnimation> ChipContentAni;
    std::optional<role::GameChipsControl> _gameColInfo;
    engine::Handle<engine::Text> mOwnCoinText_;
    int mBlinkCount_ = 0;
    std::array<eMsg, 15> mMs_;
    bool mSubscribed_ = false;
    // The blink's ticks may outlive the system; they check this first.
    std::shared_ptr<int> mAlive_ = std::make_shared<int>(0);
};

}  // namespace poke
