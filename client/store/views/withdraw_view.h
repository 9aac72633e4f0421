#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/core/IMsg.h"
#include "client/core/SingleActionCalls.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace poke {

class HyperLinkText;

// A cash withdrawal from the withdrawable balance to the bank account of the stored KYC details: the
// amount is typed in units with at most two decimals, checked against the balance and the single
// withdrawal limits, sent in thousandths, and the server's answer shown in a result panel. Main thread.
class withdraw_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "withdraw_view";
    static constexpr const char* hideId = "withdraw";
    static constexpr int kButtonSound = 2;
    static constexpr int kWarnGroup = 0;
    static constexpr int kMaxAmountChars = 9;
    static constexpr double limtClickTime = 2.0;
    static constexpr const char* kMinKey = "MIN_ONCE_WITHDRAW_NUMBER";
    static constexpr const char* kMaxKey = "MAX_ONCE_WITHDRAW_NUMBER";
    static constexpr const char* kDailyKey = "MAX_DAILY_WITHDRAW_NUMBER";
    static constexpr const char* kDaily2Key = "MAX_DAILY_WITHDRAW_NUMBER_2";

    // The typed amount: whole units, the fraction in thousandths, and their texts.
    struct Amount {
        int64_t noFrag = 0;
        int64_t frag = 0;
        std::string noFragText;
        std::string fragText;
        int64_t Thousandths() const {
            ENGINE_SLOT(withdraw_view::Amount, Thousandths);
            return noFrag * 1000 + frag;
        }
    };

    ~withdraw_view() override;

    // A point only when the text holds none yet, and the digits; everything else is refused.
    static char32_t FilterChar(const std::string& text, char32_t ch);
    // Up to ten leading digits, then after a first point up to two fraction digits; the rest is ignored.
    static Amount GetTextNumbers(std::string_view text);
    // 4 more than the withdrawable balance, 6 less than the smallest, 7 more than the largest single
    // withdrawal, else 0; in 64 bits.
    static int CheckNumberIsRight(int64_t thousandths);
    static std::string GetShowText(int error, const std::string& extraErrorInfo);

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void InitInfo();
    // The balance, the minimum and the stored details, without touching the result panel.
    void FillAmounts();
    void CheckAmount(const std::string& text);
    void ShowState(int state);
    void SubmitBtnOnClick();
    void PayOutResult(const S2CMsgData& data);
    void HideResult();

    engine::GameObject* Back_tr = nullptr;
    engine::Text* haveMoney_txt = nullptr;
    engine::Text* amount_txt = nullptr;
    engine::Text* minTip_txt = nullptr;
    engine::Text* phone_txt = nullptr;
    engine::Text* banknum_txt = nullptr;
    engine::Text* bankInfoname_txt = nullptr;
    engine::Text* bankInfocode_txt = nullptr;
    engine::Text* email_txt = nullptr;
    HyperLinkText* mHyperText_ = nullptr;
    engine::InputField* mInputAmount_ = nullptr;
    engine::GameObject* submit_tr = nullptr;
    engine::Text* errorTip_txt = nullptr;
    engine::GameObject* warning_tr = nullptr;
    engine::GameObject* rechargedBack_tr = nullptr;
    engine::Text* title_txt = nullptr;
    engine::Text* min_txt = nullptr;
    engine::GameObject* complete_tr = nullptr;

    SingleActionCalls mAction_;
    bool limtClickTag = false;
    uint64_t mTween = 0;

private:
    void Subscribe(bool on);
    bool mSubscribed = false;
};

}  // namespace poke
