#pragma once

#include <array>
#include <string>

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

class DokyData;

// Add cash: six preset amounts or a typed one of 100 to 9999 whole units; the lobby answers with the payment
// page, shown in the web page view. The direct gateway order (SendAddMoney) is the other road to a page.
class moneyshow_view : public UIBase {
public:
    static constexpr const char* kName = "moneyshow_view";
    static constexpr const char* kWaitKey = "addcash";
    static constexpr int kButtonSound = 2;
    static constexpr int kMinAmount = 100;
    static constexpr int kMaxAmount = 9999;
    static constexpr int kMaxDigits = 4;
    static constexpr int kSlots = 9;
    // The ending actions' group, and its slots: the warning and the highlighted preset's label.
    static constexpr int kGroup = 0;
    static constexpr int kWarningSlot = 0;
    static constexpr int kHighlightSlot = 2;

    std::array<int, 6> addMoneys{8000, 5000, 2000, 1000, 500, 100};
    SingleActionCalls mAction;
    engine::InputField* mInput_ = nullptr;
    std::array<engine::GameObject*, kSlots> items{};
    engine::GameObject* Back_tr = nullptr;
    engine::GameObject* choose_tr = nullptr;
    engine::GameObject* intputMoney_tr = nullptr;
    engine::Text* errorTip_txt = nullptr;
    engine::GameObject* addCash_tr = nullptr;

    void OnCreate() override;
    void OnRelease() override;

    // True when the field holds text; else the warning pops and false.
    bool CheckInput();
    // 0 with the integer clamped to 100..9999 in `inputNumber`; 1 with -1 when `input` is no integer.
    static int CheckInput(const std::string& input, int& inputNumber);
    // Writes the field and puts the marker over the preset of that amount, if any.
    void SetInputText(const std::string& input);
    void AddCashCallBack(const S2CMsgData& data);
    // The direct order at the gateway, signed with the merchant key of the settings.
    void SendAddMoney(DokyData info);

    void OnEndEdit(const std::string& text);
    void OnSlotClick(engine::GameObject* slot);
    void OnAddCashClick();

private:
    bool mRegistered = false;
};

}  // namespace poke
