#pragma once

#include <any>
#include <cstdint>

#include "client/core/IMsg.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The real-money wallet: the balance and its deposited and withdrawable parts, and the way to add cash, the
// KYC form, withdrawals and the history. Laid out for portrait: it opens once the screen has turned to portrait
// and closes once it is landscape again.
class wallet_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "wallet_view";
    static constexpr int kButtonSound = 2;

    enum class eOri : int { eHori = 0, ePort = 1 };

    // Turn to portrait, then open; turn to landscape, then close. Input waits behind the mask meanwhile.
    static void OpenView();
    static void CloseView();

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;
    void BackBefore() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // The orientation at once, without looking at what is in force and without waiting.
    void ChangeOri(eOri ori);

    void FillAmounts();
    // Withdrawals need the four bank and phone details; the e-mail may be missing.
    void OnWithdraw();
    void HidePanels();

    ~wallet_view() override;

    engine::GameObject* AddCash_tr = nullptr;
    engine::Text* selfBallance_txt = nullptr;
    engine::GameObject* Back_tr = nullptr;
    engine::GameObject* depositTipBtn_tr = nullptr;
    engine::GameObject* winningTipBtn_tr = nullptr;
    engine::Text* deposit_txt = nullptr;
    engine::Text* winning_txt = nullptr;
    engine::GameObject* WithDraw_tr = nullptr;
    engine::GameObject* RecentTransactions_tr = nullptr;
    engine::GameObject* KYC_tr = nullptr;
    engine::GameObject* kycFill_tr = nullptr;
    engine::GameObject* kycBack_tr = nullptr;
    engine::GameObject* GoKyc_tr = nullptr;
    engine::GameObject* recharged_tr = nullptr;
    engine::GameObject* rechargedBack_tr = nullptr;
    engine::GameObject* complete_tr = nullptr;
    engine::GameObject* warning_tr = nullptr;
    engine::GameObject* depositeWarn_tr = nullptr;
    engine::Text* depositeWarn_txt = nullptr;
    engine::GameObject* winWarn_tr = nullptr;
    engine::Text* winWarn_txt = nullptr;

private:
    void Subscribe(bool on);
    bool mSubscribed = false;
};

}  // namespace poke
