#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/core/SingleActionCallUtil.h"
#include "client/table/SystemBase.h"
#include "client/table/UIHeadBase.h"
#include "engine/scene/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace poke {

class ButtonWarp;
class TexasData;

// The raise slider: its value can be set without firing its listener, so
// only the player's drag reaches the bar.
class NoNotifySlider {
public:
    explicit NoNotifySlider(engine::Slider* slider);
    void SetValNoNotify(float v);
    engine::Slider* Get() const;

private:
    engine::Handle<engine::Slider> mSlider_;
};

// A seat's bet label: its state's name and the street's bet, or hidden while
// the seat has no state or no player (a state getter answers -1 then).
class TexasBetState : public IUIHeadBase {
public:
    using TextGet = std::function<engine::Text*()>;
    using IntGet = std::function<int32_t()>;

    TexasBetState(TextGet stateTxt, TextGet numTxt, IntGet state, IntGet num);
    void Fresh(IHeadInfo* info) override;

private:
    TextGet mStateTxt;
    TextGet mNumTxt;
    IntGet mState;
    IntGet mNum;
};

// The own betting control: on the own turn fold, check or call, and raise
// (through the raise panel) or all-in; on another seat's turn the four
// pre-selections, one of which may be armed and goes by itself at the own
// turn. It sends the chosen action on the game connection and hides itself
// when the server books the bet; the server decides what is legal.
// Amounts are worked in 64 bits and kept within 32. Main thread.
class TexasBetBtnSystem : public SystemBase {
    friend class SystemBase;

public:
    enum class ePredic : int32_t { eNone = 0, eFold = 1, eCheck = 2, eCall = 3, eAnyCall = 4 };

    static constexpr int kClickSound = 2;
    static constexpr int kSliderSound = 55;
    static constexpr float kSliderSoundGap = 0.4f;
    // From here the slider means everything the player has.
    static constexpr float kSliderAll = 0.99f;
    static constexpr const char* kSliderSourceName = "texasSliderAudio";

    static constexpr const char* kFold = "fold_tr";
    static constexpr const char* kCheck = "check_tr";
    static constexpr const char* kCall = "call_tr";
    static constexpr const char* kCallNum = "call_tr/btnroot/callNum_txt";
    static constexpr const char* kAllIn = "allIn_tr";
    static constexpr const char* kAdd = "add_tr";
    static constexpr const char* kPredicFold = "predicFold_tr";
    static constexpr const char* kPredicCheck = "predicCheck_tr";
    static constexpr const char* kPredicCall = "predicCall_tr";
    static constexpr const char* kPredicAnyCall = "predicAnyCall_tr";
    static constexpr const char* kPredicCallNum = "predicCall_tr/btnroot/predicCallNum_txt";
    static constexpr const char* kPanel = "commonBtns_tr/addCoinRoot_tr";

    ~TexasBetBtnSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    // Table events.
    void TurnBegin();
    void GameSettle();
    void BigTurnEnd();
    void ServerBetDown();

    void FoldBtnOnClick();
    void CheckBtnOnClick();
    void CallBtnOnClick();
    void AllInOnClick();
    void OpenAddBetOnClick();
    void AddBetConfirmOnClick();
    void PredicFoldOnClick();
    void PredicCheckOnClick();
    void PredicCallOnClick();
    void PredicAnyCallOnClick();
    void AddBetBtnCallBack();
    void SubBetBtnCallBack();
    void HalfPoolBtnCallBack();
    void AllPoolBtnCallBack();
    void AllInBtnCallBack();
    void SliderProcessCallBack(float t);

    // Only on the own turn; otherwise nothing at all.
    void SendTurnBet(int32_t count);
    void SendTurnFold();

    bool NeedShowBtnState() const;
    void GetNumber(int32_t& callNum, int32_t& allInNum) const;
    bool CanCall(int32_t& callNum) const;
    void ClearPredicFlag(ePredic flag);
    void HidePredic();
    void FreshPredic();
    void ShowPredicSelect();
    void SendPreDic();
    void HideBetBtns();
    void OpenAddBet();
    void SetAddBetNumber(int32_t betNumber, bool setSlider);
    void ShowAddSubBtnState();

    int32_t mCallNum = 0;
    int32_t mAllInNum = 0;
    int32_t mAddBetNum = 0;
    std::shared_ptr<ButtonWarp> mBetAddBtn;
    std::shared_ptr<ButtonWarp> mBetSubBtn;
    std::shared_ptr<ButtonWarp> mHalfPoolBtn;
    std::shared_ptr<ButtonWarp> mAllPoolBtn;
    std::shared_ptr<ButtonWarp> mAllInBtn;
    int32_t mBetAddMin = 0;
    int32_t mBetAddMax = 0;
    std::unique_ptr<NoNotifySlider> mSlider;
    std::shared_ptr<TranseData> mTurnDownTrans = std::make_shared<TranseData>();
    ePredic mPreDic = ePredic::eNone;
    int32_t mSliderVal = 0;
    float mSliderPlayAudioTime = 0.f;
    engine::Handle<engine::AudioSource> mSliderAudioSource;

private:
    TexasBetBtnSystem();
    void RegistBtnEvent();
    void RegistAddBetEvent();
    void TogglePredic(ePredic flag);
    // The hand this system was made for; none once it is gone.
    std::shared_ptr<TexasData> Data() const;
    // Calls `what` while the system lives and has not ended.
    std::function<void()> Guarded(void (TexasBetBtnSystem::*what)());

    std::weak_ptr<TexasData> mData_;
    std::shared_ptr<TexasBetBtnSystem*> mSelf_;
    bool mSubscribed_ = false;
    bool mEnded_ = false;
};

}  // namespace poke
